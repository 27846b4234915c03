/*
 * Keeps slanted bands of colour drifting over the view by placing them relative to the camera on
 * every active step. A controller fills its list of rings once, with random angles and speeds and
 * a palette chosen by room; its step then moves and widens them, and its draw reads the result.
 * The two trigger zones work through the controllers' active flag and switch the distorting
 * backdrop with it, so outside the backer room a plain controller idles until the player touches
 * the first zone.
 */
#include "bosses/forte_rings.h"

#include "art/bosses/effects.h"
#include "core/backdrop/distorter.h"
#include "core/core.h"
#include "player/player.h"

namespace qp {
namespace {

// A ring crosses the view from this far before its middle to as far beyond it.
constexpr Real startDist = -640, maxDist = 1280;

struct RingColors {
    Color back = colors::white, front = colors::white;
};

RingColors colorsOfRoom() {
    switch (room()) {
        case Room::fireAct4: return {{195, 19, 19}, {251, 81, 60}};
        case Room::groundAct4: return {{45, 200, 120}, {112, 253, 199}};
        case Room::windAct4: return {{40, 130, 200}, {90, 221, 251}};
        case Room::waterAct4: return {{160, 140, 200}, {219, 190, 255}};
        case Room::deraduBoss: return {{225, 210, 212}, {246, 232, 237}};
        case Room::finalBattle: return {{180, 140, 180}, {210, 160, 210}};
        case Room::backerRoom: return {{50, 200, 10}, {80, 240, 20}};
        default: return {};
    }
}

void makeRings(oForteRingsController& self, RingColors palette) {
    for (int i = 0; i < self.numRings; ++i) {
        self.rings.push_back({.xx = camera().x,
                              .yy = camera().y,
                              .ang = randomInt(0, 90) * i,
                              .spd = randomInt(3 + 0.5 * i, 6 + 0.5 * i) * i,
                              .dist = startDist + randomInt(512, 1280),
                              .col = i < self.numRings / 2 ? palette.back : palette.front,
                              .alph = 0.1 + 0.25 * i / (self.numRings - 1),
                              .scrollCoeff = choose({-1, 1})});
    }
}

void sweep(ForteRing& ring, Real widthGrowth) {
    constexpr Real burstDecay = 0.935;

    // The floor of 1 keeps even a ring of speed 0 moving. As spdCoeff falls from 5000 to 1 over
    // 127 steps, a ring of speed 4 first jumps by 1000 and ends up at that floor.
    ring.dist = (ring.dist + max(ring.spd * ring.spdCoeff * 0.05, 1)) % maxDist;
    ring.spdCoeff = max(ring.spdCoeff * burstDecay, 1);
    // From 0.05, full width takes 62 steps at a growth of 1.05 and 17 at 1.2.
    ring.widthCoeff = min(ring.widthCoeff * widthGrowth, 1);

    const Real out = startDist + ring.dist, sideways = ring.ang + 90 * ring.scrollCoeff;
    ring.xx = camera().x + alongX(out, ring.ang) + alongX(ring.scrollDist, sideways);
    ring.yy = camera().y + alongY(out, ring.ang) + alongY(ring.scrollDist, sideways);
    ring.scrollDist = (ring.scrollDist + ring.spd) % info(bgForteRing).height;
}

void setDistortion(bool on) {
    for (Distorter& backdrop : each<Distorter>()) backdrop.active = on;
}

// Switches the rings and the rippling backdrop on, once.
struct trigForteRingsActive : Zone {
    void step() override {
        if (gameIsPaused() || !touching<oPlayer>(*this)) return;
        for (oForteRingsController& rings : each<oForteRingsController>()) rings.active = true;
        setDistortion(true);
        destroy(*this);
    }
};

// Switches them off again.
struct trigForteRingsInactive : Zone {
    void step() override {
        if (gameIsPaused() || !touching<oPlayer>(*this)) return;
        // The &= can switch a controller off but not on. This zone stays in place, so if the timer
        // is still running the test is repeated while the player touches it.
        for (oForteRingsController& rings : each<oForteRingsController>()) rings.active &= rings.deactiveTimer > 0;
        setDistortion(false);
    }
};

}  // namespace

void oForteRingsController::create() {
    makeRings(*this, colorsOfRoom());
    active = inRoom(Room::backerRoom);
}

void oForteRingsController::step() {
    if (!active || gameIsPaused() || (inHitstop() && !hitstopIgnore)) return;
    countDown(deactiveTimer);
    for (ForteRing& ring : rings) sweep(ring, widthGrowth);
}

void oForteRingsController::draw() {
    if (!active) return;
    for (const ForteRing& ring : rings) {
        drawSprite(bgForteRing, 0, ring.xx, ring.yy,
                   {.scaleX = ring.widthCoeff / 2,
                    .scaleY = 7,
                    .rotation = ring.ang,
                    .tint = ring.col,
                    .opacity = ring.alph * ring.widthCoeff * opacity});
    }
}

oForteRingsControllerEX::oForteRingsControllerEX() {
    numRings = 6;
    active = hitstopIgnore = true;
    widthGrowth = 1.2;
    opacity = 0.33;
}

// Does not call the base create(), which would set active from the room and undo the constructor.
// Only back is given, so rings 0 to 2 take that colour and 3 to 5 stay white.
void oForteRingsControllerEX::create() { makeRings(*this, {.back = {255, 79, 120}}); }

REGISTER_KIND(oForteRingsController);
REGISTER_KIND(trigForteRingsActive);
REGISTER_KIND(trigForteRingsInactive);

}  // namespace qp
