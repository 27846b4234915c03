/*
 * Opens a turret that is in view, turns it after the player and has it fire along its own
 * rotation. Each step first turns part of the way to imgTo, which the attack script or keepWatch()
 * sets for the next step. Unless an attack is running, it then picks between shut, opening and
 * open. The cooldown is kept full until the shell is open, and a poor aim holds the attack off
 * further.
 */
#include "art/roster/tritium/haven_turret.h"

#include "art/enemies/shots.h"
#include "art/roster/shots.h"
#include "enemies/enemy.h"
#include "roster/habits.h"
#include "roster/shots/fly_gun_shot.h"
#include "sound/roster/districts.h"

namespace qp {

// A clam with an eye for a pearl. It opens as it comes into view, turns after the player and fires one fast shot.
struct oEnemySentryT : class_enemy {
    bool active = false;  // open
    Real imgTo;           // the angle that it turns toward...
    Real aimSpeed = 4;    // ...by one part in this many a frame
    Ref<oDangerRect> dangerRect;

    oEnemySentryT() { sprite = sSentryT_closed; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oEnemySentryT, {.shownAs = "Old Haven Sentreye", .district = Room::waterH, .trainingEnemy = 5});

// A laser that starts shorter than usual, for rooms to place.
struct oEnemySentryT_laser : oLaser {
    oEnemySentryT_laser() { sprite = sLaser; }

    void create() override {
        oLaser::create();
        scaleY = 0.33;
    }
};
REGISTER_KIND(oEnemySentryT_laser);

namespace {

void fire(oEnemySentryT& self) {
    constexpr Real muzzle = 32;
    const Real x = self.x + alongX(muzzle, self.rotation), y = self.y + alongY(muzzle, self.rotation);

    playSound(snAGNBallLaunch, {.gain = 0.5, .pitch = 1.37});
    createEffect(x, y, self.depth - 10, sMuzzleFlash, {.rotation = self.rotation});
    fireFlyGunShot(self, x, y, self.rotation);
}

void EATK_TritiumSentry(oEnemySentryT& self) {
    constexpr int lastAimFrame = 28, shotFrame = 39, endFrame = 66;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        playSound(snSpiritTelegraph);
        const Real width = info(sSentryT_closed).width - 10;
        self.dangerRect = CreateDangerRect(self, self.x, self.y, 1280, width, self.rotation, shotFrame);
        self.dangerRect->depth = self.depth + 10;
    }
    // The target is fixed after frame 28, but the turn goes on, so the warning follows the
    // rotation right up to the shot at 39. That leaves 11 frames to step out of line.
    if (t <= lastAimFrame) self.imgTo = directionToPlayer(self);
    if (t < shotFrame && self.dangerRect) self.dangerRect->rotation = self.rotation;
    if (t == shotFrame) fire(self);
    if (t == endFrame) endAttack(self);
}

// Gives the degrees by which it was off.
Real turnToAim(oEnemySentryT& self) {
    constexpr Real closeEnough = 2;
    const Real turn = turnBetween(self.rotation, self.imgTo);
    // From 40 degrees off it turns by 10, then by 7.5. The last 2 are taken in one go, as quarters
    // alone would never quite arrive. The result is the error before this turn.
    self.rotation = wrapAngle(abs(turn) <= closeEnough ? self.imgTo : self.rotation + turn / self.aimSpeed);
    return abs(turn);
}

void wear(oEnemySentryT& self, Sprite shell) {
    // All four, so that the base step shows the same shell whichever of them it picks.
    self.sprite = self.restingSprite = self.runningSprite = self.jumpingSprite = shell;
}

void clamUp(oEnemySentryT& self) {
    wear(self, sSentryT_closed);
    self.animFrame = self.animSpeed = 0;
    self.active = false;
}

void openUp(oEnemySentryT& self) {
    self.animSpeed = 1;
    // It counts as open once the animation has run out, and step() then goes on to keepWatch() in
    // the same frame.
    self.active = animation_end(self);
    self.breakResist = self.active ? 1.5 : 0;
}

void keepWatch(oEnemySentryT& self, Real offAim) {
    constexpr Real tolerance = 5;

    wear(self, sSentryT_open);
    self.animSpeed = 1;
    self.damageTaken = 1;
    if (self.state == ENEMY_STATE_HIT || self.stunTime) {
        // The target is pushed on each step, so the eye keeps turning while it reels.
        self.imgTo += randomInt(5, 20);
    } else {
        self.imgTo = directionToPlayer(self);
        // While it is more than 5 degrees off, a spent cooldown goes back to 5, so the attack
        // waits for the aim. Otherwise it loses 2 here.
        self.attackCD = self.attackCD <= 0 && offAim > tolerance ? 5 : self.attackCD - 2;
    }
}

}  // namespace

void oEnemySentryT::create() {
    class_enemy::create();
    setUpFixture(*this);
    setHealth(*this, 5);
    setAttackCooldown(*this, 48);
    setHitLook(*this, sSentryT_hit);
    attackSprite = sSentryT_fire;
    damageTaken = 1.75;
    maxStunTime = 60;
    aggroRange = 960;
    attackScript = EATK_TritiumSentry;
}

void oEnemySentryT::step() {
    if (enemyMustWait(*this)) return;

    const Real offAim = turnToAim(*this);
    // A stun opens it without waiting for the animation.
    if (stunTime) active = true;
    if (state != ENEMY_STATE_ATTACK) {
        const bool inView = objectOnscreen(*this);
        if (!inView && state == ENEMY_STATE_FREE) clamUp(*this);
        if (inView && !active) openUp(*this);
        if (active) keepWatch(*this, offAim);
        if (!active) attackCD = maxAttackCD;
    }
    facingDir = 1;  // it turns, and is never mirrored
    class_enemy::step();
}

}  // namespace qp
