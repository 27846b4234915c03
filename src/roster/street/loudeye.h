#pragma once

#include "enemies/attacks/bullet.h"
#include "roster/street/eye.h"

namespace qp {

struct oDangerRect;

// The loudeye: a giant eye that stalks the player through a stage and fires a beam along its gaze. Only her ultimate
// can touch it. The stage steers it with the zones below.
struct oEnemyEYE : EyeEnemy {
    // Where it hovers, in screen pixels from the middle. -4 on either axis is none, and then it stays put.
    struct Post {
        static constexpr Real none = -4;
        Real x = none, y = none;

        bool isSet() const { return x != none && y != none; }
        bool operator==(const Post&) const = default;
    };

    Post post;
    Real xOff, yOff;       // its fidgeting
    Real adjustSpeed = 3;  // a step covers one part in this many of the way
    Real noAimFrames;
    bool killedByPlayer = false;
    Ref<oDangerRect> dangerRect;

    oEnemyEYE();
    void create() override;
    void step() override;
    void cleanUp() override;
};

// When the player enters, wakes the loudeye and sends it to another post.
struct oEnemyEyeTrig : Zone {
    Real xD, yD;
    bool posSet = false;            // xD and yD are a place in the room, where it is put at once
    Real attackSpeedCoeff = 1;      // a factor on its cooldown, applied once
    bool destroyOnContact = false;  // removes it instead
    bool destroyed = false;

    void step() override;
};

// A wall of noise that runs ahead of the loudeye, wherever that goes.
struct oEyeSoundwave : oBullet {
    // With horzDir (as it comes) or vertDir it starts from the eye on that axis, and otherwise from its own place.
    bool vertDir = false;
    int frames = 0;

    oEyeSoundwave();
    void create() override;
    void step() override;
};

}  // namespace qp
