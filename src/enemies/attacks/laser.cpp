/*
 * Runs two kinds of beam, one that hurts and one that is only shown. Both multiply their length
 * each step up to maxScale, count their duration down, and then lose width until thinAway destroys
 * them. The laser does nothing until projInit is set, and reports to its attacker when it is
 * cleaned up.
 */
#include "enemies/attacks/laser.h"

#include "core/core.h"
#include "gimmicks/gimmick.h"

namespace qp {
namespace {

// At a decayRate of 0.5 a width of 1 goes through 0.5, 0.25, 0.125 and 0.0625, and the beam is
// destroyed on the fifth step. The rate must be below 1, or the beam would never end.
void thinAway(Instance& beam, Real decayRate) {
    constexpr Real thinnest = 0.05;
    beam.scaleX *= decayRate;
    if (beam.scaleX < thinnest) destroy(beam);
}

void sweep(oLaser& self) {
    constexpr Real turnRate = 0.2, snapDegrees = 2;
    if (self.rotation == self.angTo) return;
    self.rotation = lerp_angle(self.rotation, self.angTo, turnRate);
    // Each step covers a fifth of the turn that is left, which alone would only creep up on angTo;
    // the snap finishes it.
    if (abs(turnBetween(self.rotation, self.angTo)) <= snapDegrees) self.rotation = self.angTo;
}

bool hasCaughtPlayer(const oLaser& self) {
    const oPlayer* pyxa = touching<oPlayer>(self);
    return pyxa && (pyxa->state == PLAYER_STATE_HIT || PlayerIsHyperHit());
}

}  // namespace

void oLaser::create() {
    class_hazard::create();
    angTo = rotation;
    counterable = true;
    intangible = true;
    visible = false;
}

void oLaser::step() {
    constexpr Real growth = 6;
    if (playIsHalted()) return;

    visible = counterable = projInit;
    attackDamage = damage = 1;
    if (!projInit) {
        // Keeps the target angle on the current one, so turning a waiting laser does not make it
        // sweep once it starts.
        angTo = rotation;
        return;
    }

    // From a scaleY of 1 the length goes 6, 36, 216, 1296 and then stops at the default 1920.
    scaleY = min(scaleY * growth, maxScale);
    sweep(*this);
    if (duration > 0) {
        --duration;
        if (attacker && hasCaughtPlayer(*this)) playerHit = true;
    } else {
        counterable = false;
        attackDamage = damage = 0;
        thinAway(*this, decayRate);
    }
}

void oLaser::draw() {
    // The width is put back after drawing, so the random factors do not pile up from frame to
    // frame.
    ScopedValue flicker(scaleX);
    if (duration > 0 && randomScale) scaleX *= randomRange(0.95, 1.05);
    class_hazard::draw();
}

void oLaser::cleanUp() {
    class_hazard::cleanUp();
    if (attacker) attacker->playerHit = playerHit;
}

void fx_teleportLaser::create() {
    class_active::create();
    deactiveOverride = true;
    visible = false;
}

void fx_teleportLaser::step() {
    if (!active || (inHitstop() && !hitstopIgnore)) return;
    scaleY = min(scaleY * expandRate, maxScale);
    if (duration <= 0) return thinAway(*this, decayRate);
    // Worked out afresh from startXScale, so the flicker does not drift; a width set directly in
    // scaleX is overwritten.
    if (randomScale) scaleX = startXScale * randomRange(0.9, 1.1);
    --duration;
}

oLaser& ShootLaser(const Instance& self, Real x, Real y, Sprite sprite, Real angle, Real width) {
    auto& laser = spawn<oLaser>(x, y, self.depth + 10);
    laser.sprite = sprite;
    laser.rotation = laser.angTo = angle;
    laser.scaleX = width;
    laser.projInit = true;
    return laser;
}

fx_teleportLaser& createTeleportLaser(const Instance& self, Real x, Real y, Sprite sprite) {
    auto& beam = spawn<fx_teleportLaser>(x, y, self.depth - 10);
    beam.sprite = sprite;
    beam.active = beam.visible = true;
    return beam;
}

}  // namespace qp
