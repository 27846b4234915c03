#pragma once

#include <cstdint>

#include "runtime/real.h"

namespace qp {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;

    // From the usual notation, 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    bool operator==(const Color&) const = default;
};

// Channels from 0 to 255, clamped.
Color rgb(Real red, Real green, Real blue);
// Hue, saturation and value, each from 0 to 255. The hue wraps.
Color hsv(Real hue, Real saturation, Real value);
Color mix(Color from, Color to, Real amount);

// A shader's colour: four fractions. Above 1 they brighten.
struct ShaderColor {
    Real r = 1, g = 1, b = 1, a = 1;
    bool operator==(const ShaderColor&) const = default;
};

namespace colors {
inline constexpr Color white = Color::hex(0xffffff), black = Color::hex(0x000000), grey = Color::hex(0x808080),
                       lightGrey = Color::hex(0xc0c0c0), darkGrey = Color::hex(0x404040), red = Color::hex(0xff0000),
                       orange = Color::hex(0xffa040), yellow = Color::hex(0xffff00), lime = Color::hex(0x00ff00),
                       green = Color::hex(0x008000), aqua = Color::hex(0x00ffff), blue = Color::hex(0x0000ff),
                       purple = Color::hex(0x800080), fuchsia = Color::hex(0xff00ff);
}

}  // namespace qp
