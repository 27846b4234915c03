/*
 * Gives objects in play their small shared motions, bobbing and squash pulses, along with helpers
 * for zones, single holders and animation ends. ObjectFloat, ObjectFloatX and ObjectFloatRot step
 * a counter kept in the instance, while ObjectFloatAngle and ObjectFloatMove read the clock and
 * keep no phase. A pulse is set up by startSquashStretch and moved on by squashStretchSprite until
 * its amount reaches 0.
 */
#include "core/active.h"

#include "art/core/basics.h"
#include "core/game_system.h"

namespace qp {
namespace {

constexpr Real squashRestsBelow = 0.02;

// The sine of a bob, which it then moves on by a frame.
Real nextBob(Real& frames, Real period) {
    constexpr int wrapFrames = 3600;
    const Real bob = sinRad(ratio(frames, period));
    frames = (frames + 1) % wrapFrames;
    return bob;
}

Real bobByClock(Real period) {
    constexpr Real frameMicros = 1'000'000 / 60.0;
    return sinRad(ratio(clockMicros(), frameMicros * period));
}

}  // namespace

void class_active::create() {
    floatX = x;
    floatY = y;
}

bool class_system::becomeHolder() {
    // The count includes the caller itself, so 1 means that it is the first. On false the caller
    // should leave its create event at once, as game_sound does.
    persistent = countOf(Kind::of(*this)) == 1;
    if (!persistent) destroy(*this);
    return persistent;
}

Zone::Zone() { shapeAsZone(*this); }
void Zone::draw() { drawInDebugMode(*this); }

void shapeAsZone(Instance& self) { self.sprite = sZone; }

void drawInDebugMode(const Instance& self) {
    if (game().debugMode) drawSelf(self);
}

bool animation_end(const Instance& self) {
    const SpriteInfo& clip = info(self.sprite);
    // With 6 frames, animFrame 5.8 and an advance of 0.25, the sum is 6.05 and the answer is true.
    return self.animFrame + clip.speed * self.animSpeed >= clip.frames;
}

// Sets y outright from floatY, so to move a floating object, move floatY. It shares floatFrames
// with ObjectFloatX, and calling both in one frame advances the phase twice.
void ObjectFloat(class_active& self, Real period, Real distance) {
    self.y = self.floatY + nextBob(self.floatFrames, period) * distance;
}

void ObjectFloatX(class_active& self, Real period, Real distance) {
    self.x = self.floatX + nextBob(self.floatFrames, period) * distance;
}

void ObjectFloatRot(class_active& self, Real period, Real degrees) {
    self.rotation = nextBob(self.floatRotFrames, period) * degrees;
}

void ObjectFloatAngle(Instance& self, Real period, Real distance) {
    const Real offset = bobByClock(period) * distance;
    self.x = self.xStart + alongX(offset, self.rotation + 90);
    self.y = self.yStart + alongY(offset, self.rotation + 90);
}

void ObjectFloatMove(Instance& self, Real period, Real distance) {
    self.y = self.yStart + bobByClock(period) * distance;
}

void startSquashStretch(SquashStretch& self, const SquashPulse& pulse) {
    self.squashStretchAmount = 1;
    self.squashFrames = 0;
    self.squashX = pulse.x;
    self.squashY = pulse.y;
    self.squashDirX = pulse.anchorX;
    self.squashDirY = pulse.anchorY;
    self.squashOvershootAt = pulse.overshootAt;
    self.squashOvershootX = pulse.overshootX;
    self.squashOvershootY = pulse.overshootY;
    self.squashDecay = pulse.decay;
}

void squashStretchSprite(SquashStretch& self, bool skipDecay) {
    if (self.squashOvershootAt > 0 && self.squashStretchAmount <= self.squashOvershootAt) {
        self.squashStretchAmount = 1;
        self.squashX = self.squashOvershootX;
        self.squashY = self.squashOvershootY;
        self.squashOvershootAt = 0;
        self.squashDecay *= self.squashDecay;
    }
    if (skipDecay) return;

    // With a decay of 0.8 and a hold of 2, the first call squares the decay to 0.64, the second
    // only counts, and the next two give 0.64 and 0.41.
    if (self.squashFrames >= self.squashStartFrames) {
        self.squashStretchAmount *= self.squashDecay;
    } else if (self.squashFrames == 0) {
        self.squashDecay *= self.squashDecay;  // a pulse that is held first lets go faster
    }
    if (abs(self.squashStretchAmount) <= squashRestsBelow) self.squashStretchAmount = 0;
    ++self.squashFrames;
}

void resetSquashStretch(SquashStretch& self) {
    self.squashStretchAmount = 0;
    self.squashFrames = 0;
}

void simpleSquashStretch(SquashStretch& self, Real targetX, Real targetY) {
    // At a decay of 0.8 this covers a fifth of the remaining distance per call: 1.5 heading for 1
    // becomes 1.4.
    self.squashX = lerp(targetX, self.squashX, self.squashDecay);
    self.squashY = lerp(targetY, self.squashY, self.squashDecay);
    self.squashStretchAmount *= self.squashDecay;
    if (self.squashStretchAmount <= squashRestsBelow) self.squashStretchAmount = 0;
}

}  // namespace qp
