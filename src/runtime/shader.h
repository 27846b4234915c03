#pragma once

#include <cstdint>

#include "runtime/asset.h"
#include "runtime/color.h"

namespace qp {

// Repaints a picture by its brightness, in a ramp from one colour to another.
struct Grade {
    Color shadows = colors::black, highlights = colors::white;
    float contrast = 1;
    float amount = 1;  // 0 leaves the picture as it is
    bool operator==(const Grade&) const = default;
};

namespace grades {
inline constexpr Grade monochrome{};
inline constexpr Grade faded{Color::hex(0x2a2438), Color::hex(0xf2e2c4), 1.1f, 0.85f};     // an old photograph
inline constexpr Grade dramatic{Color::hex(0x0d0826), Color::hex(0xd9ccff), 1.25f, 0.7f};  // hard, violet light
inline constexpr Grade crimson{Color::hex(0x24020c), Color::hex(0xff5a5a), 1.5f, 0.95f};
inline constexpr Grade golden{Color::hex(0x7a3c10), Color::hex(0xfff6c8), 1.4f, 0.85f};
inline constexpr Grade icy{Color::hex(0x0c2860), Color::hex(0xd8fbff), 1.3f, 0.9f};
inline constexpr Grade electric{Color::hex(0x3a1cff), Color::hex(0x8cffff), 1.4f, 1};
inline constexpr Grade rose{Color::hex(0x8a0f55), Color::hex(0xffd0ea), 1.3f, 1};
inline constexpr Grade emerald{Color::hex(0x0a6a48), Color::hex(0xd2ffe6), 1.3f, 1};
inline constexpr Grade bleached{Color::hex(0xc4c4d8), colors::white, 1.5f, 1};
inline constexpr Grade negative{colors::white, colors::black, 1.2f, 1};
inline constexpr Grade silhouette{Color::hex(0x0c0820), Color::hex(0x181238), 1, 1};
}  // namespace grades

// A way to recolour or bend what is drawn. A plain value: keep it in a field, compare it, pass it on.
// A default-constructed one is "none".
struct Shader {
    enum class Type : std::uint8_t { none, overlay, hardOverlay, outline, paletteSwap, grade, distortion };

    // Washes the picture in a colour and keeps its shading. At strength 1 none of its own colour is left; more than
    // that brightens it.
    static constexpr Shader overlay(ShaderColor color, Real strength) {
        return {.type = Type::overlay, .color = color, .amount = strength};
    }
    // The picture's shape in one flat colour.
    static constexpr Shader hardOverlay(ShaderColor color) { return {.type = Type::hardOverlay, .color = color}; }
    // A rim around a sprite, as thick at any scale, or around text, which it grows and shrinks with.
    static constexpr Shader outline(ShaderColor color, Real thickness = 1) {
        return {.type = Type::outline, .color = color, .amount = thickness};
    }
    // Gives a sprite the colours of another row of a palette. Row 0, or one that the palette lacks, changes nothing.
    static constexpr Shader paletteSwap(Sprite palette, int row) {
        return {.type = Type::paletteSwap, .palette = palette, .row = row};
    }
    static constexpr Shader graded(Grade grade) { return {.type = Type::grade, .grade = grade}; }
    // Ripples a sprite or the screen as the frames go by.
    static constexpr Shader distortion(Real frames) { return {.type = Type::distortion, .amount = frames}; }

    constexpr explicit operator bool() const { return type != Type::none; }
    bool operator==(const Shader&) const = default;

    Type type = Type::none;
    ShaderColor color;
    Real amount;
    Sprite palette;
    int row = 0;
    Grade grade;
};

}  // namespace qp
