// What floats round an enemy to tell how it is doing: damage numbers, its health bar and its status icon.
#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oText;

// By the player's option, or for debugging.
bool damageNumbersAreOn();
// Damage as a text in hundredths, whose look and motion are left to the caller.
oText& showDamageNumber(class_attackable& self, Real damage, Real x, Real y, int depth);
// A floating damage number. Null if none is shown.
Instance* damageTextEnemy(class_attackable& self, Real damage, CritLevel level = CRIT_LEVEL_NORMAL);

// Feeds and places its health bar.
void EnemyHPBar(class_attackable& self);
// Keeps its health bar in view for a while.
void revealHPBar(class_attackable& self);

// The icon over its head for a stun, ice or a starting attack. Null if it wants none.
Instance* CreateEnemyStatusIcon(class_attackable& self);
// Whether it is in the opening frames of an attack, which the icon warns of.
bool isStartingAttack(const class_attackable& self);

}  // namespace qp
