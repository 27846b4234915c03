// BASTION's charging copies, the stage triggers that send them along a stretch of rails, and its leaving in a scene.
#include "bosses/bastion/clone.h"

#include "art/bosses/bastion/bastion.h"
#include "bosses/kit.h"
#include "core/camera/camera.h"
#include "core/effects/trail.h"
#include "sound/bosses/bastion.h"

namespace qp {
namespace {

constexpr Real chargeMoves = 3, chargeStep = 30, backOff = 4, driftFrames = 30;

// Backs off along its rail, slower and slower, as the charge comes.
void driftBack(class_hazard& self, Real delay) {
    // The speed shrinks with the delay: 4 px a frame at 30 frames left, 2 at 15 and none at 0.
    self.velX = -self.facingDir * backOff * delay / driftFrames;
    EnemyCollisionMove(self);
}

void shakeAcross() { screenShake(40, 30, 0); }

bool hasLeftTheView(const class_hazard& self) {
    // A copy starts beyond the right edge, so being out of view is not enough to end it. At camera
    // x + 960 with a negative velX the signs differ and it lives on, until it has crossed the view
    // and is moving away from it.
    const bool goingAway = sign(self.x - camera().x) == sign(self.velX);
    return goingAway && !objectOnscreen(self);
}

void slowGrind(oPlayer& pyxa) {
    // Applied on each unfrozen frame she is inside a copy. A speed of 10 falls to 6 and then 3.6
    // but is not turned round here, while one at zero or below is pushed 0.5 further backwards
    // each time.
    if (pyxa.grindSpeed > 0) {
        pyxa.grindSpeed *= 0.6;
    } else {
        pyxa.grindSpeed -= 0.5;
    }
}

int nearestRail(const oBastionCloneTrigger& self, Real y) {
    const Real rails[] = {self.rail1Y, self.rail2Y, self.rail3Y};
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        // The strict comparison gives a tie to the rail listed first: at y 1936, 80 px from both
        // 1856 and 2016, the answer is 1856.
        if (abs(rails[i] - y) < abs(rails[best] - y)) best = i;
    }
    return toInt(rails[best]);
}

void launchClone(oBastionCloneTrigger& self) {
    constexpr Real warnAbove = 32, warnLength = 6400, warnFrames = 45;
    // initRail overrides the choice once. 0 means that it has been used, so a rail at height 0
    // cannot be asked for this way.
    const Real railY = self.initRail != 0 ? self.initRail : nearestRail(self, player().y);
    self.initRail = 0;

    auto& clone = spawn<oBastionClone>(self.x, railY, self.depth);
    clone.facingDir = -1;
    clone.scaleX = -1;
    // The copy and its warning get the same 45 frames, in place of the copy's default 75, so the
    // two must change together.
    clone.delay = warnFrames;
    self.warnings.push_back(CreateDangerRectFollow(self, self.x, railY - warnAbove, warnLength,
                                                   info(sBastion_clone).height, 180, warnFrames, self, {}));
    self.cooldown = self.maxCooldown;
}

}  // namespace

// --- The copy ---

oBastionClone::oBastionClone() { sprite = sBastion_clone; }

void oBastionClone::create() {
    class_hazard::create();
    damage = attackDamage = 0;
    counterable = false;
    ignoreCollision = true;
    setGravity(*this, 0);
    velY = 0;
    intangible = true;
    damageTaken = 0;
    superArmor = 999;
    setWeight(*this, 0);
    breakResist = 0;
    facingDir = -1;
    deactiveOverride = true;
}

void oBastionClone::step() {
    if (enemyFreezeCheck(*this)) return;
    intangible = false;
    counterable = true;
    state = ENEMY_STATE_INTANGIBLE;
    if (oPlayer* pyxa = touching<oPlayer>(*this)) slowGrind(*pyxa);

    countDown(delay);
    // Set after the countdown, so the copy begins to hurt in the same frame in which it begins to
    // charge.
    attackDamage = delay > 0 ? 0 : 1;
    if (delay <= driftFrames) {
        driftBack(*this, delay);
        if (!std::exchange(soundPlayed, true)) restartSound(snBASCloneCharge);
    }
    if (delay <= 0) {
        // Zero marks the one frame of the shake, and -10 records that it is done while the charge
        // goes on.
        if (delay == 0) {
            shakeAcross();
            delay = -10;
        }
        velX = chargeStep * facingDir;
        velY = 0;
        for (int i = 0; i < chargeMoves; ++i) {
            EnemyCollisionMove(*this);
            createTrail(*this, {}, 5);
        }
        if (hasLeftTheView(*this)) destroy(*this);
    }
    scaleX = facingDir;
}

void oBastionClone::draw() {
    hitstopFreeze(*this);
    class_hazard::draw();
    drawSelf(*this);
}

REGISTER_KIND(oBastionClone);

// --- The stage's triggers ---

void oBastionCloneTrigger::step() {
    constexpr Real ahead = 960;
    if (!any<oPlayer>() || inHitstop()) return;
    if (!active) {
        if (!touching<oPlayer>(*this)) return;
        active = true;
        playSound(snBASAggro, {.gain = 0.25});
    }
    visible = false;
    // Once started, the trigger itself rides ahead of the camera, and its x is where copies and
    // warnings begin. It has left its place in the stage by then, which is why the touch test
    // above runs only before the start.
    x = camera().x + ahead;
    scaleX = scaleY = 1;
    countDown(cooldown);
    if (cooldown <= 0) launchClone(*this);
    for (oBastionClone& clone : each<oBastionClone>()) {
        // Copies still waiting are carried along with the view. One whose delay has run out must
        // keep its own x, or it could not charge.
        if (clone.delay > 0) clone.x = x;
    }
}

void oBastionCloneTriggerEnd::step() {
    if (!any<oPlayer>() || !touching<oPlayer>(*this)) return;
    for (oBastionCloneTrigger& trigger : each<oBastionCloneTrigger>()) {
        // The warnings are reached through the trigger's list, so they go before it does. Copies
        // already charging are left to run out of view by themselves.
        for (Ref<oDangerRect>& warning : trigger.warnings) destroy(warning);
        destroy(trigger);
    }
    for (oBastionClone& clone : each<oBastionClone>()) {
        if (clone.delay > 0) destroy(clone);
    }
    destroy(*this);
}

REGISTER_KIND(oBastionCloneTrigger);
REGISTER_KIND(oBastionCloneTriggerEnd);

// --- Its leaving ---

oBastionRetreat::oBastionRetreat() { sprite = sBastion; }

void oBastionRetreat::create() {
    class_hazard::create();
    damage = attackDamage = 0;
    ignoreCollision = true;
    setGravity(*this, 0);
    setWeight(*this, 0);
    facingDir = 1;
    scaleX = 1;
    startX = x;
    startY = y;
}

void oBastionRetreat::step() {
    constexpr Real rise = 320;
    constexpr ShaderColor yellow{1, 1, 0, 1};
    // Set ahead of the freeze check, so these hold even in frames where the rest is skipped.
    intangible = true;
    counterable = false;
    attackDamage = 0;
    state = ENEMY_STATE_INTANGIBLE;
    ignoreCollision = true;
    if (enemyFreezeCheck(*this)) return;

    if (delay > 0) {
        --delay;
        // From 60, the delay gives 29 frames of rising (59 down to 31) and then 31 of backing off
        // (30 down to 0). The dash starts in the frame after that.
        if (delay > driftFrames) {
            EnemyGotoPosition(*this, startX, startY - rise, {.rate = 5, .minSpeed = 2, .snapDist = 8});
        } else {
            driftBack(*this, delay);
            if (!std::exchange(soundPlayed, true)) playSound(snBASCloneCharge);
        }
        return;
    }
    if (delay == 0) {
        shakeAcross();
        delay = -10;
    }
    velX = chargeStep * facingDir;
    for (int i = 0; i < chargeMoves; ++i) {
        EnemyCollisionMove(*this);
        createTrail(*this, Shader::overlay(yellow, 1), 5, -1);
    }
    if (hasLeftTheView(*this)) destroy(*this);
}

void oBastionRetreat::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

REGISTER_KIND(oBastionRetreat);

}  // namespace qp
