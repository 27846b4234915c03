/*
 * Drives a node from rest or throw to pickup. With zero grav it rests; a push or throw makes grav
 * nonzero, and from then on it flies, slowing down first and homing in on its target from frame
 * 40. Both phases set the tangible flag, which the pickup check at the end of the same step reads.
 * A pickup raises the player's count first, and the new count then decides the sound and the
 * rewards.
 */
#include "gimmicks/pickups/node.h"

#include "art/gimmicks/nodes.h"
#include "art/pyxa/poses.h"
#include "core/core.h"
#include "dialogue/cutscene.h"
#include "gimmicks/gimmick.h"
#include "progress/score.h"
#include "sound/common.h"
#include "sound/nodes.h"
#include "stage/goal.h"
#include "stage/zones/zones.h"
#include "ui/hud/mini_hud.h"

namespace qp {
namespace {

constexpr Real speedLimit = 30;

bool belongsToPlayer(const oNode& self) { return self.target == kind<oPlayer>; }

// The bonus nodes that a goal pays out are not part of the stage's total.
void countIntoStage(oNode& self) {
    if (self.recorded || self.frames < 2 || self.defunct || !belongsToPlayer(self)) return;
    const oGoal* goal = first<oGoal>();
    if (!goal) return;
    // Set even if the goal has already been hit, so a node that turns up after that is never added
    // later. With no goal in the room, the check repeats in the next step.
    self.recorded = true;
    if (!goal->playerHit) ++score().lvlMaxNodes;
}

void spillAround(Real x, Real y, int depth, int count) {
    constexpr int reach = 20;
    for (int i = 0; i < count; ++i) {
        const int velX = randomInt(-reach, reach), velY = randomInt(-reach, reach);
        spillNode(x, y, depth, velX, velY);
    }
}

// --- Flight ---

// A downward throw dies fast, so that spills hang above the floor.
void slowDown(oNode& self) {
    constexpr Real drag = 0.925, fallDrag = 0.67;
    self.tangible = false;
    self.velX *= drag;
    // A fall keeps 0.925 * 0.67, about 0.62, of its speed per step: 10 down becomes 6.2, while 10
    // up becomes 9.25, before fly rounds both toward zero.
    self.velY *= self.velY > 0 ? drag * fallDrag : drag;
    if (abs(self.velX) <= 1) self.velX = 0;
    if (abs(self.velY) <= 1) self.velY = 0;
}

void homeIn(oNode& self, const Instance& target) {
    constexpr Real snapDistance = 38.4;
    const Real leastSpeed = belongsToPlayer(self) ? player().walkSpeed + 2 : 10;
    const bool arriving = gapBetween(self, target) <= snapDistance;
    // Each axis covers a quarter of its offset per step, but no less than leastSpeed; within
    // snapDistance it covers the whole offset. For a target other than the player, an offset of 60
    // gives 15, and one of 20 gives 10 rather than 5.
    const auto speedFor = [&](Real offset) {
        return arriving ? offset : sign(offset) * max(abs(offset) / 4, leastSpeed);
    };

    self.velX = speedFor(target.x - self.x);
    self.velY = speedFor(target.y - self.y);
    self.tangible = belongsToPlayer(self);
    if (!self.tangible && overlaps(self, target)) {
        restartSound(snPlink);
        destroy(self);
    }
}

void fallAway(oNode& self) {
    self.velY += self.grav;
    // The rounding in fly makes each step cost a whole unit: 15 becomes 14.85 and then 14.
    self.velX *= 0.99;
    self.tangible = false;
    if (!objectOnscreen(self)) destroy(self);
}

// Rounds toward zero in both directions, so -7.8 becomes -7, and caps each axis at 30. fly stores
// the result back, so the next step's drag starts from the whole number.
Real wholeSpeed(Real speed) { return sign(speed) * min(floor(abs(speed)), speedLimit); }

void fly(oNode& self) {
    constexpr int homingFrame = 40;

    self.deactiveOverride = true;
    ++self.frames;
    self.sprite = self.defunct ? sNode_defunct : sNode_static;
    if (self.defunct) {
        fallAway(self);
    } else if (self.frames >= homingFrame && self.target) {
        homeIn(self, *self.target);
    } else {
        slowDown(self);
    }
    self.x += self.velX = wholeSpeed(self.velX);
    self.y += self.velY = wholeSpeed(self.velY);
}

void rest(oNode& self) {
    constexpr int settleFrames = 5;
    // The same counter runs on in flight, so a node pushed after it has settled needs 35 more
    // steps before it homes.
    if (self.frames < settleFrames) {
        ++self.frames;
    } else {
        self.tangible = true;
        self.sprite = sNode_spin;
    }
}

bool hasLeftTheRoom(const oNode& self) {
    constexpr Real margin = 256;
    return self.x < -margin || self.y < -margin || self.x > roomWidth() + margin || self.y > roomHeight() + margin;
}

// --- Being collected ---

void tryNodeLuck(oPlayer& pyxa) {
    constexpr int smallBonus = 2, largeBonus = 9;
    if (pyxa.atGoal || pyxa.nodeLuckLevel <= 0 || pyxa.nodeLuckCD > 0 || PlayerIsHyper()) return;

    int bonus = Chance(0.1) ? smallBonus : 0;
    // The second roll overrides the first: from level 2 on, 3% of the rolls pay 9 nodes, and 0.97
    // * 10%, or 9.7%, pay 2.
    if (pyxa.nodeLuckLevel >= 2 && Chance(0.03)) bonus = largeBonus;
    if (bonus == 0) return;

    const bool large = bonus == largeBonus;
    createEffect(pyxa.x, pyxa.y, pyxa.depth - 10, large ? sNodeLuckLarge : sNodeLuckSmall,
                 {.follow = pyxa, .scale = large ? 2 : 1});
    playSound(snPlink);
    pyxa.nodeLuckCD = 5;
    spillAround(pyxa.x, pyxa.y, pyxa.depth, bonus);
}

void pocket(oPlayer& pyxa) {
    ++pyxa.nodes;
    // Here nodes go straight to the bank, and she only keeps count of the tens.
    if (room() == Room::globalH) {
        ++game().nodeBank;
        // Ten wraps to 0, which still passes the test for a tenth in nodeCheckMeetingPlayer.
        pyxa.nodes %= 10;
    }
    atLeast(pyxa.comboTimer, pyxa.maxComboTime);
    if (pyxa.fullRez()) {
        ++pyxa.rezMaxedTimePercent;
        pyxa.rezMaxedTimeDecay = pyxa.rezMaxedBaseDecay;
    }
}

void rewardTenth(oPlayer& pyxa) {
    constexpr Real rezForSpareHeal = 3;

    PlayerRestoreHP(1);
    if (!pyxa.dashCounter && !pyxa.dashDodge) PlayerRestoreDashes(pyxa.maxDashes);
    if (pyxa.miniHUD) pyxa.miniHUD->show();
    if (pyxa.fullRez()) {
        pyxa.rezMaxedTimePercent += 10;
        pyxa.rezMaxedTimeDecay = 0;
    }
    const bool playing = !pyxa.atGoal && pyxa.hasControl && !cutsceneIsActive();
    if (playing && pyxa.HP >= pyxa.maxHP && pyxa.status != PLAYER_STATUS_INVINCIBLE) pyxa.rezPercent += rezForSpareHeal;
    atLeast(pyxa.recoveryFrames, 5);
}

// Runs after rewardTenth, since a hundredth is also a tenth, so the 100 set here replaces the
// smaller additions made there.
void rewardHundredth(oPlayer& pyxa) {
    if (pyxa.fullRez()) {
        pyxa.rezMaxedTimePercent = 100;
        pyxa.rezMaxedTimeDecay = 0;
    }
    atLeast(pyxa.HP, pyxa.maxHP);
    if (!pyxa.dashDodge) PlayerRestoreDashes(pyxa.maxDashes);
    atLeast(pyxa.recoveryFrames, pyxa.maxRecovery / 2);
}

void nodeCheckMeetingPlayer(oNode& self) {
    constexpr std::array tones{snNode4, snNode1, snNode1, snNode1, snNode2,
                               snNode2, snNode2, snNode3, snNode3, snNode3};

    self.mask = dashHB_Med;
    oPlayer* pyxa = self.tangible ? touching<oPlayer>(self) : nullptr;
    if (!pyxa) return;
    tryNodeLuck(*pyxa);
    pocket(*pyxa);

    // A negative count would give a negative remainder and an index outside tones, hence the floor
    // of 0.
    const int count = max(toInt(pyxa->nodes), 0);
    const bool hundredth = count % 100 == 0 && !PlayerIsHyper();
    if (count % 10 == 0) rewardTenth(*pyxa);
    if (hundredth) rewardHundredth(*pyxa);
    restartSound(hundredth ? snNodeHundred : tones[count % 10]);
    destroy(self);
}

}  // namespace

oNode::oNode() : target(kind<oPlayer>) { sprite = sNode_spin; }

void oNode::create() {
    class_active::create();
    animFrame = randomInt(0, frameCount() - 1);
}

void oNode::step() {
    if (!init || gameIsPaused()) return;
    guiDraw = screenIsShaded() && objectOnscreen(*this);
    animSpeed = inHitstop() ? 0 : 1;

    // It flies on through hitstop, so that nodes reach her in stopped time too.
    if (velX != 0 || velY != 0) grav = 1;
    // grav stays nonzero when slowDown brings both speeds to 0, so a pushed node does not drop
    // back into rest before it homes.
    if (grav != 0) {
        fly(*this);
    } else {
        rest(*this);
    }
    if (!inHitstop()) {
        x += addlX;
        y += addlY;
    }
    if (hasLeftTheRoom(*this)) destroy(*this);
    // The flight or the room check may have destroyed it in this step; going on could count or
    // collect a node that is gone.
    if (isDestroyed()) return;

    countIntoStage(*this);
    nodeCheckMeetingPlayer(*this);
}

void oNode::draw() {
    if (!guiDraw && init && objectOnscreen(*this)) drawSelf(*this);
}

void oNode::drawScreen() {
    if (!guiDraw) return;
    ScreenPose pose(*this);
    drawSelf(*this);
}

void oNode::cleanUp() {
    constexpr int sparkleDepth = 90;
    if (visible) createEffect(x, y, sparkleDepth, sNodeSparkle);
    // Only a resting node can complete an objective, and only as the last one touching it. It
    // leaves itself out of the search, since it can still be found while it cleans up.
    zoneObjective* objective = grav == 0 ? touching<zoneObjective>(*this) : nullptr;
    if (objective && !touching<oNode>(Probe(*objective).except(*this))) objective->complete = true;
}
REGISTER_KIND(oNode);

oNode& spillNode(Real x, Real y, int depth, Real velX, Real velY) {
    auto& node = spawn<oNode>(x, y, depth);
    node.velX = velX;
    node.velY = velY;
    // step tests grav, so a throw that draws 0 on both axes still flies and homes.
    node.grav = 1;
    node.deactiveOverride = true;
    return node;
}

void GenerateNodes(const Instance& self, Real x, Real y, int count) { spillAround(x, y, self.depth - 10, count); }

void GenerateNodesDefunct(const Instance& self, Real x, Real y, int count) {
    for (int i = 0; i < count; ++i) {
        const int side = choose({-1, 1}), velX = side * randomInt(10, 20), velY = randomInt(-20, -10);
        spillNode(x, y, self.depth - 10, velX, velY).defunct = true;
    }
}

}  // namespace qp
