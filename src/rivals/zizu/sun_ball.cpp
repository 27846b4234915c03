/*
 * Drives a ball of fire from its charge in Zizu's hand, through its flight, to its end. While it
 * is inactive, step keeps it charging; once active is set, it flies, first counting initDelay down
 * and then endDelay. An ordinary ball bursts into a sun when initDelay reaches 0, and ends by
 * being swallowed by a Solar Sting or by erupting at the ground. The ultimate's ball instead
 * spawns oZizuUltBall shortly before that point and freezes. Whoever makes the ball must set
 * projInit, or step does nothing with it.
 */
#include "rivals/zizu/sun_ball.h"

#include "art/rivals/zizu/zizu.h"
#include "bosses/kit.h"
#include "combat/perks/sun_orb.h"
#include "core/effects/screen.h"
#include "rivals/zizu/beam.h"
#include "rivals/zizu/ultimate.h"
#include "rivals/zizu/zizu.h"
#include "sound/bosses/vavezirov.h"
#include "sound/dialogue.h"
#include "sound/rivals/zizu.h"

namespace qp {
namespace {

// Being below zero, this keeps burst from running again and also ends the speed changes tied to
// initDelay.
constexpr Real sunBurst = -1;

void charge(oZizuBall& self) {
    constexpr Real handSize = 0.75, shrink = 0.9;
    if (!self.ultVer) {
        // From its starting size of 2 the ball takes about ten frames to shrink to 0.75, give or
        // take the flicker below.
        if (self.size > handSize) self.size *= shrink;
        atLeast(self.size, handSize);
    }
    self.size *= randomRange(0.925, 1.075);
    const oZizu* zizu = first<oZizu>();
    // A ball still in her hand goes out when she dies or leaves the attack state.
    if (!zizu || zizu->state != ENEMY_STATE_ATTACK) destroy(self);
}

// The caller has already read its speed for this frame, so speedNow is passed by reference to let
// the burst change that too.
void burst(oZizuBall& self, Real& speedNow) {
    if (!any<fxScreenFlash>()) screenFlash();
    stopSound(snBossCutinTrans);
    self.depth += 30;
    self.maxSpeed = 5;
    self.curSpeed = 1;
    speedNow = 5;
    self.accelRate = 1;
    self.initDelay = sunBurst;
    self.sprite = self.mask = sZizu_bigBangAttack;
    self.size = 0.2;
    self.maxSize = 1;
    self.scaleX = self.scaleY = self.size;
    playSound(snLDMDashMove);
}

// A Solar Sting strong enough takes the ball in and burns the hotter for it.
bool swallowedBySting(oZizuBall& self) {
    constexpr Real strongEnough = 1.75, lingers = 40.2;
    oSolarSting* sting = touching<oSolarSting>(self);
    if (!sting || !sting->active || sting->coeff < strongEnough) return false;

    sting->coeff += 1;
    sting->counter = true;
    createEffectImpactBeams(*sting, sting->x, sting->y, 10, 0, 360);
    atLeast(sting->endDelay, lingers);
    stopSound(snAGNBallLaunchUlt);
    playSound(snAGNBallLaunchUlt);
    screenFlash();
    createEffect(sting->x, sting->y, sting->depth - 1, sZizu_sunBurst,
                 {.scale = sting->coeff * 4, .rotation = directionOf(sting->xDir, sting->yDir)});
    sting->step();
    const oZizu* zizu = first<oZizu>();
    // Set after the sting's extra step, so the new speed counts from its next one.
    sting->baseSpeed = zizu && zizu->phase >= BOSS_PHASE_TWO ? 4 : 2;
    destroy(self);
    return true;
}

void erupt(oZizuBall& self) {
    constexpr Real starReach = 128, starDelay = 33;
    playSound(snAEGThunder);
    screenShake(20, 60, 0);
    raiseHitstop(10);
    auto& beam = spawn<oZizuLaser>(self.x, self.arenaGroundY + 1, self.depth + 20);
    beam.randomScale = true;
    beam.rotation = 180;
    beam.scaleX = 1.35;
    if (self.starNode) {
        // The stars are held inside the arena: a ball 50 from the left wall puts one at the wall
        // and the other 128 to its right.
        for (const Real x : {max(self.arenaLeft, self.x - starReach), min(self.arenaRight, self.x + starReach)}) {
            createStarNode(self, x, self.arenaGroundY, self.arenaGroundY, starDelay);
        }
    }
    destroy(self);
}

// The orb of her ultimate bursts into its sun, and waits unseen for the sun to take it away.
void becomeTheSun(oZizuBall& self) {
    constexpr int behindHer = 10;
    self.ultDone = true;
    playSound(snAGNBallLaunchUlt);
    const oZizu* zizu = first<oZizu>();
    spawn<oZizuUltBall>(self.x, self.y, zizu ? zizu->depth + behindHer : self.depth).active = true;
    screenFlash();
    self.initDelay = 1;
    // Freezing makes step return early from now on, so the hidden ball neither moves nor counts
    // down to a burst of its own.
    self.frozen = true;
    self.scaleX = self.scaleY = 3;
    self.sprite = sZizu_bigBangAttack2;
    self.visible = false;
}

void fly(oZizuBall& self) {
    constexpr Real sunGrowth = 1.25, throwGrowth = 1.015;
    if (self.endDelay <= 0) {
        self.maxSpeed = self.ultVer ? 20 : 15;
        self.accelRate = self.ultVer ? 1.1 : 1.25;
        self.curSpeed *= self.accelRate;
    }
    self.counterable = true;
    // Taken before the changes below, so the ball moves at the speed worked out in the frame
    // before, unless burst replaces it.
    Real speedNow = self.curSpeed;
    self.curSpeed = max(self.baseSpeed, self.curSpeed);
    if (self.initDelay >= 0) {
        // The brake works against the floor of baseSpeed set above, so the ball settles at half of
        // it: with a baseSpeed of 8 it drifts at 4 instead of stopping.
        if (self.initDelay > 0 && self.initDelay <= (self.ultVer ? 60 : 21)) self.accelRate = 0.5;
        self.curSpeed *= self.accelRate;
    }
    self.curSpeed = min(self.maxSpeed, self.curSpeed);
    if (self.initDelay == 15) {
        playSound(snBossCutinTrans);
        createEffect(self.x, self.y, self.depth - 1, sZizu_ballFlash,
                     {.follow = self, .scaleX = 2, .scaleY = self.ultVer ? 7 : 2, .rotation = self.direction});
    }
    if (self.ultVer && self.initDelay > 0) self.y = min(self.y, self.arenaMidY + 128);
    // This comes while initDelay is still 2, ahead of the branch that would burst an ordinary
    // ball.
    if (self.ultVer && self.initDelay == 2 && !self.ultDone) return becomeTheSun(self);

    if (self.initDelay > 0) {
        --self.initDelay;
        self.size = min(self.size * throwGrowth, self.maxSize);
    } else {
        --self.endDelay;
        if (!self.ultVer && swallowedBySting(self)) return;
        if (self.initDelay == 0) burst(self, speedNow);
        // From 0.2 the sun reaches its full size of 1 in eight frames, counting the one in which
        // it bursts.
        self.size *= sunGrowth;
    }
    self.size = min(self.size, self.maxSize);
    if (self.y >= self.arenaGroundY + 32) return erupt(self);
    self.motionSpeed = speedNow;
}

}  // namespace

oZizuBall::oZizuBall() { sprite = sZizu_bigBang; }

void oZizuBall::create() {
    class_hazard::create();
    size = 2;
    damage = attackDamage = 1;
    intangible = ultimateIntangible = deactiveOverride = true;
    timestopVuln = false;
    hyperDamage = here().finale;
    if (const oZizu* zizu = first<oZizu>()) static_cast<ArenaBox&>(*this) = *zizu;
}

void oZizuBall::step() {
    // The speed is cleared first and set again only at the end of fly, so every early return
    // leaves the ball where it is.
    motionSpeed = 0;
    if (playIsHalted() || enemyFreezeCheck(*this) || !projInit || frozen) return;
    countDown(effectTimer);
    if (!any<oPlayer>()) return;

    scaleX = scaleY = size;
    rotation = motionDir = direction;
    active ? fly(*this) : charge(*this);
}

void oZizuBall::draw() {
    constexpr Real widest = 512;
    constexpr Color warning{255, 160, 64};
    hitstopFreeze(*this);
    if (!ultVer && projInit && effectTimer > 0) {
        // The circle closes in as the timer runs out: at half of maxEffectTimer it is drawn at
        // 256. It goes down before the ball, which therefore covers it.
        drawCircle(x, y, widest * effectTimer / maxEffectTimer, {.color = warning, .opacity = 0.25});
    }
    class_hazard::draw();
}

REGISTER_KIND(oZizuBall);

}  // namespace qp
