/*
 * Flies the stance shots and deals their damage through bursts. A shot does nothing to a target on
 * contact: it destroys itself, and onDestroy() spawns a burst there that takes over its critical
 * flag and its direction. The burst then strikes each target it touches once, until its animation
 * ends. Running out of time ends a shot the same way, so a shot that misses bursts too. Shots and
 * bursts are themselves attackable objects, which becomeShot() makes intangible.
 */
#include "combat/shelved/stance_shots.h"

#include "art/combat/shots.h"
#include "combat/move_kit.h"
#include "combat/shelved/stances.h"
#include "combat/shots/jet_shots.h"
#include "enemies/feedback.h"
#include "enemies/ko.h"
#include "enemies/reactions.h"
#include "enemies/step.h"
#include "gimmicks/zones/wind.h"

namespace qp {
namespace {

void becomeShot(class_attackable& self) {
    // reachesTarget() skips whatever is intangible, so the shots of a fan do not set each other
    // off.
    self.intangible = true;
    self.type = ENEMY_TYPE_OBJECT;
    self.maxHP = self.HP = self.attackDamage = 1;
    self.moveScript = {};
    self.weight = 0;
    self.facingDir = 1;
}

void drawShot(class_attackable& self, bool critical) {
    hitstopFreeze(self);
    drawSelf(self, Shader::paletteSwap(sCriticalShotPalette, critical ? 1 : 0));
}

// --- Bursts ---

struct BurstPower {
    Real damage, criticalFactor;
    Real armourShare;  // of the damage, taken off the armour as well
    // A break pays rezForBreak in place of rez, not on top of it.
    Real rez, rezForBreak;
    Real breakKnockback;
};

// Hits each target once, without borrowing Pyxa.
struct ShotBurst : class_attackable {
    // Has no defaults of its own; the constructor of each kind of burst must fill it in.
    BurstPower power;
    bool critical = false;
    std::vector<Ref<class_attackable>> enemiesHit;

    void create() override {
        class_attackable::create();
        becomeShot(*this);
        rotation = 90 * randomInt(0, 3);
    }
    void step() override;
    void draw() override { drawShot(*this, critical); }

    virtual void playHitSound(bool brokeArmour) const = 0;
};

struct oPlayerBulletBoom : ShotBurst {
    oPlayerBulletBoom() {
        sprite = sPlayerBulletBoom;
        power = {.damage = 1.25,
                 .criticalFactor = 2.5,
                 .armourShare = 0.25,
                 .rez = 0.25,
                 .rezForBreak = 0.5,
                 .breakKnockback = 1};
    }

    void playHitSound(bool brokeArmour) const override {
        const PlayOptions options{.pitch = randomRange(0.9, 1.1)};
        brokeArmour ? playSound(snPunchBreak, options) : restartSound(critical ? snPelletCrit : snPelletHit, options);
    }
};

struct oPlayerMirrorBoom : ShotBurst {
    oPlayerMirrorBoom() {
        sprite = sPlayerMirrorBoom;
        scaleX = scaleY = 1.5;
        power = {.damage = 5, .criticalFactor = 1.5, .armourShare = 1, .rez = 1, .rezForBreak = 1, .breakKnockback = 5};
    }

    void playHitSound(bool) const override { restartSound(snPunchDeep); }
};

void giveRez(Real rez) {
    oPlayer* owner = first<oPlayer>();
    // A hit worth no REZ leaves the combo alone too: neither its timer nor its count moves.
    if (!owner || rez <= 0) return;
    owner->rezPercent += rez;
    owner->comboTimer = owner->maxComboTime;
    ++owner->comboCount;
}

// Returns whether its armour broke.
bool blast(const ShotBurst& self, class_attackable& target) {
    // A critical bullet burst deals 1.25 * 2.5 = 3.125, and a quarter of that, about 0.78, comes
    // off the armour.
    const Real damage = self.power.damage * (self.critical ? self.power.criticalFactor : 1);
    // Read before the subtraction, so only the hit that takes the armour from above 0 to 0 or less
    // counts as the break.
    const bool hadArmour = target.superArmor > 0;
    target.superArmor -= damage * self.power.armourShare;
    const bool brokeArmour = hadArmour && target.superArmor <= 0;

    Real pushX = self.knockbackX, pushY = self.knockbackY;
    Real rez = target.damageTaken == 0 ? 0 : self.power.rez;
    if (brokeArmour) {
        // A break pushes straight away from the burst, in place of the push along the shot's
        // flight.
        pushX = alongX(self.power.breakKnockback, directionBetween(self, target));
        pushY = alongY(self.power.breakKnockback, directionBetween(self, target));
        stunByShot(target, self);
        // Set before the damage is dealt, so the breaking hit itself counts in full even on a
        // target that took none before.
        target.damageTaken = 1;
        rez = self.power.rezForBreak;
    }

    if (target.superArmor <= 0) {
        EnemyState_Hit(target, damage, pushX, pushY);
    } else {
        // While armour holds, only HP is lost: the target is not put into its hit state and gets
        // no push.
        target.HP -= damage * target.damageTaken;
    }
    if (target.HP <= 0) {
        EnemyState_Dead(target, pushX, pushY);
    } else {
        revealHPBar(target);
    }
    damageTextEnemy(target, damage * target.damageTaken, CRIT_LEVEL_ENV);
    giveRez(rez);
    return brokeArmour;
}

void ShotBurst::step() {
    bool sounded = false;
    for (class_attackable* target : allTouching<class_attackable>(*this)) {
        // Noted last, so a target that cannot be struck yet may still be hit by a later step of
        // the same burst.
        if (!canBeStruck(*target) || !noteOnce(enemiesHit, *target)) continue;
        const bool brokeArmour = blast(*this, *target);
        // One sound per step is enough for a crowd. A target that takes no damage leaves it to the
        // next one.
        if (target->damageTaken > 0 && !std::exchange(sounded, true)) playHitSound(brokeArmour);
    }
    if (animation_end(*this)) destroy(*this);
}

template <class Burst>
Burst& burst(const oPlayerBullet& shot) {
    Burst& made = spawn<Burst>(shot.x, shot.y, shot.depth);
    made.critical = shot.criticalBullet;
    // A push of length 1 along the flight, which blast() uses unless armour breaks.
    made.knockbackX = alongX(1, shot.motionDir);
    made.knockbackY = alongY(1, shot.motionDir);
    return made;
}

// --- Flight ---

// Returns whether it is in flight this frame.
bool fly(oPlayerBullet& self, Real extraWear) {
    self.visible = self.active;
    self.motionSpeed = self.active && !inHitstop() ? self.baseSpeed : 0;
    // An inactive shot, or one held by hitstop, returns before the timer, so waiting costs it no
    // range.
    if (self.motionSpeed == 0) return false;

    if (const oPlayer* owner = first<oPlayer>()) self.depth = owner->depth + 1;
    self.rotation = wrapAngle(self.motionDir);
    self.scaleY = self.rotation >= 90 && self.rotation < 270 ? -1 : 1;  // so that it never flies upside down
    if (self.timer <= 0) destroy(self);
    // The timer is tested before it is lowered. From 15, a bullet on screen is destroyed on its
    // 16th step in flight; off screen it loses 4 a step and goes on the fifth. exists() then
    // reports whether that happened.
    self.timer -= 1 + extraWear;
    return self.exists();
}

bool reachesTarget(const oPlayerBullet& self) {
    const class_attackable* target = touching<class_attackable>(self);
    return target && !target->intangible && !is<class_projHazard>(*target);
}

}  // namespace

void fireShotFan(Player& self) {
    // Facing left, the four shots leave at 165, 175, 185 and 195 degrees. Each rolls for a
    // critical by itself, with her REZ percentage as the chance.
    const Real ahead = self.facingDir > 0 ? 0 : 180;
    for (const Real spread : {-15, -5, 5, 15}) {
        oPlayerBullet& shot = spawn<oPlayerBullet>(self.x + 32 * self.facingDir, self.y, self.depth + 1);
        shot.motionDir = ahead + spread;
        shot.criticalBullet = Chance(self.rezPercent / 100);
        shot.active = true;
    }
}

oPlayerBullet::oPlayerBullet() { sprite = sPlayerBullet; }

void oPlayerBullet::create() {
    class_attackable::create();
    becomeShot(*this);
    // Read once, at the start: a shot fired inside the zone keeps 18 * 1.75 = 31.5 after leaving
    // it.
    if (touching<oForceRun>(*this)) baseSpeed *= 1.75;
}

void oPlayerBullet::step() {
    if (!fly(*this, objectOnscreen(*this) ? 0 : 3)) return;
    if (game().frames % 5 == 0) leaveAfterimage(*this, criticalBullet ? tints::blue : tints::orange, 5, moveTint);

    const bool walled = tileCollisionCheck(*this, x, y);
    if (walled) playSound(snPelletMiss, {.pitch = randomRange(0.95, 1.15)});
    if (walled || reachesTarget(*this)) destroy(*this);
}

void oPlayerBullet::draw() { drawShot(*this, criticalBullet); }

void oPlayerBullet::onDestroy() { burst<oPlayerBulletBoom>(*this); }

oMirrorShot::oMirrorShot() {
    sprite = sMirrorShot;
    // Works on the bullet's defaults: speed 13.5 and a timer of 30.
    baseSpeed *= 0.75;
    timer *= 2;
    active = true;
}

void oMirrorShot::create() {
    oPlayerBullet::create();
    deactiveOverride = true;
}

void oMirrorShot::step() {
    // In a wall or off screen it loses 6 a step instead of 1, so a full timer of 30 is gone on the
    // sixth such step. Thin walls can be crossed.
    const bool wearsOut = !objectOnscreen(*this) || tileCollisionCheck(*this, x, y);
    if (!fly(*this, wearsOut ? 5 : 0) || !reachesTarget(*this)) return;
    screenShake(5, 5);
    destroy(*this);
}

// Replaces the random quarter turn that the burst was created with.
void oMirrorShot::onDestroy() { burst<oPlayerMirrorBoom>(*this).rotation = rotation; }

}  // namespace qp
