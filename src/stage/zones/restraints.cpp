/*
 * Overwrites the player's movement values in each step in which she overlaps a zone, and puts
 * nothing back when she leaves.
 */
#include "stage/zones/restraints.h"

#include "player/player.h"

namespace qp {

void zoneDashDisable::step() {
    if (oPlayer* inside = touching<oPlayer>(*this)) {
        inside->dashes = 0;
        // The wait is set to its full length again in each step, so it can only run out after she
        // has left.
        inside->dashCD = inside->maxDashCD;
    }
}

void zoneFlightDisable::step() {
    if (oPlayer* inside = touching<oPlayer>(*this)) {
        inside->hyperFlight = false;
        inside->grav = inside->baseGrav = Player::constDefGrav;
    }
}

void zoneMomentumCancel::step() {
    opacity = 0.1;
    if (oPlayer* inside = touching<oPlayer>(*this)) {
        inside->momentumFrames = inside->momentumBonus = inside->storedMomentum = 0;
        inside->boardSpeed = Player::boardDefSpeed;
        inside->decelToWalkSpeed = true;
    }
}

REGISTER_KIND(zoneDashDisable);
REGISTER_KIND(zoneFlightDisable);
REGISTER_KIND(zoneMomentumCancel);

}  // namespace qp
