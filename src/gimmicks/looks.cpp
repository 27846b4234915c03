#include "gimmicks/looks.h"

#include "core/rings.h"

namespace qp {
namespace {

// One axis of a stretched instance, measured from its centre.
struct Axis {
    Real dx, dy;  // one pixel along it, in the room
    Real half;
    Real first, last;  // the piece that can be in view

    Axis(const Instance& self, Real angle, Real scale, int length)
        : dx(alongX(sign(scale), angle)), dy(alongY(sign(scale), angle)), half(length * abs(scale) / 2) {
        const View& seen = view();
        const Real middle = (seen.x + seen.width / 2 - self.x) * dx + (seen.y + seen.height / 2 - self.y) * dy;
        const Real reach = (abs(dx) * seen.width + abs(dy) * seen.height) / 2;
        first = max(-half, middle - reach);
        last = min(half, middle + reach);
    }

    // Where the first copy that can be seen begins.
    Real firstCopy(Real period, Real scroll) const {
        const Real start = scroll - half;
        return start + floor((first - start) / period) * period;
    }
};

}  // namespace

void drawPattern(const Instance& self, Sprite pattern, const PatternStyle& style) {
    // Most of a room's belts and currents are out of view: they are passed over before any angle is worked out.
    const SpriteInfo& base = info(self.sprite);
    if (!reachesInto(view(), self.x, self.y, (base.width * abs(self.scaleX) + base.height * abs(self.scaleY)) / 2 + 1))
        return;

    const Axis across(self, self.rotation, self.scaleX, info(self.sprite).width);
    const Axis down(self, self.rotation - 90, self.scaleY, info(self.sprite).height);
    const Real width = info(pattern).width, height = info(pattern).height;
    const SpriteStyle manner{.scaleX = sign(self.scaleX),
                             .scaleY = sign(self.scaleY),
                             .rotation = self.rotation,
                             .opacity = self.opacity * style.opacity,
                             .nineSlice = false};

    for (Real top = down.firstCopy(height, 0); top < down.last; top += height) {
        for (Real copy = across.firstCopy(width, style.scroll); copy < across.last; copy += width) {
            const Real left = max(copy, -across.half), right = min(copy + width, across.half);
            drawSpritePart(pattern, style.frame, {left - copy, 0, right - left, min(height, down.half - top)},
                           self.x + left * across.dx + top * down.dx, self.y + left * across.dy + top * down.dy,
                           manner);
        }
    }
}

Rattle::Rattle(Instance& self, Real& frames, Real reachX, Real reachY) : self_(self) {
    const bool shaking = frames > 0;
    if (shaking) --frames;
    self.x = self.xStart + (shaking ? randomInt(-reachX, reachX) : 0);
    self.y = self.yStart + (shaking ? randomInt(-reachY, reachY) : 0);
}

Rattle::~Rattle() {
    self_.x = self_.xStart;
    self_.y = self_.yStart;
}

void joinLayer(Instance& self, std::string_view name) {
    if (const Layer* layer = findLayer(name)) self.depth = layer->depth;
}

}  // namespace qp
