/*
 * Runs the missiles that stages drop and the wreck that a parried one leaves behind. A dropped
 * missile stays hidden and still until its maker sets projInit, then flies in a straight line and
 * passes through everything above targetY. From there on it bursts on the first obstacle, while a
 * parry at any height swaps it for a wreck thrown to the right. The wreck blows up when it touches
 * BASTION.
 */
#include "bosses/bastion/stage_missile.h"

#include "art/bosses/bastion/missile.h"
#include "bosses/bastion/bastion.h"
#include "core/camera/camera.h"
#include "enemies/enemy.h"
#include "gimmicks/pickups/node.h"

namespace qp {
namespace {

void deflect(oBastionMissileH& self) {
    playSound(snKOWoosh);
    GenerateNodes(self, self.x, self.y, 4);
    auto& wreck = spawn<oBastionMissileD>(self.x, self.y, self.depth);
    wreck.velX = 22.5;
    wreck.size = self.size;
    destroy(self);
}

void explode(oBastionMissileH& self) {
    const Real nose = drawnWidth(self) / 2;
    // y grows downwards, so the max keeps the blast from appearing above targetY.
    createExplosion(self, self.x + alongX(nose, self.rotation),
                    max(self.y + alongY(nose * self.size, self.rotation), self.targetY), sExplosion,
                    {.size = 2.5, .damagePlayer = true});
    destroy(self);
}

}  // namespace

oBastionMissileH::oBastionMissileH() { sprite = sBastionMissile; }

void oBastionMissileH::create() {
    class_enemy::create();
    destroy(hpBar);
    setHealth(*this, 90);
    setWeight(*this, 0);
    setGravity(*this, 0);
    damageTaken = 0.1;
    breakResist = 0;
    moveScript = attackScript = {};
    deactiveOverride = hazardImmune = ignoreCollision = true;
    visible = false;
    scaleX = scaleY = size = 0.67;
    // Its starting height stands until the maker names another, so by default it collides from the
    // start.
    targetY = y;
    CreateEnemyParryZone(*this, sprite, true, 0.1);
    restartSound(snKBWoosh);
}

void oBastionMissileH::step() {
    if (!projInit) return;
    visible = true;
    state = ENEMY_STATE_FREE;
    // 270 is straight down. The slant of 235 turns a speed of 15 into about 8.6 left and 12.3
    // down.
    rotation = vertical ? 270 : slantDirection;
    if (enemyMustWait(*this)) return;

    velX = alongX(baseSpeed, rotation);
    velY = alongY(baseSpeed, rotation);
    ignoreCollision = y < targetY;
    if (parriedThisFrame || stunTime > 0) return deflect(*this);
    // Looks one step ahead, so it bursts before the move would take it into the obstacle.
    if (!ignoreCollision && blockedAt(*this, x + velX, y + velY)) return explode(*this);
    EnemyCollisionMove(*this);
    // One that was dropped over a pit.
    if (box().top > roomHeight()) destroy(*this);
}

void oBastionMissileH::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

oBastionMissileD::oBastionMissileD() {
    sprite = sBastionMissile;
    grav = velY = 0;
    collides = trails = false;
}

void oBastionMissileD::step() {
    constexpr ShaderColor exhaust{1, 0.25, 0, 1};
    constexpr Real spin = 5;
    if (playIsHalted()) return;
    if (touching<oBastion>(*this)) {
        createExplosionSpecial(*this, x, y, sExplosion, {.size = 2.5, .damageEnemy = true, .eDamage = 40}).depth -= 20;
        screenShake(20, 20, 0);
        return destroy(*this);
    }
    enemy_dead::step();
    angle -= spin * sign(velX);
    if (frames % 3 == 0) leaveAfterimage(*this, exhaust, 10);
}

}  // namespace qp
