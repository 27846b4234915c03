#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string_view>

#include "runtime/runtime.h"
#include "runtime/sound.h"

namespace qp {

// A world made from a picture of its terrain, one character to a 32 px tile:
//     TestWorld game(R"(
//         #.....e..#
//         ##########)");
// '#' is a full tile, '/' and '\' are 1:1 floor slopes, '.' is empty, and a letter marks an empty cell to place things
// at. Any error that the game reports fails the test.
class TestWorld : public World {
public:
    struct Spot {
        Real x, y;
    };

    explicit TestWorld(std::string_view terrain = "", std::uint64_t seed = 1);
    ~TestWorld();

    // The middle of a marked cell.
    Spot at(char mark) const { return marks_.at(mark); }
    template <class T>
    T& place(char mark) {
        return spawn<T>(at(mark).x, at(mark).y);
    }

    void run(int frames = 1);
    // The number of frames it took. Fails the test if that is more than the limit.
    int runUntil(const std::function<bool()>& done, int limit = 600);

    // A key stays down from the next frame until it is released. Pads, mouse and fingers are in global<Input>().
    void hold(Key key) { global<Input>().keyboard.set(key, true); }
    void release(Key key) { global<Input>().keyboard.set(key, false); }
    // Runs one frame with the key down.
    void tap(Key key);

    // For a test that provokes errors on purpose.
    std::vector<std::string> takeErrors() { return std::exchange(global<Console>().errors, {}); }

private:
    Layout layOut(std::string_view terrain);

    std::map<char, Spot> marks_;
};

inline void PrintTo(Real number, std::ostream* out) { *out << number.value(); }
inline void PrintTo(Sprite sprite, std::ostream* out) { *out << (sprite ? info(sprite).name : "no sprite"); }
inline void PrintTo(Sound sound, std::ostream* out) { *out << (sound ? info(sound).name : "no sound"); }
inline void PrintTo(Kind kind, std::ostream* out) { *out << kind.name(); }
inline void PrintTo(const Box& box, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", box.left, box.top, box.right, box.bottom);
}

}  // namespace qp
