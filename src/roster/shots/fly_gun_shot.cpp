/*
 * Flies a shot that multiplies its speed each frame up to a cap. fireFlyGunShot spawns one, aims
 * it, releases it through projInit and returns it for further changes; until that flag is set,
 * step keeps a shot hidden, harmless and still.
 */
#include "roster/shots/fly_gun_shot.h"

#include "art/roster/shots.h"
#include "enemies/enemy.h"

namespace qp {

oFlyGunShot::oFlyGunShot() { sprite = sFlyGunShot; }

void oFlyGunShot::step() {
    constexpr Real leastSpeed = 2;
    constexpr Real stretchAtTopSpeed = 2;

    visible = projInit;
    attackDamage = damage = projInit ? 1 : 0;
    // Cleared before the early return, so the shot stands still while play is halted, and curSpeed
    // remembers its pace.
    motionSpeed = 0;
    if (!projInit || playIsHalted()) return;
    if (!any<oPlayer>()) return destroy(*this);

    counterable = true;
    rotation = motionDir = wrapAngle(motionDir);
    // With the defaults a shot goes from 0 to 4, 8, 16, 32 and 40. The floor of 2 gets it started,
    // as no factor could raise 0.
    motionSpeed = curSpeed = min(max(curSpeed, leastSpeed) * accelRate, maxSpeed);
    scaleX = size * (1 + stretchAtTopSpeed * ratio(curSpeed, maxSpeed));
    scaleY = size;

    countDown(initDelay);
    if (initDelay <= 0 && !objectOnscreen(*this) && --cleanupTime <= 0) destroy(*this);
}

oFlyGunShot& fireFlyGunShot(const Instance& self, Real x, Real y, Real direction) {
    auto& shot = spawn<oFlyGunShot>(x, y, self.depth - 10);
    shot.projInit = true;
    shot.motionDir = shot.rotation = direction;
    return shot;
}

}  // namespace qp
