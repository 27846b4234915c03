/*
 * Drives a lava vent and the separate spout object that shows its lava. While riseCD is above 0
 * the vent rests; once something else brings it to 0, step runs erupt, which works out the spout's
 * height from two counters, and raiseSpout copies the result to the spout.
 */
#include "rivals/zizu/geyser.h"

#include "art/stage/lava.h"
#include "enemies/enemy.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

// One frame of an eruption: up over maxRisingTime, held until fallingTimeTrig, and down again as fast.
void erupt(oLavaGeyserZizu& self) {
    const Real rise = self.riseTileRange * self.lavaScaleCoeff;
    // The full rise is 12 * 0.4 = 4.8, so the scale goes from 1.2 to 6, passing 3.6 at a
    // risingTime of 15.
    self.lavaYscale = self.baseLavaScale + min(ratio(self.risingTime, self.maxRisingTime), 1) * rise;
    ++self.risingTime;
    // With alwaysMaxHeight it stops here each time and stays up.
    if (self.risingTime < self.fallingTimeTrig || self.alwaysMaxHeight) return;

    self.lavaYscale = self.baseLavaScale + max(ratio(self.fallingTime, self.maxRisingTime), 0) * rise;
    if (self.fallingTime > 0) {
        --self.fallingTime;
        return;
    }
    // Ends the eruption: the next step sees a rest and sets risingTime to 0. fallingTime has to be
    // refilled here for the next one.
    self.riseCD = self.maxRiseCD;
    self.fallingTime = self.maxRisingTime;
}

void raiseSpout(oLavaGeyserZizu& self) {
    oLavaSpout& spout = *self.spout;
    self.lavaHeight = self.box().top + info(spout.sprite).height;
    spout.animFrame = self.animFrame;
    spout.rotation = self.rotation;
    spout.x = self.x;
    spout.y = self.box().top;
    spout.scaleX = self.scaleX;
    spout.scaleY = self.lavaYscale;
    spout.deactiveOverride = self.deactiveOverride;
}

}  // namespace

oLavaGeyserZizu::oLavaGeyserZizu() { sprite = sLavaGeyser; }

void oLavaGeyserZizu::create() {
    constexpr int behind = 20;
    class_active::create();
    spout = spawn<oLavaSpout>(x, box().top, depth + behind);
    baseLavaHeight = lavaHeight = box().top + info(sLavaSpout).height;
    raiseSpout(*this);
}

void oLavaGeyserZizu::step() {
    // raiseSpout writes through the spout reference, so without a living spout the vent does
    // nothing.
    if (!spout.alive() || inHitstop()) return;
    deactiveOverride = riseCD <= 0;
    if (riseCD > 0) {
        risingTime = 0;
        lavaYscale = baseLavaScale;
    } else {
        erupt(*this);
    }
    raiseSpout(*this);
}

void oLavaGeyserZizu::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

REGISTER_KIND(oLavaGeyserZizu);

}  // namespace qp
