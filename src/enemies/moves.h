// The small steps that enemies and their moves are written in. See docs/enemies.md.
#pragma once

#include "enemies/attackable.h"
#include "enemies/attacks/hitbox.h"

namespace qp {

// --- Setting up. Each sets a value together with the one that follows it. ---

inline void setHealth(class_attackable& self, Real HP) { self.HP = self.maxHP = HP; }
inline void setArmor(class_attackable& self, Real armor) { self.superArmor = self.baseArmor = armor; }
inline void setWeight(class_attackable& self, Real weight) { self.weight = self.baseKnockback = weight; }
inline void setGravity(class_attackable& self, Real grav) { self.grav = self.baseGrav = grav; }
inline void setAttackCooldown(class_attackable& self, Real frames) { self.attackCD = self.maxAttackCD = frames; }
inline void setActionCooldown(class_attackable& self, Real frames) { self.actionCD = self.maxActionCD = frames; }
// Stays at the depth it was made at, and not in front of the player.
void keepOwnDepth(class_attackable& self);
// A turret or a mine: it has no mover, gravity does not pull it and hits do not push it.
void setUpFixture(class_attackable& self);
// Gives it a boss's health bar, which shows while it stands in an active arena.
void showMinibossBar(class_attackable& self);

// --- The top of a step ---

// True if its step must return: it is not ready, it is frozen, or there is no player to fight.
bool enemyMustWait(class_attackable& self);
// True on every n-th frame of the game's clock. n should divide 60.
bool everyNthFrame(int n);

// --- The player. She must exist: she does in every attack and action, and after enemyMustWait. ---

// 1 if she is to the right, -1 to the left, 0 if exactly level.
int sideOfPlayer(const Instance& self);
inline bool facesPlayer(const class_attackable& self) { return self.facingDir == sideOfPlayer(self); }
// Turns to her, unless she is exactly level.
void facePlayer(class_attackable& self);
// Between their boxes.
Real gapToPlayer(const Instance& self);
Real directionToPlayer(const Instance& self);
// Fills playerX, playerY and playerDist.
void notePlayer(class_attackable& self);
// Whether a ray reaches her within aggroRange.
bool playerInSight(class_attackable& self);

// For a sentry, in every step: it attacks only a player it has sighted in front of it, turns after her, and
// readies its attack twice as fast while she is within `eagerRange` across.
void watchForPlayer(class_attackable& self, Real eagerRange);

// --- Moving ---

// The direction in which it faces: 0 or 180.
inline Real facingAngle(const class_attackable& self) { return self.facingDir < 0 ? 180 : 0; }
// Hangs in the air.
inline void hover(class_attackable& self) { self.grav = self.velY = 0; }
// Slows a speed by a factor, and stops it once it is down to `stopAt`.
inline void brake(Real& speed, Real factor, Real stopAt = 1) {
    speed *= factor;
    if (abs(speed) <= stopAt) speed = 0;
}

// --- Showing ---

// Makes it the sprite of this attack or action, and shows it at once from that frame.
void showAttackSprite(class_attackable& self, Sprite sprite, Real frame = 0);
void showActionSprite(class_attackable& self, Sprite sprite, Real frame = 0);
// Unless the sprite is showing already, starts it and the attack's clock from 0. True if it did.
bool startAttackAnimation(class_attackable& self, Sprite sprite);
// Whether the attack's sprite is showing and about to wrap.
bool attackAnimationEnded(const class_attackable& self);

// Call these on every frame that they should hold for.
inline void holdFrame(Instance& self, Real frame) { self.animFrame = min(self.animFrame, frame); }
inline void loopFrames(Instance& self, Real first, Real last) {
    if (self.animFrame > last) self.animFrame = first;
}
inline void holdLastFrame(Instance& self) { holdFrame(self, self.frameCount() - 1); }

// The dust of a sudden start in that direction.
void kickUpDust(const class_attackable& self, int direction);

// --- Striking ---

//     armBlow(self, {.hitMask = sEnemy_slashHB, .parryMask = sEnemy_slashParry, .parryArmor = 5});
struct Blow {
    Sprite hitMask;
    Real knockback = 10;
    Real deflectDamage = 8;
    Real activeFrame = 0;  // harmless before this frame
    Sprite parryMask;      // none: it cannot be parried
    Real parryArmor = 50;
    Real parrySparkX = 0, parrySparkY = 0;  // x is along its facing
    bool hazardBox = false;                 // both boxes stay until they are cleared
};
// Makes the hitbox and then the parry zone, which is the only order that keeps both.
oEnemyHitbox& armBlow(class_attackable& self, const Blow& blow);
// For a step: drops both boxes unless it is attacking, so that none outlives an interruption.
inline void disarmUnlessAttacking(class_attackable& self) {
    if (self.state != ENEMY_STATE_ATTACK) clearEnemyHitboxes(self);
}

// --- Ending ---

// The pause after a turn or an attack.
inline constexpr Real shortRest = 5;

// Back to the free state, with a full cooldown.
void endAttack(class_attackable& self);
void endAction(class_attackable& self);
// The thorough end: also drops its boxes and armour, gets its gravity back and takes a short rest.
void endAttackAndRest(class_attackable& self, Real cooldown);
inline void endAttackAndRest(class_attackable& self) { endAttackAndRest(self, self.maxAttackCD); }
// Goes on with another attack. From inside an attack, that one's first frame is numbered 1.
void handOver(class_attackable& self, EnemyScript next);

}  // namespace qp
