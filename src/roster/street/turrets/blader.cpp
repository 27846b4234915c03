/*
 * Runs a floating hub that never attacks by itself and a separate blade object that does the harm.
 * The hub creates the blade, turns it each step and destroys it on its own death, while the blade
 * also watches for its parent's end.
 */
#include "roster/street/turrets/blader.h"

#include "art/roster/street/blader.h"
#include "enemies/enemy.h"
#include "roster/street/pawn.h"

namespace qp {
namespace {

void driveBlade(oBlader& self, oBladerEdge& blade) {
    if (self.state == ENEMY_STATE_HIT) {
        blade.active = false;
        self.bladeCD = oBlader::spinUpFrames;
    } else if (self.bladeCD) {
        // After a flinch the blade stays off through this count. A new blade starts active, so it
        // is there from the first frame but does not turn yet.
        --self.bladeCD;
    } else {
        blade.active = true;
        blade.x = self.x;
        blade.y = self.y;
        // At 2 degrees a frame a full turn takes 180 frames.
        blade.rotation += self.bladeSpeed;
    }
}

}  // namespace

oBlader::oBlader() { sprite = sBlader; }

void oBlader::create() {
    class_enemy::create();
    setUpFixture(*this);
    type = ENEMY_TYPE_OBJECT;
    setHealth(*this, 1);
    aggroRange = 0;
    maxStunTime = 60;
    attackScript = EATK_baseEnemySlash;  // never run: holding one makes its KO pay nodes
    koSprites = {sBlader};

    blade = spawn<oBladerEdge>(x, y, depth + 5);
    blade->parent = *this;
}

void oBlader::step() {
    if (!init || enemyFreezeCheck(*this)) return;
    if (state == ENEMY_STATE_DEAD || HP <= 0) destroy(blade);
    // Refilled each step so that it does not run out, and an attack state that still comes about
    // is undone below.
    attackCD = 5 * maxAttackCD;
    if (state == ENEMY_STATE_ATTACK) state = ENEMY_STATE_FREE;

    EnemyStep(*this);
    // The blade may have been destroyed earlier in this same step.
    if (blade) driveBlade(*this, *blade);
}
REGISTER_KIND(oBlader, {.shownAs = "Blader", .district = Room::neoH, .trainingEnemy = 8});

oBladerEdge::oBladerEdge() { sprite = sBladerEdge; }

void oBladerEdge::create() {
    class_hazard::create();
    maxStunTime = 0;
    intangible = counterable = true;
}

void oBladerEdge::step() {
    constexpr Real indestructible = 999'999'999;
    HP = indestructible;
    // A hub that the camera has put to sleep still needs its blade when it wakes.
    if (!parent.alive()) return destroy(*this);
    visible = active;
    attackDamage = damage = active ? 1 : 0;
}

}  // namespace qp
