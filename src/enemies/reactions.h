// Being hit.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// The target's side of one hit by the player: parry, break, and then armour, dash carry or knockback.
void EnemyAttackReactions(class_attackable& self, Real KBX, Real KBY, Real damage, Real breakDamage);

// Adds a target to a hit list, and returns whether it is new there.
inline bool noteOnce(std::vector<Ref<class_attackable>>& list, class_attackable& target) {
    if (std::find(list.begin(), list.end(), target) != list.end()) return false;
    list.push_back(target);
    return true;
}

// Deals damage and runs one frame of knockback. It leaves entering the hit state to the caller, but may end it.
void EnemyState_Hit(class_attackable& self, Real damage, Real KBX, Real KBY);
// One frame of being carried by the player's dash.
void EnemyState_HitDash(class_attackable& self, Real damage, Real KBX, Real KBY);

}  // namespace qp
