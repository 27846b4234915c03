#pragma once

#include <array>
#include <cstdint>

#include "platform/gl.h"
#include "runtime/shader.h"

namespace qp {

// Where a fragment gets its colour from.
enum class Source : std::uint8_t { solid, sprite, outlinedSprite, distortedSprite, distanceField, count };

// The GL programs, each compiled when first needed. They are many and small rather than one with branches,
// because a software renderer pays for every branch on every pixel.
class Programs {
public:
    // For an outlined sprite `reach` is the rim's thickness across and down, in texture coordinates. For a distance
    // field it is how far the glyphs are to grow and the field's spread, in texels.
    void use(Source source, const Shader& shader, std::array<float, 2> reach);

private:
    struct Variant {
        gl::Program program;
        GLint keep = -1, slope = -1, base = -1, rim = -1, reach = -1, phase = -1;
    };

    static Variant compile(Source source, bool recolored);

    std::array<std::array<Variant, 2>, static_cast<std::size_t>(Source::count)> variants_;
};

}  // namespace qp
