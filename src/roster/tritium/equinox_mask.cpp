#include "art/roster/tritium/equinox_mask.h"

#include "enemies/enemy.h"
#include "roster/habits.h"

namespace qp {

// The blade of an equinox mask. It spins in surges, and the lull between two is the time to strike.
struct oEnemyBladerT_edge : class_hazard {
    static constexpr Real spinRate = 15, maxOscFrames = 12;
    int oscFrames = 0;

    oEnemyBladerT_edge() { sprite = sBladerT_edge; }

    void create() override {
        class_hazard::create();
        intangible = counterable = true;
    }

    void step() override {
        if (enemyMustWait(*this)) return;
        rotation += abs(sinRad(oscFrames / maxOscFrames)) * spinRate;
        oscFrames = (oscFrames + 1) % 3600;
    }
};

// A floating mask that only watches the player. It loses its blade for as long as it is stunned.
struct oEnemyBladerT : class_enemy {
    Ref<oEnemyBladerT_edge> blade;

    oEnemyBladerT() { sprite = sBladerT_idle; }

    void create() override {
        class_enemy::create();
        setHealth(*this, 5);
        setArmor(*this, 0);
        setWeight(*this, 0);
        setGravity(*this, 0);
        setAttackCooldown(*this, 2160000);
        setHitLook(*this, sBladerT_hit);
        damageTaken = 5;
        breakResist = 1.5;
        walkSpeed = 2;
        hazardImmune = true;
        holdBlade();
    }

    void step() override {
        if (!init || enemyFreezeCheck(*this)) return;

        attackCD = maxAttackCD;
        if (objectOnscreen(*this) && any<oPlayer>()) facePlayer(*this);
        damageTaken = stunTime ? 2 : 1;
        if (stunTime) {
            destroy(blade);
        } else if (HP > 0) {
            holdBlade();
        }
        if (!isAt(*this, xStart, yStart)) EnemyGotoPosition(*this, xStart, yStart, {4, 5, 10, 15});
        class_enemy::step();
    }

    void holdBlade() {
        if (!blade.alive()) blade = spawn<oEnemyBladerT_edge>(x, y, depth - 10);
        blade->x = x;
        blade->y = y;
    }

    void cleanUp() override {
        class_enemy::cleanUp();
        destroy(blade);
    }
};
REGISTER_KIND(oEnemyBladerT, {.shownAs = "Equinox Mask", .district = Room::waterH, .trainingEnemy = 6});

}  // namespace qp
