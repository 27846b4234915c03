#pragma once

#include "bosses/boss.h"

namespace qp {

// Hexane's sheriff, a heavy iron lawman. It fires long bursts of three shots straight ahead and lunges with a punch
// that can be parried and always leaves a star node, mostly turn about. From half health on it attacks more often and
// fires sooner. Its gun is on its right whichever way it faces, so it has a sprite for each facing.
struct oAFAEA : class_enemy, BossRecord {
    int bursts = 0;          // of the current volley
    Real lastBurst;          // the frame of the last of them
    bool recovered = false;  // the punch's recovery has come

    oAFAEA();
    void create() override;
    void step() override;

    bool lowHP() const { return HP <= maxHP / 2; }
    Sprite facing(Sprite right, Sprite left) const { return facingDir < 0 ? left : right; }
};

// Six bursts of three shots straight ahead.
void AFA_ATK_Shot(oAFAEA& self);
// A lunge with its fist, which a parry throws back at once.
void AFA_ATK_Punch(oAFAEA& self);

}  // namespace qp
