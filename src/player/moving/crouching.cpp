// Two low states that nothing leads into at present: a long slide, and charging on the spot.
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "core/core.h"
#include "player/phases.h"

namespace qp {

void PlayerState_Slide(Player& self) {
    constexpr Real friction = 0.985;

    self.mask = player_anim_slide;
    self.facingDir = self.zeroHorzDir;
    // Under a low ceiling she cannot stand up, so the slide cannot end and keeps at least a third
    // of walking speed. With a walkSpeed of 6 it does not fall below 2.
    if (blocked(self, 0, -32)) {
        self.velX = max(friction * abs(self.velX), self.walkSpeed / 3) * self.facingDir;
        return;
    }
    if (!self.onGround || !self.key_down || self.velX == 0) {
        self.mask = self.maskSprite;
        self.state = PLAYER_STATE_FREE;
        return;
    }

    self.velX *= friction;
    // Friction alone would never reach zero, and zero is what ends the slide on the next call.
    if (abs(self.velX) < 0.1) self.velX = 0;
    if (self.key_dash) {
        PlayerDashCheck(self);
    } else if (self.key_punch) {
        self.queueAttack = true;
        PlayerAttackCheck(self);
    } else if (self.key_jump) {
        self.isJumping = true;
        --self.jumps;
        self.velX = self.maxJumpSpeed * self.facingDir;
        self.velY = -0.75 * self.maxJumpSpeed;
        self.state = PLAYER_STATE_FREE;
    }
}

void PlayerState_Charge(Player& self) {
    // One per call, so a full charge takes a hundred. From then on each call shakes the screen and
    // sets iFrames.
    ++self.overChargePercent;
    self.velX = self.addlX = self.addlY = 0;
    self.sprite = player_anim_jump;
    self.animFrame = 1;
    if (self.overChargePercent % 3 == 0) createTrail(self, shaders::charge, 20, 0, -7);

    const bool charged = self.overChargePercent >= 100;
    if (charged) {
        screenShake(5, 5);
        self.iFrames = true;
    }
    if (self.key_down && self.key_dash && self.onGround) return;
    // Letting go early loses the charge, while a full one is kept when she goes back to free
    // movement.
    if (!charged) self.overChargePercent = 0;
    self.state = PLAYER_STATE_FREE;
}

}  // namespace qp
