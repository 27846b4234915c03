/*
 * Runs a walking enemy that lobs a ball in an arc and grows much faster at half health. Each step
 * first settles the mask, cooldown and solidity, then adjusts walking or flinching, and leaves the
 * rest to class_enemy::step. A flinch that outlasts the cooldown turns straight into the attack,
 * whose script spawns the ball at one set frame and ends with its animation.
 */
#include "roster/street/mortarphant.h"

#include "art/roster/street/mortarphant.h"
#include "enemies/enemy.h"
#include "roster/shots/mortar_ball.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// The tip of the raised trunk is the upper front corner of its sprite.
void lob(class_enemy& self) {
    Real x = self.x + self.facingDir * abs(drawnWidth(self)) / 2;
    const Real y = self.y - drawnHeight(self) / 2;
    // Where the tip is inside a wall, the ball starts from the body's middle instead.
    if (CollisionCheck(Probe::point(x, y))) x = self.x;

    playSound(snBaseShot2);
    auto& ball = spawn<oMortarBall>(x, y, self.depth - 10);
    ball.motionDir = facingAngle(self);
    ball.velY = -8;
}

void EATK_mortarphantShot(class_enemy& self) {
    constexpr int lobFrame = 25;

    self.animSpeed = 1;
    self.eSolid = true;
    if (startAttackAnimation(self, sMortarphant_fire)) return;
    // The 0.85 drag in step works on the same speed during an attack, so a hop of 4.5 falls to
    // about 3.63 when both have run once.
    if (abs(self.velX) > self.walkSpeed) self.velX *= 0.95;

    if (self.elapsedATKFrames == lobFrame) {
        lob(self);
    } else if (animation_end(self)) {
        endAttack(self);
    }
}

void plod(oEnemyMortar& self) {
    self.grav = self.baseGrav;
    if (self.velY == 0) self.velY = self.grav;
    if (objectOnscreen(self) && facesPlayer(self) && gapToPlayer(self) <= self.aggroRange) self.attackCD -= 2;
}

// A stun puts it straight back into its flinch, so it slides backward until that is over.
void fireBack(oEnemyMortar& self) {
    constexpr Real hopSpeed = 4.5;
    // From 45 these cuts alone take 15 frames on the ground.
    self.attackCD -= self.onGround ? 3 : 2;
    if (self.attackCD) return;
    self.velX = -self.facingDir * hopSpeed;
    self.state = ENEMY_STATE_ATTACK;
}

}  // namespace

oEnemyMortar::oEnemyMortar() { sprite = sMortarphant_walk; }

void oEnemyMortar::create() {
    class_enemy::create();
    name = "mortarphant";
    setHealth(*this, 25);
    setArmor(*this, 20);
    setWeight(*this, 0.25);
    setAttackCooldown(*this, 45);
    keepOwnDepth(*this);
    walkSpeed = 2;
    aggroRange = 384;
    breakResist = 0.85;
    attackScript = EATK_mortarphantShot;
    restingSprite = maskSprite = sMortarphant_idle;
    attackSprite = sMortarphant_fire;
    hitSprite = sMortarphant_hit;
    koSprites = {sMortarphant_KO};
}

void oEnemyMortar::step() {
    constexpr Real enragedCooldown = 6;
    if (enemyMustWait(*this)) return;

    mask = restingSprite;
    if (HP <= maxHP / 2) {
        maxAttackCD = enragedCooldown;
        // Cuts the running cooldown too, so the new pace holds at once.
        attackCD = min(attackCD, maxAttackCD);
    }
    // It minds only a wall on its right, whichever way it faces.
    if (CollisionCheck(*this, x + 32, y - 32)) {
        atLeast(attackCD, 2);
        --turnaroundTime;
    }
    // An attack clears this here, and its script sets it again.
    eSolid = state == ENEMY_STATE_FREE || state == ENEMY_STATE_HIT;

    if (state == ENEMY_STATE_FREE) plod(*this);
    if (state == ENEMY_STATE_HIT) {
        fireBack(*this);
    } else if (abs(velX) > walkSpeed) {
        velX *= 0.85;
    }
    class_enemy::step();
}
REGISTER_KIND(oEnemyMortar, {.shownAs = "Mortarphant", .district = Room::neoH, .trainingEnemy = 6});

}  // namespace qp
