#pragma once

#include "bosses/boss.h"

namespace qp {

// The fifth Diva, fought alone on a bridge one screen wide that runs under both fighters like a treadmill. She has no
// second arena: she starts in her second phase, turns to her pinch at half health, performs one ultimate that ends in
// a long stun, and dies as any enemy does. Her body never hurts; her blades, her spin, her tornado and her lasers do.
struct oRudez : class_enemy, BossRecord {
    // What the room's three backdrops show: calm, in her pinch and in her boost. A layer without a look keeps its own.
    struct Looks {
        Sprite base, pinch, boost;
    };
    struct Scenery {
        Looks water, bridge, wall;
    };

    Scenery scenery;  // the room gives it
    Real floorScrollSpeed = -10;
    Real catBoostFrames = 0, catBoostMaxFrames = 480;  // her ultimate's boost, in which she cannot be broken
    Real maxNodeSpawnTimer = 240, nodeSpawnTimer = 480;
    Real laserX = 0, laserY = 0, laserAngle = 0;  // the laser of her storm that is being aimed
    int attacksDone = 0;                          // strikes of the move under way: slashes, corners, passes, lasers

    oRudez();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
    void onDestroy() override;

    bool pinch() const { return HP <= maxHP / 2; }
};

void RudezStep(oRudez& self);

// --- scenery.cpp: the backdrops as her fight turns ---

void showBaseScenery(const oRudez& self);
void showPinchScenery(oRudez& self);  // also the pace of her pinch
void showBoostScenery(oRudez& self);  // also the world slowed round her
void endBoostScenery(oRudez& self);   // back to the pinch, the wall too
void setLayerSpeed(std::string_view layer, Real speed);

// --- moves.cpp ---

// Home, within one frame: a dash back to where she was placed, a little above it, or to Pyxa's start when Pyxa
// stands there.
void NYA_PositionReset(oRudez& self);
// She vanishes and reappears beside Pyxa's side, and cuts: three times, five in her pinch, from alternate sides.
void NYA_ATK_SlashPrep(oRudez& self);
void NYA_ATK_Slash(oRudez& self);
// Beside Pyxa in a stance that answers a parry with a laser from the edge of the arena.
void NYA_ATK_Counter(oRudez& self);
// Out along the floor to the left, and round the bridge clockwise in a ball of blades: one lap, two in her pinch.
void NYA_ATK_SpinPrep(oRudez& self);
void NYA_ATK_Spin(oRudez& self);
// A leap out of view, and two passes across the screen as a tornado at Pyxa's height.
void NYA_ATK_TornadoPrep(oRudez& self);
void NYA_ATK_Tornado(oRudez& self);
// She runs in from the left edge to where she was placed.
void NYA_Intro(oRudez& self);
// After the talk before the fight: she changes into her fighting form.
void NYA_Intro2(oRudez& self);

// --- laser_storm.cpp ---

// "TEMPO HAZARD": to the middle, the cut-in, and a boost in which the world slows round her.
void NYA_ATK_Ultimate(oRudez& self);
// Her boost's slash: fifteen lasers from round the arena, each behind a warning that grows shorter, the last along the
// middle of the screen; then she drops into a long stun.
void NYA_ATK_SlashEX(oRudez& self);

// A thin beam from its origin along its angle, which grows to the whole screen in a few frames, burns for twelve and
// thins away. Made with `initFrames` at `maxInitFrames` it shows a warning of its own first.
struct oRudezLaser : class_hazard {
    static constexpr Real maxInitFrames = 27;
    static constexpr Real decayRate = 0.35, maxScale = 1280;

    Real initFrames = 4;
    Real duration = 12;

    oRudezLaser();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override {}
};

// A reticle that sits on Pyxa. Nothing makes it any more: her slash marks Pyxa with the kit's target reticle.
struct oRudezReticle : class_active {
    oRudezReticle();
    void step() override;
};

}  // namespace qp
