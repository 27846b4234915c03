#include "art/gimmicks/blocks.h"
#include "art/pyxa/poses.h"
#include "enemies/enemy.h"
#include "stage/props/break_gate.h"

namespace qp {

// Yields only to a hit with half a REZ meter behind it, and then takes every power block that it touches along.
struct oPowerBlock50 : oBreakGate {
    Real rezNeeded = 50;
    int countdown = 3;  // from the fatal hit to the crumbling

    oPowerBlock50() {
        sprite = sPowerBlock50;
        debrisSprite = sPowerBlock_debris;
        debrisCount = 3;
    }

    void create() override {
        oBreakGate::create();
        setHealth(*this, 3000);
        breakResist = 0;
        damageTaken = 0.05;
        superArmor = 200;
    }

    void step() override {
        if (enemyFreezeCheck(*this)) return;
        breakPercent = stunTime = 0;
        const bool hit = std::exchange(hitThisFrame, false);
        if (state == ENEMY_STATE_DEAD || (hit && any<oPlayer>() && player().rezPercent >= rezNeeded)) return crumble();
        state = ENEMY_STATE_FREE;
    }

private:
    void crumble() {
        state = ENEMY_STATE_DEAD;
        HP = damageTaken = 0;
        intangible = true;
        if (countdown-- > 0) return;

        mask = dashHB;
        for (oPowerBlock50* neighbour : allTouching<oPowerBlock50>(*this)) neighbour->state = ENEMY_STATE_DEAD;
        oBreakGate::step();
    }
};

// The same, for a full meter.
struct oPowerBlockMax : oPowerBlock50 {
    oPowerBlockMax() {
        sprite = sPowerBlockMax;
        rezNeeded = 100;
    }
};

REGISTER_KIND(oPowerBlock50);
REGISTER_KIND(oPowerBlockMax);

}  // namespace qp
