#pragma once

#include "bosses/boss.h"

namespace qp {

// Soma's companion, "The Absolute Wall": the boss who opens her fight and cannot be beaten. He never moves, attacks or
// falls; he only counts the blows he takes, and at the thirtieth hands the arena to her.
struct oGenevict : class_enemy, BossRecord {
    static constexpr int patience = 30;  // blows, before Soma steps in

    int hitsTaken = 0;
    bool invisOverride = false;  // hidden and untouchable

    oGenevict();
    void create() override;
    void step() override;
};

}  // namespace qp
