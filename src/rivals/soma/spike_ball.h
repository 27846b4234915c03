#pragma once

#include "enemies/attackable.h"

namespace qp {

// Genevict, rolled up into a spiked ball, resting in Soma's second arena. Her blows knock it into play, and from then
// on it rolls at a steady speed, bouncing off every solid and hurting the player on contact; a break attack that gets
// through its guard sends it the player's way. It cannot be worn down, and it never hurts an enemy.
struct oSomaSpikeball : class_enemy {
    bool active = false;  // rolling, rather than resting where the room put it
    Real ballSpeedX = 0, ballSpeedY = 0;
    Real cooldown = 0, maxCooldown = 15;  // before she can knock it again
    Real timer = 240;                     // out of view, once her ultimate has thrown it out
    Real easterEggTimer = 135;            // of rest in view in her second arena, before a word about it
    Real frames = 0;
    // The angle it is drawn at, which turns as it rolls. Its mask stays upright: turned, the box round it would swell
    // into the walls it rolls along.
    Real spin = 0;

    oSomaSpikeball();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
