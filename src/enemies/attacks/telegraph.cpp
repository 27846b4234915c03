/*
 * Shows where an attack is about to land, as a row of signs, a shrinking band, a closing ring or a
 * reticle. Each mark counts its own duration down and destroys itself, and its look follows from
 * the time left. Pauses stop the countdown, and so does hitstop, though all but the row of signs
 * can be told to ignore it. The Create functions set duration and maxDuration together, because
 * the band and the ring take their size from the ratio of the two.
 */
#include "enemies/attacks/telegraph.h"

#include "art/enemies/warnings.h"
#include "core/core.h"

namespace qp {
namespace {

bool isHeld(const class_active& self) { return gameIsPaused() || (inHitstop() && !self.hitstopIgnore); }

// Zero is tested before the decrement, so a duration of 2 leaves 1, then 0, and the third step
// destroys the mark.
void countDownOrGo(Instance& self, Real& duration) {
    if (duration <= 0) return destroy(self);
    --duration;
}

// False if it had a target and has lost it.
bool stayOnTarget(DangerMark& self) {
    // empty() tells a mark that was never given a target from one whose target is gone, which
    // fails the next test.
    if (self.target.empty()) return true;
    if (!self.target) return false;
    self.x = self.target->x + self.xOff;
    self.y = self.target->y + self.yOff;
    return true;
}

template <class Mark>
Mark& placeMark(const Instance& self, Real x, Real y, Real duration, Target target, Real xOff, Real yOff) {
    auto& mark = spawn<Mark>(x, y, self.depth - 10);
    mark.duration = duration;
    mark.target = target;
    mark.xOff = xOff;
    mark.yOff = yOff;
    return mark;
}

}  // namespace

void oDangerLine::step() {
    if (!inHitstop() && !gameIsPaused()) countDownOrGo(*this, duration);
}

void oDangerLine::draw() {
    constexpr Real spacing = 32;
    const Real length = distanceBetween(x1, y1, x2, y2), direction = directionBetween(x1, y1, x2, y2);
    // A length of 100 puts signs at 0, 32, 64 and 96; a length of zero draws none.
    for (Real along = 0; along < length; along += spacing) {
        drawSprite(sWarning, game().frames / 5 % 2, x1 + alongX(along, direction), y1 + alongY(along, direction));
    }
}

oDangerRect::oDangerRect() {
    sprite = sDangerBand;
    deactiveOverride = true;
}

void oDangerRect::step() {
    const SpriteInfo& band = info(sDangerBand);
    // The size is set before the hold test, so a band made during a pause or hitstop still has its
    // proper shape. With 30 of 60 frames left it is half of baseWidth.
    scaleX = length / band.width;
    scaleY = baseWidth * ratio(duration, maxDuration) / band.height;
    if (isHeld(*this)) return;

    // Each axis follows its own target. Losing one leaves the band where it last was, and does not
    // end it as it would a ring or reticle.
    if (xFollow) x = xFollow->x + xOff;
    if (yFollow) y = yFollow->y + yOff;
    if (--duration <= -1) destroy(*this);
}

void oDangerRect::draw() {
    const Color color = duration % 10 == 0 ? colors::orange : colors::red;
    drawSprite(sprite, 0, x, y,
               {.scaleX = scaleX, .scaleY = scaleY, .rotation = rotation, .tint = color, .opacity = 0.75});
}

void oDangerCircle::step() {
    if (isHeld(*this)) return;
    if (!stayOnTarget(*this)) return destroy(*this);
    radius = maxRadius * clamp(ratio(duration, maxDuration), 0, 1);
    countDownOrGo(*this, duration);
}

void oDangerCircle::draw() {
    struct Stage {
        Color steady, flash;
    };
    constexpr Stage early{colors::white, Color::hex(0x000080)}, late{colors::red, colors::orange};
    constexpr Stage last{colors::orange, colors::yellow};
    constexpr Real ringWidth = 5;  // centred on the radius

    // With a maxDuration of 60 the ring is early above 30, late from 30 down to 15, and last below
    // 15.
    const Stage& stage = duration < maxDuration / 4 ? last : duration <= maxDuration / 2 ? late : early;
    drawCircle(x, y, radius + ringWidth / 2,
               {.color = duration % 8 == 0 ? stage.flash : stage.steady, .stroke = ringWidth});
}

void oDangerTarget::step() {
    if (isHeld(*this)) return;
    if (!stayOnTarget(*this)) return destroy(*this);
    // The reticle keeps its opening scale for initDelay steps and then drops to its size at once.
    // duration runs meanwhile, so one shorter than the delay ends the mark before it lands.
    if (initDelay > 0) {
        --initDelay;
    } else {
        scaleX = scaleY = size;
    }
    countDownOrGo(*this, duration);
}

oDangerLine& CreateDangerLine(const Instance& self, Real x1, Real y1, Real x2, Real y2, Real duration) {
    auto& line = spawn<oDangerLine>(self.x, self.y, self.depth - 10);
    line.x1 = x1;
    line.y1 = y1;
    line.x2 = x2;
    line.y2 = y2;
    line.duration = duration;
    return line;
}

oDangerRect& CreateDangerRect(const Instance& self, Real x, Real y, Real length, Real width, Real angle,
                              Real duration) {
    auto& band = spawn<oDangerRect>(x, y, self.depth + 10);
    // Both start equal, so the band opens at its full width.
    band.duration = band.maxDuration = duration;
    band.length = length;
    band.baseWidth = width;
    band.rotation = angle;
    return band;
}

oDangerRect& CreateDangerRectFollow(const Instance& self, Real x, Real y, Real length, Real width, Real angle,
                                    Real duration, Target xFollow, Target yFollow) {
    oDangerRect& band = CreateDangerRect(self, x, y, length, width, angle, duration);
    // The offsets are not set here: on its first free step the band moves to the target's position
    // plus xOff or yOff on each followed axis. A caller who wants a gap sets them on the returned
    // band.
    band.xFollow = xFollow;
    band.yFollow = yFollow;
    return band;
}

oDangerCircle& CreateDangerCircle(const Instance& self, Real x, Real y, Real radius, Real duration, Target target,
                                  Real xOff, Real yOff) {
    auto& circle = placeMark<oDangerCircle>(self, x, y, duration, target, xOff, yOff);
    circle.maxDuration = duration;
    circle.radius = circle.maxRadius = radius;
    return circle;
}

oDangerTarget& CreateDangerTarget(const Instance& self, Real x, Real y, Sprite reticle, Real duration, Target target,
                                  Real size, Real xOff, Real yOff) {
    auto& mark = placeMark<oDangerTarget>(self, x, y, duration, target, xOff, yOff);
    mark.sprite = reticle;
    mark.size = size;
    mark.scaleX = mark.scaleY = 1.5 * size;
    return mark;
}

}  // namespace qp
