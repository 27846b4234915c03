/*
 * Runs Zizu's beams on one shared life cycle. ZizuBeam::create makes a beam harmless, and burn
 * lengthens it, counts its duration down and then thins it until it is destroyed. Each kind
 * decides in its own step when to start calling burn. Damage has to be set before that call,
 * because burn clears it once the beam is spent.
 */
#include "rivals/zizu/beam.h"

#include "art/rivals/zizu/hazards.h"
#include "art/rivals/zizu/zizu.h"
#include "core/effects/screen.h"
#include "enemies/enemy.h"
#include "rivals/zizu/heat_zone.h"
#include "rivals/zizu/zizu.h"
#include "sound/roster/districts.h"

namespace qp {
namespace {

void waitHidden(oZizuLaser& self) {
    constexpr Real warningLength = 3840;

    // True only on the first hidden step of a beam given the full delay; the default delay of 1
    // gets no warning. The width is read here, so scaleX must be set by then.
    if (self.initDelay == self.maxInitDelay) {
        CreateDangerRect(self, self.x, self.y, warningLength, ZizuBeam::fullWidth * self.scaleX, self.rotation + 270,
                         self.initDelay);
    }
    if (--self.initDelay <= 0 && self.playSound) {
        playSound(snAEGThunder);
        playSound(snCannon2);
    }
}

}  // namespace

ZizuBeam::ZizuBeam() { sprite = sZizuLaser; }

void ZizuBeam::create() {
    class_hazard::create();
    intangible = counterable = true;
    attackDamage = damage = 0;
}

void ZizuBeam::burn() {
    constexpr Real thinnest = 0.05;

    // From a length of 1 this gives 6, 36, 216 and then the cap of 500.
    scaleY = min(scaleY * growthRate, maxScale);
    if (duration > 0) {
        --duration;
        return;
    }
    attackDamage = damage = 0;
    scaleX *= decayRate;
    if (scaleX < thinnest) destroy(*this);
}

void ZizuBeam::draw() {
    // The flicker of up to 5% lasts only for this draw, so the scaleX that burn works on is
    // untouched.
    ScopedValue width(scaleX, randomScale && duration > 0 ? scaleX * randomRange(0.95, 1.05) : scaleX);
    class_hazard::draw();
}

void oZizuLaser::create() {
    ZizuBeam::create();
    visible = false;
}

void oZizuLaser::step() {
    if (playIsHalted()) return;
    if (initDelay > 0) return waitHidden(*this);

    visible = true;
    attackDamage = damage = strength;
    burn();
}
REGISTER_KIND(oZizuLaser);

void oZizuLaserKO::create() {
    ZizuBeam::create();
    growthRate = 10;
    decayRate = 0.67;
}

// Damage stays at the 0 that create gave it, which keeps this beam harmless.
void oZizuLaserKO::step() {
    if (!inHitstop()) burn();
}

void oZizuLaserULT::create() {
    constexpr Real warningLength = 1080;
    ZizuBeam::create();
    duration = 15;
    growthRate = 7;
    scaleX = 0.5;
    scaleY = 0;
    counterable = false;
    // The warning takes the delay as it is now, 21 frames, and is 64 px wide. Changing initDelay
    // after the spawn would put the two out of step.
    CreateDangerRect(*this, x, y, warningLength, fullWidth * scaleX, 270, initDelay);
}

void oZizuLaserULT::step() {
    constexpr Real firstLength = 3;
    if (inHitstop()) return;
    if (!active) {
        attackDamage = damage = 0;
        if (initDelay > 0) {
            --initDelay;
            return;
        }
        // Growth is a factor and would leave a length of 0 at 0. From 3 the next steps give 21,
        // 147 and 500.
        scaleY = firstLength;
        active = true;
        restartSound(snAEGThunder);
        return;
    }
    attackDamage = damage = 1;
    burn();
}

void oZizuLaserULT_End::create() {
    constexpr Real heatLeft = 110;
    ZizuBeam::create();
    growthRate = 7;
    scaleX = 2;
    scaleY = 0.5;
    randomScale = true;
    duration = 120;
    counterable = false;
    attackDamage = damage = 1;
    screenFlash();
    playSound(snAEGThunder);
    // She may have gone down before her sun has burnt out; then there is nobody to pose.
    if (oZizu* zizu = first<oZizu>()) {
        // She is covered for as long as the beam burns, 120 frames.
        zizu->iFrames = duration;
        zizu->intangible = true;
        showAttackSprite(*zizu, sZizu_ultFinish);
    }
    // Only the timer is set, so a zone that is switched off stays off.
    for (oHeatZoneZizu& zone : each<oHeatZoneZizu>()) zone.activeTimer = heatLeft;
}

void oZizuLaserULT_End::step() {
    constexpr Real widening = 1.025;
    if (playIsHalted()) return;
    // From 2 to the cap of 7, or 256 to 896 px, takes 51 steps. It stops once duration is spent,
    // so as not to work against the thinning in burn.
    if (duration > 0) scaleX = min(scaleX * widening, maxScaleX);
    attackDamage = damage = duration > 0 ? 1 : 0;
    burn();
}

}  // namespace qp
