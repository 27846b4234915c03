/*
 * Swallows the player, lets her aim or slide the barrel, and shoots her out half-way through a
 * firing clip. Both kinds of cannon work on the same Barrel fields: takeIn starts a ride, firing
 * moves it from aiming to charging, and discharge ends it, after which idle runs the cooldown.
 * oRailCannon turns on the spot and moves the camera along its aim, while oRailCannonLateral
 * slides across its aim by oscDist.
 */
#include "gimmicks/launchers/rail_cannon.h"

#include "art/gimmicks/cannons.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/ride_kit.h"

namespace qp {
namespace {

constexpr Real coolFrames = 15;

// True on the step in which she goes in.
bool takeIn(Barrel& self, Player& pyxa) {
    if (!self.canSwallow(pyxa)) return false;
    self.swallow(pyxa);
    self.sprite = sRailCannon_active;
    return true;
}

void idle(Barrel& self) {
    if (self.cooldown <= 0) self.sprite = sRailCannon;
    countDown(self.cooldown);
}

// Plays the firing clip, and is true half-way through it.
bool chargeUp(Barrel& self) {
    // The sprite itself records that charging has begun. The first call starts the clip; with 9
    // frames a later one returns true from frame 4 on.
    if (self.sprite == sRailCannon_fire) return self.animFrame >= (self.frameCount() - 1) / 2.0;
    self.sprite = sRailCannon_fire;
    self.animFrame = 0;
    return false;
}

void shoot(Barrel& self, Player& pyxa, Real speed, Real frames, Real auraLoops) {
    if (startFlight(pyxa, PlayerGimmick_RailCannonShot, {self.xDir, self.yDir, speed, frames})) {
        giveShotAura(pyxa, auraLoops);
    }
    // Runs even if the flight was refused, so she isn't left stuck in the barrel.
    self.discharge(snBoost, coolFrames);
}

void shootSuperJet(Barrel& self, Player& pyxa) {
    if (startFlight(pyxa, PlayerGimmick_SuperJet, {.dirX = self.xDir, .dirY = self.yDir, .speed = 10, .frames = 540})) {
        giveShotAura(pyxa, 20000);
        pyxa.jetBoostSpeed = 128;
        pyxa.noControlFrames = 60;
    }
    self.discharge(snBoost, coolFrames);
}

void aim(oRailCannon& self) {
    if (self.autoFire) {
        self.firing = true;
        self.aimByOctant();
    } else if (!self.firing) {
        PlayerInputCheck(self);
        self.aimByKeys(true);
        self.listenForFire();
    }
}

void markCamera(oRailCannon& self) {
    self.camX = camera().x;
    self.camY = camera().y;
}

void lookAlongAim(oRailCannon& self) {
    constexpr Real reach = 64;

    // An axis with no aim doesn't count, or letting go of the keys would match it.
    const bool holdsAim =
        (self.xDir != 0 && self.heldX() == self.xDir) || (self.yDir != 0 && self.heldY() == self.yDir);
    if (holdsAim && self.camDelay <= 0) {
        return camCutsceneFocus(self.camX + reach * self.xDir, self.camY + reach * self.yDir, 2, 3);
    }
    countDown(self.camDelay);
    // Refreshed until the look begins and fixed during it, so the target stays 64 away instead of
    // running ahead of the camera.
    markCamera(self);
}

// A diagonal cannon has no track.
void slide(oRailCannonLateral& self) {
    if (self.active && self.autoFire) self.firing = true;
    self.aimByOctant();
    // It slides at right angles to its aim: one that points sideways goes up and down. On a
    // diagonal both are false.
    const bool upAndDown = self.yDir == 0, across = self.xDir == 0;

    if (!self.firing) {
        if (self.active) PlayerInputCheck(self);
        if (upAndDown || across) {
            // The starting offset is spent once; step holds the barrel there until then.
            self.oscDist += std::exchange(across ? self.startOscX : self.startOscY, 0);
            slideBarrel(self, across ? Axis::X : Axis::Y,
                        {self.oscRange, self.oscSpeed, self.autoOsc, self.autoOscSpeed}, self.oscDist, self.autoOscDir);
        }
        if (self.active) self.listenForFire();
    }
    if (upAndDown) self.y = self.yStart + self.oscDist;
    if (across) self.x = self.xStart + self.oscDist;
}

}  // namespace

oRailCannon::oRailCannon() {
    sprite = mask = sRailCannon;
    cooldown = coolFrames;
}

void oRailCannon::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || gameIsPaused()) return;
    show();
    if (takeIn(*this, *pyxa)) return markCamera(*this);

    if (active) {
        aim(*this);
        lookAlongAim(*this);
        keep(*pyxa);
        if (firing && chargeUp(*this)) superFireTest ? shootSuperJet(*this, *pyxa) : shoot(*this, *pyxa, 16, 540, 3);
    }
    // Asked again because the shot may have ended the ride a moment ago.
    if (active) return;
    camDelay = maxCamDelay;
    idle(*this);
}

oRailCannonAuto::oRailCannonAuto() {
    autoFire = true;
    // No cooldown to sit out first, unlike the other two.
    cooldown = 0;
}

oRailCannonLateral::oRailCannonLateral() {
    sprite = mask = sRailCannon;
    cooldown = 2 * coolFrames;
}

void oRailCannonLateral::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || gameIsPaused()) return;
    show();
    if (!inGimmick(*pyxa, PlayerGimmick_Cannon) && takeIn(*this, *pyxa)) return;

    if (startOscX != 0) x = xStart + startOscX;
    if (startOscY != 0) y = yStart + startOscY;
    if (active || autoOsc) slide(*this);
    if (active) {
        camera().tempOffsetX = xDir * 192;
        camera().tempOffsetY = yDir * 108;
        keep(*pyxa);
        if (firing && chargeUp(*this)) shoot(*this, *pyxa, 21.44, 300, 2);
    }
    if (!active) idle(*this);
}

void oRailCannonLateral::draw() {
    if (active) {
        // Two halves from the start point, each stretched by the range.
        for (const Real side : {90, 270}) {
            drawSprite(sRailCannonTrack, 0, xStart, yStart, {.scaleX = oscRange, .rotation = rotation + side});
        }
    }
    shadeOverlay(*this, {0, 0.5, 1, 1}, 1);
}

REGISTER_KIND(oRailCannon);
REGISTER_KIND(oRailCannonAuto);
REGISTER_KIND(oRailCannonLateral);

}  // namespace qp
