#include "art/roster/nitra/storm_drone.h"

#include "enemies/enemy.h"
#include "roster/habits.h"
#include "roster/street/flyers/drone.h"

namespace qp {

// A little airship with the street drone's three guns, which it fires without a pause.
struct oEnemyDroneN : class_enemy {
    oEnemyDroneN() { sprite = sDroneN_idle; }

    void create() override {
        class_enemy::create();
        makeAirborne(*this);
        setHealth(*this, 4);
        setWeight(*this, 0.1);
        setHitLook(*this, sprite);
        attackSprite = sDroneN_fire;
        maxAttackCD = 10;
        aggroRange = 1024;
        attackScript = EATK_droneFire;
    }

    void step() override {
        constexpr Real maxStray = 8;
        if (!init || enemyFreezeCheck(*this)) return;

        // This runs during the attack as well, so the next is ready by its end.
        if (objectOnscreen(*this)) {
            --attackCD;
        } else {
            atLeast(attackCD, maxAttackCD);
        }
        class_enemy::step();
        if (isDestroyed()) return;

        facingDir = 1;
        turnaroundTime = 60;
        hover(*this);
        if (abs(y - yStart) >= maxStray) EnemyGotoPosition(*this, x, yStart, {5, 2, 4});
        if (state != ENEMY_STATE_FREE) velX = 0;
    }
};
REGISTER_KIND(oEnemyDroneN, {.shownAs = "Spray Drone", .district = Room::windH, .trainingEnemy = 7});

}  // namespace qp
