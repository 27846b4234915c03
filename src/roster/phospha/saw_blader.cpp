#include "art/roster/phospha/saw_blader.h"

#include "art/enemies/impacts.h"
#include "enemies/enemy.h"
#include "gimmicks/drill/drill_zone.h"
#include "roster/habits.h"
#include "roster/phospha/sawblade.h"

namespace qp {

// A floating acorn that never attacks: the saws that circle it do the work. A broken saw is not replaced.
struct oEnemyBladerP : class_enemy {
    static constexpr int sawBladeCount = 2;
    static constexpr Real sawBladeAngOffset = 360 / sawBladeCount;

    std::array<Ref<oSawblade>, sawBladeCount> sawBladeList;
    Real spinRate = 5;
    Real sawBladeAng;          // of the first saw
    Real sawBladeOffset = 64;  // their distance

    oEnemyBladerP() { sprite = sBladerP_idle; }

    void create() override {
        class_enemy::create();
        name = "SawBlader";
        setUpFixture(*this);
        setHealth(*this, 3);
        setArmor(*this, 0);
        setAttackCooldown(*this, 45);
        setHitLook(*this, sBladerP_hit);
        damageTaken = 2;
        maxStunTime = 60;
        aggroRange = 480;

        for (Ref<oSawblade>& saw : sawBladeList) {
            saw = spawn<oSawblade>(x, y, depth - 10);
            saw->counterable = true;
        }
    }

    void step() override {
        if (!init || enemyFreezeCheck(*this)) return;
        attackCD = maxAttackCD;
        // It may hang at 0 HP for a finisher, and its saws must not cut her meanwhile.
        HP > 0 ? turnSaws() : dropSaws();
        class_enemy::step();
    }

    void turnSaws() {
        constexpr Real paceInRock = 0.4;

        for (int i = 0; i < sawBladeCount; ++i) {
            if (!sawBladeList[i]) continue;
            const Real angle = sawBladeAng + i * sawBladeAngOffset;
            sawBladeList[i]->x = x + alongX(sawBladeOffset, angle);
            sawBladeList[i]->y = y + alongY(sawBladeOffset, angle);
        }
        sawBladeAng = wrapAngle(sawBladeAng + spinRate * (touching<oDrillZone>(*this) ? paceInRock : 1));
    }

    void onDestroy() override { dropSaws(); }

    void dropSaws() {
        for (const Ref<oSawblade>& saw : sawBladeList) {
            if (saw && HP <= 0) createEffect(saw->x, saw->y, saw->depth, sHitBurst);
            destroy(saw);
        }
    }
};
REGISTER_KIND(oEnemyBladerP, {.shownAs = "SawBlader", .district = Room::groundH, .trainingEnemy = 4});

}  // namespace qp
