/*
 * Carries one frame of an attack from the swing's mask to its effects. ProcessAttack puts the mask
 * on the player, gathers targets by body, weak point or parry zone, strikes those that
 * isOpenToSwing lets through, and gives her back her usual mask. The enemiesHit list ties the
 * frames of a swing together: strikeTarget adds to it, and a change of sprite or strikeAfresh
 * clears it. Weak-point values sit on an enemy only from findTargets until dropWeakPoint, so the
 * two must stay paired. In the attack state, reactToHit then changes her own speed and gravity.
 */
#include "combat/strike.h"

#include "combat/damage.h"
#include "combat/hitbox_view.h"
#include "combat/move_kit.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/movement.h"
#include "enemies/reactions.h"

namespace qp {
namespace {

using Targets = std::vector<class_attackable*>;

template <class List>
bool lists(const List& list, const class_attackable& target) {
    return std::find(list.begin(), list.end(), target) != list.end();
}

// Entries are compared by address, so an enemy met by its body, a weak point and a parry zone at
// once is still handled a single time per call.
void addOnce(Targets& targets, class_attackable& target) {
    if (std::find(targets.begin(), targets.end(), &target) == targets.end()) targets.push_back(&target);
}

void startSwing(Player& self, Sprite sprite) {
    showMoveSprite(self, sprite);
    self.animSpeed = 1;
    clearEnemiesHit(self);
}

// --- Finding targets ---

// Of several weak points under the mask, the most tender one lends its multipliers to the enemy.
void addWeakPointOwners(const Player& self, const Blow& blow, Targets& targets) {
    for (class_weakpoint* point : allTouching<class_weakpoint>(self, Order::Nearest)) {
        class_attackable* owner = point->parentEnemy.get();
        if (!owner || !canBeStruck(*owner) || owner->state == ENEMY_STATE_INVINCIBLE || point->intangible) continue;
        // Keeps the highest multiplier met so far. With points of 1.5, 2 and 2, the first is
        // taken, the second replaces it and the third is skipped, so a tie goes to the nearer
        // point. The scan relies on dropWeakPoint having put noWeakpoint back after the previous
        // blow.
        if (point->damageTaken <= owner->wpDamageTaken) continue;

        owner->wpIntangible = false;
        owner->wpDamageTaken = point->damageTaken;
        owner->wpBreakResist = point->breakResist;
        if (blow.damage > 0 && point->damageTaken > 0) owner->hitFXWeakpoint = point;
        addOnce(targets, *owner);
    }
}

// Meeting an enemy's attack reaches the enemy, even where the swing misses its body.
void addParriedAttackers(const Player& self, Targets& targets) {
    for (oEnemyParryzone* zone : allTouching<oEnemyParryzone>(self, Order::Nearest)) {
        if (class_attackable* attacker = zone->attacker.get()) {
            addOnce(targets, *attacker);
            attacker->parryBoxHit = true;
        }
    }
}

// Bodies come first, nearest first. An enemy reached only through a weak point or a parry zone
// goes behind them, however near it is.
Targets findTargets(const Player& self, const Blow& blow) {
    Targets targets = allTouching<class_attackable>(self, Order::Nearest);
    addWeakPointOwners(self, blow, targets);
    addParriedAttackers(self, targets);
    return targets;
}

// Also for a target that was not struck after all, or its next plain hit would count as one on the weak point.
void dropWeakPoint(class_attackable& target) {
    target.wpIntangible = true;
    target.wpDamageTaken = target.wpBreakResist = target.noWeakpoint;
    target.hitFXWeakpoint = {};
}

bool isInSight(Player& self, class_attackable& target) {
    if (target.parryBoxHit || !target.wpIntangible || overlaps(self, target)) return true;
    return LineOfSight(self, target, 1.5 * distanceBetween(self, target), directionBetween(self, target));
}

bool isOpenToSwing(Player& self, class_attackable& target) {
    // The list holds plain pointers gathered before the loop, so existence is checked again here,
    // in case striking an earlier target has removed this one.
    return target.exists() && objectIsVisible(self) && !lists(self.enemiesHit, target) && canBeStruck(target) &&
           isInSight(self, target);
}

// --- Striking one ---

// Only living things that can be worn down count towards a chain.
void noteDamaged(Player& self, class_attackable& target) {
    const bool counts = target.maxHP > 1 && target.state != ENEMY_STATE_DEAD && target.state != ENEMY_STATE_INVINCIBLE;
    const bool listed = lists(self.enemiesDamaged, target);
    if (counts && !listed) self.enemiesDamaged.push_back(target);
    if (!counts && listed) clearEnemiesHit(self);
}

// Returns whether the target gave way; one that does not stops her dead.
bool strikeTarget(Player& self, const Attacker& attacker, class_attackable& target, Blow blow) {
    self.enemiesHit.push_back(target);
    self.attackHitThisFrame = true;
    // The blow is passed by value, so falling back to the plain numbers for this target leaves the
    // full ones for the next.
    if (target.momentumResist) {
        blow.damage = blow.plainDamage;
        blow.breakDamage = blow.plainBreakDamage;
    }

    const bool hitWeakPoint = !target.wpIntangible;
    // Until this function returns, the enemy carries the weak point's values, and whatever reads
    // damageTaken or breakResist below sees those. The swap must come before givesWay: a body at 0
    // with a weak point at 2 gives way, unless it resists momentum.
    ScopedValue damageTaken(target.damageTaken, hitWeakPoint ? target.wpDamageTaken : target.damageTaken);
    ScopedValue breakResist(target.breakResist, hitWeakPoint ? target.wpBreakResist : target.breakResist);
    const bool givesWay = !target.momentumResist && target.damageTaken > 0;
    target.critLevel = blow.critLevel;

    noteDamaged(self, target);
    causeHitstop(self, attacker, target, blow);
    EnemyAttackReactions(target, blow.knockbackX, blow.knockbackY, blow.damage, blow.breakDamage);
    payRewards(self, attacker, target, blow, hitWeakPoint);
    return givesWay;
}

// --- What the hit does to her ---

void markForStaling(Player& self) {
    // Only a repeat of lastAttack raises the flag, but the countdown starts again either way.
    if (self.attackScript == self.lastAttack) self.checkedRepeatAttack = true;
    self.repeatAttackResetTimer = self.repeatAttackResetMaxTimer;
}

void restoreGravity(Player& self) {
    self.gravTimer = 0;
    self.grav = self.baseGrav;
}

void bounceOffStomp(Player& self) {
    restoreGravity(self);
    // Upward is negative, so min never weakens a faster rise. With a maxJumpSpeed of 10, a fall of
    // 4 becomes -3.3 with the boost or -1 without it, while a rise of -5 stays.
    self.velY = min(self.velY, -self.maxJumpSpeed * (self.dAirBoost ? 0.33 : 0.1));
    if (self.form != PLAYER_FORM_WIND) self.dAirBoost = false;
}

void recoilFromMove(Player& self, Script<Player> move, bool blocked) {
    const bool slows = !holdsMomentum(self);
    if (move == ATK_Dair) {
        bounceOffStomp(self);
    } else if (move == ATK_Uair) {
        if (self.velY >= 0) hang(self, 5);
        self.velY = min(self.velY, 0);
        // The line above has already removed any fall, so velX is weighed against upward speed
        // alone: 6 across and 2 up is halved to 3, but 6 across and 8 up is left as it is.
        if (slows && blocked && abs(self.velX) > abs(self.velY)) self.velX /= 2;
    } else if (move == ATK_Nair) {
        // From a velX of 10, a target that gives way leaves 9 and a blocked hit leaves 0.45. This
        // runs once per struck target, so two that give way leave 8.1.
        if (slows) self.velX *= blocked ? 0.9 * 0.05 : 0.9;
        if (slows && !self.onGround) self.velY /= 2;
        // Measured from baseGrav rather than from grav, so further hits do not cut it again.
        self.grav = min(self.grav, self.baseGrav / 3);
    } else if (slows && (move == ATK_jab_1 || move == ATK_jab_2 || move == ATK_jab_inf2)) {
        self.velX *= blocked ? 0.85 * 0.1 : 0.85;
    }
}

void reactToHit(Player& self, const Attacker& attacker, const class_attackable& target, bool blocked) {
    constexpr int airHoldFrames = 10;

    if (!attacker.isBreak && target.stalesAttacks && target.damageTaken > 0) markForStaling(self);
    if (attacker.aerial) {
        atLeast(self.gravTimer, airHoldFrames);
    } else {
        restoreGravity(self);
    }
    // Must be set before recoilFromMove, so that a stomp on a target other than lastEnemyHit
    // already bounces with the boost.
    if (self.lastEnemyHit != target) self.dAirBoost = true;
    recoilFromMove(self, attacker.move, blocked);
}

void whiff(const Player& self, const Attacker& attacker) {
    const bool lightMove = attacker.state == PLAYER_STATE_ATTACK && !attacker.isBreak && !attacker.hyper &&
                           attacker.move != SPATK_MeteorSpin && attacker.move != SPATK_OrbitalMirror;
    if (lightMove && self.animFrame < 1) playSoundIfIdle(snWoosh);
}

}  // namespace

void ProcessAttack(Player& self, Sprite sprite, Sprite mask, const Strike& strike) {
    if (inHitstop() && !self.hitstopIgnore) return;

    // Built before startSwing, so it reads her as she was on entry, not after the sprite change.
    const Attacker attacker(self);
    if (self.sprite != sprite) startSwing(self, sprite);
    self.mask = mask;
    showHitMask(self, mask);

    const Blow blow = weighBlow(self, attacker, strike);
    const Targets targets = findTargets(self, blow);
    const bool inMove = attacker.state == PLAYER_STATE_ATTACK;
    bool blocked = false;
    for (class_attackable* target : targets) {
        if (isOpenToSwing(self, *target)) {
            // This operator does not short-circuit, so strikeTarget still runs after an earlier
            // target has blocked. The flag then stays set for the rest of the loop: a target that
            // gives way after a blocking one also causes the blocked recoil.
            blocked |= !strikeTarget(self, attacker, *target, blow);
            if (inMove) reactToHit(self, attacker, *target, blocked);
        }
        dropWeakPoint(*target);
    }
    // Empty means that nothing was touched at all. An enemy that this swing has already hit still
    // keeps the whoosh from playing.
    if (targets.empty()) whiff(self, attacker);

    if (inMove && blow.damage > 0 && hasDamaged(self) && attacker.fresh) {
        self.series = true;
        self.seriesTimer = self.maxSeriesTimer;
    }
    self.mask = self.maskSprite;
}

bool canBeStruck(const class_attackable& target) {
    return !target.intangible && target.state != ENEMY_STATE_INTANGIBLE;
}

BorrowedAttack::BorrowedAttack(Player& player, Real x, Real y) : player_(player), x_(player.x, x), y_(player.y, y) {}

void BorrowedAttack::strike(Sprite mask, const Strike& numbers) {
    ProcessAttack(player_, player_.sprite, mask, numbers);
}

void BorrowedAttack::strikeAfresh(Sprite mask, const Strike& numbers) {
    clearEnemiesHit(player_);
    strike(mask, numbers);
}

}  // namespace qp
