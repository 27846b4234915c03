// Chests that open at a hit and pour out nodes.
#include "art/gimmicks/containers.h"
#include "enemies/enemy.h"
#include "gimmicks/pickups/container.h"

namespace qp {

// The small chest. Its name promises a little more than it holds.
struct oNodeCache25 : class_attackable {
    int nodes = 20;
    int maxNodeCD = 2, nodeCD = 2;
    int koTimer = 15;  // from the hit to the opening
    bool givingNodes = false;

    oNodeCache25() { sprite = sNodeCache25; }

    void create() override {
        class_attackable::create();
        makeContainer(*this, 9999);
        // Copied here and not in the constructor, because the larger chests set their sprite in
        // their own constructors, which run after this one's.
        hitSprite = sprite;
    }

    void step() override {
        if (gameIsPaused()) return;
        if (std::exchange(hitThisFrame, false)) takeHit();
        // open changes the state, so this happens once. The step of the hit already counts:
        // koTimer goes from 15 to 14 in it.
        if (state == ENEMY_STATE_HIT && --koTimer <= 0) open();
        animSpeed = 0;
        animFrame = givingNodes;
        if (givingNodes) return pour();

        if (state == ENEMY_STATE_FREE) wakeNearPlayer();
        monitorMove(*this);
        // It stops being solid while she overlaps it, so that it does not trap her inside.
        solid = onGround && !touching<oPlayer>(*this);
    }

    void draw() override {
        shakeFramesY = 0;
        EnemyAnims(*this);
    }

private:
    void wakeNearPlayer() {
        constexpr Real sightRange = 160;
        const bool near = any<oPlayer>() && gapToPlayer(*this) <= sightRange;
        const std::optional<bool> noticed = near ? noticesPlayer(*this, sightRange) : false;
        // An empty answer leaves intangible as it was. A plain no, which being out of range also
        // gives, makes the chest intangible again.
        if (!noticed) return;
        intangible = !*noticed;
        if (*noticed) superArmor = 0;
    }

    void takeHit() {
        state = ENEMY_STATE_HIT;
        intangible = true;
        startSquashStretch(*this, {.x = 1.5, .y = 0.5, .anchorY = 1.1, .overshootX = 1, .overshootY = 1, .decay = 0.9});
    }

    void open() {
        state = ENEMY_STATE_INTANGIBLE;
        givingNodes = intangible = deactiveOverride = true;
        solid = false;
        playSound(snPlink);
        resetSquashStretch(*this);
        startSquashStretch(*this, {.x = 0.8, .y = 1.85, .overshootAt = 0.25, .overshootX = 1.25, .overshootY = 0.8});
    }

    void pour() {
        if (nodes > 0 && nodeCD <= 0) {
            tossNode(x, y - drawnHeight(*this) / 2, depth - 10);
            --nodes;
            // The countdown below runs in the same step, so a maxNodeCD of 2 means a node every
            // second step, and 20 nodes take about 40 steps. With 1, a node leaves in every step
            // until none are left.
            nodeCD = maxNodeCD;
        }
        countDown(nodeCD);
    }
};

// The silver chest.
struct oNodeCache50 : oNodeCache25 {
    oNodeCache50() {
        sprite = sNodeCache50;
        nodes = 50;
    }
};

// The gold chest, which pours twice as fast.
struct oNodeCache100 : oNodeCache25 {
    oNodeCache100() {
        sprite = sNodeCache100;
        nodes = 100;
        nodeCD = maxNodeCD = 1;
    }
};

REGISTER_KIND(oNodeCache25);
REGISTER_KIND(oNodeCache50);
REGISTER_KIND(oNodeCache100);

}  // namespace qp
