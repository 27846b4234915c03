/*
 * Runs a platform that waits to be stood on, counts down, drops, and then either returns to its
 * start or is destroyed. `active` divides the two halves of its life: at rest it behaves as its
 * one-way base, and once active `fall` moves it until it is out of view.
 */
#include "gimmicks/platforms/falling_platform.h"

#include "art/fx/common.h"
#include "art/gimmicks/platforms.h"
#include "core/core.h"
#include "enemies/attacks/explosion.h"
#include "gimmicks/platforms/carrying.h"

namespace qp {
namespace {

void land(oFallingPlat& self) {
    constexpr Real bouncesFrom = 5, rebound = 0.6;
    // Closes the gap a pixel at a time, since the whole step would end inside the floor.
    for (int i = 0; i < self.velY && !CollisionCheck(self, self.x, self.y + 1); ++i) ++self.y;
    // A landing at 10 rebounds at 6, and one at 4 stops. A ceiling met on the way up also stops
    // it, as `velY` is then negative.
    self.velY = self.bounces && self.velY >= bouncesFrom ? -rebound * self.velY : 0;
    // One that both bounces and explodes goes off when its bouncing is over.
    if (!self.explodes || self.velY != 0) return;
    createExplosion(self, self.x, self.y, sExplosion, {.size = 3, .damageEnemy = true});
    destroy(self);
}

void fall(oFallingPlat& self) {
    if (self.startTime > 0) {
        --self.startTime;
        return;
    }
    self.grav = 0.6;
    self.velY += self.grav;
    self.deactiveOverride = true;
    if ((self.bounces || self.explodes) && CollisionCheck(self, self.x, self.y + self.velY)) land(self);
    self.y += self.velY;
}

void comeBack(oFallingPlat& self) {
    countDown(self.respawnTimer);
    const Probe home(self, self.xStart, self.yStart);
    // It stays away while the player or anything attackable is in its place.
    if (self.respawnTimer > 0 || touching<oPlayer>(home) || touching<class_attackable>(home)) return;

    self.x = self.xStart;
    self.y = self.yStart;
    self.deactiveOverride = self.active = false;
    self.grav = self.velY = 0;
    // `fall` has used this up, so without the refill the next fall would start at once.
    self.startTime = self.defStartTime;
    createEffect(self.x, self.y, self.depth - 1, sArrival);
}

}  // namespace

oFallingPlat::oFallingPlat() {
    sprite = sFallingPlatform;
    fallThru = false;
}

void oFallingPlat::create() {
    oJumpThru::create();
    size = scaleX;
}

void oFallingPlat::step() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || inHitstop()) return;

    scaleX = size;
    if (active) {
        fall(*this);
    } else {
        oJumpThru::step();
    }
    if (solid && standsOn(*pyxa, *this)) active = true;

    if (!active) {
        respawnTimer = maxRespawnTimer;
        velY = 0;
    } else if (y > roomHeight() || !objectOnscreen(*this)) {
        respawns ? comeBack(*this) : destroy(*this);
    }
}

void oFallingPlat::draw() {
    // `y` is changed for the drawing alone, so the trembling does not move what she stands on.
    const ScopedValue trembling(y, active && startTime > 0 ? yStart + randomInt(-2, 2) : y);
    drawSelf(*this);
}

REGISTER_KIND(oFallingPlat);

}  // namespace qp
