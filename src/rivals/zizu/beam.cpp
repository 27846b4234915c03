#include "rivals/zizu/beam.h"

#include "art/rivals/zizu/hazards.h"
#include "enemies/enemy.h"
#include "sound/roster/districts.h"

namespace qp {
namespace {

void waitHidden(oZizuLaser& self) {
    constexpr Real warningLength = 3840;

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
    attackDamage = damage = 1;
    burn();
}
REGISTER_KIND(oZizuLaser);

void oZizuLaserKO::create() {
    ZizuBeam::create();
    growthRate = 10;
    decayRate = 0.67;
}

void oZizuLaserKO::step() {
    if (!inHitstop()) burn();
}

}  // namespace qp
