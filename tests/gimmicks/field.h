// Open ground to set a gimmick up on.
#pragma once

#include <concepts>

#include "gimmicks/gimmick.h"
#include "gimmicks/rails/rail.h"
#include "player/course.h"

namespace qp {

// Places are measured from where she starts: to the right of her middle, and up from the top of the floor.
class Field : public TestWorld {
public:
    explicit Field(const std::string& terrain = plain()) : TestWorld(terrain), pyxa(standing(*this)) {}

    oPlayer& pyxa;
    const Real startX = pyxa.x, floorY = pyxa.box().bottom + 1;

    Real right() const { return pyxa.x - startX; }
    // Of her middle, and of her soles.
    Real up() const { return floorY - pyxa.y; }
    Real height() const { return floorY - 1 - pyxa.box().bottom; }

    // Behind her.
    template <class T>
    T& put(Real right, Real up, Real angle = 0) {
        T& thing = spawn<T>(startX + right, floorY - up, pyxa.depth + 100);
        thing.rotation = angle;
        return thing;
    }
    // For a kind that only rooms name.
    template <class T = Instance, std::convertible_to<std::string_view> Name>
    T& put(const Name& kindName, Real right, Real up, Real angle = 0) {
        Instance& thing = spawn(findKind(kindName), startX + right, floorY - up, pyxa.depth + 100);
        thing.rotation = angle;
        return dynamic_cast<T&>(thing);
    }
    // Stretches something with a centred 32 px mask over a rectangle.
    template <class T>
    T& fill(Real left, Real top, Real right, Real bottom) {
        T& area = put<T>((left + right) / 2, (top + bottom) / 2);
        area.scaleX = (right - left) / 32;
        area.scaleY = (top - bottom) / 32;
        return area;
    }
    template <class Rail = class_rail>
    Rail& lay(Real fromRight, Real fromUp, Real toRight, Real toUp) {
        const Real angle = turnBetween(0, directionBetween(fromRight, -fromUp, toRight, -toUp));
        Rail& rail = put<Rail>((fromRight + toRight) / 2, (fromUp + toUp) / 2, angle);
        rail.scaleX = distanceBetween(fromRight, fromUp, toRight, toUp) / 32;
        return rail;
    }

    // Lets her fall onto it from just above.
    void dropOnto(const Instance& platform, Real offset = 0) {
        pyxa.x = platform.x + offset;
        pyxa.y = platform.box().top - 34;
        pyxa.onGround = false;
        runUntil([&] { return pyxa.onGround; }, 30);
    }
    // Lets go of her in the air, with her middle there.
    void drop(Real right, Real up) {
        pyxa.x = startX + right;
        pyxa.y = floorY - up;
        pyxa.onGround = pyxa.closeToGround = false;
        pyxa.jumps = pyxa.jumpBuffer = pyxa.velX = pyxa.velY = 0;
        PlayerAdjustColSensors(pyxa);
        camGotoInstant(pyxa.x, pyxa.y);
    }

    // As a dodge does it: the world stops, and she alone moves on.
    void stopTime(Real frames = 60) {
        pyxa.timeStopped = pyxa.dashDodge = pyxa.hitstopIgnore = true;
        globals().hitstopFrames = frames;
    }

    void dash(std::initializer_list<Key> way) {
        for (const Key key : way) hold(key);
        tap(dashKey);
        for (const Key key : way) release(key);
    }
    // Both give the number of frames.
    int runInto(Script<Player> gimmick) {
        return runUntil([&] { return inGimmick(pyxa, gimmick); });
    }
    int runOutOf(Script<Player> gimmick) {
        return runUntil([&] { return !inGimmick(pyxa, gimmick); });
    }

    // She can be seen, and answers the keys.
    void expectFree() {
        runUntil([&] { return pyxa.state == PLAYER_STATE_FREE && pyxa.noControlFrames <= 0 && !inHitstop(); }, 120);
        EXPECT_EQ(pyxa.opacity, 1);
        hold(Key::Left);
        run(2);
        EXPECT_TRUE(pyxa.key_left);
        release(Key::Left);
    }
    // After a ride: she comes down, can be seen, and walks when told to.
    void expectControlBack() {
        for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down, jumpKey}) release(key);
        destroyAll<class_rail>();
        runUntil([&] { return pyxa.onGround && pyxa.state == PLAYER_STATE_FREE && pyxa.velX + pyxa.addlX == 0; });
        EXPECT_EQ(pyxa.opacity, 1);
        const Real before = pyxa.x;
        hold(Key::Left);
        run(12);
        release(Key::Left);
        EXPECT_LT(pyxa.x, before);
    }
};

// A wide, tall and empty room, with her standing in the middle of its floor: room to ride rails and vehicles in.
struct Playground : Field {
    Playground() : Field(terrain()) {}

private:
    static std::string terrain() {
        constexpr int half = 120, rows = 50;
        const std::string wall(2 * half + 3, '#'), air = "\n#" + std::string(2 * half + 1, '.') + '#';
        std::string picture = wall;
        for (int row = 0; row < rows; ++row) picture += air;
        picture[picture.size() - half - 2] = 'P';
        return picture + '\n' + wall;
    }
};

inline void expectAbout(Real actual, double expected, double tolerance = 0.011) {
    EXPECT_NEAR(actual.value(), expected, tolerance);
}

}  // namespace qp
