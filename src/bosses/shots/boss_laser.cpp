/*
 * Grows a beam to full length, holds its width for initDelay frames, then thins it until it is
 * destroyed, keeping it on the enemy it follows, if there is one.
 */
#include "bosses/shots/boss_laser.h"

#include "art/bosses/shared_shots.h"
#include "enemies/enemy.h"

namespace qp {

oBossLaser::oBossLaser() { sprite = sBossLaser; }

void oBossLaser::create() {
    class_hazard::create();
    intangible = counterable = true;
}

void oBossLaser::step() {
    constexpr Real growth = 3, thinnest = 0.05;
    if (playIsHalted()) return;

    deactiveOverride = true;
    scaleY = min(scaleY * growth, maxScale);
    if (initDelay > 0) {
        --initDelay;
    } else if ((scaleX *= decayRate) < thinnest) {
        return destroy(*this);
    }

    if (followEnemy) {
        x = followEnemy->x + followXOff;
        y = followEnemy->y + followYOff;
    }
}

}  // namespace qp
