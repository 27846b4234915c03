/*
 * Keeps a gunship near the spot where it started and lets it fire bursts at a player in front of
 * it and no higher than itself. Each step first corrects the position, then looks for the player,
 * runs the cooldown and turns, and only then hands over to class_enemy::step. Looking picks
 * attackSprite, which settles both the pose and the slope of the shots, so it is left out while an
 * attack runs.
 */
#include "art/roster/street/helicopter.h"

#include "art/enemies/shots.h"
#include "enemies/enemy.h"
#include "roster/street/flyers/rotorcraft.h"

namespace qp {

// A gunship that holds its post, and fires bursts at a player who is ahead and not above it.
struct oEnemyHelicopter : Rotorcraft {
    oEnemyHelicopter() {
        sprite = sEnemyHeli;
        scaleX = scaleY = 2;
    }
    void create() override;
    void step() override;
};

// Its burning hull.
struct oEnemyHeliDead : enemy_dead {
    oEnemyHeliDead() {
        sprite = sEnemyHeli_wreck;
        scaleX = scaleY = 2;
    }
};

namespace {

void shoot(const class_enemy& self) {
    constexpr Real muzzleX = 80, muzzleY = 35.2, speed = 13;
    // The downward pose fires 7 down for every 10 forward, about 35 degrees below level; the other
    // pose fires flat.
    const Real drop = self.attackSprite == sEnemyHeli_fireDown ? 7 : 0;
    ShootBullet(self, self.x + self.facingDir * muzzleX, self.y + muzzleY, sBullet,
                directionOf(10 * self.facingDir, drop), speed, 1, self.depth + 4);
}

// The animation runs the gun out and then back in, and the burst falls in between.
void EATK_helicopterFire(class_enemy& self) {
    constexpr int firstShotFrame = 36, lastShotFrame = 60, shotPeriod = 6;

    startAttackAnimation(self, self.attackSprite);
    const Real t = self.elapsedATKFrames;
    if (during(t, firstShotFrame, lastShotFrame) && t % shotPeriod == 0) shoot(self);

    // The same animation plays forwards and then in reverse. The attack ends once it is back
    // before frame 1, and animSpeed returns to 1 so that the next burst does not start backwards.
    if (self.animSpeed > 0 && self.animFrame >= self.frameCount() - 1) self.animSpeed = -1;
    if (self.animSpeed < 0 && self.animFrame < 1) {
        self.animSpeed = 1;
        self.animFrame = 0;
        self.sprite = self.restingSprite;
        endAttack(self);
    }
}

void watch(oEnemyHelicopter& self) {
    constexpr Real wellInView = -160, levelBand = 80;
    const Real below = player().y - self.y;

    if (objectOnscreen(self, wellInView) && facesPlayer(self) && below >= 0) {
        // Sight is kept once gained: a player who slips behind cover still counts as seen until
        // one of the outer conditions fails.
        self.seesPlayer = self.seesPlayer || playerInSight(self);
        self.attackSprite = below < levelBand ? sEnemyHeli_fireLevel : sEnemyHeli_fireDown;
    } else {
        self.seesPlayer = false;
    }
}

void turnToPlayer(oEnemyHelicopter& self) {
    constexpr Real noticeRange = 320;
    if (self.turnaroundTime > 0 || gapToPlayer(self) > noticeRange || sideOfPlayer(self) == 0) return;
    self.turnaroundTime = 30;
    facePlayer(self);
}

// It keeps its gravity, which the free state switches back on: sinking and climbing again is its hover.
void holdPost(oEnemyHelicopter& self) {
    constexpr Real climbSpeed = 2, leash = 160;
    self.velX = 0;
    hover(self);
    if (self.state != ENEMY_STATE_FREE) return;
    // Within 2 pixels of its height it is left to gravity; further off, this replaces the fall
    // with a steady 2 towards yStart.
    if (abs(self.y - self.yStart) > climbSpeed) self.velY = climbSpeed * sign(self.yStart - self.y);
    if (abs(self.x - self.xStart) > leash) self.velX = self.walkSpeed * sign(self.xStart - self.x);
}

}  // namespace

void oEnemyHelicopter::create() {
    class_enemy::create();
    type = ENEMY_TYPE_FLYING;
    size = 2;
    setHealth(*this, 30);
    setWeight(*this, 0.25);
    setAttackCooldown(*this, 72);
    aggroRange = 640;
    walkSpeed = 1;
    turnaroundTime = 20;
    attackScript = EATK_helicopterFire;
    attackSprite = sEnemyHeli_fireDown;
    deadInst = kind<oEnemyHeliDead>;
}

void oEnemyHelicopter::step() {
    const bool hasPlayer = any<oPlayer>();
    holdPost(*this);
    if (hasPlayer && state != ENEMY_STATE_ATTACK && !everyNthFrame(10)) watch(*this);
    // Losing sight refills the cooldown, so the countdown to a burst starts afresh.
    attackCD = seesPlayer ? attackCD - 3 : maxAttackCD;
    if (hasPlayer) turnToPlayer(*this);
    class_enemy::step();
}
REGISTER_KIND(oEnemyHelicopter);

}  // namespace qp
