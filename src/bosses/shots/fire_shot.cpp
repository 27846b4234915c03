/*
 * Drives a fireball through its flight out, its pause and its final shot. While initDelay lasts,
 * step() calls flyOut(), and after that hangAndFire(). Both work on curSpeed, which step() copies
 * to motionSpeed last; motionSpeed is zeroed first, so a halted or unreleased ball stands still.
 */
#include "bosses/shots/fire_shot.h"

#include "art/bosses/shots.h"
#include "enemies/enemy.h"

namespace qp {
namespace {

// Zeroing xDir and setting yDir make this happen once. For a shooter facing left, the right bound
// moves from 640 to 1920 away, so only the left one still brakes the ball.
void dropBoundsBehind(oZiduzivBall& self) {
    constexpr Real farAcross = 1280, farDown = 1600;
    if (self.yDir == 0) {
        self.yDir = -1;
        self.arenaGroundY += farDown;
    }
    if (self.xDir < 0) self.arenaRight += farAcross;
    if (self.xDir > 0) self.arenaLeft -= farAcross;
    self.xDir = 0;
}

void slowDown(oZiduzivBall& self) {
    constexpr Real drag = 0.85, slowest = 0.5;
    const bool atBound = self.x <= self.arenaLeft || self.x >= self.arenaRight || self.y >= self.arenaGroundY;
    // At a bound, a ball that does not home keeps only 0.34 to 0.57 of its speed each frame
    // instead of 0.85, so a volley halts unevenly.
    brake(self.curSpeed, !self.homing && atBound ? drag * randomRange(0.4, 0.67) : drag, slowest);
}

void stretchAlongFlight(oZiduzivBall& self) {
    self.rotation = self.motionDir;
    self.scaleX = self.size * (1 + 2 * ratio(self.curSpeed, self.maxSpeed));
}

void flyOut(oZiduzivBall& self) {
    constexpr Real swell = 1.35, volleySize = 0.75;

    dropBoundsBehind(self);
    if (self.initDelay == self.maxInitDelay) {
        self.curSpeed = self.maxSpeed;
    } else if (!self.ultVer) {
        slowDown(self);
    }

    if (!self.ultVer) --self.initDelay;
    if (!self.homing) {
        self.maxSize = volleySize;
        // A second count for balls that do not home: their flight out takes 15 frames instead of
        // 30. With ultVer this is the only count, and a homing one flies out for good.
        --self.initDelay;
        stretchAlongFlight(self);
    }
    // From 0.1 it passes 1 on the eighth frame, at about 1.10, and is set back to maxSize on the
    // next.
    self.size = self.size < self.maxSize ? self.size * swell : self.maxSize;
}

void hangAndFire(oZiduzivBall& self) {
    self.size = self.maxSize;
    self.counterable = true;
    if (self.shotDuration <= 0) {
        self.curSpeed = min(self.curSpeed * self.accelRate, self.maxSpeed);
        return stretchAlongFlight(self);
    }

    self.curSpeed = 0;
    if (--self.shotDuration > 0) return;
    // Aimed once, as the pause ends, so she can still step out of its line.
    self.motionDir = self.homing ? directionToPlayer(self) : self.angTo;
    // It must not stay at 0, since the speed grows by multiplication.
    self.curSpeed = 1;
}

}  // namespace

oZiduzivBall::oZiduzivBall() { sprite = sFireShot; }

void oZiduzivBall::create() {
    constexpr Real reach = 640;
    class_hazard::create();
    arenaLeft = x - reach;
    arenaRight = x + reach;
    arenaGroundY = y + reach;
    attackDamage = damage = 0;
    scaleX = scaleY = size = 0.1;
    hyperDamage = here().finale;
}

void oZiduzivBall::step() {
    motionSpeed = 0;
    if (!projInit) visible = false;
    if (!projInit || playIsHalted()) return;
    if (!any<oPlayer>()) return destroy(*this);

    visible = true;
    attackDamage = damage = 1;
    scaleX = scaleY = size;
    motionDir = wrapAngle(motionDir);
    if (initDelay > 0) {
        flyOut(*this);
    } else if (!ultVer) {
        hangAndFire(*this);
    }
    motionSpeed = curSpeed;

    if (initDelay <= 0 && !objectOnscreen(*this) && --cleanupTime <= 0) destroy(*this);
}

}  // namespace qp
