#pragma once

#include "bosses/boss.h"
#include "enemies/ko.h"

namespace qp {

// A floating gun that holds one side of its box, facing the other, and fires slow orbs across it at one of two
// heights. Nothing breaks an orb: Pyxa slows it with her blows and fills its meter, then parries or breaks it, and it
// flies back and bursts on Rizidi, laying its meter open. Rizidi takes seven times the damage while stunned or under a
// break attack. From half health on its volleys come sooner and hold three faster orbs.
struct oRizidi : class_enemy, BossRecord {
    Real xTarg, yTarg;                       // where it moves before it fires
    bool teleported = false, fired = false;  // the marks of the current shot that have come

    oRizidi();
    void create() override;
    void step() override;
    void cleanUp() override;

    bool lowHP() const { return HP <= maxHP / 2; }
};

// Harmless until Rizidi lets it go; then its body hurts on contact.
struct oRizidi_shot : class_hazard {
    Real baseSpeed = 3;
    Real timer = 540;            // spent only out of view, four at a time
    bool initDirection = false;  // let go, with its speed

    oRizidi_shot();
    void create() override;
    void step() override;
    void draw() override;
};

// An orb sent back, which flies to the right and bursts on Rizidi.
struct oRizidi_shotKO : enemy_dead {
    Real baseSpeed = 14;
    Real timer = 180;  // one that misses is gone when it runs out, far beyond the box

    oRizidi_shotKO();
    void step() override;
    void draw() override;
};

// A volley of two orbs, three from half health on, each from a height of its choosing.
void MGN_ATK_Shot(oRizidi& self);

}  // namespace qp
