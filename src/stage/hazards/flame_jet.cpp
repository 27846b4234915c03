/*
 * Keeps flame jets burning and in step. Each jet holds itself in the attack state and lets its
 * script run the fire, while a sync zone copies one burning jet's state, count and animation to
 * the others it touches.
 */
#include "art/stage/hazards.h"
#include "enemies/enemy.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

// Ignites, and then burns for an hour.
void HATK_FlameJetFire(class_attackable& self) {
    constexpr int firstBurningFrame = 4;
    constexpr Real endFrame = 216000;

    if (self.elapsedATKFrames == 0) showAttackSprite(self, sFlameJet_fire);
    setHarmful(self, self.animFrame >= firstBurningFrame);
    if (!animation_end(self)) return;
    // Going back to the first burning frame, not to 0, loops the flame without igniting it again
    // or dropping its harm.
    self.animFrame = firstBurningFrame;
    if (self.elapsedATKFrames < endFrame) return;

    setHarmful(self, false);
    endAttack(self);
    self.sprite = sFlameJet;
}

// A nozzle that points up at angle 0.
struct oFlameJet : class_hazard, class_Ehazard {
    oFlameJet() { sprite = sFlameJet; }

    void create() override {
        class_hazard::create();
        intangible = true;
        attackScript = HATK_FlameJetFire;
        maxAttackCD = 75;
        setHarmful(*this, false);
    }

    void step() override {
        if (inHitstop()) return;
        // A jet that was in another state starts its count at 0, which is what makes the script
        // show the ignition.
        if (std::exchange(state, ENEMY_STATE_ATTACK) != ENEMY_STATE_ATTACK) elapsedATKFrames = 0;
        attackCD = 0;
        EnemyState_Attack(*this);
    }
};

// Keeps the jets under it in step with each other.
struct oFlameJetSync : Zone {
    oFlameJetSync() { deactiveOverride = true; }

    void step() override {
        if (gameIsPaused() || !objectOnscreen(*this)) return;
        activateRegion(box());
        const std::vector<oFlameJet*> jets = allTouching<oFlameJet>(*this, Order::Nearest);
        const auto burns = [](const oFlameJet* jet) { return jet->state == ENEMY_STATE_ATTACK; };
        // The search runs from the back, so the lead is the last burning jet in the nearest order.
        const auto lead = std::find_if(jets.rbegin(), jets.rend(), burns);
        if (lead == jets.rend()) return;  // they all ignite together in their next step

        for (oFlameJet* jet : jets) {
            // Without this, a jet that was not yet burning would reset the copied count in its own
            // step.
            jet->state = ENEMY_STATE_ATTACK;
            jet->elapsedATKFrames = (*lead)->elapsedATKFrames;
            jet->sprite = (*lead)->sprite;
            jet->animFrame = (*lead)->animFrame;
        }
    }
};

}  // namespace

REGISTER_KIND(oFlameJet);
REGISTER_KIND(oFlameJetSync);

}  // namespace qp
