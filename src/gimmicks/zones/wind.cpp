/*
 * A wind pad carries the player along its current while she overlaps it. Each step adds to her
 * drift, damps what crosses the current, and then replaces parts of her speed by what her keys ask
 * for. That order matters, as steering would otherwise be damped too. Both speeds, her own and the
 * added drift, are changed in place.
 */
#include "gimmicks/zones/wind.h"

#include "art/gimmicks/currents.h"
#include "core/core.h"
#include "gimmicks/looks.h"
#include "player/player.h"

namespace qp {
namespace {

void push(Real& drift, Real gust, Real cap) {
    // The cap is checked before the push, so drift can end a little above it: with a gust of 1 and
    // a cap of 9, 8.5 becomes 10.
    if (abs(drift) < cap) drift += gust * 1.5;
}

// Whatever she brought with her across the current dies away.
void settleInto(Player& pyxa, Real gustX, Real gustY) {
    // A slanted current has no axis without wind, so neither branch damps anything.
    if (gustY == 0) {
        pyxa.addlY *= 0.75;
        pyxa.velY *= 0.85;
        if (abs(pyxa.addlY + pyxa.velY) <= 1) pyxa.addlY = 0;
    } else if (gustX == 0) {
        pyxa.addlX *= 0.75;
        pyxa.velX *= 0.75;
        if (abs(pyxa.addlX + pyxa.velX) <= 1) pyxa.addlX = pyxa.velX = 0;
    }
}

// How fast she can steer along an axis that has this much wind on it.
Real steeringSpeed(Real gust) { return gust == 0 ? 4 : max(0, abs(gust) - 2); }

void blow(const oWindPad& self, Player& pyxa) {
    const Real gustX = alongX(self.windStrength, self.rotation + 90);
    const Real gustY = alongY(self.windStrength, self.rotation + 90);
    pyxa.riding = true;
    push(pyxa.addlX, gustX, self.windCap);
    push(pyxa.addlY, gustY, self.windCap);
    if (gustY > 0 || sign(gustX) == -pyxa.facingDir) pyxa.clingTimer = 0;
    settleInto(pyxa, gustX, gustY);

    // On the ground her velX keeps the damped value instead.
    if (!pyxa.onGround && gustX == 0) pyxa.velX = pyxa.heldX() * steeringSpeed(gustX);
    if (gustY < 0 || self.antiGrav) {
        pyxa.grav = 0;
        pyxa.gravTimer = 3;
        pyxa.velY = pyxa.heldY() * steeringSpeed(gustY);
    } else if (pyxa.velY < 0 && !pyxa.closeToGround) {
        pyxa.grav = pyxa.baseGrav * 0.67;
        pyxa.gravTimer = 3;
    }
    if (pyxa.dashes < pyxa.maxDashes && pyxa.dashCD > 0) pyxa.dashCD -= 2;
}

}  // namespace

oWindPad::oWindPad() {
    sprite = sWindPad;
    deactiveOverride = true;
}

void oWindPad::create() {
    class_active::create();
    joinLayer(*this, "windZone");
}

void oWindPad::step() {
    oPlayer* pyxa = first<oPlayer>();
    const bool still = !pyxa || pyxa->timeStopped;
    animSpeed = windCap / 9;
    opacity = still ? 0.2 : 0.5;
    if (!still && pyxa->windIgnoreFrames <= 0 && overlaps(*this, *pyxa)) blow(*this, *pyxa);
}

void oWindPad::draw() {
    drawSelf(*this);
    drawPattern(*this, sWindPad_gusts, {.frame = animFrame});
}

REGISTER_KIND(oWind);
REGISTER_KIND(oWindPad);

}  // namespace qp
