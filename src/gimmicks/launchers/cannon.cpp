/*
 * Runs a cannon from catching the player to shooting her out. Each step goes through swallowing,
 * aiming, holding her and burning the fuse, in that order. The aim has several modes: sliding
 * along a track, sweeping by itself, or following her keys. They all lead to the firing flag,
 * which freezes the aim until the fuse has run down and shoot starts her flight.
 */
#include "gimmicks/launchers/cannon.h"

#include "art/gimmicks/cannons.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/ride_kit.h"
#include "sound/rides.h"

namespace qp {
namespace {

void slideHome(oCannon& self) {
    constexpr Real parts = 12;

    if (self.x == self.xStart && self.y == self.yStart) return;
    self.x += (self.xStart - self.x) / parts;
    self.y += (self.yStart - self.y) / parts;
    self.latDist /= parts;
    if (abs(self.latDist) > 2) return;
    // Set exactly, because the test at the top asks for equality.
    self.x = self.xStart;
    self.y = self.yStart;
    self.latDist = 0;
}

// A level cannon slides up and down and an upright one slides across. A diagonal one slides just
// along the axes that its latDiag flags allow.
bool slidesUpAndDown(const oCannon& self) { return self.yDir == 0 || self.latDiagY; }
bool slidesAcross(const oCannon& self) { return self.xDir == 0 || self.latDiagX; }

void slideAlong(oCannon& self, Axis axis, Real& startOffset) {
    // The offset is taken over once and left at 0, so it does not add up over the steps.
    self.latDist += std::exchange(startOffset, 0);
    slideBarrel(self, axis, {self.latRange, self.latMoveSpeed, self.autoLat, self.autoLatSpeed}, self.latDist,
                self.autoLatDir);
}

void slide(oCannon& self) {
    // On a sliding cannon, autoFire does not wait for autoFireDelay.
    if (self.active && self.autoFire) self.firing = true;
    if (self.active && !self.firing) {
        PlayerInputCheck(self);
        self.aimByOctant();
        if (slidesUpAndDown(self)) slideAlong(self, Axis::Y, self.startLatY);
        if (slidesAcross(self)) slideAlong(self, Axis::X, self.startLatX);
        self.listenForFire();
    }
    if (slidesUpAndDown(self)) self.y = self.yStart + self.latDist;
    if (slidesAcross(self)) self.x = self.xStart + self.latDist;
}

void turnOneNotch(oCannon& self) {
    if (self.autoAimOscMaxTime > 0 && self.autoAimOscTime <= 0) {
        self.autoAimTickDir = -self.autoAimTickDir;
        self.autoAimOscTime = self.autoAimOscMaxTime;
    }
    self.rotation += self.autoAimTickAngle * self.autoAimTickDir;
    // The step that finds 0 does the turning, so a time of 10 gives one notch in every 11 steps.
    self.autoAimTickTime = self.autoAimTickMaxTime;
}

void sweep(oCannon& self) {
    countDown(self.autoAimOscTime);
    if (self.autoAimTickTime <= 0) {
        turnOneNotch(self);
    } else {
        --self.autoAimTickTime;
    }
    self.aimByAngle();
    // It sweeps on while empty, but takes keys only with her inside.
    if (!self.active) return;
    PlayerInputCheck(self);
    self.listenForFire();
}

void aim(oCannon& self) {
    const bool slides = self.lateral || self.autoLat;
    if (slides) slide(self);
    if (self.active && self.autoFire) {
        countDown(self.autoFireDelay);
        if (self.autoFireDelay <= 0) self.firing = true;
    }
    if (self.firing) return;

    if (self.autoAim) {
        sweep(self);
    } else if (self.active && !self.autoFire && !slides) {
        PlayerInputCheck(self);
        self.aimByKeys(self.aimable);
        self.listenForFire();
    }
}

void shoot(oCannon& self, Player& pyxa) {
    constexpr Real barrelLength = 60;
    const Flight flight{.dirX = self.xDir, .dirY = self.yDir, .speed = 24, .frames = 120, .decay = 0.945};

    self.fireDelay = self.maxFireDelay;
    if (startFlight(pyxa, PlayerGimmick_CannonShot, flight)) {
        // The axes are tested one by one, so a wall on one side does not keep her from starting at
        // the muzzle on the other.
        if (const Real dx = alongX(barrelLength, self.rotation); !blocked(pyxa, dx, 0)) pyxa.x += dx;
        if (const Real dy = alongY(barrelLength, self.rotation); !blocked(pyxa, 0, dy)) pyxa.y += dy;
    }
    self.discharge(snCannon, self.maxCooldown);
}

void burnFuse(oCannon& self, Player& pyxa) {
    // With a maxFireDelay of 10 the shot falls on the eleventh step, and with 0 it comes at once,
    // without the squash.
    if (self.fireDelay <= 0) return shoot(self, pyxa);
    if (self.fireDelay == self.maxFireDelay) {
        startSquashStretch(
            self,
            {.x = 0.4, .y = 1.6, .anchorX = -1, .overshootAt = 0.5, .overshootX = 2, .overshootY = 0.5, .decay = 0.96});
    }
    --self.fireDelay;
}

}  // namespace

oCannon::oCannon() { sprite = mask = sCannon; }

void oCannon::step() {
    oPlayer* pyxa = playerInPlay();
    if (!pyxa) return;
    show();
    if (active && shownFrame() == frameCount() - 1) animFrame = 0;  // the last frame shows it empty
    if (!active) countDown(wireActiveTime);

    if (canSwallow(*pyxa)) {
        swallow(*pyxa);
        PlayerFreeze();
        wireActiveTime = wireActiveMaxTime;
        sprite = sCannon_active;
        // Aiming starts in the next step.
        return;
    }
    if (!active && cooldown <= 0) {
        sprite = sCannon;
        if (lateral && !autoLat) slideHome(*this);
    }
    if (cooldown <= 0 && (active || autoLat || autoAim)) aim(*this);
    // Must come before the fuse, since a shot may start her flight there and keep would pull her
    // back in.
    if (active) keep(*pyxa);
    if (firing) burnFuse(*this, *pyxa);
    if (!active) countDown(cooldown);
}

void oCannon::draw() {
    if (squashStretchAmount <= 0) return drawSelf(*this);
    squashStretchSprite(*this);

    // The breech stays put while the barrel draws back and kicks out.
    const Real amount = min(1, squashStretchAmount);
    // With an originX of 40, a squashDirX of -1 and a squashX of 0.4, the full amount moves the
    // cannon 24 back along its aim. The breech was 40 behind the origin and is now 16 behind it,
    // so it has not moved.
    const Real breech = info(sprite).originX * squashDirX * amount * (1 - squashX);
    ScopedValue atX(x, x + alongX(breech, rotation)), atY(y, y + alongY(breech, rotation));
    ScopedValue length(scaleX, lerp(scaleX, squashX * sign(scaleX), amount));
    ScopedValue girth(scaleY, lerp(scaleY, squashY * sign(scaleY), amount));
    drawSelf(*this);
}

oCannonAuto::oCannonAuto() {
    autoFire = true;
    aimable = false;
}

void oCannonAuto::step() {
    // The aiming modes set no direction for an autoFire cannon that neither slides nor sweeps, so
    // it is taken from the angle beforehand.
    aimByOctant();
    oCannon::step();
}

REGISTER_KIND(oCannon);
REGISTER_KIND(oCannonAuto);

}  // namespace qp
