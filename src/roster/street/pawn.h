#pragma once

#include "enemies/attackable.h"

namespace qp {

// A street enemy that gets out of trouble with a backstep, and answers with an attack.
struct Backstepper : class_enemy {
    Sprite backstepSprite;

    // Hands over to the attack that follows the backstep.
    virtual void followUp() = 0;
};

// The pawn: walks its beat, winds up, and lunges with a slash.
struct oEnemy : Backstepper {
    oEnemy();
    void create() override;
    void step() override;
    void followUp() override;
};

// Runs at the player with its blade drawn back, raises it, and lunges.
void EATK_baseEnemySlash(class_enemy& self);
// Leaps away from the player, out of reach at first.
void EATK_baseEnemyDodge(Backstepper& self);
// Breaks out of a flinch with the backstep, which it then cannot do again for so long.
void escapeFlinch(Backstepper& self, Real cooldown);

}  // namespace qp
