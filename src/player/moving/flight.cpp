// The hyper form's flight: eight ways, and no gravity.
#include "combat/attack.h"
#include "combat/moves.h"
#include "core/core.h"
#include "gimmicks/zones/wind.h"
#include "player/phases.h"

namespace qp {
namespace {

// Flies her on each axis by one rule: without input the speed is damped, the first push sets it to
// 1 so that multiplying has something to grow, and opposed input brakes before it can turn her.
// PlayerState_FreeHyper clears gravity, handles leaving the flight, then runs both axes and asks
// for special moves, dashes and attacks.
void flyAlong(Real& speed, int held, Real topSpeed, Real brake) {
    if (held == 0) return damp(speed, brake);

    if (abs(speed) < 1) {
        speed = held;
    } else if (sign(speed) == held) {
        speed *= Player::accelRate * 1.15;
    } else {
        damp(speed, Player::decelRate);
    }
    speed = clamp(speed, -topSpeed, topSpeed);
}

void leaveFlightTrail(const Player& self) {
    if (!everyNth(self, 5)) return;
    const Real drift = here().finale && touching<oWind>(self) ? -7 : 0;
    createTrail(self, Shader::overlay({1, self.hyperMomentum ? 0.75 : 0.25, 0.1, 1}, 1), 6, drift);
}

}  // namespace

void PlayerState_FreeHyper(Player& self) {
    const bool endless = self.status == PLAYER_STATUS_HYPER;
    if (!self.hyperFlight && !endless) {
        self.hyperMomentum = false;
        return;
    }
    self.grav = self.baseGrav = 0;
    self.restrictTapJump = true;
    // Tested before the limits are picked below, so the lower top speed and the other brake hold
    // from this same frame.
    if (max(abs(self.velX), abs(self.velY)) <= self.walkSpeed) self.hyperMomentum = false;
    leaveFlightTrail(self);

    // A real jump press ends the limited flight and gives gravity back; the endless form has no
    // such way out.
    if (!endless && self.key_jump && !self.key_tapjump) {
        self.hyperFlight = false;
        self.grav = self.baseGrav = self.constDefGrav;
        self.gravTimer = 0;
        return;
    }

    const bool inControl = self.noControlFrames <= 0 && self.hasControl;
    const Real topSpeed = self.hyperMomentum ? self.hyperMomentumSpeed : self.runSpeed;
    const Real brake = self.hyperMomentum ? self.decelRate : 0.85;
    flyAlong(self.velX, inControl ? self.heldX() : 0, topSpeed, brake);
    flyAlong(self.velY, inControl ? self.heldY() : 0, topSpeed, brake);
    if (!inControl) return;

    self.facingDir = self.horzDir;
    ResonanceBreakerCheck(self);
    PlayerDashCheck(self);
    PlayerAttackCheck(self);
}

}  // namespace qp
