// The frame of an enemy, and the gates that hold it still.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// One frame of any enemy or boss: timers, its state, its move and its health bar.
void EnemyStep(class_attackable& self);

// True if the caller must skip its step: pause, hitstop or its own hitstun. Every call uses up a frame of hitstun.
bool enemyFreezeCheck(class_attackable& self);
// For draw events: parks the animation during hitstop and pause, and starts it again afterwards.
void hitstopFreeze(class_active& self);
// Stops it dead, gravity included.
void EnemyFreeze(class_attackable& self);

// One frame of each state.
void EnemyState_Free(class_attackable& self);
void EnemyState_Attack(class_attackable& self);
void EnemyState_Action(class_attackable& self);

// Turns to a player who is in range, and starts the attack once its cooldown is spent.
void EnemyAttackCheck(class_attackable& self);
// Starts the action once its cooldown is spent, unless an attack is ready.
void EnemyActionCheck(class_attackable& self);

// An attack that ends at once, for things that never attack but should pay REZ and nodes like an enemy.
void EATK_Dummy(class_attackable& self);
// Parks a boss during a scene, with full cooldowns.
void EACT_Cutscene(class_attackable& self);

}  // namespace qp
