/*
 * Drives a vent and the spout that it spawns. On each step the vent works out how far the lava has
 * risen, hands that to raiseSpout, which sets the spout's place, angle and stretch, and then moves
 * both if it has a speed. The spout's own step settles harm, solidity and lift, so a change to its
 * place or size belongs in the vent.
 */
#include "art/stage/lava.h"
#include "enemies/enemy.h"
#include "gimmicks/platforms/lava_platform.h"
#include "stage/hazards/hazard_kit.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

// A platform in the spout shields her from harm as long as her feet are above its underside.
bool ridesPlatform(const oLavaSpout& self, const oPlayer& pyxa) {
    const oLavaPlat* platform = touching<oLavaPlat>(self);
    return platform && pyxa.box().bottom < platform->box().bottom;
}

void lift(oPlayer& pyxa) {
    constexpr Real push = 2, topSpeed = 12;
    if (pyxa.status == PLAYER_STATUS_INVINCIBLE || pyxa.state == PLAYER_STATE_GIMMICK || pyxa.addlY <= -topSpeed)
        return;
    // From rest the push reaches its limit of 12 in six frames. Taking grav off velY as well
    // offsets the pull of her fall.
    pyxa.addlY -= push;
    pyxa.velY -= pyxa.grav;
    pyxa.addlX /= 2;
    atLeast(pyxa.jumps, 1);
    pyxa.jumpBuffer = pyxa.maxBuffer;
}

// One frame of the cycle. Gives how far the lava has risen, from 0 to 1.
Real erupt(oLavaGeyser& self) {
    if (self.alwaysMaxHeight) {
        self.riseCD = 0;
        self.risingTime = self.maxRisingTime;
    }
    self.deactiveOverride = self.riseCD <= 0;
    if (self.riseCD > 0) {
        --self.riseCD;
        return self.risingTime = 0;
    }

    const Real risen = min(ratio(self.risingTime, self.maxRisingTime), 1);
    self.risingTime += self.risingSpeed;
    if (self.risingTime < self.fallingTimeTrig || self.noFall || self.alwaysMaxHeight) return risen;

    const Real left = max(ratio(self.fallingTime, self.maxRisingTime), 0);
    if (self.fallingTime > 0) {
        --self.fallingTime;
    } else {
        self.riseCD = self.maxRiseCD;
        // Refilled to maxRisingTime, the divisor above, so that the next sinking starts from full
        // height.
        self.fallingTime = self.maxRisingTime;
    }
    return left;
}

void raiseSpout(const oLavaGeyser& self, Real risen) {
    oLavaSpout& spout = *self.spout;
    spout.x = self.x;
    spout.y = self.box().top;
    spout.animFrame = self.animFrame;
    spout.rotation = self.rotation;
    spout.scaleX = self.scaleX;
    // With the default range of 3 this runs from 0.6 at rest through 1.2 halfway to 1.8 at full
    // height.
    spout.scaleY = self.baseLavaScale + risen * self.riseTileRange * self.lavaScaleCoeff;
    spout.deactiveOverride = self.deactiveOverride;
}

void travel(oLavaGeyser& self) {
    self.deactiveOverride = self.spout->deactiveOverride = true;
    self.x += self.velX;
    self.y += self.velY;
    // The timer runs only out of view and is not refilled on return, so separate absences add up.
    if (objectOnscreen(self) || --self.timer > 0) return;
    destroy(self.spout);
    destroy(self);
}

}  // namespace

oLavaSpout::oLavaSpout() {
    sprite = sLavaSpout;
    mask = sLavaSpoutHB;
}

void oLavaSpout::create() {
    class_hazard::create();
    intangible = true;
}

void oLavaSpout::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || gameIsPaused()) return;
    // Hitstop leaves the spout as solid as it was; outside it, solidity is dropped unless stopped
    // time sets it again below.
    if (!inHitstop()) solid = false;

    setHarmful(*this, !pyxa->timeStopped && !pyxa->shieldFlame && !ridesPlatform(*this, *pyxa));
    if (pyxa->timeStopped) {
        solid = true;
    } else if (rotation == 0 && overlaps(*this, *pyxa)) {
        lift(*pyxa);
    }
}

oLavaGeyser::oLavaGeyser() { sprite = sLavaGeyser; }

void oLavaGeyser::create() {
    class_active::create();
    spout = spawn<oLavaSpout>(x, box().top, depth - 10);
    raiseSpout(*this, 0);
}

void oLavaGeyser::step() {
    if (playIsHalted() || !spout.alive()) return;
    if (showBase && (touching<oLavaZone>(*this) || touching<oLavaFall>(*this))) showBase = false;
    raiseSpout(*this, erupt(*this));
    if (velX != 0 || velY != 0) travel(*this);
}

void oLavaGeyser::draw() {
    hitstopFreeze(*this);
    if (showBase) drawSelf(*this);
}

REGISTER_KIND(oLavaGeyser);

}  // namespace qp
