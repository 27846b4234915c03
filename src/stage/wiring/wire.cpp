#include "stage/wiring/wire.h"

#include "core/core.h"
#include "gimmicks/launchers/cannon.h"
#include "gimmicks/launchers/sticky_pad.h"
#include "player/player.h"
#include "stage/wiring/button.h"

namespace qp {
namespace {

// A wire samples only one source of each kind.
bool hasLiveSource(const oButtonWire& self) {
    if (const auto* button = touching<oButton>(self); button && button->active) return true;
    if (const auto* contact = touching<trig_wire>(self); contact && contact->active) return true;
    if (const auto* cannon = touching<oCannon>(self); cannon && (cannon->active || cannon->wireActiveTime > 0))
        return true;
    if (const auto* pad = touching<oStickyPad>(self); pad && (pad->active || !pad->canStart)) return true;
    return false;
}

}  // namespace

void oButtonWire::step() {
    // Its feeders stand still in hitstop and pause, so their last word holds until play goes on.
    if (!inHitstop() && !gameIsPaused()) wasFed = std::exchange(fed, false);
    active = fed || wasFed || activeTimer > 0 || hasLiveSource(*this);
    if (!inHitstop()) countDown(activeTimer);
}

void trig_wire::step() {
    if (touching<oPlayer>(*this)) {
        active = true;
        activeTimer = maxActiveTimer;
    } else if (activeTimer > 0) {
        --activeTimer;
    } else {
        active = false;
    }
}

REGISTER_KIND(oButtonWire);
REGISTER_KIND(trig_wire);

void powerWires(const Instance& source) {
    for (oButtonWire* wire : allTouching<oButtonWire>(source)) wire->active = wire->fed = true;
}

}  // namespace qp
