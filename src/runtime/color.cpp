/*
 * Builds colours on a scale of 0 to 255; hsv and mix both end in rgb, which rounds and clamps.
 */
#include "runtime/color.h"

#include "runtime/math.h"

namespace qp {

Color rgb(Real red, Real green, Real blue) {
    const auto channel = [](Real value) { return static_cast<std::uint8_t>(clamp(toInt(value + 0.5), 0, 255)); };
    return {channel(red), channel(green), channel(blue)};
}

Color hsv(Real hue, Real saturation, Real value) {
    const Real sextant = wrapAngle(hue / 255 * 360) / 60;
    // Hue 85 is sextant 2: k is 1, 5 and 1, so at full saturation only green is lit.
    const auto channel = [&](int offset) {
        const Real k = (sextant + offset) % 6;
        return value * (1 - saturation / 255 * clamp(min(k, 4 - k), 0, 1));
    };
    return rgb(channel(5), channel(3), channel(1));
}

Color mix(Color from, Color to, Real amount) {
    return rgb(lerp(from.r, to.r, amount), lerp(from.g, to.g, amount), lerp(from.b, to.b, amount));
}

}  // namespace qp
