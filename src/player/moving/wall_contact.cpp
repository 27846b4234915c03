// Finding a wall, and taking hold of it.
#include "combat/attack.h"
#include "combat/moves.h"
#include "enemies/attackable.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/platforms/slick.h"
#include "gimmicks/rails/rail.h"
#include "player/phases.h"

namespace qp {
namespace {

// Finds out whether there is a wall that she can hold, and moves her into the cling state.
// PlayerOnWallCeilCheck() stores what its probes find in `onWall`, `runningAtWall` and `wallDir`;
// WallJumpCheck() then reads those fields, so it needs them up to date. In the air, touching the
// wall is enough, while on the ground she must run up a steep slope into it. In that case the
// first frame of the cling state runs at once, from here.
constexpr Real rampAngle = 10;  // a slope steeper than this leads up a wall
constexpr int maxShuffle = 5;

// The point that far from her front, at the height of the sensor there. It is measured from the edge of her box, not
// from the sensor inside it: steering gives up 4 px short of a wall, and she must feel it from there.
Probe besideHer(const Player& self, Real dx, Real dy = 0) {
    const bool left = self.facingDir < 0;
    const PlayerContact::Point& sensor = self.sensorCoords[left ? SENSOR_LEFT : SENSOR_RIGHT];
    const Real front = (left ? self.box().left : self.box().right) - self.x;
    // Taking the offset off the sensor gives her middle, and `front` leads from there to the edge.
    // Facing right at x 100 with an edge 12 px out, a `dx` of 4 gives 108 - 8 + 12 + 4 = 116. `dx`
    // carries its own sign.
    return Probe::point(sensor.x - self.facingDir * slopeCheckerOffset + front + dx, sensor.y + dy);
}

bool solidEnemyAt(const Probe& point) {
    const class_enemy* enemy = touching<class_enemy>(point);
    return enemy && enemy->eSolid;
}

// ClingOnly is enough to take hold from the air, where only None is refused, but not to run up
// from a slope, which asks for Good.
enum class Grip { Good, ClingOnly, None };

Grip gripAt(const Player& self, Real reach) {
    const class_slick* slick = touching<class_slick>(besideHer(self, reach));
    if (!slick) slick = touching<class_slick>(self, self.x + reach, self.y);
    if (slick) return !slick->solid ? Grip::Good : slick->slickOverride ? Grip::ClingOnly : Grip::None;

    const class_rail* rail = touching<class_rail>(besideHer(self, reach));
    return rail && rail->solid ? Grip::None : Grip::Good;
}

bool meetsWallInAir(const Player& self, Real reach, bool backwards) {
    // Speed in either direction will do. If she hangs motionless, she has to hold toward her
    // front, unless the check is made backwards.
    const bool approaching = self.velX + self.addlX != 0 || backwards || self.heldX() == self.facingDir;
    if (self.closeToGround || self.ceilAngle != 0 || !approaching) return false;
    const Probe point = besideHer(self, reach);
    return (CollisionCheck(point) || solidEnemyAt(point)) && gripAt(self, reach) != Grip::None;
}

// Tells a wall from more of the same slope.
bool wallRisesAhead(const Player& self, Real reach, Real speed) {
    const auto pointHits = [&](Real dx, Real dy) { return CollisionCheck(besideHer(self, dx, dy)); };
    const auto maskHits = [&](Real dx, Real height) {
        return CollisionCheck(self, self.x + dx, self.box().top - height);
    };
    // One hit is enough. The probes that add `speed` look where she will be a frame later, so that
    // a fast run doesn't miss the wall: at a speed of 12 and a reach of 4 they test 16 px ahead.
    return pointHits(reach, -72) || pointHits(1.5 * reach, -80) || pointHits(0, -80) || pointHits(speed + reach, -72) ||
           maskHits(1.5 * reach, 48) || maskHits(3.5 * reach, 72) || maskHits(speed + reach, 72) ||
           solidEnemyAt(besideHer(self, reach));
}

bool runsUpIntoWall(const Player& self, Real reach) {
    const Real speed = self.velX + self.addlX;
    const bool forward = sign(speed) == self.facingDir || self.heldX() == self.facingDir;
    return self.onGround && abs(speed) >= self.walkSpeed - 2 && self.slopeAngle > rampAngle && forward &&
           blocked(self, speed, -16) && wallRisesAhead(self, reach, speed) && gripAt(self, reach) == Grip::Good;
}

bool staysOnWall(const Player& self, Real reach) {
    const bool drivenAtIt = self.forceRun && sign(self.velX + self.addlX) == self.facingDir;
    // An empty timer alone doesn't part her from the wall; she must also hold away, with no forced
    // run driving her at it.
    const bool holdsOn = self.clingTimer > 0 || drivenAtIt || self.heldX() != -self.facingDir;
    return (highInAir(self) || self.wallRun) && holdsOn && blocked(self, reach, 0);
}

bool stateAllowsCling(const Player& self) {
    switch (self.state) {
        case PLAYER_STATE_FREE:
        case PLAYER_STATE_WALLJUMP: return true;
        // A dash has to die down first: with a `maxDashSpeed` of 30, she can take hold at 10 or
        // less.
        case PLAYER_STATE_DASH: return self.dashSpeed <= self.maxDashSpeed / 3;
        case PLAYER_STATE_ATTACK: return self.elapsedATKFrames >= 5 || self.attackScript == SPATK_OrbitalMirror;
        case PLAYER_STATE_GIMMICK: {
            const bool flung = self.gimmickScript == PlayerGimmick_Spring || self.gimmickScript == PlayerGimmick_Ramp;
            return flung && self.onWall && !self.closeToGround;
        }
        default: return false;
    }
}

bool mayCling(const Player& self) {
    if (!(highInAir(self) && self.onWall) && !self.runningAtWall) return false;
    if (self.ceilAngle != 0 || self.clingCD > 0 || self.hyperFlight || self.forceFall) return false;
    return !self.key_dash_tap && !self.dashCharging && stateAllowsCling(self) && !touching<oDrillZone>(self);
}

// Gets her off the ramp and onto the wall without losing a frame.
void startGroundWallRun(Player& self) {
    creep(self.x, self.facingDir, maxShuffle, [&] { return !blocked(self, self.facingDir, -48); });
    // The ramp would still be under her after the step to the wall, so she rises until it is clear
    // just behind her feet, by 5 px at most.
    creep(self.y, -1, maxShuffle, [&] { return blocked(self, -2 * self.facingDir, 4); });
    PlayerState_Cling(self);
}

}  // namespace

void shuffleToWall(Player& self, int side) {
    creep(self.x, side, maxShuffle, [&] { return !blocked(self, side, 0); });
}

void PlayerOnWallCeilCheck(Player& self, bool backwards) {
    const bool reversing = sign(self.velX + self.addlX) == -self.facingDir;
    // Facing right, she feels 4 px ahead, or 4 px behind while drifting left, or 6 px behind if
    // asked to check backwards.
    const Real reach = self.facingDir * (backwards ? -6 : reversing ? -4 : 4);
    self.wallDir = 1;
    self.atCeil = !self.onGround && !blocked(self, 0, 0) && blocked(self, 0, -5);

    if (self.state != PLAYER_STATE_FREE) {
        if (!self.forceRunAntiCling) self.onWall = staysOnWall(self, reach);
        return;
    }
    self.wallRun = false;
    if (self.momentumSkid) return;

    self.onWall = meetsWallInAir(self, reach, backwards);
    if (!self.onWall) {
        self.runningAtWall = !backwards && runsUpIntoWall(self, reach);
    } else if (sign(reach) != self.facingDir) {
        // The wall is behind her. WallJumpCheck() multiplies her facing by this, so that facing
        // left with -1 gives a `forceDir` of 1, to the right.
        self.wallDir = -1;
    }
    self.scaleY = abs(self.scaleY);
}

void WallJumpCheck(Player& self) {
    if (!mayCling(self)) return;

    const bool hasMomentum = holdsMomentum(self);
    if (hasMomentum && !self.decelToWalkSpeed) PlayerCheckSetMomentum(self, 15);
    // Has to be settled before `onGround` is cleared below, as nothing after that tells a run up a
    // ramp from a catch in the air.
    if (self.onGround && self.runningAtWall && self.slopeAngle > rampAngle) {
        self.wallRunGround = true;
        self.wallRunMomentumFrames = hasMomentum ? 15 : 0;
    }

    // `wallRun` must be off here, or startWallRun() would take the run as already begun and not
    // launch her, except in a forced run.
    self.onGround = self.closeToGround = self.wallRun = self.isJumping = false;
    self.onWall = true;
    self.jumpBuffer = 0;
    {
        ScopedValue pushX(self.addlX), pushY(self.addlY);
        PlayerAttackReset(self);
    }
    self.noControlFrames = 0;
    self.forceDir = (self.facingDir != 0 ? self.facingDir : self.horzDir) * self.wallDir;

    // If she moves backwards, the wall may be behind her, and shuffling the way she faces would
    // lead away from it.
    const bool headOn = sign(self.velX + self.addlX) != -self.facingDir;
    if (headOn) shuffleToWall(self, self.facingDir);
    self.state = PLAYER_STATE_CLING;
    self.clingCD = self.maxClingCD;
    self.clingTimer = self.maxClingTimer;
    ++self.jumps;
    if (self.wallRunGround && headOn) startGroundWallRun(self);
}

}  // namespace qp
