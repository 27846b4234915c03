/*
 * Turns one hit into sound and effects. EnemyDamagedFX measures where the player and the target
 * meet, lets playHit choose the sounds if this target speaks for the swing, and passes the
 * geometry on as a Landing. From that, showHit picks sparks, impacts and streaks by damage,
 * critical level and health. The target's HP, critLevel and stunTime must already hold the outcome
 * of the hit, since they decide what is heard and seen. showGuardedHit stands apart and needs no
 * Landing.
 */
#include "enemies/feedback.h"

#include "art/enemies/impacts.h"
#include "art/fx/common.h"
#include "enemies/enemy.h"
#include "gimmicks/gimmick.h"

namespace qp {
namespace {

// A hit as its effects see it.
struct Landing {
    Real damage;
    Real KBX, KBY;
    Real angle;
    Box overlap;            // of her attack and the target
    Real anchorX, anchorY;  // on the target's near side, at her height
    int depth;
};

// The weakpoint stands in for the whole body while one is noted, so this has to be read before
// EnemyDamagedFX clears hitFXWeakpoint.
Box struckBox(const class_attackable& self) { return self.hitFXWeakpoint ? self.hitFXWeakpoint->box() : self.box(); }
// With a box from 100 to 140, a player at 130 gets 100 and one at 150 gets 140. Standing inside
// the box counts as being on its left.
Real nearSide(const Box& box, const oPlayer& pyxa) { return pyxa.x < box.right ? box.left : box.right; }
// Rolls anew on each call, so keep the result where one height is needed twice.
Real herHeight(const Box& box, const oPlayer& pyxa) { return clamp(pyxa.y + randomInt(0, 10), box.top, box.bottom); }
// An extent of 80 gives an offset from -20 to 20.
Real withinMiddleHalf(Real extent) { return randomInt(-extent / 4, extent / 4); }

bool isCritical(const class_attackable& self) { return self.critLevel > CRIT_LEVEL_NORMAL; }

// --- Sound ---

// A swing sounds once, however many it hits.
bool voicesTheSwing(const class_attackable& self, const oPlayer& pyxa) {
    // The first enemy on her hit list speaks for the swing, so the target must be listed before
    // its effects are shown. An empty list means silence.
    if (pyxa.enemiesHit.empty() || pyxa.enemiesHit.front() != self) return false;
    return pyxa.state == PLAYER_STATE_ATTACK || pyxa.elecHomingDash || pyxa.forceHitSound ||
           (PlayerIsGrinding() && pyxa.breakAttack);
}

// Both are stopped first, so that one accent never overlaps the last.
void playCritAccent() {
    stopSound(snCrit);
    stopSound(snCrit2);
    playSound(choose({snCrit, snCrit2}));
}

// The chance is rolled only if the target is beaten, had more than 5 health and the combo count
// did not already decide it.
bool earnsRareKO(const class_attackable& self, const oPlayer& pyxa) {
    return self.HP <= 0 && self.maxHP > 5 && (pyxa.comboCount == 69 || pyxa.comboCount == 420 || Chance(0.01));
}

// The returns stand in order of priority. Besides naming a sound, this may start the critical
// accent, so call it once for a hit.
Sound lightAttackSound(const class_attackable& self, const oPlayer& pyxa) {
    constexpr Real drillStartFrames = 10;
    const bool drillStart = pyxa.attackDirection == ATTACK_DIR_SIDE && pyxa.elapsedATKFrames < drillStartFrames;
    // The comparison leans on the order of the directions in their enum: those before
    // ATTACK_DIR_UP finish at stage 2.
    const bool finisher = (pyxa.attackDirection < ATTACK_DIR_UP && pyxa.attackStage >= 2) ||
                          (pyxa.aerial && pyxa.attackDirection == ATTACK_DIR_NEUTRAL);

    if (finisher && isCritical(self)) playCritAccent();
    if (earnsRareKO(self, pyxa)) return snMEME;
    if (finisher && !pyxa.elecHomingDash) return snPunchFinisher;
    if (isCritical(self)) return snPunchCrit;
    // A plain aerial side attack at stage 0 sounds light on frame 4 and hard on frame 12. A homing
    // dash sounds hard from the start.
    return pyxa.elecHomingDash || (pyxa.aerial && !drillStart) ? snPunchHard : snPunchLight;
}

Sound hitSound(const class_attackable& self, const oPlayer& pyxa) {
    const bool heavy = pyxa.breakAttack || pyxa.attackStage == -1;
    const Sound sound = !heavy ? lightAttackSound(self, pyxa) : isCritical(self) ? snPunchHard2 : snPunchHard;
    // The KO sound replaces the choice only if the hit is not critical. A critical KO keeps the
    // sound picked above.
    return self.HP <= 0 && !isCritical(self) ? snPunchKO : sound;
}

// A stunTime still equal to its maximum marks a stun that has only just begun. Beaten targets and
// those that cannot be stunned are left out.
void announceBreak(class_attackable& self) {
    if (self.HP <= 0 || self.breakPercent < 100 || self.maxStunTime <= 0 || self.stunTime != self.maxStunTime) return;
    --self.stunTime;  // so that the next hit in this hitstop does not announce it again
    restartSound(snPunchBreak);
}

void announceWeakpoint(class_attackable& self) {
    playSound(snWeakpoint, {.gain = 0.5 * globals().soundVol, .pitch = randomRange(0.95, 1.05)});
    // The flash stays set until a later hit misses the weakpoint, when EnemyDamagedFX clears it.
    self.criticalFlash = true;
    self.criticalFlashTime = self.criticalFlashMaxTime;
    self.shakeFrames = self.shakeFramesX = self.shakeFramesY = 20;
}

void playHit(class_attackable& self, const oPlayer& pyxa, bool throughWeakpoint) {
    // A stale attack has its one dull sound and nothing else: no break or weakpoint is announced.
    // It comes before the attackSound test, so it is heard even when that is off.
    if (pyxa.state == PLAYER_STATE_ATTACK && pyxa.rezFactor == 0) {
        playSound(snPunchStale, {.pitch = randomRange(0.85, 1.15)});
        return;
    }
    if (!pyxa.attackSound) return;

    const Sound sound = hitSound(self, pyxa);
    announceBreak(self);
    if (throughWeakpoint) announceWeakpoint(self);
    const bool varies = sound == snPunchCrit || sound == snPunchFinisher;
    restartSound(sound, {.pitch = varies ? randomRange(0.85, 1.15) : 1});
}

// --- Sparks ---

// Half the overlap from its middle, the way the target is thrown.
fx_general& showAtFarEdge(const Landing& hit, Sprite sprite) {
    // For an overlap of 40 by 20 and a target thrown straight right, the effect sits 20 right of
    // the middle and at its height.
    return createEffect(hit.overlap.midX() + alongX(hit.overlap.width() / 2.0, hit.angle),
                        hit.overlap.midY() + alongY(hit.overlap.height() / 2.0, hit.angle), hit.depth, sprite,
                        {.rotation = hit.angle});
}

// Measures from the anchor along the knockback. A distance of 0 is the anchor itself, as
// showKOBurst uses it.
fx_general& showBeyondAnchor(const Landing& hit, Real distance, Sprite sprite, const EffectStyle& style) {
    return createEffect(hit.anchorX + alongX(distance, hit.angle), hit.anchorY + alongY(distance, hit.angle), hit.depth,
                        sprite, style);
}

void showSpark(const Landing& hit, const oPlayer& pyxa) {
    const Real x = hit.overlap.midX() + withinMiddleHalf(hit.overlap.width());
    const Real y = hit.overlap.midY() + withinMiddleHalf(hit.overlap.height());
    createEffect(x, y, hit.depth, pyxa.rezFactor > 0 ? sHitSpark : sHitSparkStale, {.rotation = randomInt(0, 10)});
}

void showHeavyImpact(const class_attackable& self, const Landing& hit, const oPlayer& pyxa) {
    if (pyxa.breakAttack) {
        showAtFarEdge(hit, sBreakImpact);
        if (pyxa.dashCounter) showAtFarEdge(hit, sCounterImpact);
    } else {
        createEffect(hit.overlap.midX(), hit.overlap.midY(), hit.depth, sCritImpact, {.scaleX = choose({-1, 1})});
    }
    if (self.HP <= 0 && (self.maxHP > 5 || self.attackScript)) {
        // The sprite is at least doubled: a target drawn 300 wide has a sizeLevel of 2 and gets
        // scale 4, while one under 128 has level 0, is raised to 1 and gets 2.
        showBeyondAnchor(hit, 96, sKOFlare,
                         {.follow = self, .scale = 2 * max(1, self.sizeLevel), .rotation = hit.angle});
    }
}

// Two streaks splay to either side of the knockback and a third, longer one runs along it. Damage
// 5 draws them at scale 1, 12 at 1.5 and 15 at 2.
void showSlashes(const Landing& hit) {
    const Real scale = hit.damage >= 15 ? 2 : hit.damage >= 10 ? 1.5 : 1;
    // Rolled once outside the loop, so that both side streaks start from the same point, about 11,
    // 21 or 32 from the anchor.
    const Real reach = 32 * choose({0.33, 0.66, 0.99});
    for (const int side : {1, -1}) {
        showBeyondAnchor(hit, reach, sSlashStreak,
                         {.scale = scale,
                          .scaleX = 2 * randomRange(0.5, 1),
                          .scaleY = side,
                          .rotation = hit.angle + side * randomInt(45, 70)});
    }
    showBeyondAnchor(hit, 10.56, sSlashStreak, {.scale = scale, .scaleX = 2.5, .scaleY = 2, .rotation = hit.angle});
}

void showKOBurst(const Landing& hit) {
    const bool hyper = PlayerIsHyper();
    showBeyondAnchor(hit, 0, hyper ? sKOStarHyper : sKOStar,
                     {.scale = hyper ? 1.5 : 1, .scaleY = 0.5, .rotation = hit.angle, .screenSpace = true});
}

void showHit(const class_attackable& self, const Landing& hit, const oPlayer& pyxa) {
    // While she is invincible everything she touches goes down, and the big effects would fill the screen.
    const bool showy = pyxa.status != PLAYER_STATUS_INVINCIBLE;
    const bool beaten = self.HP <= 0;
    const bool heavy = isCritical(self) || (pyxa.breakAttack && hit.damage > 0.5);

    // Break attacks and critical hits go without the plain spark, as they have impacts of their
    // own.
    if (!self.parriedThisFrame && !pyxa.breakAttack && self.critLevel == CRIT_LEVEL_NORMAL) showSpark(hit, pyxa);
    // Exactly 5 health is enough here, but the slashes below ask for more than 5.
    if (showy && heavy && (self.maxHP >= 5 || self.attackScript)) showHeavyImpact(self, hit, pyxa);
    if (self.maxHP > 1 && !pyxa.breakAttack && self.weight > 0 && max(abs(hit.KBX), abs(hit.KBY)) >= 5) {
        showAtFarEdge(hit, sKnockbackStreak);
    }
    // A KO earns the slashes however small its last damage was.
    if (showy && self.maxHP > 5 && (hit.damage >= 5 || beaten)) showSlashes(hit);
    if (showy && beaten && (self.attackScript || self.lastAttack)) showKOBurst(hit);
}

}  // namespace

// Reads the weakpoint, then forgets it, then shows the hit. The forgetting comes before the early
// return, so that a hit without damage or without a player cannot leave its weakpoint to the next
// one.
void EnemyDamagedFX(class_attackable& self, Real damage, Real knockbackX, Real knockbackY) {
    const Box box = struckBox(self);
    const bool throughWeakpoint = self.hitFXWeakpoint && self.hitFXWeakpoint->damageTaken > 1;
    self.hitFXWeakpoint = {};
    if (!throughWeakpoint) self.criticalFlash = false;

    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || damage <= 0) return;
    // Sound goes first, and may set the flash, shake and stunTime of the target. The sparks depend
    // on none of these.
    if (voicesTheSwing(self, *pyxa)) playHit(self, *pyxa, throughWeakpoint);
    showHit(self,
            {.damage = damage,
             .KBX = knockbackX,
             .KBY = knockbackY,
             .angle = directionOf(knockbackX, knockbackY),
             .overlap = overlapOf(box, pyxa->box()),
             .anchorX = nearSide(box, *pyxa),
             .anchorY = herHeight(box, *pyxa),
             .depth = pyxa->depth - 11},
            *pyxa);
}

// Needs a player in the room, as it asks for her without a test.
void showGuardedHit(class_attackable& self) {
    const Box box = struckBox(self);
    // The near side is an edge of the box, so offsets that point outwards are clamped back onto
    // it. From 100 to 140 with her on the left, x falls between 100 and 110.
    const Real x = clamp(nearSide(box, player()) + withinMiddleHalf(box.width()), box.left, box.right);
    const Real height = herHeight(box, player());
    const Real y = clamp(height + withinMiddleHalf(box.height()), box.top, box.bottom);
    // Stays at 1 up to a sizeLevel of 2 and reaches 2 at level 4.
    createEffect(x, y, self.depth - 20, sGuardSpark, {.scale = max(1, self.sizeLevel / 2)});
    restartSound(snBlock);
}

void showStunBurst(class_attackable& self) {
    createEffect(self.x, self.y, self.depth + 10, sStunBurst, {.follow = self, .screenSpace = true});
}

}  // namespace qp
