// In hyper flight a dash is an attack, and lasts as long as the button is held.
#include "art/fx/common.h"
#include "combat/attack.h"
#include "combat/strike.h"
#include "core/core.h"
#include "gimmicks/zones/dash_zone.h"
#include "player/looks.h"
#include "player/phases.h"
#include "sound/common.h"

namespace qp {
namespace {

constexpr Real attackFrame = 3, holdFrame = 6, endFrame = 9;

void holdAndSteer(Player& self) {
    if (self.dashFrames < holdFrame || self.dashFrames >= endFrame || !self.key_dash) return;
    // Winding the count back each frame is what makes the dash last. fly then raises it to 7, so
    // outside a zone, once the button is released, the next frame reaches 8 and the one after
    // reaches 9, where glideOut ends it.
    self.dashFrames = holdFrame;
    if (self.heldX() != 0 || self.heldY() != 0) {
        self.dashDirX = self.heldX();
        self.dashDirY = self.heldY();
    }
    // hyperDashFrames is not wound back, so it still measures the whole flight. Emptying the hit
    // list every 15 frames lets one long dash strike the same enemy again.
    if (self.hyperDashFrames % 15 == 0) {
        effectOn(self, sDashBurstEX, {.rotation = dashAngle(self)});
        clearEnemiesHit(self);
    }
}

// She can attack out of it even while a dodge has locked the controls.
bool cancelIntoMove(Player& self) {
    {
        // The block ends before PlayerAttackCheck, which therefore sees the real hasControl again.
        ScopedValue listening(self.hasControl, true);
        PlayerInputCheck(self);
    }
    // A press during the first frames is remembered and used once dashFrames reaches 3.
    self.queueAttack |= self.key_punch || self.key_heavy;
    if (!self.queueAttack || self.dashFrames < attackFrame) return false;

    PlayerAttackCheck(self);
    if (self.state != PLAYER_STATE_ATTACK) return false;
    self.queueAttack = false;
    PlayerDashReset(self);
    return true;
}

void takeOff(Player& self) {
    atLeast(self.hyperRecoveryFrames, 10);
    self.dashSpeed = self.hyperMomentumSpeed + 4;
    playSound(snWooshBreak2);
    playSound(snBoost);
    // A dash zone holds dashFrames still, so takeoff can repeat while she is in one. The comet
    // must not be spawned twice.
    if (self.hyperDashFX) return;
    fx_general& comet = effectOn(self, sHyperDash, {.follow = self, .rotation = dashAngle(self)});
    comet.loops = true;
    comet.loopsLeft = fx_general::forever;
    self.hyperDashFX = comet;
}

void fly(Player& self, bool inZone) {
    if (self.dashFrames == 0) takeOff(self);
    // With a momentum speed of 10 she moves at 14 for two frames, then 11.2, then 10.
    if (self.dashFrames >= 2) self.dashSpeed = max(0.8 * self.dashSpeed, self.hyperMomentumSpeed);
    if (inZone) {
        self.dashSpeed = 12.8;
    } else {
        ++self.dashFrames;
    }
    ++self.hyperDashFrames;
    self.velX = self.dashSpeed * self.dashDirX;
    self.velY = self.dashSpeed * self.dashDirY;
}

void leaveStreak(const Player& self) {
    fx_trail& trail = leaveAfterimage(self, tints::hyper, 5, 2);
    trail.rotation = dashAngle(self);
    trail.scaleX = 1;
    trail.scaleY = self.dashDirX < 0 ? -1 : 1;
}

// To its targets it must look like a break attack in full swing.
void ram(Player& self) {
    self.breakAttack = self.cancelOverride = true;
    self.attackScript = EXATK_Dash;
    self.state = PLAYER_STATE_ATTACK;
    self.forceHSFrames = 2;
    self.elapsedATKFrames = 5;
    ProcessAttack(
        self, self.sprite, sHitMaskBurst,
        {.damage = 30, .knockbackX = 32 * sign(self.velX), .knockbackY = 32 * sign(self.velY), .breakDamage = 251});
    self.forceHSFrames = -1;
    self.elapsedATKFrames = 0;
    // Back to DASH, so that a later ATTACK state can only mean that PlayerAttackCheck has started
    // a move.
    self.state = PLAYER_STATE_DASH;
}

void attackAtTheEnd(Player& self) {
    if (self.key_punch) (self.key_heavy ? self.queueHeavy : self.queueAttack) = true;
    PlayerAttackCheck(self);
    if (self.state != PLAYER_STATE_ATTACK) return;
    self.queueAttack = self.queueHeavy = false;
    PlayerDashReset(self);
}

void glideOut(Player& self) {
    // PlayerDashReset would cut her speed and might end the dodge. These three values are put back
    // when the function returns, so she glides on at full speed.
    ScopedValue dodge(self.dashDodge);
    ScopedValue velX(self.velX), velY(self.velY);
    destroy(std::exchange(self.hyperDashFX, {}));
    self.attackScript = {};
    PlayerAttackReset(self);
    PlayerDashReset(self);
    self.hyperMomentum = true;
    resetSquashStretch(self);
}

}  // namespace

void EXATK_Dash(Player& self) {
    if (self.hyperWindFrames <= 0 && !here().finale) self.addlX = self.addlY = 0;
    holdAndSteer(self);
    if (cancelIntoMove(self)) return;

    self.dashDamage = 0;
    self.committedDash = self.onGround = false;
    if (!self.forceRun && self.velX != 0) self.face(sign(self.velX));

    const bool inZone = touching<oDashzone>(self);
    fly(self, inZone);
    // fly has already counted this frame, so the check runs on frames 1 to 5.
    if (self.hyperDashFrames <= 5) PlayerCheckHit(self);
    if (!self.timeStopped) leaveStreak(self);
    ram(self);
    PlayerCollisionMove(self);

    if (!inZone && self.hyperDashFrames > holdFrame) attackAtTheEnd(self);
    // If attackAtTheEnd started a move, its PlayerDashReset has set dashFrames to 0 and this does
    // not run.
    if (self.dashFrames >= endFrame) glideOut(self);
}
NAME_SCRIPT(EXATK_Dash);

}  // namespace qp
