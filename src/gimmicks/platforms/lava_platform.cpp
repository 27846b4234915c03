/*
 * Keeps a slab level with the top of the lava spout beneath it, and takes its rider up or down by
 * the same distance. The one-way rule of the base runs first, because both the lift and the ride
 * depend on `solid`.
 */
#include "gimmicks/platforms/lava_platform.h"

#include "art/gimmicks/platforms.h"
#include "core/core.h"
#include "gimmicks/platforms/carrying.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

void rideSpout(oLavaPlat& self, oLavaSpout& spout, Player& pyxa) {
    self.deactiveOverride = spout.deactiveOverride;
    self.depth = spout.depth - 1;

    const Real rise = spout.box().top - self.y;
    // Tested before the slab moves, or a rising slab would already have left her behind.
    const bool ridden = self.solid && overlaps({self, self.x, self.box().top - 1}, pyxa);
    self.y += rise;
    if (ridden) shiftIfFree(pyxa, 0, rise);

    const bool sheltered = pyxa.y < self.y || overlaps(self, pyxa);
    // This turns off the whole spout, not just the part under the slab.
    spout.attackDamage = spout.damage = sheltered ? 0 : 1;
}

}  // namespace

oLavaPlat::oLavaPlat() {
    sprite = sLavaPlatform;
    fallThru = false;
}

void oLavaPlat::step() {
    constexpr Real lift = 2, liftsUpTo = 8;
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || inHitstop()) return;

    oLavaSpout* spout = touching<oLavaSpout>(*this, x, y + 32);
    oJumpThru::step();
    if (!solid && overlaps(*this, *pyxa) && pyxa->velY > -liftsUpTo) pyxa->velY -= lift;
    if (spout) rideSpout(*this, *spout, *pyxa);
}

REGISTER_KIND(oLavaPlat);

}  // namespace qp
