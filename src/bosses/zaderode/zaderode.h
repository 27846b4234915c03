#pragma once

#include <array>

#include "enemies/attackable.h"

namespace qp {

// The Nitra District's gunship. It wraps itself in a thundercloud and hops between six posts of its sky: two rows of
// three down its right side and its middle. From there it sweeps the sky with shots, rides a headwind that carries
// tornadoes at Pyxa, or drags a column of lightning across it from the top left. Its body never hurts; every hit or
// stun holds it for a second. Below half health the storm darkens and every attack comes harder.
struct oCloudBoss : class_enemy {
    struct Post {
        Real x, y;
    };

    // What its room sets: how far in from the walls its posts stand, and what the storm does to the scenery.
    Real postInX, postInY;               // by default a quarter of the machine's size
    Script<oCloudBoss> pinchScenery;     // as it switches to its pinch
    Script<oCloudBoss> aftermathScript;  // as it goes, once the fight was won

    std::array<Post, 6> cloudPosArray{};
    int posIdx = 1;
    Real xTo, yTo;

    Real maxNodeSpawnTimer = 105, nodeSpawnTimer = 241.5;
    Real overrideStunTimer = 60;
    int maxActionCharges = 1, actionCharges = 1;  // further hops of a move, or repeats of a sweep

    // What its shot sweeps keep between frames.
    int shotConfig = 0, lastShotConfig = 0;
    Real shotDuration = 240, shotRate = 6;
    Real shotAngle, shotAngleTo, shotAngleInverse, shotAngleRate = 5;
    Real sweepStep;  // of the lightning, in px a frame

    bool won = false;

    oCloudBoss();
    void create() override;
    void step() override;
    void draw() override;
    void onDestroy() override;

    bool inPinch() const { return phase >= BOSS_PHASE_PINCH; }
    // Stands the six posts within its box.
    void standPosts();
    const Post& post(int index) const { return cloudPosArray[index]; }
};

void CloudBossStep(oCloudBoss& self);
// Acts once, the first time it is below half health.
void CLD_ACT_PhaseSwitch(oCloudBoss& self);
// The machine glides in and turns into the storm.
void CLD_ACT_Intro(oCloudBoss& self);
// Hops to another post, twice unless a sweep has used its repeat; then the attack it picked comes.
void CLD_ACT_Move(oCloudBoss& self);

// --- attacks.cpp ---

// One of four sweeps of shots: across from its middle right, down from its top or up from its floor, a pinwheel from
// the middle, or bursts aimed at her from a corner.
void CLD_ATK_Shoot(oCloudBoss& self);
// Bobs on the right in a headwind that blows her back, and sends tornadoes that curl upwards as they near her.
void CLD_ATK_Tornado(oCloudBoss& self);
// From the top left, a column of lightning down to the bottom of the sky that it drags across to the right.
void CLD_ATK_Lightning(oCloudBoss& self);

// The column of lightning under it, for as long as the attack lasts.
struct oCloudLightning : class_hazard {
    bool destroyOnLoop = false;
    Real offsetX, offsetY;  // from its x and the bottom of its box

    oCloudLightning();
    void create() override;
    void step() override;
};

// Flies left, and after a while curls upwards ever faster. A charged jet shot blows it apart; plain ones it swallows.
struct oCloudTornado : class_hazard {
    Real baseSpeed = -9;
    Real timer = 480;
    Real arcDelay = 36;
    Real riseFactor = 1.15;

    oCloudTornado();
    void create() override;
    void step() override;
};

// A ball of storm that rolls along the floor, or bounces. No attack of ZADERODE's throws it.
struct oCloudBall : class_hazard {
    bool bounces = false;
    Real baseSpeed = 5;
    Real timer = 180;

    oCloudBall();
    void create() override;
    void step() override;
};

// The shadow of the storm that grows over the machine as it turns.
struct oCloudBossTransform : Instance {
    Real duration = 90;
    Real size = 0.2;
    Real alph = 0.1;

    oCloudBossTransform();
    void step() override;
    void draw() override;
};

}  // namespace qp
