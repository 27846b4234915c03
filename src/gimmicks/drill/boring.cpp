// Underground: grinding through what she meets, the tunnel behind her, and sliding along hard rock.
#include "art/gimmicks/drill.h"
#include "gimmicks/drill/drill.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/ride_kit.h"

namespace qp {
namespace {

// True if something holds her up.
bool grind(Player& self) {
    const Real damage = self.drillBoostFrames > 0 || self.drillBreak || self.drillMomentum ? 10 : 1;
    const ScopedValue shortHitstop(self.forceHSFrames, 1), littleRez(self.attackRezValue, 0.05);
    ProcessAttack(self, self.sprite, sHitMaskDrill, {.damage = damage, .breakDamage = 5 * damage});

    const bool heldUp = hasHit(self);
    if (everyNth(self, 3)) clearEnemiesHit(self);
    return heldUp;
}

// Only well inside, so that the tunnel does not stick out of the ground.
void extendTunnel(const Player& self) {
    constexpr Real margin = 16, behind = 8;
    const auto buried = [&](Real alongX, Real alongY) {
        return touching<oDrillZone>(Probe::point(self.x + alongX * self.drillDirX, self.y + alongY * self.drillDirY));
    };
    if (self.gimmickFrames < 3 || !buried(0, 0) || !buried(margin, margin) || !buried(-margin, margin)) return;

    if (!any<fx_drillTrail>()) spawn<fx_drillTrail>(self.x, self.y, self.depth + 10);
    the<fx_drillTrail>().spriteList.push_back({.xx = self.x - behind * self.drillDirX,
                                               .yy = self.y - behind * self.drillDirY,
                                               .topSprite = sTunnelTop,
                                               .midSprite = sTunnelMid,
                                               .botSprite = sTunnelBottom,
                                               .ang = 4 * randomInt(0, 45)});
}

void throwUpRock(const Player& self) {
    constexpr Real ahead = 32;
    const Real dirX = self.drillDirX, dirY = self.drillDirY;
    if (!everyNth(self, 5) || blocked(self, 4 * dirX, 4 * dirY)) return;
    createEffectDebris(self.x + ahead * dirX, self.y + ahead * dirY, self.depth - 10, sDebrisRock, randomInt(1, 3),
                       {.minVelX = dirX == 0 ? -5 : 3,
                        .maxVelX = 5,
                        .velXFactor = dirX == 0 ? 1 : sign(dirX),
                        .minVelY = dirY > 0 ? -1 : -8,
                        .maxVelY = dirY < 0 ? 1 : 8});
}

// --- Hard rock ---

constexpr Real longSlide = 32;

// Feels the ground anew, and gives how far she may be shifted to get past it.
Real feelRock(Player& self) {
    constexpr Real step = 14;
    CheckGrounded(self);
    PlayerAdjustColSensors(self);
    return step + 2 * min(1, abs(self.velX) / 32) * step;
}

// The first shift across her way, from `from` on and no further than `limit`, at which `isBlocked` gives way.
std::optional<Real> findGap(Real from, int direction, Real limit, auto isBlocked) {
    for (Real shift = from; direction != 0 && abs(shift) <= limit; shift += direction) {
        if (!isBlocked(shift)) return shift != 0 ? std::optional(shift) : std::nullopt;
    }
    return std::nullopt;
}

void stopAtRock(Player& self, int dirX, int dirY) {
    Real& coordinate = dirX != 0 ? self.x : self.y;
    creep(coordinate, dirX + dirY, toInt(self.drillMaxSpeed), [&] { return !blocked(self, dirX, dirY); });
    coordinate -= dirX + dirY;
    (dirX != 0 ? self.velX : self.velY) = 0;
}

// These two say whether the rock stopped her. A slope only shifts her.
bool slideAcross(Player& self) {
    if (self.velX == 0 || !blocked(self, self.velX, 0)) return false;
    const Real limit = feelRock(self);
    const auto isBlocked = [&](Real shift) { return blocked(self, self.velX, shift); };
    const bool climbs = self.onGround || self.closeToGround || self.slopeAngle != 0;
    const auto gap = climbs ? findGap(0, -1, limit, isBlocked) : findGap(-2, 1, longSlide, isBlocked);
    self.onGround = false;

    if (gap) self.y += *gap;
    if (!gap) stopAtRock(self, sign(self.velX), 0);
    return !gap;
}

// The side to which the floor falls away or the ceiling opens up; 0 where it is level.
int downhill(const Player& self) {
    const auto height = [&](Sensor sensor) { return self.sensorCoords[sensor].y; };
    if (self.velX != 0 && self.drillDirX != 0) return 0;
    if (self.slopeAngle != 0) return height(SENSOR_BOTTOM_LEFT) > height(SENSOR_BOTTOM_RIGHT) ? -1 : 1;
    if (self.ceilAngle != 0) return height(SENSOR_TOP_LEFT) < height(SENSOR_TOP_RIGHT) ? -1 : 1;
    return 0;
}

bool slideUpOrDown(Player& self) {
    if (self.velY == 0 || !blocked(self, 0, self.velY)) return false;
    const Real limit = feelRock(self);
    const int side = downhill(self);
    const auto gap =
        findGap(0, side, side > 0 ? longSlide : limit, [&](Real shift) { return blocked(self, shift, self.velY); });
    self.onGround = false;

    if (gap) self.x += *gap;
    if (!gap) stopAtRock(self, 0, sign(self.velY));
    return !gap;
}

void slideAlongRock(Player& self) {
    const bool wall = slideAcross(self), floor = slideUpOrDown(self);
    if (wall && !floor && self.drillDirY != 0) {
        self.drillDirX = self.drillDirXTo = 0;
        self.drillDirY = self.drillDirYTo = sign(self.drillDirY);
    } else if (floor && !wall && self.drillDirX != 0) {
        self.drillDirX = self.drillDirXTo = sign(self.drillDirX);
        self.drillDirY = self.drillDirYTo = 0;
    }
    if ((wall && self.velY == 0) || (floor && self.velX == 0)) self.drillMomentum = false;
}

}  // namespace

void boreOn(Player& self, Real speed) {
    self.drillJump = false;
    self.velX = speed * self.drillDirX;
    self.velY = speed * self.drillDirY;

    const bool heldUp = grind(self);
    extendTunnel(self);
    throwUpRock(self);
    if (!heldUp) return slideAlongRock(self);
    self.velX /= 2;
    self.velY /= 2;
}

}  // namespace qp
