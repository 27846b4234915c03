// What the tests of Pyxa share.
#pragma once

#include "core/core.h"
#include "enemies/attackable.h"
#include "player/player.h"
#include "support/fixture.h"

namespace qp {

inline constexpr Key jumpKey = Key::X, dashKey = Key::C;

// Level ground under an open sky, with her in the middle.
inline std::string plain() {
    constexpr int columns = 120, rows = 20;
    std::string terrain;
    for (int row = 0; row < rows; ++row) terrain += std::string(columns, '.') + '\n';
    terrain += std::string(columns / 2, '.') + "P\n" + std::string(columns, '#');
    return terrain;
}

// A ramp that leads her straight into a wall, for running up it.
inline constexpr std::string_view rampToWall = R"(
        ..........#
        ..........#
        ..........#
        ..........#
        ..........#
        ..........#
        ..........#
        ........./#
        .P....../##
        ###########)";

// Lets her finish landing from where the room put her.
inline oPlayer& standing(TestWorld& world) {
    world.run(4);
    return player();
}

// Holds her still high above the ground, with her jump used up.
inline void liftHigh(TestWorld& world, Real height = 320) {
    oPlayer& pyxa = player();
    pyxa.y -= height;
    pyxa.onGround = false;
    pyxa.jumps = pyxa.jumpBuffer = pyxa.velY = pyxa.grav = 0;
    pyxa.gravTimer = 3;
    PlayerAdjustColSensors(pyxa);
    world.run();
}

// Runs a frame for each value, and expects the field to go through them.
inline void expectCourse(TestWorld& world, const Real& field, std::initializer_list<double> values) {
    int frame = 0;
    for (double value : values) {
        world.run();
        EXPECT_NEAR(field.value(), value, 0.011) << "on frame " << ++frame;
    }
}

// Stretches a 32 px zone over everything.
template <class Area>
Area& everywhere() {
    Area& area = spawn<Area>(player().x, player().y);
    area.scaleX = area.scaleY = 200;
    return area;
}

}  // namespace qp
