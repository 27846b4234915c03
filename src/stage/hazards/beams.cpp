/*
 * Runs two strikes that remove themselves. The laser grows tenfold a frame up to its cap and harms
 * while its duration lasts, then thins out without harm; the bolt lasts for one pass of its
 * animation.
 */
#include "stage/hazards/beams.h"

#include "art/stage/lasers.h"
#include "enemies/enemy.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {

void Stream::create() {
    class_hazard::create();
    counterable = intangible = true;
}

void Stream::flow(Real& length, Real growth, Real& thickness) {
    constexpr Real thinnest = 0.05;
    if (playIsHalted() || !any<oPlayer>()) return setHarmful(*this, false);

    length = min(length * growth, maxScale);
    setHarmful(*this, duration > 0);
    if (duration > 0) return countDown(duration);

    counterable = false;
    // From a thickness of 1 this gives 0.35, 0.1225 and 0.043, so the stream is gone on the third
    // frame of thinning.
    thickness *= decayRate;
    if (thickness < thinnest) destroy(*this);
}

oNitraLaser::oNitraLaser() {
    sprite = sShipLaser;
    duration = 12;
}

void oNitraLaser::step() { flow(scaleX, 10, scaleY); }

oNitraLightning::oNitraLightning() { sprite = sLightningBolt; }

void oNitraLightning::create() {
    class_hazard::create();
    state = ENEMY_STATE_ATTACK;
    counterable = intangible = true;
}

void oNitraLightning::step() {
    if (!enemyFreezeCheck(*this) && animation_end(*this)) destroy(*this);
}

REGISTER_KIND(oNitraLaser);
REGISTER_KIND(oNitraLightning);

}  // namespace qp
