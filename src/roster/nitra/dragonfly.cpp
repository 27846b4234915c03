/*
 * Flies an enemy to and fro until it attacks, then takes it to a point from which its line of fire
 * runs through the player. create() hands the patrol and the attack to class_enemy as scripts, and
 * step() lets class_enemy go on only when the enemy need not wait. facingDir ties the attack
 * together, since it gives the angle of fire and the angle gives the post. Flipping it is
 * therefore enough to move a dragonfly to her other side.
 */
#include "art/roster/nitra/dragonfly.h"

#include "art/enemies/shots.h"
#include "art/roster/shots.h"
#include "enemies/enemy.h"
#include "roster/habits.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {

// Patrols, swoops to a post beside and above the player, and strafes her from there.
struct oEnemyDragonFly : class_enemy {
    Real xTarg, yTarg;  // its post

    oEnemyDragonFly() { sprite = sDragonfly_idle; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oEnemyDragonFly, {.shownAs = "Dragonfly", .district = Room::windH, .trainingEnemy = 5});

namespace {

// Down at the player, from the post.
Real lineOfFire(const oEnemyDragonFly& self) { return self.facingDir < 0 ? 206.5 : -26.5; }

// Steps back 160 from the player along the line of fire. Facing right at -26.5 degrees, the post
// is about 143 to her left and 71 above her.
void choosePost(oEnemyDragonFly& self) {
    constexpr Real distance = 160;
    self.xTarg = player().x - alongX(distance, lineOfFire(self));
    self.yTarg = player().y - alongY(distance, lineOfFire(self));
}

// Sends another that wants the same post round to her other side.
void claimPost(const oEnemyDragonFly& self) {
    oEnemyDragonFly* rival = touching<oEnemyDragonFly>(self, self.xTarg, self.yTarg);
    if (rival && rival->state == ENEMY_STATE_ATTACK && rival->facingDir == self.facingDir) {
        rival->facingDir = -self.facingDir;
    }
}

void EMOV_Dragonfly(class_enemy& self) {
    constexpr Real legFrames = 60;

    if (self.y < self.yStart) EnemyGotoPosition(self, self.x, self.yStart, {32, 1, 2});
    // Speed is set before the turn below, so a new direction counts from the next step. A leg is
    // 60 countdown steps and the turning step, 61 in all.
    self.velX = self.walkSpeed * self.facingDir;
    if (self.turnaroundTime > 0) {
        --self.turnaroundTime;
    } else {
        self.turnaroundTime = legFrames;
        self.facingDir = -self.facingDir;
    }
}

void EATK_Dragonfly(oEnemyDragonFly& self) {
    constexpr int claimEnds = 15, swoopEnds = 18, firstShot = 60, lastShot = 88, shotGap = 4, endFrame = 120;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        playSound(snBaseAggro);
        facePlayer(self);
        self.attackSprite = sDragonfly_attack;
        createEffect(self.x - 32 * self.facingDir, self.y, self.depth + 1, sMuzzleFlash, {.scaleX = -self.facingDir});
    }

    // Claims the post of the step before, then the fresh one, as the player may have moved in
    // between. A flipped rival finds its new post when its own script next runs.
    if (t < claimEnds) claimPost(self);
    choosePost(self);
    if (t < claimEnds) claimPost(self);

    if (t < swoopEnds) leaveAfterimage(self, tints::blue, 5);
    EnemyGotoPosition(self, self.xTarg, self.yTarg, {t < swoopEnds ? 5 : 32, 2, 4, 10});

    if (during(t, firstShot, lastShot) && (t - firstShot) % shotGap == 0) {
        playSound(snBASShot);
        ShootBullet(self, self.x + 40 * self.facingDir, self.y + 16, sBullet, lineOfFire(self), 9, 0.75,
                    self.depth + 10);
    }
    if (t == endFrame) endAttack(self);
}

}  // namespace

void oEnemyDragonFly::create() {
    class_enemy::create();
    keepOwnDepth(*this);
    setHealth(*this, 10);
    setGravity(*this, 0);
    setHitLook(*this, sDragonfly_hit);
    maxStunTime = 90;
    aggroRange = 480;
    walkSpeed = 4;
    // The first claimPost() of an attack reads the post before choosePost() has set it, so it
    // needs a value from the start.
    xTarg = x;
    yTarg = y;
    attackScript = EATK_Dragonfly;
    moveScript = EMOV_Dragonfly;
}

void oEnemyDragonFly::step() {
    if (enemyMustWait(*this)) return;
    fallWhenStruck(*this);
    class_enemy::step();
}

}  // namespace qp
