/*
 * Builds each GL program from a source() function, which gives a fragment its colour, and a main,
 * which either multiplies that by the vertex ink or also recolours it. use() first boils a Shader
 * down to an optional Recoloring. Whether there is one picks the variant, which is compiled on
 * first use and made current. Then only the uniforms which that variant needs are filled in.
 * Overlays and grades share one main, since both come down to the same few numbers.
 */
#include "platform/programs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace qp {
namespace {

// GLSL accepts the version directive only ahead of all other code, so this leads both stages.
constexpr const char* header = "#version 300 es\nprecision highp float;\n";

// The first attribute packs the position, already in clip space, with the texture coordinates. The
// limits are flat because they belong to the whole quad and must not be interpolated.
constexpr const char* vertexStage = R"(
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 cornerLimits;
layout(location = 2) in vec4 cornerInk;
out vec2 uv;
flat out vec4 limits;
out vec4 ink;
void main() {
    gl_Position = vec4(corner.xy, 0.0, 1.0);
    uv = corner.zw;
    limits = cornerLimits;
    ink = cornerInk;
}
)";

// All colours are premultiplied. Staying within `limits` keeps a frame's neighbours on the page out of the picture,
// and gives tiles and stretched strips hard edges that meet without a seam.
constexpr const char* fragmentCommon = R"(
uniform sampler2D page;
in vec2 uv;
flat in vec4 limits;
in vec4 ink;
out vec4 color;
vec4 texel(vec2 at) { return texture(page, clamp(at, limits.xy, limits.zw)); }
)";

constexpr const char* solidSource = "vec4 source() { return vec4(1.0); }";
constexpr const char* spriteSource = "vec4 source() { return texel(uv); }";

// Looks at eight neighbours at the distance of `reach`; 0.7071 keeps the diagonal ones equally far
// away. The rim fills only what the texel's own alpha lacks: beside a solid texel, one with alpha
// 0.3 gets 0.7 of the rim, so smooth edges blend into it.
constexpr const char* outlinedSource = R"(
uniform vec4 rim;
uniform vec2 reach;
float across(vec2 step) { return max(texel(uv + step).a, texel(uv - step).a); }
vec4 source() {
    vec2 slant = reach * 0.7071;
    float near = max(max(across(vec2(reach.x, 0.0)), across(vec2(0.0, reach.y))),
                     max(across(slant), across(vec2(slant.x, -slant.y))));
    vec4 body = texel(uv);
    return body + rim * max(near - body.a, 0.0);
}
)";

// The phase is multiplied by whole numbers, so the picture is the same at 0 and at a full turn and
// the ripple wraps without a jump. The shift is at most 1% of the width and 1.4% of the height.
constexpr const char* distortedSource = R"(
uniform float phase;
vec4 source() {
    vec2 size = limits.zw - limits.xy;
    vec2 at = (uv - limits.xy) / size;
    return texel(uv + size * vec2(0.010, 0.014) * sin(at.yx * vec2(14.0, 19.0) + phase * vec2(3.0, -2.0)));
}
)";

// A stored 0.5 is the glyph's edge. The signed distance in texels, divided by the texels under one
// pixel, gives an edge about one pixel wide at any scale. The upper clamp is for tiny text: a
// stored 0 means reach.x - reach.y texels, which over twice that span is -0.5, so empty space
// still comes out as 0. This needs reach.y to be greater than reach.x.
constexpr const char* distanceFieldSource = R"(
uniform vec2 reach;
vec4 source() {
    vec2 at = uv * vec2(textureSize(page, 0));
    float texelsPerPixel = sqrt(abs(determinant(mat2(dFdx(at), dFdy(at)))));
    float texelsInside = (texture(page, uv).r - 0.5) * 2.0 * reach.y + reach.x;
    return vec4(clamp(texelsInside / clamp(texelsPerPixel, 1e-3, 2.0 * (reach.y - reach.x)) + 0.5, 0.0, 1.0));
}
)";

// Indexed by the value of Source, so the order must match that enum.
constexpr std::array sources{solidSource, spriteSource, outlinedSource, distortedSource, distanceFieldSource};

constexpr const char* plainMain = "\nvoid main() { color = source() * ink; }";

// Scaling `base` by the cover keeps empty texels empty, and clamping to the cover stops a strong
// gain from making a colour brighter than its premultiplied form allows. keep.y fades colour and
// alpha together.
constexpr const char* recoloredMain = R"(
uniform vec2 keep;
uniform vec3 slope, base;
void main() {
    vec4 old = source() * ink;
    float luma = dot(old.rgb, vec3(0.299, 0.587, 0.114));
    float cover = max(old.a, luma);  // a glow adds light without having any alpha
    vec3 repainted = old.rgb * keep.x + luma * slope + cover * base;
    color = vec4(clamp(repainted, 0.0, cover), old.a) * keep.y;
}
)";

using Rgb = std::array<float, 3>;

// Overlays and grades are all the same sum: a share of the old colour, plus a ramp along its brightness.
struct Recoloring {
    // With keepColor at 0 nothing of the old colour stays except its brightness, through `slope`.
    float keepColor = 0, keepAlpha = 1;
    Rgb slope{}, base{};
};

float fraction(Real number) { return std::clamp(static_cast<float>(number), 0.0f, 1.0f); }
Rgb times(const ShaderColor& color, float factor) {
    return {static_cast<float>(color.r * factor), static_cast<float>(color.g * factor),
            static_cast<float>(color.b * factor)};
}
Rgb fractions(Color color) { return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f}; }

Recoloring overlay(const ShaderColor& color, Real strength) {
    constexpr float blackLift = 0.25f;  // so that dark outlines take some of the colour too
    constexpr float gainPerStrength = 0.25f;
    // A strength of 0.5 gives a share of 0.5 * 1.5 = 0.75. From 1 upwards the share stays at 1 and
    // only the gain grows, to 1.25 at a strength of 2.
    const float share = fraction(strength) * (2 - fraction(strength));  // a weak wash would only look grey
    const float gain = 1 + gainPerStrength * std::max(static_cast<float>(strength) - 1, 0.0f);
    return {.keepColor = 1 - share,
            .keepAlpha = std::lerp(1.0f, fraction(color.a), share),
            .slope = times(color, share * gain),
            .base = times(color, share * gain * blackLift)};
}

Recoloring graded(const Grade& grade) {
    constexpr float pivot = 0.4f;  // contrast spreads from here, as most of the art is darker than middle grey
    const Rgb dark = fractions(grade.shadows), light = fractions(grade.highlights);
    Recoloring result{.keepColor = 1 - grade.amount};
    for (std::size_t i = 0; i < dark.size(); ++i) {
        const float span = light[i] - dark[i];
        result.slope[i] = grade.amount * span * grade.contrast;
        // At a brightness equal to the pivot the contrast cancels out: span * 0.4 * contrast from
        // the slope and span * 0.4 * (1 - contrast) from here add up to span * 0.4.
        result.base[i] = grade.amount * (dark[i] + span * pivot * (1 - grade.contrast));
    }
    return result;
}

std::optional<Recoloring> recoloringOf(const Shader& shader) {
    switch (shader.type) {
        case Shader::Type::overlay: return overlay(shader.color, shader.amount);
        case Shader::Type::hardOverlay:
            // Without old colour or slope, the whole shape takes one flat colour.
            return Recoloring{.keepAlpha = fraction(shader.color.a), .base = times(shader.color, 1)};
        case Shader::Type::grade: return graded(shader.grade);
        // The remaining types do not recolour, and so use the plain main.
        default: return std::nullopt;
    }
}

// The ripple repeats after a number of frames that divides those at which the game's counters wrap.
float ripplePhase(Real frames) {
    constexpr double period = 400;
    // The remainder is taken before narrowing to float, so a large frame count costs no precision.
    // Frame 500 gives 100 / 400 of a turn, or half of pi.
    return static_cast<float>((frames % period).value() / period * 2 * std::numbers::pi);
}

}  // namespace

Programs::Variant Programs::compile(Source source, bool recolored) {
    const char* sourceCode = sources[static_cast<std::size_t>(source)];
    Variant variant{gl::makeProgram({header, vertexStage},
                                    {header, fragmentCommon, sourceCode, recolored ? recoloredMain : plainMain})};
    // A name that a program lacks yields -1, and GL ignores a uniform set at -1.
    const auto uniform = [&](const char* name) { return glGetUniformLocation(variant.program.id(), name); };
    variant.keep = uniform("keep");
    variant.slope = uniform("slope");
    variant.base = uniform("base");
    variant.rim = uniform("rim");
    variant.reach = uniform("reach");
    variant.phase = uniform("phase");
    return variant;
}

void Programs::use(Source source, const Shader& shader, std::array<float, 2> reach) {
    const std::optional<Recoloring> recoloring = recoloringOf(shader);
    Variant& variant = variants_[static_cast<std::size_t>(source)][recoloring.has_value()];
    // An id of 0 marks a variant that has not been compiled yet.
    if (!variant.program.id()) variant = compile(source, recoloring.has_value());
    glUseProgram(variant.program.id());

    // Uniforms belong to the current program, so these calls must follow glUseProgram.
    glUniform2fv(variant.reach, 1, reach.data());
    if (recoloring) {
        glUniform2f(variant.keep, recoloring->keepColor, recoloring->keepAlpha);
        glUniform3fv(variant.slope, 1, recoloring->slope.data());
        glUniform3fv(variant.base, 1, recoloring->base.data());
    } else if (source == Source::outlinedSprite) {
        const ShaderColor& rim = shader.color;
        const float alpha = fraction(rim.a);
        // The fragment code adds the rim to premultiplied colour, so it is premultiplied here:
        // full red at alpha 0.5 is sent as 0.5, 0, 0, 0.5.
        glUniform4f(variant.rim, fraction(rim.r) * alpha, fraction(rim.g) * alpha, fraction(rim.b) * alpha, alpha);
    } else if (source == Source::distortedSprite) {
        glUniform1f(variant.phase, ripplePhase(shader.amount));
    }
}

}  // namespace qp
