/*
 * Bobs in the air until the player is level with it, then matches her height, stops and fires.
 * step() picks the behaviour by state: loiter() when it is neither attacking nor struck, the
 * attack script through class_enemy, and gravity when it is struck. The bob starts from floatY and
 * floatFrames, so whatever else moves the gun has to restart it. The cooldown is used as a gate,
 * held up while the player is out of line and run down fast when she is not.
 */
#include "art/roster/nitra/flying_gun.h"

#include "art/roster/shots.h"
#include "enemies/enemy.h"
#include "roster/habits.h"
#include "roster/shots/fly_gun_shot.h"
#include "sound/roster/districts.h"
#include "sound/roster/street.h"

namespace qp {

// A cannon under a propeller. It bobs up and down, and fires when the player is at its height.
struct oEnemyFlyGun : class_enemy {
    Real oscDist = 48;  // how far it bobs, and how far it may stray
    bool returningToStart = false;
    Real offset;  // the recoil, which is only drawn

    oEnemyFlyGun() { sprite = sFlyGun_idle; }
    void create() override;
    void step() override;

    void draw() override {
        // x is shifted for the drawing alone, so the recoil does not move the gun itself.
        ScopedValue recoiled(x, x + offset);
        class_enemy::draw();
    }
    void drawScreen() override {
        ScopedValue recoiled(x, x + offset);
        class_enemy::drawScreen();
    }
};
REGISTER_KIND(oEnemyFlyGun, {.shownAs = "Flygun", .district = Room::windH, .trainingEnemy = 4});

namespace {

void fire(oEnemyFlyGun& self) {
    const Real x = self.x + 48 * self.facingDir, y = self.y + 11;

    stopSound(snAEGShotPrep);
    playSound(snAGNBallLaunch, {.gain = 0.5, .pitch = 1.5});
    showAttackSprite(self, sFlyGun_fire);
    fireFlyGunShot(self, x, y, facingAngle(self));
    createEffect(x, y, self.depth - 10, sMuzzleFlash, {.scaleX = self.facingDir});
    self.offset = -16 * self.facingDir;
}

void EATK_FlyGun(oEnemyFlyGun& self) {
    constexpr int lastAimFrame = 18, shotFrame = 27, endFrame = 57;
    const Real t = self.elapsedATKFrames;

    self.returningToStart = false;
    if (t == 0) {
        playSound(snAEGShotPrep);
        self.attackSprite = sFlyGun_charge;
    }
    // Follows her height up to frame 18. The nine frames from there to the shot let her leave the
    // line.
    if (t <= lastAimFrame) EnemyGotoPosition(self, self.x, player().y, {10, 1, 2});
    if (t == shotFrame) fire(self);
    if (t > shotFrame) holdLastFrame(self);
    if (t == endFrame) endAttack(self);
}

// Makes the present height the middle of the bob. Without this the gun would go back to bobbing
// about its old height.
void restartBob(oEnemyFlyGun& self) {
    self.floatY = self.y;
    self.floatFrames = 0;
}

void loiter(oEnemyFlyGun& self) {
    constexpr Real nearEnough = 4;

    // Two limits keep it from dithering. At 60 from its starting height it is past 48 and heads
    // back, and it goes on until it is within 4, not merely within 48.
    if (self.returningToStart || abs(self.y - self.yStart) > self.oscDist) {
        EnemyGotoPosition(self, self.x, self.yStart, {10, 1, 1});
        restartBob(self);
        self.returningToStart = abs(self.y - self.yStart) > nearEnough;
    } else {
        ObjectFloat(self, 60, self.oscDist);
    }
    if (gapToPlayer(self) <= self.aggroRange) facePlayer(self);
}

bool playerIsLevel(const oEnemyFlyGun& self) {
    constexpr Real leeway = 40;
    return player().y >= self.box().top - leeway && player().y <= self.box().bottom + leeway;
}

}  // namespace

void oEnemyFlyGun::create() {
    class_enemy::create();
    keepOwnDepth(*this);
    makeAirborne(*this);
    setHealth(*this, 6);
    setHitLook(*this, sFlyGun_hit);
    maxStunTime = 90;
    attackScript = EATK_FlyGun;
}

void oEnemyFlyGun::step() {
    constexpr Real hurry = 10;
    if (enemyMustWait(*this)) return;

    setGravity(*this, state == ENEMY_STATE_HIT ? 1 : 0);
    if (state == ENEMY_STATE_ATTACK) {
        restartBob(*this);
    } else if (state != ENEMY_STATE_HIT) {
        loiter(*this);
    }

    if (state == ENEMY_STATE_FREE && objectOnscreen(*this) && playerIsLevel(*this)) {
        // At 10 or more a step, a cooldown of 50 is gone within five steps. Off the screen or out
        // of line, the floor of 2 keeps it from running out.
        attackCD -= hurry;
    } else {
        atLeast(attackCD, 2);
    }
    class_enemy::step();
    brake(offset, 0.5, 0.5);
}

}  // namespace qp
