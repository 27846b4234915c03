/*
 * Holds the player inside a barrel, aims it and empties it. The barrel and the player are tied
 * from both sides: swallow and keep put her into PlayerGimmick_Cannon with a link to the barrel,
 * and that script pins her to the barrel's position while the link is alive. The step of a
 * particular cannon decides when to aim, and sets off the shot once firing is set.
 */
#include "gimmicks/launchers/barrel.h"

#include "gimmicks/ride_kit.h"

namespace qp {

void Barrel::create() {
    class_active::create();
    PlayerControlInit(*this);
}

void Barrel::show() {
    animSpeed = cooldown > 0 ? 0 : 1;
    visible = objectOnscreen(*this, info(sprite).width);
}

bool Barrel::canSwallow(const Player& pyxa) const {
    // The cooldown matters after a shot, when she may still overlap the barrel that threw her.
    return !active && cooldown <= 0 && overlaps(*this, pyxa) && !pyxa.goingToCheckpoint && !PlayerIsWarping();
}

void Barrel::swallow(Player& pyxa) {
    active = true;
    PlayerDashReset(pyxa);
    PlayerButtonReset(pyxa);
    stopDead(pyxa);
    pyxa.opacity = 0;
    pyxa.hasControl = false;
    pyxa.noControlFrames = 10;
    pyxa.iFrames = true;
    keep(pyxa);
}

void Barrel::keep(Player& pyxa) {
    if (startGimmick(pyxa, PlayerGimmick_Cannon)) pyxa.cannonID = *this;
}

void Barrel::aimByOctant() {
    xDir = headingOf(rotation).x;
    yDir = headingOf(rotation).y;
}

void Barrel::aimByAngle() {
    xDir = alongX(1, rotation);
    yDir = alongY(1, rotation);
}

void Barrel::aimByKeys(bool aimable) {
    if (aimable && (heldX() != 0 || heldY() != 0)) {
        xDir = heldX();
        yDir = heldY();
        rotation = directionOf(xDir, yDir);
    } else {
        aimByAngle();
    }
    const Real angle = wrapAngle(rotation);
    // Mirrors the sprite while it points left, so that it is not upside down. Taking abs first
    // keeps repeated calls from flipping it back.
    scaleY = abs(scaleY) * (angle >= 90 && angle < 270 ? -1 : 1);
}

void Barrel::listenForFire() {
    if (key_dash_tap || key_jump || key_punch || key_heavy) firing = true;
}

void Barrel::discharge(Sound report, Real coolFrames) {
    constexpr Real muzzle = 96;

    animFrame = frameCount() - 1;
    animSpeed = 0;
    screenShake(30, 15);
    launchBurst(*this, x + muzzle * xDir, y + muzzle * yDir, 3, rotation);
    stopSound(snBoost);
    stopSound(snDash);
    playSound(report);
    active = firing = false;
    cooldown = coolFrames;
}

void slideBarrel(const Barrel& self, Axis axis, const BarrelTrack& track, Real& distance, int& autoDir) {
    const bool across = axis == Axis::X;
    const Real move =
        track.automatic ? autoDir * track.autoSpeed : (across ? self.heldX() : self.heldY()) * track.speed;
    if (move == 0) return;

    // Moving back inward is allowed at an end. With a range of 100, a distance of 98 and steps of
    // 4, it goes to 102, is clamped to 100 and turned, and then goes to 96.
    const bool atEnd = abs(distance) >= track.range && sign(move) != -sign(distance);
    if (atEnd || CollisionCheck(self, self.x + (across ? move : 0), self.y + (across ? 0 : move))) {
        autoDir = -autoDir;
    } else {
        distance += move;
    }
    if (atEnd) distance = clamp(distance, -track.range, track.range);
}

void PlayerGimmick_Cannon(Player& self) {
    if (!self.cannonID.alive()) return letGo(self);

    self.restrictTapJump = self.ignoreKnockback = self.rezDecayOverride = true;
    self.noControlFrames = 5;
    atLeast(self.windIgnoreFrames, 5);
    self.x = self.cannonID->x;
    self.y = self.cannonID->y;
    self.opacity = 0;
    PlayerButtonReset(self);
    self.hasControl = false;
    PlayerFreeze();
}
NAME_SCRIPT(PlayerGimmick_Cannon, "CANNON");

}  // namespace qp
