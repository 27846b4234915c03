// Moves that are more travel than fight.
#include "combat/move_kit.h"

namespace qp {
namespace {

// The strike is wide at first, then narrow, and stops just before the boost does.
void ramWithBoost(Player& self) {
    constexpr int harmlessFrames = 5;

    // The count drops before the test, so a count of 6 becomes 5 and still strikes, while 5
    // becomes 4 and returns.
    if (--self.grindBoostFrames < harmlessFrames) return;
    ScopedValue exact(self.setDamage, true);
    ScopedValue light(self.breakAttack, false);
    // With a grindMaxBoostFrames of 60, a count of 31 still takes the wide mask and 30 takes the
    // small one.
    const Sprite mask = self.grindBoostFrames > self.grindMaxBoostFrames / 2 ? sHitMaskBurst : sHitMaskSmall;
    ProcessAttack(self, self.sprite, mask, {.damage = 25, .knockbackX = abs(self.velX), .breakDamage = 210});
}

}  // namespace

void SPATK_GrindBoost(Player& self) {
    if (self.grindBoostFrames <= 0) return destroy(self.grindBoostFX);

    const Real slope = self.slopeAngle * self.facingDir;
    self.dashCD = self.maxDashCD;
    atLeast(self.windIgnoreFrames, self.grindBoostFrames);
    if (fx_general* aura = self.grindBoostFX.get()) {
        // The angle is worked out as if she faced right and then mirrored. Facing left at velX -10
        // and velY 0 it comes to 0, so the aura, already flipped by xDir, gets no extra half turn.
        const Real travel = directionOf(self.velX * self.facingDir, self.velY) * self.facingDir;
        aura->xDir = self.facingDir;
        aura->rotation = PlayerIsGrinding() ? slope : travel;
    }
    // The boost count is lowered inside ramWithBoost, so a warp holds up both the strike and the
    // countdown.
    if (!PlayerIsWarping()) ramWithBoost(self);
    if (self.frames % 2 == 0) leaveAfterimage(self, tints::green, 10, moveTint).rotation = slope;
}
NAME_SCRIPT(SPATK_GrindBoost);

void SPATK_StartScreen(Player& self) {
    constexpr int dashFrame = 15, leaveFrame = 75;
    constexpr Real recoilSpeed = 10, dashSpeed = 32;
    const Real t = self.elapsedATKFrames;

    self.hasControl = false;
    atLeast(self.noControlFrames, 2);
    PlayerComboFreeze(self);
    if (t < dashFrame) {
        // The recoil begins at -10 * 0.6 = -6 and shrinks to -3.6, then -2.16, until dashFrame
        // sets the speed outright.
        self.velX = (t == 0 ? -recoilSpeed : self.velX) * 0.6;
        return;
    }

    if (t == dashFrame) {
        playSound(snStart);
        createEffect(self.x, self.y, self.depth + 10, sBoostBurst, {.scale = 2});
        createEffect(self.x, self.y, self.depth - 10, sSpeedRing, {.scale = 2});
    }
    self.velX = dashSpeed;
    self.velY = self.grav = 0;
    self.ignoreCollision = true;
    leaveAfterimage(self, tints::green, 10, moveTint);
    if (t == leaveFrame) SlideTrans(Room::menu);
}
NAME_SCRIPT(SPATK_StartScreen);

void SPATK_Blank(Player&) {}
NAME_SCRIPT(SPATK_Blank);

}  // namespace qp
