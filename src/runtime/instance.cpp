/*
 * Works out which pixels an instance's mask spans, and remembers the answer in two layers.
 * posedMask keeps the mask as scaled and rotated, and boxAt keeps the box for the last position
 * asked about. The count poses_ ties them together: it rises whenever the pose is redone, which
 * voids a box made from an older one. The rest gives the events their defaults, picks the frame
 * shown and reports changes of solidity to the world.
 */
#include "runtime/instance.h"

#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/sprite.h"
#include "runtime/world.h"

namespace qp {
namespace {

PosedMask pose(Sprite source, double scaleX, double scaleY, double rotation) {
    PosedMask posed{source, scaleX, scaleY, rotation};
    const Mask& mask = info(source).mask;
    // The mask stays null and the edges zero, so it collides with nothing but its box is still one
    // pixel.
    if (mask.frames.empty() || scaleX == 0 || scaleY == 0) return posed;

    if (rotation != 0) {
        posed.sine = sinDeg(rotation).value();
        posed.cosine = cosDeg(rotation).value();
    }
    const MaskRect& bounds = mask.bounds;
    const double midX = (bounds.left + bounds.right) / 2 * scaleX, midY = (bounds.top + bounds.bottom) / 2 * scaleY;
    const double halfX = (bounds.right - bounds.left) / 2 * scaleX, halfY = (bounds.bottom - bounds.top) / 2 * scaleY;
    // With y downward, a rotation of 90 takes a centre at (10, 0) to (0, -10), which is up on the
    // screen.
    const double centreX = midX * posed.cosine + midY * posed.sine, centreY = midY * posed.cosine - midX * posed.sine;
    // Half the size of the upright box around the turned one. A 20 by 10 mask at 90 degrees
    // reaches 5 across and 10 down. The absolute values also serve negative scales, which make the
    // halves negative.
    const double reachX = (abs(halfX * posed.cosine) + abs(halfY * posed.sine)).value();
    const double reachY = (abs(halfX * posed.sine) + abs(halfY * posed.cosine)).value();

    posed.left = centreX - reachX;
    posed.right = centreX + reachX;
    posed.top = centreY - reachY;
    posed.bottom = centreY + reachY;
    posed.mask = &mask;
    // Only at quarter turns does a box mask still fill its upright bounds.
    posed.fillsBox = mask.isBox && (posed.sine == 0 || posed.cosine == 0);
    return posed;
}

}  // namespace

SolidFlag& SolidFlag::operator=(bool on) {
    if (on != on_) world().instances.solidsChanged();
    on_ = on;
    return *this;
}

Instance::Instance() = default;
Instance::~Instance() = default;

void Instance::create() {}
void Instance::roomStart() {}
void Instance::alarm(int) {}
void Instance::keyEvents() {}
void Instance::step() {}
void Instance::collide() {}
void Instance::draw() { drawSelf(*this); }
void Instance::postDraw() {}
void Instance::drawScreen() {}
void Instance::drawEnd() {}
void Instance::roomEnd() {}
void Instance::onDestroy() {}
void Instance::cleanUp() {}

int Instance::frameCount() const { return info(sprite).frames; }

int Instance::shownFrame() const {
    const int frames = frameCount();
    // The remainder of a negative number is negative, hence the second step: of 4 frames, -1 gives
    // -1, then 3.
    return frames == 0 ? 0 : (toInt(animFrame) % frames + frames) % frames;
}

const PosedMask& Instance::posedMask() const {
    if (!poseHolds()) {
        posed_ = pose(mask ? mask : sprite, scaleX.value(), scaleY.value(), rotation.value());
        ++poses_;
    }
    return posed_;
}

Box Instance::boxAt(Real atX, Real atY) const {
    // Must come before the test of box_, since it may raise poses_.
    const PosedMask& posed = posedMask();
    const double x = atX.value(), y = atY.value();
    // Most queries ask about where it stands, or where it stood last time.
    if (x == box_.x && y == box_.y && poses_ == box_.pose) return box_.box;
    // The far edges are rounded by the same rule and then lose one, as a Box includes its last
    // pixel: a mask from 0 to 16 at 10.5 covers 11 to 26, still 16 pixels.
    const int left = nearestPixel(x + posed.left), top = nearestPixel(y + posed.top);
    // However thin, a mask covers a pixel.
    const Box box{left, top, max(left, nearestPixel(x + posed.right) - 1),
                  max(top, nearestPixel(y + posed.bottom) - 1)};
    box_ = {x, y, poses_, box};
    return box;
}

}  // namespace qp
