#include "roster/street/chargers/car.h"

#include "art/roster/street/car.h"
#include "enemies/enemy.h"

namespace qp {

// What is left of it.
struct oEnemyCarDead : enemy_dead {
    oEnemyCarDead() { sprite = sCar_wreck; }
};

oEnemyCar::oEnemyCar() {
    sprite = sCar;
    scaleX = scaleY = 1.5;
}

void oEnemyCar::create() {
    class_enemy::create();
    size = 1.5;
    setHealth(*this, 40);
    setWeight(*this, 0.5);
    keepOwnDepth(*this);
    moveScript = {};
    deadInst = kind<oEnemyCarDead>;
    runningSprite = jumpingSprite = sCar_static;
}

void oEnemyCar::step() {
    if (enemyFreezeCheck(*this)) return;
    sprite = sCar_static;
    eSolid = state == ENEMY_STATE_FREE;
    if (stunTime) restingSprite = sCar_damaged;

    // Its flinch does not run down while it falls, so a launched car lands before it is solid again.
    if (state == ENEMY_STATE_HIT && !onGround && velY + addlY > 0) ++flashTime;
    class_enemy::step();
}
REGISTER_KIND(oEnemyCar);

}  // namespace qp
