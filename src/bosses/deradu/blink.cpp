// How Deradu's first form comes and goes: her entrance, her blink, and her last dive, which takes Pyxa with her.
#include "art/bosses/deradu/deradu.h"
#include "bosses/arena_portals.h"
#include "bosses/deradu/deradu.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "core/effects/trail.h"
#include "sound/bosses/deradu.h"
#include "sound/combat.h"

namespace qp {
namespace {

void afterimage(const oDeraduP0& self) { createTrail(self, Shader::overlay(tints::cyan, 1), 20); }

// Her blink counts on the clock of whatever runs it.
Real& blinkClock(oDeraduP0& self) {
    // A reference, because the blink also writes its clock to skip ahead.
    return self.state == ENEMY_STATE_ATTACK ? self.elapsedATKFrames : self.actionFrames;
}

void shockwave(const Instance& self, Real frames, Real size, Real growth) {
    createEffectShockwave(self.x, self.y, frames, size, sBossRing, 1, growth);
}

void letGoOfPlayer() {
    oPlayer& pyxa = player();
    PlayerAttackReset(pyxa);
    PlayerDashReset(pyxa);
    pyxa.state = PLAYER_STATE_FREE;
}

}  // namespace

// To be called once a frame until it returns true. The target is read again at the arrival, so a
// caller has to pass the same x and y throughout, unless she is to land somewhere new.
bool FRA0_ACT_Teleport(oDeraduP0& self, Real x, Real y) {
    constexpr int vanishFrame = 3, arriveFrame = 6, doneFrame = 9;
    Real& t = blinkClock(self);

    if (t == 0) {
        if (self.opacity <= 0) {
            // As t refers to the clock itself, the arrival below runs in this same call.
            t = arriveFrame;  // already gone: she reappears at once
        } else {
            EnemyFreeze(self);
            self.xTarg = x;
            self.yTarg = y;
            startSquashStretch(self, {.x = 0.8,
                                      .y = 1.25,
                                      .anchorX = -1,
                                      .anchorY = 0,
                                      .overshootAt = 0.4,
                                      .overshootX = 0.2,
                                      .overshootY = 2,
                                      .decay = 0.96});
        }
    }
    if (t == vanishFrame) {
        resetSquashStretch(self);
        // Seven frames from frame 3 reach past both the arrival at 6 and the end at 9.
        becomeIntangible(self, 7);
        self.opacity = 0;
        afterimage(self);
    }
    if (t == arriveFrame) {
        self.x = x;
        self.y = y;
        self.opacity = 1;
        facePlayer(self);
        playSound(snDeraduTeleport);
        createEffect(self.x, self.y, self.depth - 10, sTeleport, {.rotation = Real(randomInt(10, 80))});
    }
    if (t < doneFrame) return false;
    // Only a blink run as an action closes itself. Within an attack, the caller goes on from the
    // returned true.
    if (self.state == ENEMY_STATE_ACTION) {
        self.state = ENEMY_STATE_FREE;
        self.actionCD = 60;
    }
    return true;
}

// Anywhere in the upper part of her box, but not where she is.
bool teleportRandomly(oDeraduP0& self) {
    constexpr int redraws = 20;
    constexpr Real tooNear = 5, belowMiddle = 160;
    // Drawn only at frame 0 and kept in xTarg and yTarg, since a new draw in each frame would
    // change the goal before she arrives.
    if (blinkClock(self) == 0) {
        for (int i = 0; i <= redraws; ++i) {
            self.xTarg = randomInt(self.arenaLeft, self.arenaRight);
            self.yTarg = randomInt(self.arenaTopY, self.arenaMidY + belowMiddle);
            // One axis is enough: 3 across and 40 down is accepted. After 21 draws the last one
            // stands, even if it is near.
            if (abs(self.xTarg - self.x) > tooNear || abs(self.yTarg - self.y) > tooNear) break;
        }
    }
    return FRA0_ACT_Teleport(self, self.xTarg, self.yTarg);
}

void FRA0_ACT_TeleportRand(oDeraduP0& self) { teleportRandomly(self); }

void FRA0_ACT_Intro(oDeraduP0& self) {
    constexpr int shakeFrom = 25, shakeTo = 44, lockOnFrame = 35, appearFrame = 45, endFrame = 105;
    const Real t = self.actionFrames;

    self.floatX = self.x;
    self.floatY = self.y;
    if (t == 0) {
        self.opacity = 0;
        self.actionSprite = self.restingSprite;
    }
    if (t >= shakeFrom && t <= shakeTo) screenShake(10, 10);
    if (t == lockOnFrame) {
        playSound(snWoosh);
        playSound(snHitWarning);
        // Ten frames from frame 35, so the ring lasts until she appears at 45.
        shockwave(self, 10, 1, 1.5);
    }
    if (t == appearFrame) {
        self.opacity = 1;
        screenShake(30, 30);
        playSound(snPunchSuperHard);
        playSound(snPunchDeep);
        createEffectPulse(self.x, self.y, self.depth, self.sprite, self.facingDir);
        shockwave(self, 45, 4, 1.1);
    }
    if (t >= endFrame) {
        // From here on the random blink is her action, with the first one held off by actionCD.
        self.actionScript = FRA0_ACT_TeleportRand;
        self.state = ENEMY_STATE_FREE;
        self.actionCD = 60;
    }
}

void FRA_KO_P0(oDeraduP0& self) {
    constexpr int riseFrom = 15, diveFrame = 75;
    constexpr Real forGood = 9999, above = 640;

    // A call from outside the action state starts the clock. The script then installs itself as
    // the action, so later calls find ACTION and let the clock run on.
    if (self.state != ENEMY_STATE_ACTION) self.actionFrames = 0;
    self.state = ENEMY_STATE_ACTION;
    self.attackCD = self.maxAttackCD;
    self.intangible = self.ultimateIntangible = true;
    self.iFrames = forGood;
    // Written again in each call, along with the iFrames, so that nothing finishes her before the
    // dive lands.
    self.HP = 2;
    self.actionScript = FRA_KO_P0;
    self.boomTimer = 0;
    // Everything below uses player(), so she waits here while there is none.
    if (!any<oPlayer>()) return;
    letGoOfPlayer();
    // Renewed in each call, so Pyxa has no control for the whole sequence.
    player().noControlFrames = max(player().noControlFrames, 2);

    const Real t = self.actionFrames;
    self.floatX = self.x;
    self.floatY = self.y;
    if (t == 0) self.actionSprite = self.attackSprite;
    if (t >= riseFrom && t < diveFrame) {
        afterimage(self);
        // Two moves per frame make the climb twice as fast; the goal is 640 above the top of the
        // arena.
        for (int i = 0; i < 2; ++i) EnemyGotoPosition(self, self.x, self.arenaTopY - above, {5, 20, 20});
    }
    if (t == diveFrame) {
        showActionSprite(self, sDeraduP0_dive);
        self.rotation = directionBetween(self, player());
    }
    // Frame 75 only turns her towards Pyxa; the dive starts on the next one and has no time limit,
    // it goes on until they touch.
    if (t <= diveFrame) return;

    self.facingDir = 1;
    self.rotation = directionBetween(self, player());
    EnemyGotoPosition(self, self.playerX, self.playerY, {5, 15, 25});
    if (!touching<oPlayer>(self, self.x, self.y)) return;
    playSound(snPunchSuperHard);
    letGoOfPlayer();
    shockwave(self, 20, 2, 1.2);
    // Has to come before destroy, since the transition is started from her.
    OGN_ArenaTransition(self);
    destroy(self);
}

}  // namespace qp
