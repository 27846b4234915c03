/*
 * Two breakable holders of nodes that share the container setup. The capsule shows its count on a
 * separate text instance and, once broken, pays out node by node before it vanishes. The vein
 * reuses that setup without the label and replaces the step, so it goes by its HP instead of
 * passing through the hit and dead states.
 */
#include "art/fonts.h"
#include "art/gimmicks/containers.h"
#include "dialogue/text.h"
#include "enemies/enemy.h"
#include "gimmicks/pickups/container.h"
#include "gimmicks/pickups/node.h"
#include "stage/idle_loop.h"
#include "stage/props/break_gate.h"

namespace qp {

// A jar of nodes with a counter on it. It takes a few hits.
struct oCapsule : class_attackable {
    int nodes = 10;
    int nodeCD = 2;
    Ref<oText> text;

    oCapsule() { sprite = sCapsule; }

    void create() override {
        class_attackable::create();
        makeContainer(*this, 5);
        showFlashing = true;

        auto& label = spawn<oText>(x, y, depth - 1);
        label.font = fStandard;
        label.color = colors::lime;
        label.size = 0.33;
        label.dropShadow = label.blink = true;
        label.blinkRate = 5;
        text = label;
        updateLabel();
    }

    void step() override {
        constexpr Real stirRange = 96;
        restOrLoop(*this, state == ENEMY_STATE_FREE && any<oPlayer>() && gapToPlayer(*this) < stirRange);
        if (state == ENEMY_STATE_HIT) {
            flinchInPlace(*this, 0);
        } else if (state == ENEMY_STATE_DEAD) {
            state = ENEMY_STATE_INTANGIBLE;
        } else if (state == ENEMY_STATE_INTANGIBLE) {
            spill();
        }
        updateLabel();
    }

    void draw() override {
        drawSelf(*this);
        EnemyFlash(*this);
    }

    void cleanUp() override {
        class_attackable::cleanUp();
        // The label is an instance of its own and would stay in the room without this.
        destroy(text);
    }

private:
    // Two steps of waiting and one of throwing make three steps a node, so 10 nodes take 30 steps
    // and the next one removes the capsule. The count on the label falls along with them.
    void spill() {
        deactiveOverride = true;
        if (nodes <= 0) {
            playSound(snPunchDeep);
            destroy(*this);
        } else if (nodeCD > 0) {
            --nodeCD;
        } else {
            const int velY = randomInt(-20, -5);
            spillNode(x, y, depth, randomInt(-2, 2), velY);
            --nodes;
            nodeCD = 2;
        }
    }

    void updateLabel() {
        if (!text) return;
        text->x = x;
        text->y = y - 10;
        text->txt = std::to_string(nodes);
    }
};

// Nodes in the raw, which come out all at once. Quarry rock over it has to go first.
struct oVein : oCapsule {
    oVein() { sprite = sVein; }

    void create() override {
        oCapsule::create();
        destroy(text);
    }

    void step() override {
        // Asked first, so a vein still under rock stays shut whatever its HP. Setting the state
        // anew on each step also wipes out a hit state before it can play.
        if (touching<oBreakGateHex>(*this)) {
            state = ENEMY_STATE_INVINCIBLE;
        } else if (HP > 0) {
            state = ENEMY_STATE_FREE;
        } else {
            scatterNodes(*this, nodes, 10);
            destroy(*this);
        }
    }
};

REGISTER_KIND(oCapsule);
REGISTER_KIND(oVein);

}  // namespace qp
