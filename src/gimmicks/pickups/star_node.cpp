/*
 * Runs a star that pops up, bounces to rest and spills nodes when hit, or drifts freely if it is
 * super. Once its delay is over, a step moves it, then tests for a hit, and only then ages it, so
 * a hit on its last frame still bursts it. Hitstop holds up movement and ageing but not the hit
 * test. The two creating functions write their values after the spawn, over those that create
 * sets.
 */
#include "gimmicks/pickups/star_node.h"

#include "art/gimmicks/containers.h"
#include "dialogue/cutscene.h"
#include "enemies/enemy.h"
#include "gimmicks/pickups/node.h"
#include "sound/gimmicks/containers.h"

namespace qp {
namespace {

void land(oStarNode& self) {
    constexpr Real bounceSpeed = 3;
    self.y = self.groundY;
    if (self.velY < bounceSpeed) return hover(self);
    // A bounce keeps 80% of the speed and cuts maxSpeed to about a third: 21.44 becomes 7.1, and
    // the clamp in fall then limits the next rise to that.
    self.velY *= -0.8;
    self.maxSpeed *= 0.33;
    playSound(snPlink, {.pitch = randomRange(0.9, 1.2)});
}

void fall(oStarNode& self) {
    constexpr Real floatPeriod = 60, floatHeight = 5;
    if (self.y >= self.groundY) land(self);
    if (self.velY < -10) self.velY *= 0.85;
    self.velY = clamp(self.velY + self.grav, -self.maxSpeed, 3 * self.maxSpeed);
    self.x += self.velX;
    self.y += self.velY;
    if (self.grav != 0) return;

    self.floatY = self.groundY;
    ObjectFloat(self, floatPeriod, floatHeight);
    ObjectFloatRot(self, floatPeriod, self.oscAng);
}

void drift(oStarNode& self) {
    constexpr ShaderColor green{0.25, 1, 0.5, 1};
    if (self.velX != 0 || self.velY != 0) leaveAfterimage(self, green, 5);
    self.rotation -= 5;
    self.x += self.velX;
    self.y += self.velY;
}

void burst(oStarNode& self) {
    if (objectOnscreen(self)) playSound(snMirrorShot);
    createEffect(self.x, self.y, self.depth, sStarNode_burst);
    GenerateNodes(self, self.x, self.y, self.nodes);
    destroy(self);
}

void age(oStarNode& self) {
    if (self.velY >= 0 && objectOnscreen(self)) --self.duration;
    if (self.duration > 0) return;
    createEffect(self.x, self.y, self.depth, sStarNode_fade, {.rotation = self.rotation});
    destroy(self);
}

}  // namespace

oStarNode::oStarNode() { sprite = sStarNode; }

void oStarNode::create() {
    constexpr Real trainingFloor = 400;
    class_attackable::create();
    destroy(hpBar);
    name = "star node";
    HP = 1;
    damageTaken = 2;
    hitstopTimeCoeff = 0;
    deadInst = {};
    deadOverride = deactiveOverride = intangible = true;
    iFrames = 15;
    visible = false;

    velY = -maxSpeed;
    groundY = here().sandbox ? trainingFloor : y - drawnHeight(*this) / 2;
    oscAng = choose({-15, 15});
    y -= 10;
}

void oStarNode::step() {
    if (!any<oPlayer>() || gameIsPaused()) return;
    if (cutsceneIsActive()) {
        if (super) return;
        // A cutscene makes a plain star burst as if it had been hit, once any spawnDelay has run
        // out.
        HP = 0;
    }
    if (spawnDelay > 0) {
        if (!inHitstop()) --spawnDelay;
        return;
    }

    visible = true;
    guiDraw = player().timeStopped;
    countDown(iFrames);
    // iFrames starts to run only when the delay is over, so the star cannot be hit in the first 14
    // steps in which it is visible.
    intangible = iFrames > 0;
    if (!inHitstop()) super ? drift(*this) : fall(*this);

    if (HP <= 0 || state == ENEMY_STATE_DEAD) return burst(*this);
    if (!inHitstop()) age(*this);
}

void oStarNode::draw() {
    if (!guiDraw) drawSelf(*this);
}

void oStarNode::drawScreen() {
    if (!guiDraw) return;
    const ScreenPose pose(*this);
    drawSelf(*this);
}

REGISTER_KIND(oStarNode, {.shownAs = "Star Node"});

oStarNode& createStarNode(const Instance& self, Real x, Real y, Real groundY, Real spawnDelay) {
    auto& star = spawn<oStarNode>(x, y, self.depth - 10);
    const Real halfHeight = drawnHeight(star) / 2;
    star.spawnDelay = spawnDelay;
    star.groundY = groundY - halfHeight;
    // A star left on the floor line could start at or below its rest line while still moving up,
    // and land takes any speed under 3 as settled. With a floor at 300 and a half height of 10, it
    // rests at 290 and starts at 280.
    if (y == groundY) star.y = star.groundY - halfHeight;
    return star;
}

oStarNode* createSuperStarNode(Real x, Real y, Real velX, Real velY) {
    if (!any<oPlayer>()) return nullptr;
    auto& star = spawn<oStarNode>(x, y, player().depth - 10);
    star.super = true;
    star.groundY = star.y;
    star.velX = velX;
    star.velY = velY;
    star.nodes = 10;
    return &star;
}

}  // namespace qp
