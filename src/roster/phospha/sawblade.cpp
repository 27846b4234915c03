/*
 * Moves a spinning blade in one of two modes. With `move` unset it only turns, and its place is
 * left to whoever holds it; with `move` set, fly carries it along by velX and velY. A parry, a
 * full break or the dead state takes precedence over both, since step tests for them first.
 */
#include "roster/phospha/sawblade.h"

#include "art/roster/phospha/sawblade.h"
#include "enemies/enemy.h"

namespace qp {
namespace {

void fly(oSawblade& self) {
    self.state = ENEMY_STATE_ATTACK;
    self.breakResist = 0.25;
    self.scaleX = self.scaleY = self.size = 1.5;
    self.spinRate = 25;
    self.counterable = true;
    self.x += self.velX;
    self.y += self.velY;
    if (!self.parryZone) CreateEnemyParryZone(self, sSawbladeParry, true, 1).staticBox = true;
    // Counts only the frames out of view and is not refilled on return, so the 120 are a total for
    // the whole flight.
    if (!objectOnscreen(self) && --self.timer <= 0) destroy(self);
}

}  // namespace

oSawblade::oSawblade() { sprite = sSawblade; }

void oSawblade::create() {
    class_hazard::create();
    state = ENEMY_STATE_ATTACK;
    maxHP = 1;
    HP = 99999;
    damageTaken = 0.5;
    breakResist = 999;
    breakExposed = breakForceExposed = ignoreBreakFX = ignoreCollision = true;
    setGravity(*this, 0);
    moveScript = attackScript = {};
    koSprite = sprite;
    velX = -9;
}

void oSawblade::step() {
    if (enemyFreezeCheck(*this)) return;
    rotation += spinRate;
    if (parriedThisFrame || breakPercent >= 100 || state == ENEMY_STATE_DEAD) {
        // It starts with 99999 HP, so a break or a parry has to empty it by hand.
        HP = 0;
        attackScript = EATK_Dummy;  // so that it pays like an enemy
        EnemyState_Dead(*this, knockbackX, knockbackY);
    } else if (move) {
        fly(*this);
    }
}

void oSawblade::draw() {
    class_hazard::draw();
    outlineSprite(*this);
}

REGISTER_KIND(oSawblade);

}  // namespace qp
