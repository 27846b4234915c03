// Being hit.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// The target's side of one hit by the player: parry, break, and then armour, dash carry or knockback.
void EnemyAttackReactions(class_attackable& self, Real KBX, Real KBY, Real damage, Real breakDamage);

// For what strikes each target only once: adds the target to the list, or gives false if it is there already.
inline bool addOnce(std::vector<Ref<>>& struck, Instance& target) {
    if (std::find(struck.begin(), struck.end(), target) != struck.end()) return false;
    struck.emplace_back(target);
    return true;
}

// Deals damage and runs one frame of knockback. It leaves entering the hit state to the caller, but may end it.
void EnemyState_Hit(class_attackable& self, Real damage, Real KBX, Real KBY);
// One frame of being carried by the player's dash.
void EnemyState_HitDash(class_attackable& self, Real damage, Real KBX, Real KBY);

}  // namespace qp
