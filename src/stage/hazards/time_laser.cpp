/*
 * Stops time when she dashes through a gate along its angle, and starts it again at an end gate.
 * Outside hitstop, step first arms a dash that meets the gate's sensor; forceTimeStop then runs
 * the player's own hit check with the dash placed inside its dodge window. During hitstop nothing
 * is armed and she must overlap the gate itself. The stop lives in the global hitstopFrames, which
 * the end gate sets to zero.
 */
#include "stage/hazards/time_laser.h"

#include "art/stage/lasers.h"
#include "enemies/enemy.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/launchers/bubble.h"
#include "gimmicks/zones/dash_zone.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

bool dashesAcross(const oTimeLaser& self, const oPlayer& pyxa) {
    const bool dashing = pyxa.state == PLAYER_STATE_DASH || inGimmick(pyxa, PlayerGimmick_BubbleDash) ||
                         inGimmick(pyxa, PlayerGimmick_BoostRing);
    return dashing && headingOf(self.rotation).x != 0 && abs(pyxa.dashDirX) == 1;
}

// It is enough that her last dash went up or down.
bool dashedUpOrDown(const oTimeLaser& self, const oPlayer& pyxa) {
    return headingOf(self.rotation).y != 0 && abs(pyxa.dashDirY) == 1;
}

// Puts a dash that is about to cross back into its dodge window, so that timing does not matter.
bool arm(oTimeLaser& self, oPlayer& pyxa) {
    // The sensor mask is in place only while this function runs; step afterwards tests the overlap
    // with the gate's own mask.
    const ScopedValue sensor(self.mask, sTimeLaserSensor);
    if (!overlaps(self, pyxa)) return false;
    const bool level = !pyxa.timeStopped && dashesAcross(self, pyxa);
    if (!level && (!dashedUpOrDown(self, pyxa) || touching<oDashzone>(pyxa))) return false;

    pyxa.dashes = pyxa.maxDashes;
    pyxa.dashFrames = min(pyxa.dashFrames, pyxa.maxDodgeFrame);
    atLeast(pyxa.dashSpeed, pyxa.maxDashSpeed / 2);
    return true;
}

void forceTimeStop(oTimeLaser& self, oPlayer& pyxa) {
    // PlayerCheckHit has to find the dash one frame inside the window and with dashes to spare.
    // Both fields get their former values back on return.
    const ScopedValue dashFrames(pyxa.dashFrames, pyxa.maxDodgeFrame - 1), dashes(pyxa.dashes, pyxa.maxDashes);
    self.specDodgeable = pyxa.forceSpecDodge = pyxa.forceDodgeCheck = true;
    globals().hitstopFrames = min(globals().hitstopFrames, 5);
    pyxa.dodgeCD = 0;
    PlayerCheckHit(pyxa);
    pyxa.forceDodgeCheck = pyxa.forceDodge = false;
    resetSquashStretch(pyxa);
}

}  // namespace

void TimeGate::create() {
    class_hazard::create();
    intangible = true;
    setHarmful(*this, false);
}

void TimeGate::drawScreen() {
    if (game().globalShader != GLOBAL_SHADER_TIMESTOP) return;
    const ScreenPose pose(*this);
    SpriteStyle style = styleOf(*this);
    style.nineSlice = false;
    drawSprite(sprite, animFrame, x, y, style);
}

oTimeLaser::oTimeLaser() { sprite = sTimeLaser; }

void oTimeLaser::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;

    bool armed = false;
    if (inHitstop()) {
        --cooldown;
    } else {
        // The count is full here, so the level test below fails outside hitstop: a level dash is
        // only armed and made specDodgeable. It can force a stop from this method after 30 hitstop
        // frames in a row have brought the count to 0. Up and down dashes do not wait for it.
        cooldown = maxCooldown;
        specDodgeable = armed = arm(*this, *pyxa);
    }
    if (!armed && !overlaps(*this, *pyxa)) return;
    const bool level = cooldown <= 0 && dashesAcross(*this, *pyxa);
    if (level || (dashedUpOrDown(*this, *pyxa) && !touching<oDashzone>(*this))) forceTimeStop(*this, *pyxa);
}

oTimeLaser_end::oTimeLaser_end() { sprite = sTimeLaserEnd_spent; }

void oTimeLaser_end::step() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    sprite = pyxa->timeStopped ? sTimeLaserEnd : sTimeLaserEnd_spent;
    if (pyxa->timeStopped && overlaps(*this, *pyxa)) globals().hitstopFrames = 0;
}

REGISTER_KIND(oTimeLaser);
REGISTER_KIND(oTimeLaser_end);

}  // namespace qp
