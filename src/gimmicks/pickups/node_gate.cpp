/*
 * Runs a barrier that trades nodes for passage. Until it is paid, it notes the player's node count
 * whenever it steps without taking payment, and a hit is checked against the last note. Payment
 * takes the nodes at once, and the gate opens after a further delay; the nodes seen flying in are
 * only for show.
 */
#include "gimmicks/pickups/node_gate.h"

#include "art/fonts.h"
#include "art/fx/common.h"
#include "art/gimmicks/containers.h"
#include "enemies/enemy.h"
#include "gimmicks/pickups/node.h"
#include "sound/stage.h"

namespace qp {
namespace {

void showNodesFlyingIn(oNodeGate& self, const oPlayer& pyxa) {
    constexpr int mostShown = 25, headStart = 20;
    constexpr Real reach = 16.9;
    for (int i = 0; i < min(self.cost, mostShown); ++i) {
        const int velX = randomInt(-reach, reach), velY = randomInt(-reach, reach);
        oNode& node = spillNode(pyxa.x, pyxa.y, pyxa.depth, velX, velY);
        node.target = self;
        // Homing starts at 40, so this halves the wait. The price has already been taken, so
        // showing at most 25 nodes changes nothing in what she pays.
        node.frames = headStart;
    }
}

void takePayment(oNodeGate& self, oPlayer& pyxa) {
    self.paying = self.deactiveOverride = true;
    self.animFrame = self.animSpeed = 0;
    createEffect(self.x, self.y, self.depth - 10, sImpact, {.scale = 2, .rotation = randomInt(0, 90)});
    playSound(snPunchHard2);
    playSound(snLandMineStart);
    screenShake(30, 15, 90);
    raiseHitstop(20);

    // playerNode may be older than this count. If she dropped from 50 to 40 in between, a price of
    // 50 leaves 0 and not -10.
    pyxa.nodes = max(pyxa.nodes - self.cost, 0);
    pyxa.hitstopIgnore = false;
    if (!globals().optimized) showNodesFlyingIn(self, pyxa);
}

void unlock(oNodeGate& self) {
    self.paid = self.intangible = true;
    self.solid = false;
    self.sprite = sNodeGateUnlocked;
    self.animSpeed = 1;
}

}  // namespace

oNodeGate::oNodeGate() { sprite = sNodeGate; }

void oNodeGate::create() {
    class_attackable::create();
    destroy(hpBar);
    setHealth(*this, 3000);
    breakResist = 0;
    damageTaken = 0.1;
    solid = true;
}

void oNodeGate::step() {
    if (enemyMustWait(*this)) return;
    const bool hit = std::exchange(hitThisFrame, false);
    if (hit && !paying && playerNode >= cost) {
        takePayment(*this, player());
    } else if (!paying) {
        playerNode = player().nodes;
    }
    if (paying && !paid && --payingDelay <= 0) unlock(*this);
}

void oNodeGate::draw() {
    constexpr Color affordable{173, 255, 30}, tooDear{102, 25, 161};
    // Here and not in the step, which hitstop holds up while the animation runs on.
    if (paid) holdLastFrame(*this);
    drawSelf(*this);
    if (paying) return;
    drawText(
        std::to_string(cost), x, y,
        {.font = fStandard, .align = Align::center, .scale = 0.4, .color = playerNode >= cost ? affordable : tooDear});
}

REGISTER_KIND(oNodeGate);

}  // namespace qp
