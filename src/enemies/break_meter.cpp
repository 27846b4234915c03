/*
 * Takes one hit by the player through the target's parry zone, break meter and ice, changing the
 * hit's numbers on the way. parryAndBreak first decides how much break damage counts, then tries
 * the parry, adds the rest to breakPercent, and stuns or freezes the target when the meter is
 * full. hitIce handles a blow on a frozen target and may shatter the ice. The order matters, since
 * each stage works on the numbers left by the one before, and hit.stuns tells the caller that this
 * hit did the stunning.
 */
#include "enemies/break_meter.h"

#include "art/enemies/impacts.h"
#include "combat/deflect_wave.h"
#include "combat/moves.h"
#include "enemies/enemy.h"

namespace qp {
namespace {

constexpr Real fullMeter = 100, overfullMeter = 101;

bool usesMirror(const oPlayer& pyxa) { return pyxa.attackScript == SPATK_OrbitalMirror; }

// Against such a target only a counter's parry counts in full.
bool parryIsCapped(const class_attackable& self, const IncomingHit& hit) {
    return self.breakParryCap && !hit.attacker.dashCounter;
}

// A hit brings no break damage unless the target is exposed or the player is countering. The full
// maxout attack gets the burst value whatever the target's condition.
Real breakDamageLetIn(const class_attackable& self, const IncomingHit& hit) {
    constexpr Real burstBreakDamage = 1000;
    const oPlayer& pyxa = hit.attacker;
    if (pyxa.breakAttack && pyxa.fullRez() && pyxa.attackDirection == ATTACK_DIR_MAXOUT) return burstBreakDamage;
    return self.breakExposed || pyxa.dashCounter ? hit.breakDamage : 0;
}

bool meetsParryZone(const oEnemyParryzone& zone, IncomingHit& hit) {
    constexpr Real mirrorBreakDamage = 140;
    const oPlayer& pyxa = hit.attacker;

    if (overlaps(pyxa, zone)) {
        // This replaces what breakDamageLetIn allowed, so the mirror can beat a zone's armour even
        // when the target is not exposed.
        if (usesMirror(pyxa)) hit.breakDamage = mirrorBreakDamage;
        return true;
    }
    // A move that is meant to parry is given one frame's grace.
    return (pyxa.breakAttack || usesMirror(pyxa)) && overlaps({pyxa, pyxa.x + pyxa.velX, pyxa.y + pyxa.velY}, zone);
}

void showParry(const oEnemyParryzone& zone, const IncomingHit& hit) {
    const oPlayer& pyxa = hit.attacker;
    const bool hyper = pyxa.hyperForm();
    const Box clash = overlapOf(zone.box(), pyxa.box());
    const Real angle = directionBetween(pyxa.x, pyxa.y, zone.x + hit.KBX, zone.y + hit.KBY) + randomInt(0, 15);

    playSound(snMirrorParry);
    createEffect(clash.midX() + zone.parryFX_X, clash.midY() + zone.parryFX_Y, pyxa.depth - 50,
                 hyper ? sParrySparkHyper : sParrySpark, {.scale = hyper ? 1.5 : 1, .rotation = angle});
    spawn<oDeflectWave>(pyxa.x, pyxa.y, zone.depth - 10);
    raiseHitstop(hyper ? 5 : pyxa.fullRez() ? 25 : 20);
    screenShake(30, 15, hit.direction());
}

// The armour comes off first, then the cap or the counter's bonus applies, then the target's
// resistance. A break damage of 140 against an armour of 50 leaves 90, which a cap cuts to 60 and
// a counter raises to 112.5. tryParry has made sure that the subtraction cannot go below zero.
void parry(class_attackable& self, const oEnemyParryzone& zone, IncomingHit& hit) {
    constexpr Real counterBonus = 1.25, cappedBreakDamage = 60;
    oPlayer& pyxa = hit.attacker;
    showParry(zone, hit);

    hit.breakDamage -= zone.parryArmor;
    if (parryIsCapped(self, hit)) {
        hit.breakDamage = min(hit.breakDamage, cappedBreakDamage);
    } else {
        self.breakExposeTime = self.breakMaxExposeTime;
        if (pyxa.dashCounter) hit.breakDamage *= counterBonus;
    }
    hit.breakDamage *= self.breakParryResist;
    if (!pyxa.dashCounter) hit.damage *= self.breakResist;
    if (!zone.transferDamage) hit.damage = 0;

    if (!pyxa.timeStopped) pyxa.hitstopIgnore = false;
    // The blow that she parries does not also hurt her, or throw her hyper form.
    atLeast(pyxa.recoveryFrames, 3);
    if (pyxa.hyperForm()) atLeast(pyxa.hyperRecoveryFrames, 3);
    if (!self.breakParryCap && !pyxa.dashCounter) {
        // An armour of 50 gives 5, and so does one of 55.
        pyxa.parryRez = floor(zone.parryArmor / 10);
        pyxa.parryTriggered = true;
    }

    self.parriedThisFrame = true;
    if (self.parrySprite) {
        self.actionSprite = self.parrySprite;
        // parrySprite is used up by the parry, so the next one shows no such sprite unless it is
        // set again. actionSprite has to take its copy first.
        showAttackSprite(self, std::exchange(self.parrySprite, {}));
    }
    // This destroys the box that zone refers to, so zone must not be read after it.
    clearEnemyHitboxes(self);
    leaveAfterimage(self, tints::blue, 10);
}

bool tryParry(class_attackable& self, IncomingHit& hit) {
    const oEnemyParryzone* zone = self.parryZone.get();
    // The armour is compared last because meetsParryZone may change the hit's break damage.
    if (!zone || !meetsParryZone(*zone, hit) || hit.breakDamage < zone->parryArmor) return false;
    parry(self, *zone, hit);
    return true;
}

void breakGuard(class_attackable& self, IncomingHit& hit) {
    spawn<oDeflectWave>(hit.attacker.x, hit.attacker.y, self.depth);
    self.velX = self.velY = self.knockbackX = self.knockbackY = self.addlX = self.addlY = 0;
    resetSquashStretch(self);

    self.state = ENEMY_STATE_HIT;
    self.stunTime = self.maxStunTime;
    self.superArmor = 0;
    self.damageTaken = 1;  // for this hit; the attacker puts it back
    self.breakExposed = false;
    self.attackCD = self.maxAttackCD;
    if (!self.dodgeCDOverride) self.dodgeCD = self.maxDodgeCD;
    // A light target flies further while broken: a baseKnockback of 0.3 gives a weight of 0.6, and
    // one of 0.8 stops at 1. Above 1 the weight is left alone.
    if (self.baseKnockback <= 1) self.weight = min(1, 2 * self.baseKnockback);
    hit.stuns = true;
}

bool freezes(const class_attackable& self, const oPlayer& pyxa) {
    const bool icyCounter = pyxa.useFreezeStun && pyxa.dashCounter && pyxa.breakAttack && !pyxa.hyperForm();
    return icyCounter && self.freezeCD <= 0 && !self.freezeStunImmune;
}

void freeze(class_attackable& self, IncomingHit& hit) {
    constexpr Real leastIceTime = 60;
    self.freezeStun = self.freezeStunOverride = true;
    // Ice halves the stun but lasts at least 60: a maxStunTime of 100 gives a stun of 50 and ice
    // of 60, and one of 200 gives 100 for both.
    self.stunTime = self.maxStunTime / 2;
    self.freezeStunTime = max(leastIceTime, self.stunTime);
    hit.stuns = true;
}

void shatter(class_attackable& self, IncomingHit& hit) {
    constexpr int shards = 20;

    if (self.type != ENEMY_TYPE_BOSS) hit.KBX *= 1.25;
    hit.KBY *= 1.25;
    hit.damage *= 1.5;
    self.weight = self.baseKnockback;
    // Shattering ends the stun and empties the meter, so the target has to be broken afresh.
    // freezeStunOverride stays set.
    self.stunTime = self.freezeStunTime = self.breakPercent = 0;
    self.freezeStun = false;

    restartSound(snPunchBreak);
    createEffectDebris(self.x, self.y, self.depth + 10, sIceShard, shards,
                       {abs(hit.KBX) / 4, abs(hit.KBX) * 1.5, sign(hit.KBX), hit.KBY / 4, hit.KBY * 1.5});
}

}  // namespace

void parryAndBreak(class_attackable& self, IncomingHit& hit) {
    constexpr Real cappedMeter = 70, mirrorRecoil = 32, freezeKnockback = 1.25;
    const oPlayer& pyxa = hit.attacker;

    if (hit.damage >= 1 && self.stunTime <= 0) atLeast(self.flashTime, 10 * self.weight);
    hit.breakDamage = breakDamageLetIn(self, hit);

    const bool invincible = pyxa.status == PLAYER_STATUS_INVINCIBLE;
    // An invincible player needs no parry: the meter is filled outright, and a target not yet
    // stunned breaks below.
    if (invincible) self.breakPercent = overfullMeter;
    const bool parried = !invincible && tryParry(self, hit);

    // A capped parry leaves the meter at 70 at most, so it cannot break the target by itself.
    const Real ceiling = parried && parryIsCapped(self, hit) ? cappedMeter : overfullMeter;
    self.breakPercent = min(self.breakPercent + ceil(hit.breakDamage * self.breakResist), ceiling);

    if (parried && usesMirror(pyxa)) {
        hit.KBX = alongX(mirrorRecoil, directionBetween(pyxa, self));
        hit.KBY = alongY(mirrorRecoil, directionBetween(pyxa, self));
    }

    if (self.stunTime <= 0 && self.breakPercent >= fullMeter) {
        breakGuard(self, hit);
        // Freezing has to follow breakGuard, which sets the full stun time that freeze then
        // shortens.
        if (freezes(self, pyxa)) {
            freeze(self, hit);
            hit.scaleKnockback(freezeKnockback);
        }
    } else if (self.stunTime > 0 && !self.freezeStun && !self.freezeStunOverride && freezes(self, pyxa)) {
        freeze(self, hit);
    }
}

void hitIce(class_attackable& self, IncomingHit& hit) {
    constexpr Real thinIce = 5, heavyDamage = 2;

    // Each hit takes a fifth off the ice. From 60 it goes to 48 and 38.4, and hits alone would
    // bring it under the limit on the twelfth.
    self.freezeStunTime *= 0.8;
    hit.damage *= 1.25;
    // The damage is compared after its boost, so 1.6 already counts as heavy. A hit of 8 becomes
    // 10 on ice, and 15 if it shatters.
    if (self.freezeStunTime <= thinIce || (hit.attacker.breakAttack && hit.damage >= heavyDamage)) shatter(self, hit);
    hit.scaleKnockback(1.25);
}

}  // namespace qp
