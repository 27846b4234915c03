#pragma once

#include "bosses/boss.h"

namespace qp {

// A wandering swordswoman of Tritium who fights at close quarters in a narrow box. Near Pyxa she opens a combo of
// three swings at once; farther off, and always from half health on, she crouches, vanishes and appears beside her
// before she swings. A parry after the second swing starts the combo over.
struct oKhalifa : class_enemy, BossRecord {
    bool target = false;  // the next combo opens by appearing beside her

    oKhalifa();
    void create() override;
    void step() override;

    bool lowHP() const { return HP <= maxHP / 2; }
};

// Three swings, the last with a wave along the floor from half health on, and perhaps a star node.
void KFA_ATK_Combo(oKhalifa& self);
// Crouches and vanishes; the combo follows at once.
void KFA_ACT_Dash(oKhalifa& self);

}  // namespace qp
