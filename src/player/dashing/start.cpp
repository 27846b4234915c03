// Aiming and starting a dash.
#include "art/fx/common.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/dash_zone.h"
#include "player/looks.h"
#include "player/phases.h"
#include "sound/common.h"
#include "ui/hud/mini_hud.h"

namespace qp {
namespace {

// Each axis is -1, 0 or 1. Only a neutral aim lets startDash try the phantom dash.
struct Aim {
    int x = 0, y = 0;
    bool neutral = false;  // no direction was asked for
};

bool mayDash(const Player& self) {
    // A break attack cannot be cancelled in its first frames, up to an elapsed count of 1.
    if (self.dashCounter || (self.breakAttack && self.elapsedATKFrames <= 1)) return false;
    if (self.state == PLAYER_STATE_GIMMICK) return self.gimmickCanDash;
    return !(self.state == PLAYER_STATE_ATTACK && self.attackScript == SPATK_MeteorSpin);
}

void showNoDash(const Player& self) {
    playSound(snBreakStart);
    self.miniHUD->show();
    self.miniHUD->dashRestoreFrames = 0;
    createEffect(self.x + 16 * self.facingDir, self.box().top, self.depth - 10, sNoDash, {.scaleX = self.facingDir});
}

// Something that looks solid but can be dashed into.
bool softAt(const Player& self, Real dx, Real dy) {
    // Tests a shifted position without moving her.
    const Probe there(self, self.x + dx, self.y + dy);
    return touching<oDashzone>(there) || touching<oDrillZone>(there);
}

Aim aimByInput(const Player& self) {
    Aim aim;
    aim.x = self.key_left ? -1 : self.key_right;
    // With both sides held the newer press wins: left for 20 frames and right for 3 gives right.
    // In hyper flight left wins regardless.
    const bool rightIsNewer = self.key_right && self.holdRightTime < self.holdLeftTime;
    if (rightIsNewer && !self.hyperFlight) aim.x = 1;
    // On the ground, down counts only if there is something soft within reach below. Otherwise it
    // is free to mean a backdash.
    aim.y = self.key_up ? -1 : self.key_down && (!self.onGround || softAt(self, 0, 5));

    const bool backDash = self.onGround && !self.hyperFlight && self.key_down && aim.x == 0 && aim.y == 0;
    // The electric form has no backdash, so its aim stays empty and becomes a neutral dash
    // forward.
    if (backDash && self.form != PLAYER_FORM_ELEC) aim.x = -self.facingDir;
    if (self.forceRun && aim.x != 0) aim.x = self.facingDir;
    if (aim.x == 0 && aim.y == 0) aim = {self.facingDir, 0, true};
    return aim;
}

// Into the wall means up it, and with no side held she leaves it.
void aimAtWall(Player& self, Aim& aim) {
    const bool pressing = self.heldX() == self.forceDir || self.forceRun;
    if (!self.hyperFlight && self.onWall && aim.x == self.forceDir && pressing) {
        // A soft wall 8 pixels ahead keeps the sideways aim, so she can enter it.
        if (!softAt(self, 8 * self.forceDir, 0)) aim = {0, -1, aim.neutral};
    } else if (self.state == PLAYER_STATE_CLING && !self.key_left && !self.key_right) {
        aim.x = -self.facingDir;
        self.face(aim.x);
    }
}

void showDashStart(Player& self) {
    constexpr Pose burst{sDashBurst, sDashBurstMAX, sDashBurstEX};

    self.dashTrails = false;
    if (self.onGround && self.dashDirX != 0) dustAtFeet(self, sSkidDust, {.scaleX = self.dashDirX});
    resetSquashStretch(self);
    if (!self.hyperDash) startSquashStretch(self, {.x = 3, .y = 0.4, .anchorY = -self.dashDirY});
    effectOn(self, burst.of(self), {.rotation = dashAngle(self)});
}

void startDash(Player& self, const Aim& aim) {
    PlayerAttackReset(self);
    self.queueAttack = self.key_punch;
    self.queueHeavy = self.key_heavy;
    self.queueJump = self.key_jump && self.jumps > 0;

    // Set before choosePhantomDash, which replaces the direction when it finds a target.
    self.dashDirX = aim.x;
    self.dashDirY = aim.y;
    // Otherwise the end of the dash would treat her as standing and drop her vertical speed.
    if (aim.y < 0) self.onGround = false;
    self.isJumping = false;
    self.dashCD = self.maxDashCD;
    self.velX = self.velY = self.addlX = self.addlY = 0;
    self.homingDash = aim.neutral && choosePhantomDash(self);

    self.state = PLAYER_STATE_DASH;
    self.dashSpeed = self.maxDashSpeed;
    // A count of 0 marks the first frame, on which a hyper dash takes off and a phantom dash sets
    // its course.
    self.dashFrames = self.hyperDashFrames = 0;
    self.grav = 0;
    if (self.hyperFlight) {
        self.hyperDash = self.committedDash = true;
        self.onGround = false;
    }
    // hang reads this to tell a dash that ran off a ledge from one begun in the air. It comes
    // after the hyper flight branch, which has already taken her off the ground.
    if (self.onGround) self.groundedDash = true;

    PlayerFreeze();
    leaveAfterimage(self, self.hyperForm() ? tints::hyper : tints::cyan, 3);
    // A phantom dash has shown its own burst and needs its trails left on.
    if (!self.homingDash) showDashStart(self);
}

}  // namespace

void PlayerDashCheck(Player& self) {
    if (!self.key_dash_tap || !mayDash(self)) return;
    if (self.dashes <= 0) return showNoDash(self);
    if (self.breakLevel <= 0) self.breakLevel = 1;

    Aim aim = aimByInput(self);
    aimAtWall(self, aim);
    startDash(self, aim);

    // At once, so that a dash begun inside an attack is already a dodge.
    self.iFrames = true;
    // dashFrames is still 0 here, which is inside the dodge window.
    PlayerCheckHit(self);
}

}  // namespace qp
