// What the tests of rails, launchers and vehicles share.
#pragma once

#include "gimmicks/gimmick.h"
#include "gimmicks/rails/rail.h"
#include "player/course.h"

namespace qp {

// A wide, tall and empty room, with her standing in the middle of its floor.
struct Playground : TestWorld {
    Playground() : TestWorld(terrain()), pyxa(standing(*this)), homeX(pyxa.x), floorY(pyxa.box().bottom + 1) {}

    // So far to the right of where she began, and so far above the floor.
    template <class T>
    T& put(Real right, Real up, Real angle = 0) {
        T& thing = spawn<T>(homeX + right, floorY - up, pyxa.depth + 100);
        thing.rotation = angle;
        return thing;
    }

    template <class Rail = class_rail>
    Rail& lay(Real fromRight, Real fromUp, Real toRight, Real toUp) {
        const Real angle = turnBetween(0, directionBetween(fromRight, -fromUp, toRight, -toUp));
        Rail& rail = put<Rail>((fromRight + toRight) / 2, (fromUp + toUp) / 2, angle);
        rail.scaleX = distanceBetween(fromRight, fromUp, toRight, toUp) / 32;
        return rail;
    }

    // Lets go of her in the air, with her middle there.
    void drop(Real right, Real up) {
        pyxa.x = homeX + right;
        pyxa.y = floorY - up;
        pyxa.onGround = pyxa.closeToGround = false;
        pyxa.jumps = pyxa.jumpBuffer = pyxa.velX = pyxa.velY = 0;
        PlayerAdjustColSensors(pyxa);
        camGotoInstant(pyxa.x, pyxa.y);
    }

    // Both give the number of frames.
    int runInto(Script<Player> gimmick) {
        return runUntil([&] { return inGimmick(pyxa, gimmick); });
    }
    int runOutOf(Script<Player> gimmick) {
        return runUntil([&] { return !inGimmick(pyxa, gimmick); });
    }

    // She comes down, can be seen, and walks when told to.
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

    Real right() const { return pyxa.x - homeX; }
    Real up() const { return floorY - pyxa.y; }

    oPlayer& pyxa;
    const Real homeX, floorY;

private:
    static std::string terrain() {
        constexpr int half = 120, rows = 50;
        const std::string side(half, '.');
        std::string picture(2 * half + 3, '#');
        for (int row = 0; row < rows; ++row) picture += "\n#" + side + (row == rows - 1 ? 'P' : '.') + side + '#';
        return picture + '\n' + std::string(2 * half + 3, '#');
    }
};

inline void expectAbout(Real actual, double expected, double tolerance = 0.011) {
    EXPECT_NEAR(actual.value(), expected, tolerance);
}

}  // namespace qp
