/*
 * Turns a dash around when the coming move would hit terrain or a deflector. Each check looks
 * ahead by the current velocity, creeps her up to the obstacle, changes her dash direction and
 * then lets rebound restart the dash from it. Walls come before floors and ceilings, because a
 * slope met at a wall can already settle the vertical direction. Outside a dash, she is still
 * brought up to the obstacle and the bounce is reported, but her velocity is left alone.
 */
#include "gimmicks/bumpers/dash_bounce.h"

#include "core/core.h"
#include "gimmicks/bumpers/deflector.h"
#include "player/looks.h"
#include "player/phases.h"
#include "sound/common.h"
#include "sound/gimmicks/machines.h"

namespace qp {
namespace {

constexpr int longestCreep = 32;

bool isDashing(const Player& self) { return self.state == PLAYER_STATE_DASH; }

void rebound(Player& self, Real speed) {
    screenShake(3, 3);
    playSound(snDeflector);
    // Other moves get only the shake and the sound.
    if (!isDashing(self)) return;

    self.dashFrames = 1;
    self.dashDecay = min(self.dashDecay, self.waveDashDecay);
    self.grav = 0;
    self.dashSpeed = speed;
    // Uses the dash direction, so callers have to turn it before they call rebound.
    self.velX = speed * self.dashDirX;
    self.velY = speed * self.dashDirY;
    leaveAfterimage(self, tints::cyan, 20);
    // Moves her in this same frame, with an afterimage left at either end of the move.
    PlayerCollisionMove(self);
    leaveAfterimage(self, tints::cyan, 20);
    stopSound(snDash);
}

// --- Off the terrain ---

bool nearFloor(const Player& self) { return blocked(self, 0, 5); }
bool nearCeiling(const Player& self) { return blocked(self, 0, -7.5); }

Real measureFloor(Player& self) {
    // She may be in the air, so she is marked as grounded just while the slope is measured. The
    // angle itself stays in slopeAngle.
    const ScopedValue standing(self.onGround, true);
    PlayerSlopeChecks(self);
    return self.slopeAngle;
}

Real measureCeiling(Player& self) {
    const ScopedValue touchingIt(self.atCeil, true), airborne(self.onGround, false);
    PlayerCeilChecks(self);
    return self.ceilAngle;
}

// Up if the floor rises in front of her, down if the ceiling falls, and otherwise 0.
int deflectionBySlope(Player& self) {
    constexpr Real steep = 10, toes = 16;
    // The ceiling counts only if no floor is near. Its angle is negative where it falls in front
    // of her.
    if (!nearFloor(self)) return nearCeiling(self) && measureCeiling(self) <= -steep ? 1 : 0;
    if (measureFloor(self) >= steep) return -1;

    // At the very foot of a slope it stops her box while her sensors are still on level ground.
    const ScopedValue ahead(self.x, self.x + toes * sign(self.velX));
    return measureFloor(self) >= steep ? -1 : 0;
}

// True if a slope has settled which way a diagonal dash goes on.
bool turnAtWall(Player& self) {
    const int deflection = deflectionBySlope(self);
    // Read before the next line overwrites dashDirY.
    const bool diagonal = self.dashDirY != 0;
    if (deflection != 0) self.dashDirY = deflection;
    // On a rising floor, a level dash (1, 0) becomes (0, -1), straight up, while a diagonal (1, 1)
    // becomes (-1, -1). Without a slope, (1, 0) simply becomes (-1, 0).
    self.dashDirX = deflection != 0 && !diagonal ? 0 : -self.dashDirX;
    self.facingDir = -self.facingDir;
    return deflection != 0 && diagonal;
}

void turnAtFloorOrCeiling(Player& self) {
    constexpr Real steep = 7;
    const Real slope = nearCeiling(self) ? measureCeiling(self) : nearFloor(self) ? measureFloor(self) : 0;
    // On a slope, a dash straight down (0, 1) turns level: right, or left if something blocks her
    // within 32 pixels on the right. A diagonal one keeps its vertical part, which is then
    // flipped.
    if (abs(slope) >= steep) {
        if (self.dashDirX == 0) self.dashDirY = 0;
        self.dashDirX = blocked(self, 32, 0) ? -1 : 1;
    }
    self.dashDirY = -self.dashDirY;
}

// --- Off deflectors ---

class_attackable* deflectorAt(const Player& self, Real dx, Real dy) {
    const Probe there(self, self.x + dx, self.y + dy);
    // A broken block still present with no health left is passed over.
    if (oDeflector* block = touching<oDeflector>(there); block && block->HP > 0) return block;
    return touching<oDeflectorOld>(there);
}

// The deflector that this move runs into, after bringing her up to it.
class_attackable* meetDeflector(Player& self, Real dx, Real dy) {
    class_attackable* block = deflectorAt(self, dx, dy);
    if (!block) return nullptr;
    // One of dx and dy is 0, so their sum has the sign of the other. She stops 2 pixels short of
    // the block.
    creep(dx != 0 ? self.x : self.y, sign(dx + dy), longestCreep,
          [&] { return !deflectorAt(self, 2 * sign(dx), 2 * sign(dy)); });
    return block;
}

}  // namespace

bool PlayerDeflectCheckZone(Player& self) {
    const Real cameX = self.dashDirX, cameY = self.dashDirY;
    ++self.framesBetweenBounces;

    bool settled = false;
    const bool metWall = self.dashDirX != 0 && self.velX != 0 && blocked(self, self.velX, 0);
    if (metWall) {
        creep(self.x, sign(self.velX), longestCreep, [&] { return !blocked(self, sign(self.velX), 0); });
        if (isDashing(self)) settled = turnAtWall(self);
    }
    // dashDirY may be new after the wall, but velY is still that of the incoming move.
    const bool metFloor = self.dashDirY != 0 && self.velY != 0 && blocked(self, 0, self.velY);
    if (metFloor) {
        creep(self.y, sign(self.velY), longestCreep, [&] { return !blocked(self, 0, sign(self.velY)); });
        if (isDashing(self) && !settled) turnAtFloorOrCeiling(self);
    }
    if (!metWall && !metFloor) return false;

    rebound(self, self.maxDashSpeed / 2);
    // Only an exact reversal extends the count: (1, 0) to (-1, 0) does, but (1, 1) to (-1, 1) off
    // a wall resets it to 0.
    const bool straightBack = self.dashDirX == -cameX && self.dashDirY == -cameY;
    self.consecutiveBounces = straightBack ? self.consecutiveBounces + 1 : 0;
    self.lastBounceTime = std::exchange(self.framesBetweenBounces, 0);
    return true;
}

bool PlayerDeflectorCheck(Player& self) {
    class_attackable* beside = meetDeflector(self, self.velX, 0);
    if (beside) {
        if (isDashing(self)) self.dashDirX = -self.dashDirX;
        if (self.state == PLAYER_STATE_ATTACK) self.zeroHorzDir = -self.zeroHorzDir;
        self.facingDir = -self.facingDir;
    }
    // Runs after she has been brought up to a block at her side, so a corner can turn both axes in
    // one frame.
    class_attackable* overOrUnder = meetDeflector(self, 0, self.velY);
    if (overOrUnder && isDashing(self)) self.dashDirY = -self.dashDirY;

    // In a corner, only the block beside her shakes, but on both axes.
    class_attackable* struck = beside ? beside : overOrUnder;
    if (!struck) return false;
    struck->shakeFrames = 20;
    as<GlassBlock>(struck)->shakeX = beside ? 2 : 0;
    as<GlassBlock>(struck)->shakeY = overOrUnder ? 2 : 0;
    rebound(self, self.maxDashSpeed);
    return true;
}

}  // namespace qp
