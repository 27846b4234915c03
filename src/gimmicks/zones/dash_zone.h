#pragma once

#include "core/active.h"

namespace qp {

// A block that is solid to all but a dash, which it carries through at a steady speed. She stays in her dash state, and
// the zone rewrites it in every step; a dash's first frame runs that step by hand.
struct oDashzone : class_active {
    bool active = false;        // it has her
    bool timestopMode = false;  // she came in while time was stopped, and it still is
    Real resolidFrames;         // it stays open this long for a dash that is about to arrive
    Real addlX;                 // a moving zone's speed
    bool frozen = false;        // a plain block of ice

    Sprite lineSprite;
    Real img;
    int sparkleCD = 2;
    bool textureScroll = false;
    Real textureOffset, textureVel = -6;

    oDashzone();
    void create() override;
    void step() override;
    void draw() override;
    void onDestroy() override;
};

// An arrow that centres any dash on itself and sends it the way it points.
struct oDashzoneRedirect : class_active {
    Real addlX;  // to keep up with a moving zone

    oDashzoneRedirect();
    void step() override;
};

// A way out of a dead end: once she has bounced about in it for a second, it turns her along its angle.
struct oDashzoneCorrector : Zone {
    int maxCooldown = 60, cooldown = 60;

    void step() override;
};

// The zone's first, slower step. Nothing runs it at present.
void dashZoneChecks(oDashzone& self);

}  // namespace qp
