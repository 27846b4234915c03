/*
 * Keeps a turret at its post and has it fire a fan of bullets downward. Each step checks for a
 * target before the base step, holding the cooldown up while there is none, and corrects facing,
 * height and drift after it, so that keepStation has the last word on them.
 */
#include "roster/street/flyers/drone.h"

#include "art/enemies/shots.h"
#include "enemies/enemy.h"
#include "roster/street/flyers/drone_wreck.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

void watchBelow(oEnemyDrone& self) {
    constexpr Real notReady = 5;
    // Sight is renewed every 10th frame and kept in between, while the height test below is made
    // anew each frame.
    if (everyNthFrame(10)) self.seesPlayer = playerInSight(self);

    // Heights grow downward, so this rules out only a player who is wholly above the drone's top
    // edge.
    const bool hasTarget = self.seesPlayer && player().box().bottom >= self.box().top;
    if (!hasTarget && self.attackCD > 0 && self.state != ENEMY_STATE_ATTACK) atLeast(self.attackCD, notReady);
}

void keepStation(oEnemyDrone& self) {
    constexpr Real slack = 8, climbSpeed = 3;
    self.facingDir = 1;
    self.turnaroundTime = 60;
    hover(self);
    // The slack of 8 px keeps it from twitching around its post over small errors.
    if (abs(self.y - self.yStart) >= slack) self.velY = climbSpeed * sign(self.yStart - self.y);
    if (self.state != ENEMY_STATE_FREE) self.velX = 0;
}

}  // namespace

oEnemyDrone::oEnemyDrone() { sprite = sDrone_idle; }

void oEnemyDrone::create() {
    class_enemy::create();
    setUpFixture(*this);
    setHealth(*this, 4);
    setWeight(*this, 0.1);
    aggroRange = 480;
    attackScript = EATK_droneFire;
    attackSprite = sDrone_fire;
    deadInst = kind<oEnemyDroneDead>;
}

void oEnemyDrone::step() {
    if (enemyFreezeCheck(*this)) return;
    eSolid = state == ENEMY_STATE_FREE || state == ENEMY_STATE_ATTACK || state == ENEMY_STATE_HIT;
    if (any<oPlayer>()) watchBelow(*this);
    class_enemy::step();
    keepStation(*this);
}
REGISTER_KIND(oEnemyDrone);

void EATK_droneFire(class_enemy& self) {
    if (self.elapsedATKFrames == 0) showAttackSprite(self, self.attackSprite);
    if (!attackAnimationEnded(self)) return;

    const Real halfWidth = abs(drawnWidth(self)) / 2, muzzleY = self.y + drawnHeight(self) / 2;
    for (const int side : {1, -1, 0}) {
        // Side 1 shoots at 315 degrees from the right edge, -1 at 225 from the left edge, and 0 at
        // 270, straight down, from the middle.
        ShootBullet(self, self.x + side * halfWidth, muzzleY, sBullet, 270 + 45 * side, 9, 1);
    }
    restartSound(snBASShot);
    self.state = ENEMY_STATE_FREE;
}

}  // namespace qp
