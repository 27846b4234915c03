// The smallest whole boss, which docs/bosses.md walks through: copy it to start a boss of your own.
#pragma once

#include "bosses/boss.h"

namespace qp {

// A brute in a borrowed rig. It stamps at her, throws at her from afar, and from half health on makes the floor quake.
struct oGolem : class_enemy, BossRecord {
    oGolem();
    void create() override;
    void step() override;

    bool enraged() const { return phase >= BOSS_PHASE_TWO; }
};

// The end of every attack and action.
void GolemReset(oGolem& self);

// It drops into the arena and roars.
void Golem_ACT_Enter(oGolem& self);
// A fist from above, after a long wind-up.
void Golem_ATK_Stamp(oGolem& self);
// One aimed shot, whose wind-up can be parried.
void Golem_ATK_Throw(oGolem& self);
// A landing whose waves run along the floor both ways.
void Golem_ATK_Quake(oGolem& self);

}  // namespace qp
