/*
 * Charges an orb beside the player, throws it, and lets it burn what it meets until it explodes; a
 * separate fireball blows up on contact or when its time runs out. SPATK_SolarSting drives the
 * charge frame by frame and finds its orb again by the cleared active flag, so no pointer is kept.
 * Setting that flag moves the orb's step from burnWhileHeld to fly. The charge lives in coeff,
 * from which size, damage and explosion are worked out. Burns are struck through the player's own
 * attack fields, borrowed for one strike at a time, so the orbs need a player to exist.
 */
#include "combat/perks/sun_orb.h"

#include "art/combat/shots.h"
#include "combat/move_kit.h"
#include "enemies/attacks/explosion.h"
#include "progress/achievements.h"
#include "rivals/zizu/zizu.h"

namespace qp {
namespace {

constexpr Real orbScale = 0.67, holdDistance = 64;
constexpr int burnPeriod = 3;

oSolarSting* heldOrb() {
    for (oSolarSting& orb : each<oSolarSting>()) {
        if (!orb.active) return &orb;
    }
    return nullptr;
}

// The check for a player comes first because player() is only asked for when there is one.
bool playerIsInMove() { return any<oPlayer>() && player().state == PLAYER_STATE_ATTACK; }

// A disc that closes in on the orb as the charge completes.
struct fxSolarSting_Charge : class_active {
    Real maxEffectTimer = 60, effectTimer = 60;

    void step() override {
        if (playIsHalted()) return;
        // The timer is last in the test, so it runs only while the move and an orb exist.
        if (!playerIsInMove() || !any<oSolarSting>() || --effectTimer <= 0) return destroy(*this);
        if (const oSolarSting* orb = heldOrb()) {
            x = orb->x;
            y = orb->y;
            depth = orb->depth - 1;
        }
        screenShake(5, 5);
    }

    void draw() override {
        // The radius shrinks from 256 to 128 at half time, when the opacity is 0.15. In the last
        // third the opacity rests at 0.1.
        const Real left = ratio(effectTimer, maxEffectTimer);
        drawCircle(x, y, 256 * left, {.color = {88, 235, 255}, .opacity = max(0.1, 0.3 * left)});
    }
};

// --- The move ---

constexpr int conjureFrame = 5, chargeFrame = 21;

// Aim and size are open until fullFrame, and releaseFrame is the latest the orb can be held.
// Growth is a factor per frame.
struct Charge {
    int fullFrame, releaseFrame;
    Real growth, sizeLimit;
};

bool countersInStoppedTime(const Player& self) { return self.dashCounter && globals().hitstopFrames >= 2; }

Charge chargeOf(const Player& self) {
    Charge charge = self.fullRez() ? Charge{51, 81, 1.15, 2.5} : Charge{61, 91, 1.025, 2};
    // This replaces the timing but keeps the size limit chosen above. A batkCost of 1 then halves
    // that limit, from 2.5 to 1.25 at full rez.
    if (countersInStoppedTime(self)) charge = {36, 51, 1.15, charge.sizeLimit};
    if (self.batkCost == 1) charge.sizeLimit /= 2;
    return charge;
}

// heldOrb returns the first inactive orb it meets, so leftovers must go before a new one is
// conjured, or feed could work on the wrong one.
void takeStance(Player& self) {
    while (oSolarSting* leftover = heldOrb()) destroy(leftover);
    showMoveSprite(self, self.fullRez() ? sSunChargeMAX : sSunCharge);
    self.zeroHorzDir = self.facingDir;
    self.velY *= 0.6;
}

void conjure(Player& self, const Charge& charge) {
    oSolarSting& orb = spawn<oSolarSting>(self.x, self.y, self.depth - 1);
    orb.counter = self.dashCounter;
    fxSolarSting_Charge& disc = spawn<fxSolarSting_Charge>(orb.x, orb.y, orb.depth - 1);
    // The disc closes as the charge fills: with a fullFrame of 61 it lasts 61 - 5 = 56 frames.
    disc.maxEffectTimer = disc.effectTimer = charge.fullFrame - conjureFrame;

    if (self.dashCounter) {
        // Jumping to releaseFrame makes SPATK_SolarSting throw the orb in this same call, with no
        // charging in between.
        self.elapsedATKFrames = charge.releaseFrame;
    } else {
        playSound(snSunCharge, {.pitch = 1.4});
    }
}

void feed(Player& self, oSolarSting& orb, const Charge& charge) {
    const Real t = self.elapsedATKFrames;

    if (t > conjureFrame) {
        // Up and down can be aimed right up to the throw, while her facing is fixed from fullFrame
        // on. Letting go of the stick keeps the last aim.
        if (self.heldY() != 0) orb.yDir = self.heldY();
        if (t < charge.fullFrame) turnToHeld(self);
    }
    if (t < chargeFrame) {
        orb.coeff = min(orb.coeff * 1.5, 1);
    } else if (t < charge.fullFrame && orb.coeff < charge.sizeLimit) {
        // The limit is tested before the step, so the last step can pass it. Growing by 1.025 from
        // 1 under a limit of 2, coeff stops at about 2.05.
        orb.coeff *= charge.growth;
    }
    if (t < charge.fullFrame) {
        orb.xDir = self.facingDir;
        // Held at 64 at first, the orb moves out from chargeFrame on to make room for its size: 80
        // at a coeff of 1, 96 at 2.
        orb.xOff = orb.xDir * (t < chargeFrame ? holdDistance : holdDistance + 16 * orb.coeff);
    } else if (t == charge.fullFrame) {
        const Real ahead = self.facingDir > 0 ? 0 : 180;
        playSound(snPunchPrep);
        createEffectImpactBeams(self, orb.x, orb.y, 6, ahead - 40, ahead + 40);
    }
}

void throwOrb(Player& self) {
    playSound(snWooshBreak);
    PlayerAttackReset(self);
    if (oSolarSting* orb = heldOrb()) {
        createEffect(orb->x, orb->y, orb->depth - 1, sSunSpark, {.scale = 1.25 * orb->coeff});
        // This must happen in the same call as the reset, since step destroys an inactive orb once
        // the player is out of the move.
        orb->active = true;
    }
    atLeast(self.noControlFrames, 2);
}

// --- The orb ---

void becomeProjectile(class_attackable& self) {
    self.maxHP = 99999999;
    self.breakResist = self.maxStunTime = self.weight = self.grav = self.baseGrav = 0;
    self.size = orbScale;
    self.deactiveOverride = true;
}

// exists() goes first because an earlier burn in the same loop may have removed the target.
bool canBurn(const class_attackable& target) { return target.exists() && canBeStruck(target) && target.visible; }

// The player's fields are lent out for this one strike and return to what they were when the
// function ends, so her own move is not disturbed.
void burn(class_attackable& target, AttackDir direction, const Strike& strike) {
    Player& owner = player();
    ScopedValue isBreak(owner.breakAttack, true);
    ScopedValue sound(owner.attackSound, snPunchBreak);
    ScopedValue noHitstop(owner.forceHSFrames, 0);
    ScopedValue aim(owner.attackDirection, direction);
    BorrowedAttack(owner, target).strikeAfresh(sHitMaskMedium, strike);
}

void burnWhileHeld(oSolarSting& self) {
    ObjectFloat(self, 60, 6.4);
    if (++self.frames % burnPeriod == 0) {
        // A small orb burns as if its scale were at least 1. The larger scale holds for this block
        // only, so the orb is not drawn bigger.
        const Real reach = max(abs(self.scaleY), 1);
        ScopedValue wide(self.scaleX, reach), tall(self.scaleY, reach);
        for (class_attackable* target : allTouching<class_attackable>(self, Order::Nearest)) {
            if (canBurn(*target)) burn(*target, ATTACK_DIR_NEUTRAL, {self.coeff / 2, 0, 0, self.coeff / 2});
        }
    }
    self.x = player().x + self.xOff;
    // With an xOff of 96 and a yDir of 1 the orb sits about 64 below her. With no vertical aim it
    // stays level.
    self.y = player().y + abs(self.xOff) * 0.67 * self.yDir;
}

// It slows down in what it hits, so as to hit it again and again. A small one just bursts.
void ploughInto(oSolarSting& self, class_attackable& target) {
    self.baseSpeed *= 0.65;
    // A speed of 20 falls to 13 and is halved to 6.5 on the first hit. After that it goes to about
    // 4.2, and it never drops below 1 here.
    if (self.baseSpeed >= 7) self.baseSpeed /= 2;
    atLeast(self.baseSpeed, 1);
    // fly tests endDelay after its loop over the targets, so the burst comes in this same step.
    if (self.coeff < 1) self.endDelay = 0;

    Player& owner = player();
    ScopedValue kind(owner.hbType, HB_TYPE_DEFAULT);
    // During the strike the player counts as being in SPATK_Blank, whatever move she is really in
    // by then.
    ScopedValue move(owner.attackScript, SPATK_Blank);
    ScopedValue frame(owner.elapsedATKFrames);
    const AttackDir direction = self.yDir > 0 ? ATTACK_DIR_DOWN : self.yDir < 0 ? ATTACK_DIR_UP : ATTACK_DIR_NEUTRAL;
    const Real damage = self.coeff * 0.75;
    burn(target, direction, {damage, 2 * abs(self.xDir), 2 * self.yDir, damage / 4});
}

void explode(oSolarSting& self) {
    screenShake(15, 15);
    playSound(snBoom);
    createExplosionSpecial(self, self.x, self.y, sSunExplosion,
                           {.size = self.coeff * 0.75,
                            .damageEnemy = true,
                            .angle = 90,
                            .eDamage = self.coeff * 5,
                            .boomSound = snPunchBreak,
                            .breakDamage = self.coeff * 60});
    destroy(self);
}

void fly(oSolarSting& self) {
    self.intangible = true;
    self.damageTaken = 0;
    --self.endDelay;
    // The flag is read and cleared at once, so the boost is given only once. Otherwise the speed
    // would be set back to 20 on each frame, and no hit could slow the orb.
    if (std::exchange(self.counter, false)) {
        self.sprite = sSolarSting_ballFlame;
        atLeast(self.coeff, 2);
        self.baseSpeed = 20;
    }

    self.x += self.xDir * self.baseSpeed;
    self.y += self.yDir * self.baseSpeed;
    ++self.activeFrame;
    // An orb that has touched nothing speeds up twice, for instance from 10 to 15 and then 22.5.
    if (!self.enemyHit && (self.activeFrame == 30 || self.activeFrame == 45)) self.baseSpeed *= 1.5;

    if (self.activeFrame % burnPeriod == 0) {
        for (class_attackable* target : allTouching<class_attackable>(self, Order::Nearest)) {
            // Set before the other checks, so even a target that cannot be burned ends the
            // speed-ups.
            self.enemyHit = true;
            if (!target->exists()) continue;
            // Meeting Zizu's own sun counts, whether or not the orb can burn her then.
            if (target->state == ENEMY_STATE_ATTACK && target->attackScript == EnemyScript{AGN_ATK_BigBang}) {
                unlockAchievement("AGNAMOVE");
            }
            if (canBurn(*target)) ploughInto(self, *target);
        }
    }
    if (self.endDelay <= 0) explode(self);
}

void blowUp(oSolarSting_Fireball& self) {
    // Off screen the fireball just vanishes, without explosion, sound or damage.
    if (objectOnscreen(self)) {
        screenShake(10, 10);
        playSound(snBoom);
        createExplosionSpecial(self, self.x, self.y, sSunExplosion,
                               {.damageEnemy = true,
                                .angle = self.rotation,
                                .eDamage = self.damage * self.coeff,
                                .boomSound = snCounterFinish,
                                .breakDamage = 120,
                                .xscale = self.coeff,
                                .yscale = self.coeff});
        createEffectImpactBeams(self, self.x, self.y, 7, self.rotation - 20, self.rotation + 20);
    }
    destroy(self);
}

}  // namespace

void SPATK_SolarSting(Player& self) {
    constexpr int loopImage = 2;
    const Charge charge = chargeOf(self);

    if (countersInStoppedTime(self)) self.hitstopIgnore = true;
    self.cancelOverride = true;
    self.dashCD = self.maxDashCD;
    if (self.elapsedATKFrames == 0) takeStance(self);

    hang(self, 5);
    dampThrough(self.velY, 0.8, 1);
    if (!self.forceRun) dampThrough(self.velX, 0.925, 1);
    if (animation_end(self)) self.animFrame = loopImage;

    if (self.elapsedATKFrames == conjureFrame) conjure(self, charge);
    if (oSolarSting* orb = heldOrb()) feed(self, *orb, charge);

    const bool letGo = !self.key_heavy_hold || self.dashCounter || self.elapsedATKFrames >= charge.releaseFrame;
    // A button released early still waits for chargeFrame, so the orb has its first growth behind
    // it, and releaseFrame throws it even if the button stays down.
    if (self.elapsedATKFrames >= chargeFrame && letGo) throwOrb(self);
}
NAME_SCRIPT(SPATK_SolarSting);

oSolarSting::oSolarSting() { sprite = sSolarSting_ball; }

void oSolarSting::create() {
    class_attackable::create();
    becomeProjectile(*this);
    hazardImmune = intangible = true;
    // With no player the orb keeps the place it was spawned at.
    if (const oPlayer* owner = first<oPlayer>()) {
        xDir = owner->facingDir;
        xOff = xDir * holdDistance;
        x = owner->x + xOff;
        y = owner->y;
    }
    scaleX = scaleY = coeff * size;
    createEffect(x, y, depth - 1, sDeflectSpark, {.follow = *this, .scale = 2});
}

void oSolarSting::step() {
    // A countered orb moves on through hitstop until fly clears the flag in its first step. From
    // then on it stops like the rest.
    if (gameIsPaused() || (inHitstop() && !counter)) return;
    // A thrown orb needs only a living player, but a held one goes as soon as the move is broken
    // off.
    if (active ? !any<oPlayer>() : !playerIsInMove()) return destroy(*this);

    stunTime = 0;
    state = ENEMY_STATE_FREE;
    if (active) {
        fly(*this);
    } else {
        burnWhileHeld(*this);
    }
    scaleX = scaleY = coeff * size;
    rotation = directionOf(xDir, yDir);
}

void oSolarSting::draw() { drawSelf(*this); }

oSolarSting_Fireball::oSolarSting_Fireball() { sprite = sSolarSting_ballFlame; }

void oSolarSting_Fireball::create() {
    class_attackable::create();
    becomeProjectile(*this);
    damage = 6;
    // Collisions use the plain ball's shape, although the sprite drawn is the one with the flame.
    mask = sSolarSting_ball;
}

void oSolarSting_Fireball::step() {
    // Until projInit is set, the fireball neither moves nor uses up its duration.
    if (playIsHalted() || !projInit) return;
    if (!any<oPlayer>()) return destroy(*this);

    scaleX = scaleY = size * coeff;
    const class_attackable* target = touching<class_attackable>(*this);
    // An intangible target does not set it off, so the fireball passes through.
    if (--duration <= 0 || (target && !target->intangible)) return blowUp(*this);
    x += xDir * baseSpeed;
    y += yDir * baseSpeed;
    rotation = directionOf(xDir, yDir);
}

void oSolarSting_Fireball::draw() { drawSelf(*this); }

}  // namespace qp
