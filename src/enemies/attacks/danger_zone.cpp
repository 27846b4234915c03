#include "art/enemies/warnings.h"
#include "enemies/enemy.h"

namespace qp {

// A placed area that strikes the player once, however safe she is, and beats any enemy that enters.
struct dangerZone : class_hazard {
    bool ko = false;  // it is on its way out
    Real koTimer = 19;

    dangerZone() { sprite = sDangerZone; }

    void create() override {
        class_hazard::create();
        type = ENEMY_TYPE_OBJECT;
        state = ENEMY_STATE_INTANGIBLE;
        attackKB = 5;
    }

    void step() override {
        if (gameIsPaused()) return;
        if (ko) countDown(koTimer);
        if (koTimer <= 0) return destroy(*this);

        if (oPlayer* pyxa = touching<oPlayer>(*this)) {
            if (pyxa->state == PLAYER_STATE_HIT) return destroy(*this);
            pyxa->iFrames = false;
        }
        for (class_enemy* enemy : allTouching<class_enemy>(*this)) {
            if (enemy->state == ENEMY_STATE_INTANGIBLE || enemy->state == ENEMY_STATE_INVINCIBLE) continue;
            EnemyState_Hit(*enemy, 10 * max(enemy->HP, enemy->maxHP), 0, 0);
        }
    }
};
REGISTER_KIND(dangerZone);

}  // namespace qp
