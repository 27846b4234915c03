// What the player sees and hears of a hit.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// The sound, sparks and streaks of the player's hit.
void EnemyDamagedFX(class_attackable& self, Real damage, Real knockbackX, Real knockbackY);
// The spark and clank of a hit that glances off.
void showGuardedHit(class_attackable& self);
// The burst that tells the player that it has just been stunned.
void showStunBurst(class_attackable& self);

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
