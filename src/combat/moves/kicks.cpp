// The light moves that are aimed up or down on the ground.
#include "combat/move_kit.h"

namespace qp {

void ATK_up(Player& self) {
    constexpr MoveArt art{sUpKick, sUpKickMask, sUpKickMAX, sUpKickMaskMAX};
    constexpr int jumpOutFrame = 8;

    self.ATKCancelFrame = 12;
    self.attackSound = snPunchLight;
    self.aerial = false;
    self.grav = self.baseGrav;
    // The sprite is the test for a fresh kick. If spriteFor changes its choice midway, the sound
    // and the frame count start over too.
    if (self.sprite != art.spriteFor(self)) {
        playSound(snWoosh);
        self.sprite = art.spriteFor(self);
        self.elapsedATKFrames = 0;
    }

    // Standing still gives 4, a velX of 3 gives 4 + 2 = 6, and a velX of 10 gives 4 + 5 = 9.
    const Real push = 4 + (self.velX == 0 ? 0 : max(2, abs(self.velX) / 2));
    swing(self, art, {.damage = 3, .knockbackX = alongMotion(self, push), .knockbackY = -11, .breakDamage = 6});

    // The kick is closed before the jump begins, and the return keeps the brake and the reset
    // below off the new jump.
    if (self.elapsedATKFrames >= jumpOutFrame && (self.key_jump || self.key_jump_hold)) {
        PlayerAttackReset(self);
        return PlayerJump(self);
    }
    if (hasDamaged(self) && mayBrake(self)) damp(self.velX, 0.9, 0.8);
    if (animation_end(self) || !self.onGround) PlayerAttackReset(self);
}
NAME_SCRIPT(ATK_up);

void ATK_down(Player& self) {
    constexpr MoveArt art{sSweep, sSweepMask, sSweepMAX, sSweepMaskMAX};

    self.ATKCancelFrame = 7;
    self.attackSound = snPunchLight;
    self.restingSprite = player_anim_crouch;
    self.mask = self.maskSprite = skin_pyxa_shortMask;
    self.jumpBuffer = self.maxBuffer;
    if (self.elapsedATKFrames == 0) turnToHeld(self);

    // Read before the swing, so a hit landed on this frame starts to brake her only on the next
    // one.
    const bool connected = hasDamaged(self);
    swing(self, art, {.damage = 3, .knockbackX = -3, .knockbackY = -6, .breakDamage = 7});
    if (connected && mayBrake(self)) damp(self.velX, 0.9, 0.8);

    if (animation_end(self)) {
        self.restingSprite = skin_pyxa;
        PlayerAttackReset(self);
    }
}
NAME_SCRIPT(ATK_down);

}  // namespace qp
