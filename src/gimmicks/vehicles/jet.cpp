// On the jet she flies freely, always facing right, shoots pellets, and boosts with both her dashes.
#include "gimmicks/vehicles/jet.h"

#include "art/combat/hit_masks.h"
#include "art/pyxa/rides.h"
#include "combat/shots/jet_shots.h"
#include "core/camera/triggers.h"
#include "gimmicks/ride_kit.h"
#include "gimmicks/vehicles/icon.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

constexpr Pose flightPose{sJetFly, sJetFlyMAX}, firingPose{sJetFire, sJetFireMAX};

// Runs early in the ride's frame and writes these fields anew, so gravity, jumps and momentum
// gained elsewhere do not build up. The push in addlX and addlY, such as the one rideBoost leaves,
// fades here unless she is being force-run.
void stayAloft(Player& self) {
    self.grav = self.repeatAttacks = self.momentumFrames = self.momentumBonus = self.jumps = 0;
    self.dodgeKeepState = self.ignoreKnockback = self.maxoutOverride = true;
    atLeast(self.windIgnoreFrames, 5);
    self.rezFactor = 1;
    if (!self.forceRun) {
        damp(self.addlX, 0.67);
        damp(self.addlY, 0.67);
    }
    self.onGround = self.isJumping = false;
    headAlong(self, self.forceDir = 1);
}

// --- Shooting and boosting ---

// The fuller her meter, the likelier a critical shot. At full REZ she trades that for twice the rate.
void shoot(Player& self) {
    constexpr Real muzzle = 18;

    // At 60 percent the chance is 0.6, and at full REZ it falls to 0.15.
    const bool critical = Chance(self.fullRez() ? 0.15 : self.rezPercent / 100);
    spawn(critical ? kind<oJetShotCrit> : kind<oJetShot>, self.x + muzzle, self.y, self.depth + 1);
    restartSound(snBaseShot2, {.gain = 0.5});
    // With a jetMaxShotCD of 10 the wait is 10 below half a meter, 8.5 from 50 percent, and 5 at
    // full REZ.
    self.jetShotCD = self.jetMaxShotCD * (self.fullRez() ? 0.5 : self.rezPercent >= 50 ? 0.85 : 1);
    createEffect(self.x + muzzle + 5, self.y, self.depth + 1, sSpeedRing, {.scale = 0.5});
}

void boost(Player& self) {
    self.jetBoostFrames = self.jetMaxBoostFrames;
    self.jetBoostVert = self.heldY();
    // With nothing held she boosts the way she faces. With only up or down held this stays 0, so
    // the boost is purely vertical.
    self.jetBoostHorz = self.heldX() == 0 && self.heldY() == 0 ? self.facingDir : self.heldX();
    self.jetCommitFrames = 3;

    const Real angle = directionOf(self.jetBoostHorz, self.jetBoostVert);
    screenShake(20, 10, angle);
    effectOn(self, sBoostBurst, {.rotation = angle});
    spendAllDashes(self);
    playSound(snWooshBreak2);

    // Holds breakAttack true until the function returns and then restores it, so it has to stand
    // before ProcessAttack.
    ScopedValue breaks(self.breakAttack, true);
    ProcessAttack(self, self.sprite, sHitMaskBurst, {.damage = 5, .breakDamage = 80});
    spawn<oJetDeflectWave>(self.x, self.y, self.depth + 1);
    atLeast(self.recoveryFrames, 10);
}

void takeOrders(Player& self) {
    // After a boost this counts 3, 2, 1 over three frames and takes no orders in them. The fourth
    // frame listens again.
    if (self.jetCommitFrames > 0) return countDown(self.jetCommitFrames);
    if (!self.dashDodge && self.jetShotCD <= 0 && (self.key_punch || self.key_punch_hold)) shoot(self);
    // boost spends all her dashes, so this test also keeps a second boost from starting until they
    // have come back.
    if ((self.key_heavy || self.key_jump || self.key_dash_tap) && hasAllDashes(self)) boost(self);
}

void rideBoost(Player& self) {
    if (self.jetBoostFrames % 2 == 0 && !self.dashDodge) leaveAfterimage(self, tints::cyan, 10);
    atLeast(self.recoveryFrames, 2);
    // On the boost's last frame a quarter of its speed passes into addlX and addlY, so she glides
    // out of it: a jetBoostSpeed of 20 leaves a push of 5. stayAloft then damps it.
    if (self.jetBoostFrames != 1) return;
    self.addlX = self.jetBoostSpeed * self.jetBoostHorz / 4;
    self.addlY = self.jetBoostSpeed * self.jetBoostVert / 4;
    atLeast(self.recoveryFrames, 5);
}

// --- Steering ---

// Gives her speed on that axis. A turn keeps the speed that she has built up.
Real steerAxis(const Player& self, Real& speed, int held, Real boostDirection) {
    // Only the size of the old speed counts, and the held direction gives the sign, so a turn at
    // -6 goes straight to the same speed rightward. From rest the lower bound of 1 gets her
    // moving, since a factor alone would keep 0 at 0. During a boost her own speed fades instead.
    if (held != 0 && self.jetBoostFrames <= 0) {
        speed = held * clamp(abs(speed) * self.jetAccFactor, 1, self.jetMaxSpeed);
    } else {
        dampThrough(speed, 1 / self.jetAccFactor, 0.5);
    }
    // With jetBoostFrames at 0 this term is 0, so the direction left over from the last boost does
    // no harm.
    return speed + self.jetBoostSpeed * boostDirection * min(self.jetBoostFrames / self.jetMaxBoostFrames, 1);
}

void steer(Player& self) {
    self.jetMaxSpeed = max(self.walkSpeed + 1, self.status == PLAYER_STATUS_INVINCIBLE ? 10 : 8);
    self.velX = steerAxis(self, self.jetSpeedHorz, self.heldX(), self.jetBoostHorz);
    self.velY = steerAxis(self, self.jetSpeedVert, self.heldY(), self.jetBoostVert);
}

// --- The view ---

void stopAtEdge(Player& self, Real& position, Real& speed, Real& push, Real size) {
    // Tries a spot ahead of her: with a move of 5 and a size of 40 it looks 5 + 48 + 40 = 93
    // further on. The position is changed only for the test and restored on return, while speed
    // and push stay zeroed if that spot is out of view.
    const Real move = speed + push;
    if (move == 0 || !self.hasControl) return;
    ScopedValue probe(position, position + move + sign(move) * (48 + size));
    if (!objectOnscreen(self)) speed = push = 0;
}

// Brings her back in whole strides, to at least the margin inside the edge. With a half view of
// 320, a stride of 32 and a distance of 330, (10 + 32) / 32 rounds up to 2 strides, so she moves
// 64 and ends 266 from the middle. At or within the edge nothing moves.
void pullIntoView(Real& position, Real middle, Real halfView, Real stride) {
    constexpr Real margin = 32;
    const Real distance = abs(position - middle);
    if (distance > halfView)
        position -= sign(position - middle) * stride * ceil((distance - halfView + margin) / stride);
}

void stayInView(Player& self) {
    const SpriteInfo& clip = info(self.sprite);
    const Real zoom = camera().currentZoom;

    // A camera focus trigger lifts only the stop at the edge on its axis. The pull back into view
    // still applies.
    if (!touching<trigCameraFocusH>(self)) stopAtEdge(self, self.x, self.velX, self.addlX, clip.width);
    pullIntoView(self.x, camera().x, zoom * screenWidth / 2, 32);
    if (!touching<trigCameraFocusV>(self)) stopAtEdge(self, self.y, self.velY, self.addlY, clip.height);
    pullIntoView(self.y, camera().y, zoom * screenHeight / 2, 3.2);
}

void leadCamera() {
    camera().tempOffsetX = 384 * camera().currentZoom;
    camera().tempOffsetY = 0;
    camera().tempScrollSpeedCoeff = 0.33;
}

}  // namespace

void PlayerGimmick_Jet(Player& self) {
    self.restrictTapJump = true;
    if (self.hyperForm()) return endGimmick(self);
    stayAloft(self);
    takeOrders(self);
    if (self.dashDodge) leaveAfterimage(self, tints::green, 10, moveTint);
    self.forceDodgeCheck = false;

    if (self.jetBoostFrames > 0) {
        rideBoost(self);
    } else if (!hasAllDashes(self)) {
        self.dashCD -= self.fullRez() ? 4 : 3;
    }
    // Has to follow takeOrders, because boost reads the held direction before the buttons are
    // cleared.
    if (self.jetCommitFrames != 0) PlayerButtonReset(self);
    if (self.hasControl && !self.forceRun) steer(self);
    // Counted down after rideBoost and steer, so both still see the frame on which the count is 1,
    // where rideBoost hands over its push.
    countDown(self.jetBoostFrames);

    self.gimmickSprite = (self.jetShotCD > 0 ? firingPose : flightPose).of(self);
    countDown(self.jetShotCD);
    leadCamera();
    if (self.jetForceOnscreen && any<oCamera>()) stayInView(self);
}
NAME_SCRIPT(PlayerGimmick_Jet, "JET");

// After an icon's transition this runs many frames later than the trigger's touch, so it checks
// her state again and may refuse.
void PlayerGimmick_JetStart() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || inGimmick(*pyxa, PlayerGimmick_Jet) || pyxa->hyperForm() || pyxa->goingToCheckpoint) return;
    if (PlayerIsWarping()) return;

    if (pyxa->gimmickScript == PlayerGimmick_SuperJet) destroy(pyxa->cannonShotFX);
    pyxa->jetBoostSpeed = pyxa->maxDashSpeed;
    PlayerDashReset(*pyxa);
    PlayerAttackReset(*pyxa);
    playSound(snKBWoosh);
    PlayerRestoreDashes(pyxa->maxDashes);
    pyxa->comboTimer = pyxa->maxComboTime;
    startGimmick(*pyxa, PlayerGimmick_Jet);
}

void trig_jetStart::step() {
    oPlayer* pyxa = touching<oPlayer>(*this);
    if (!pyxa) return;
    if (pyxa->hyperForm() && pyxa->gimmickScript == PlayerGimmick_SuperJet) {
        endGimmick(*pyxa);  // she needs no jet
        destroy(pyxa->cannonShotFX);
    } else if (!inGimmick(*pyxa, PlayerGimmick_Jet)) {
        // The trigger destroys itself below, so its setting is copied to the player, where
        // stayInView's caller reads it during the ride.
        pyxa->jetForceOnscreen = jetForceOnscreen;
        announceRide(*this, PlayerGimmick_Jet, PlayerGimmick_JetStart);
    }
    destroy(*this);
}

void trig_jetEnd::step() {
    oPlayer* pyxa = touching<oPlayer>(*this);
    if (!pyxa || !inGimmick(*pyxa, PlayerGimmick_Jet)) return;

    // Taken before the resets and put back after them, with the push folded in, so that she leaves
    // with her full speed: a velX of 8 and an addlX of 2 give 10.
    const Real speedX = pyxa->velX + pyxa->addlX, speedY = pyxa->velY + pyxa->addlY;
    PlayerDashReset(*pyxa);
    PlayerAttackReset(*pyxa);
    pyxa->grav = pyxa->baseGrav = pyxa->constDefGrav;
    pyxa->gravTimer = 5;
    // The jet spent her jumps; with none she would hang for good where it left her, as on a ledge she never leaves.
    pyxa->jumps = pyxa->maxJumps;
    pyxa->velX = speedX;
    pyxa->velY = speedY;
    endGimmick(*pyxa);
    effectOn(*pyxa, sArrival, {.follow = *pyxa});

    finishIcon(*this, PlayerGimmick_Jet);
    seeRideOff(*this, PlayerGimmick_Jet);
}

REGISTER_KIND(trig_jetStart);
REGISTER_KIND(trig_jetEnd);

}  // namespace qp
