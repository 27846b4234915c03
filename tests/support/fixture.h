#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string_view>

#include "core/game_system.h"
#include "core/rooms.h"
#include "runtime/runtime.h"
#include "runtime/sound.h"

namespace qp {

// How a TestWorld differs from the usual.
struct TestSetup {
    Room room = Room::spireAct1_I;  // a stage for which no code makes an exception
    // Placed by the room in the middle of their marks, so they are there again after a restart.
    std::vector<std::pair<char, Kind>> placed;
    // Further layers of the drawn terrain, as a room's map would have them.
    std::vector<Layer> layers;
    // Runs before the game boots: the place to set global<BuildFlags>() or global<Host>().developerMarker.
    std::function<void()> beforeBoot;
    // Runs after the boot and before the room is entered: the place to set options, records and the game mode.
    std::function<void()> beforeRoom;
    bool settled = true;  // false leaves the room just entered, with its curtain and all its waits to come
    std::uint64_t seed = 1;
};

// The real game, booted and standing in a picture of some terrain, one character to a 32 px tile:
//     TestWorld world(R"(
//         #........#
//         #.P...e..#
//         ##########)");
// '#' is a full tile, '/' and '\' are 1:1 floor slopes, '.' is empty, and a letter marks an empty cell to place things
// at. The player stands on the floor of a 'P', with a camera at zoom 1, ready to be steered and to be hurt.
// Every other room is the real one. Any error that the game reports fails the test.
class TestWorld : public World {
public:
    struct Spot {
        Real x, y;
    };

    explicit TestWorld(std::string_view terrain = "", const TestSetup& setup = {});
    // In one of the game's own rooms.
    explicit TestWorld(Room real, const TestSetup& setup = {});
    ~TestWorld();

    // The middle of a marked cell.
    Spot at(char mark) const { return marks_.at(mark); }
    template <class T>
    T& place(char mark) {
        return spawn<T>(at(mark).x, at(mark).y);
    }

    // Skips the waits with which a room begins, and runs its first frame.
    void settle();
    void run(int frames = 1);
    // The number of frames it took. Fails the test if that is more than the limit.
    int runUntil(const std::function<bool()>& done, int limit = 600);
    // The same, reading every text box on as a player would.
    int readUntil(const std::function<bool()>& done, int limit = 600);
    // Runs until the game has entered another room, or the same one again.
    int awaitNextRoom(int limit = 600) {
        return runUntil([this, entered = roomsEntered] { return roomsEntered > entered; }, limit);
    }

    // A key stays down from the next frame until it is released. Pads, mouse and fingers are in global<Input>().
    void hold(Key key) { global<Input>().keyboard.set(key, true); }
    void release(Key key) { global<Input>().keyboard.set(key, false); }
    // Runs one frame with the key down.
    void tap(Key key);

    // For a test that provokes errors on purpose.
    std::vector<std::string> takeErrors() { return std::exchange(global<Console>().errors, {}); }

private:
    Layout layOut(std::string_view terrain);
    void populate(Layout& drawn, const TestSetup& setup) const;
    void bootInto(Room first, const TestSetup& setup);

    std::map<char, Spot> marks_;
};

// For TestSetup::beforeRoom: a game in that mode, whose run goes through those rooms in turn. The rooms must outlive
// the world, as a static array of the test's does.
inline std::function<void()> inMode(GameMode mode, std::span<const Room> run) {
    return [=] {
        game().gameMode = mode;
        game().modeStageList = run;
    };
}

inline void PrintTo(Real number, std::ostream* out) { *out << number.value(); }
inline void PrintTo(Sprite sprite, std::ostream* out) { *out << (sprite ? info(sprite).name : "no sprite"); }
inline void PrintTo(Sound sound, std::ostream* out) { *out << (sound ? info(sound).name : "no sound"); }
inline void PrintTo(Kind kind, std::ostream* out) { *out << kind.name(); }
inline void PrintTo(const Box& box, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", box.left, box.top, box.right, box.bottom);
}

}  // namespace qp
