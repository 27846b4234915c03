/*
 * Runs an eye whose lids decide both when it shoots and how much a hit hurts. Each step turns the
 * gaze, lets distance, sight and daze set animSpeed, and then reads its sign: below 0 it runs
 * shut(), and otherwise an eye that is fully open runs stayOpen(). An attack skips the lids and
 * goes straight to the base step, with the open state renewed.
 */
#include "roster/street/turrets/sentreye.h"

#include "art/enemies/shots.h"
#include "art/roster/street/sentreye.h"
#include "enemies/enemy.h"
#include "roster/street/flyers/drone_wreck.h"
#include "sound/roster/street.h"
#include "sound/stage.h"

// Its lids are its animation: shut at the first frame and open at the last. The sign of animSpeed is where they go.
namespace qp {
namespace {

constexpr Real openDamage = 2, shutDamage = 0.33;

void holdOpen(oEnemySentry& self) {
    self.animFrame = self.frameCount() - 1;
    self.animSpeed = 0;
}

void EATK_sentryFire(oEnemySentry& self) {
    constexpr int fireFrame = 20;
    constexpr Real muzzle = 6;
    const Real t = self.elapsedATKFrames;

    self.animSpeed = 1;
    if (t == 0) {
        showAttackSprite(self, sSentry_fire);
        playSound(snLandMineStart);
    } else if (t < fireFrame) {
        self.imgTo = directionToPlayer(self);
    } else if (t == fireFrame) {
        // The shot follows the gaze, which may lag behind the player. From this frame on imgTo is
        // no longer renewed.
        const Real gaze = self.rotation;
        ShootBullet(self, self.x + alongX(muzzle, gaze), self.y + alongY(muzzle, gaze), sBullet, gaze, 9, 1);
        playSound(snBaseShot);
    } else if (animation_end(self)) {
        // The sprite changes first, for holdOpen() takes the last frame from frameCount().
        self.sprite = sSentry_open;
        holdOpen(self);
        endAttack(self);
    }
}

void openUp(oEnemySentry& self) {
    self.superArmor = 0;
    self.animSpeed = 1;
    if (self.animFrame < self.frameCount() - 1) return;
    holdOpen(self);
    self.activeCD = oEnemySentry::maxActiveCD;
    self.active = true;
}

void decideLids(oEnemySentry& self) {
    if (!any<oPlayer>()) {
        self.animSpeed = -1;
        return;
    }

    const Real gap = gapToPlayer(self);
    // Both ends are exclusive: gaps of 48 and 480 already shut it, unless she is attacking. Sight
    // is tested once in 30 frames, so seesPlayer can be that old.
    if (gap > self.defenseRange && gap < self.aggroRange) {
        if (everyNthFrame(30)) self.seesPlayer = playerInSight(self);
        if (self.restFrames <= 0 && self.seesPlayer) return openUp(self);
        self.animSpeed = -1;
        self.active = false;
    } else if (player().state != PLAYER_STATE_ATTACK) {  // it does not shut on a combo that has begun
        self.animSpeed = -1;
        self.activeCD = oEnemySentry::maxActiveCD;
    }
}

void stayOpen(oEnemySentry& self, Real aimError) {
    self.damageTaken = openDamage;
    self.superArmor = 0;
    holdOpen(self);
    if (self.dazed()) {
        self.rollEye();
    } else {
        self.stare(aimError, 5);
    }
}

void shut(oEnemySentry& self) {
    self.animSpeed = -2;
    self.rotation = 0;
    // Until the lids meet it keeps the damage and armour that it had. From then on the cooldown is
    // held at its full 45, so it starts to count only when the eye opens.
    if (self.animFrame >= 1) return;

    self.animFrame = self.animSpeed = self.imgTo = 0;
    self.active = false;
    self.superArmor = 5;
    self.damageTaken = shutDamage;
    self.attackCD = self.maxAttackCD;
}

}  // namespace

oEnemySentry::oEnemySentry() { sprite = sSentry_open; }

void oEnemySentry::create() {
    class_enemy::create();
    setUpFixture(*this);
    name = "sentreye";
    setHealth(*this, 5);
    setArmor(*this, 0);
    setAttackCooldown(*this, 45);
    maxStunTime = 60;
    aggroRange = 480;
    attackScript = EATK_sentryFire;
    deadInst = kind<oEnemyDroneDead>;
}

void oEnemySentry::step() {
    if (!init || enemyFreezeCheck(*this)) return;
    // Measured before the turn, for stare() further down.
    const Real error = aimError();
    turnGaze();

    if (state == ENEMY_STATE_ATTACK) {
        animSpeed = 1;
        activeCD = maxActiveCD;
        active = true;
        return class_enemy::step();
    }

    if (!dazed()) {
        // A daze leaves decideLids() out. A stun, or an activeCD that is spent, forces the eye
        // open; otherwise the lids go on as they were.
        decideLids(*this);
    } else if (stunTime || activeCD <= 0) {
        active = true;
        animSpeed = 1;
    }
    countDown(activeCD);

    if (animSpeed < 0) {
        shut(*this);
    } else if (active) {
        stayOpen(*this, error);
    }

    class_enemy::step();
    facingDir = 1;
    scaleX = size;
}
REGISTER_KIND(oEnemySentry, {.shownAs = "Sentreye", .district = Room::neoH, .trainingEnemy = 7});

}  // namespace qp
