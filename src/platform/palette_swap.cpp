/*
 * Recolours a picture in place, moving the palette's colours to their replacements and carrying
 * blends along in proportion. It first gathers the paints: the palette with its shifts, and the
 * picture's own common flat colours with none, which hold those still. Then each texel that is not
 * fully transparent is explained by one paint or a blend of two and moved by their shift. Texels
 * are premultiplied by alpha, so the matching is done on straight colours and the result is
 * multiplied again.
 */
#include "platform/palette_swap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace qp {
namespace {

struct Rgb {
    float r = 0, g = 0, b = 0;

    Rgb operator+(Rgb other) const { return {r + other.r, g + other.g, b + other.b}; }
    Rgb operator-(Rgb other) const { return {r - other.r, g - other.g, b - other.b}; }
    Rgb operator*(float factor) const { return {r * factor, g * factor, b * factor}; }
    float dot(Rgb other) const { return r * other.r + g * other.g + b * other.b; }
    float lengthSquared() const { return dot(*this); }
};

Rgb rgbOf(Color color) { return {1.0f * color.r, 1.0f * color.g, 1.0f * color.b}; }

struct Texel {
    std::uint8_t r, g, b, a;

    std::uint32_t key() const { return r | g << 8 | b << 16 | static_cast<std::uint32_t>(a) << 24; }
    // Undoes the premultiplying: a red of 64 at alpha 128 gives 127.5. Alpha must not be 0.
    Rgb straight() const { return rgbOf({r, g, b}) * (255.0f / a); }
};

Texel texelAt(const Page& picture, std::size_t index) {
    Texel texel;
    std::memcpy(&texel, &picture.texels[index * sizeof(Texel)], sizeof(Texel));
    return texel;
}

// A colour that the picture was painted with, and how far the swap moves it.
struct Paint {
    // The shift is a difference, not a target, so two paints' shifts can be mixed.
    Rgb color, shift;
};

// The colours that fill areas, the commonest first.
std::vector<Texel> flatColors(const Page& picture) {
    struct Tally {
        Texel texel;
        int count;
    };
    std::unordered_map<std::uint32_t, Tally> tallies;
    const std::size_t width = picture.width, size = width * picture.height;
    for (std::size_t i = 0; i + width + 1 < size; ++i) {
        const Texel texel = texelAt(picture, i);
        const auto same = [&](std::size_t other) { return texelAt(picture, other).key() == texel.key(); };
        // A texel counts only if it is opaque and matches those to its right, below, and below
        // right. The mixed colours of smooth edges seldom pass, so they are not taken for paints.
        if (texel.a != 255 || !same(i + 1) || !same(i + width) || !same(i + width + 1)) continue;
        ++tallies.try_emplace(texel.key(), Tally{texel, 0}).first->second.count;
    }
    std::vector<Tally> sorted;
    sorted.reserve(tallies.size());
    for (const auto& entry : tallies) sorted.push_back(entry.second);
    std::sort(sorted.begin(), sorted.end(), [](const Tally& a, const Tally& b) { return a.count > b.count; });
    std::vector<Texel> colors;
    colors.reserve(sorted.size());
    for (const Tally& tally : sorted) colors.push_back(tally.texel);
    return colors;
}

// The palette's colours, and those of the picture that it leaves alone.
std::vector<Paint> paintsOf(const Page& picture, std::span<const Color> from, std::span<const Color> to) {
    constexpr std::size_t maxOthers = 24;
    // Distances are compared squared, so this means within 2 steps of a paint already listed.
    constexpr float sameColor = 2 * 2;
    std::vector<Paint> paints;
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
        // The palette goes in first, so a flat colour close to one of its own is not listed again
        // as unmoved.
        paints.push_back({rgbOf(from[i]), rgbOf(to[i]) - rgbOf(from[i])});
    }
    const std::size_t limit = paints.size() + maxOthers;
    for (Texel flat : flatColors(picture)) {
        const auto matches = [&](const Paint& paint) {
            return (paint.color - flat.straight()).lengthSquared() <= sameColor;
        };
        if (paints.size() < limit && std::none_of(paints.begin(), paints.end(), matches)) {
            paints.push_back({flat.straight(), {}});
        }
    }
    return paints;
}

// Explains a colour as one paint or a blend of two, whichever comes closest.
Rgb shiftOf(Rgb color, const std::vector<Paint>& paints) {
    // Also squared: a colour 32 or more away from every paint and blend keeps a shift of zero.
    constexpr float unrelated = 32 * 32;
    constexpr float blendHandicap = 3;  // a paint that happens to lie between two others is still itself
    float bestError = unrelated;
    Rgb shift;
    for (auto a = paints.begin(); a != paints.end(); ++a) {
        // Starting at a itself tries the single paint too: the span is then zero, the 1 below
        // avoids dividing by zero, and the share is 0.
        for (auto b = a; b != paints.end(); ++b) {
            const Rgb span = b->color - a->color;
            // The nearest point on the line between the two paints, held to its ends. A colour
            // halfway between a moved and an unmoved paint gets half the shift.
            const float share =
                std::clamp((color - a->color).dot(span) / std::max(span.lengthSquared(), 1.0f), 0.0f, 1.0f);
            const float error = (a->color + span * share - color).lengthSquared() + (a == b ? 0 : blendHandicap);
            if (error >= bestError) continue;
            bestError = error;
            shift = a->shift + (b->shift - a->shift) * share;
        }
    }
    return shift;
}

Texel swapped(Texel texel, const std::vector<Paint>& paints) {
    const Rgb color = (texel.straight() + shiftOf(texel.straight(), paints)) * (texel.a / 255.0f);
    const auto channel = [](float value) {
        // A shift can carry a channel out of range, and the bare cast would wrap 260 round to 4.
        return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    return {channel(color.r), channel(color.g), channel(color.b), texel.a};
}

}  // namespace

void swapPalette(Page& picture, std::span<const Color> from, std::span<const Color> to) {
    const std::vector<Paint> paints = paintsOf(picture, from, to);
    // Trying every pair of paints is slow, so each distinct colour, alpha included, is worked out
    // once.
    std::unordered_map<std::uint32_t, Texel> known;
    for (std::size_t i = 0; i < picture.texels.size() / sizeof(Texel); ++i) {
        const Texel texel = texelAt(picture, i);
        // Straightening would divide by this zero.
        if (texel.a == 0) continue;
        const auto [entry, isNew] = known.try_emplace(texel.key());
        if (isNew) entry->second = swapped(texel, paints);
        std::memcpy(&picture.texels[i * sizeof(Texel)], &entry->second, sizeof(Texel));
    }
}

}  // namespace qp
