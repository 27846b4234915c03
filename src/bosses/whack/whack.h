#pragma once

#include "bosses/boss.h"

namespace qp {

// The Underquarry's foreman. It hops about, towards Pyxa or away from her when she is close, and has one attack: it
// winds up, leaps high, homes in above her, hangs for a moment and slams down, sending a wave along the floor each
// way. From half health on it hops twice as often and leaps higher and sooner, and its waves are larger.
struct oWhack : class_enemy, BossRecord {
    Real maxMoveCD = 34, moveCD = 34;                   // frames between hops
    int forceDir = -1;                                  // the facing it keeps while not hit; 0 leaves it free
    bool attackDone = false;                            // the current smash has landed
    bool leapt = false, hung = false, slammed = false;  // the marks of the current smash that have come

    oWhack();
    void create() override;
    void step() override;

    bool lowHP() const { return HP <= maxHP / 2; }
};

// Winds up, leaps, closes in above her, hangs, slams down and lands with a wave each way.
void WHK_ATK_Smash(oWhack& self);
// A hop towards her, or away from her when she is close; between attacks.
void WHK_ACT_Move(oWhack& self);

}  // namespace qp
