/*
 * Paints the frames of a clip and derives its density, mask, size and origin. paintClip first
 * collects the stamps and reaches of all frames, because one density serves them all. The painted
 * canvases give the solid boxes, these can shape the mask, and picture or mask gives the box when
 * the clip names none. Trimming comes last, since it needs that box.
 */
#include "bake/art/painted_sprite.h"

#include "bake/art/masks.h"

namespace qp::bake::art {
namespace {

constexpr double longestSide = 4000;

// With the stamps laid down again a whole box away, wherever the clip wraps.
std::vector<Stamp> wrappedStamps(const Clip& clip, int frame) {
    std::vector<Stamp> stamps;
    for (const Stamp& stamp : stampsOf(clip, frame)) {
        // With both flags at 1 a stamp is laid nine times, with one of them three times. The
        // copies of a stamp stay together, so it remains below the stamps that follow. A clip that
        // wraps must have a box.
        for (int y = -clip.wrapsY; y <= clip.wrapsY; ++y) {
            for (int x = -clip.wrapsX; x <= clip.wrapsX; ++x) {
                stamps.push_back(stamp);
                if (x != 0) stamps.back().place.tx += x * clip.box->width();
                if (y != 0) stamps.back().place.ty += y * clip.box->height();
            }
        }
    }
    return stamps;
}

Box reachOf(const Clip& clip, const std::vector<Stamp>& stamps, Painter& painter) {
    Box reach;
    for (const Stamp& stamp : stamps) reach.add(painter.reach(stamp));
    return clip.box ? reach.cutTo(*clip.box) : reach;
}

// Such clips would take most of a stage's memory, and pass too quickly for anyone to miss the detail.
bool isLargeEffect(const Clip& clip, const std::vector<Box>& reaches) {
    constexpr double mostPixels = 300'000;
    double pixels = 0;
    // Summed over the frames: 20 frames of 130 by 130 pixels make 338,000 and pass the limit.
    for (const Box& reach : reaches) pixels += reach.empty() ? 0 : reach.width() * reach.height();
    return clip.outline == 0 && clip.frames > 1 && clip.speed > 0 && pixels > mostPixels;
}

// Halved until every frame can be loaded in the middle of play without a stall.
double chooseDensity(const Clip& clip, const std::vector<Box>& reaches) {
    constexpr double mostTexels = 1280 * 800;
    double density = clip.density.value_or(isLargeEffect(clip, reaches) ? 1 : 2);
    for (const Box& reach : reaches) {
        if (reach.empty()) continue;
        const auto isTooLong = [&] { return std::max(reach.width(), reach.height()) * density > longestSide; };
        if (clip.density && isTooLong()) throw BakeError(clip.where, clip.name + " is too large for its density");
        // A density given by the clip is not lowered. Otherwise 800 by 400 pixels at density 2
        // make 1,280,000 texels, over the limit of 1,024,000, so the density falls to 1 for the
        // whole clip.
        while (!clip.density && (isTooLong() || reach.width() * reach.height() * density * density > mostTexels)) {
            density /= 2;
        }
    }
    return density;
}

// In whole pixels. Glows do not count, unless there is nothing else.
Box solidBox(const Image& image, double density) {
    constexpr int solidAlpha = 96;
    Box box = coverage(image, solidAlpha);
    if (box.empty()) box = coverage(image, 1);
    if (box.empty()) return {};
    box = box.scaled(1 / density);
    // Something thin can round to nothing: 3.1 to 3.4 becomes 3 to 3. It is then rounded outwards
    // instead, so that it keeps a box.
    const Box nearest{std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)};
    return nearest.empty() ? box.roundedOut() : nearest;
}

Box boxOf(const Clip& clip, const PaintedSprite& sprite) {
    if (clip.box) return *clip.box;
    // The outer list runs to the right and the inner one down, as drawFrame lays out the swatches.
    if (!clip.palette.empty()) return {0, 0, 1.0 * clip.palette.size(), 1.0 * clip.palette[0].size()};
    Box box;
    for (const Image& frame : sprite.frames) box.add(coverage(frame, 1).scaled(1 / sprite.density));
    const MaskRect& mask = sprite.info.mask.bounds;
    // An invisible clip takes its size from the mask even if it has a picture.
    if (box.empty() || clip.invisible) box = {mask.left, mask.top, mask.right, mask.bottom};
    if (box.empty()) throw BakeError(clip.where, clip.name + " has no picture, mask or size");
    return box.roundedOut();
}

Image trimmed(const Image& frame, const Clip& clip, const Box& texelBox) {
    // A sliced clip keeps its whole box, transparent edges included, so its frames all have the
    // same size.
    if (clip.slice) return cropped(frame, texelBox);
    const Box content = coverage(frame, 1);
    if (content.empty()) return {};
    return cropped(frame, clip.box ? content.grown(frameBorder).cutTo(texelBox) : content.grown(frameBorder));
}

void checkSomethingShows(const Clip& clip, const std::vector<Box>& solidBoxes) {
    const auto hasPicture = [](const Node& node) { return !node.pictures->empty() && node.pictures->front(); };
    const Drawing& drawing = clip.keys[0].drawing;
    // Only the drawing of the first key is asked for pictures, so a clip made of a mask or palette
    // alone passes.
    if (std::any_of(drawing.begin(), drawing.end(), hasPicture) &&
        std::all_of(solidBoxes.begin(), solidBoxes.end(), [](const Box& box) { return box.empty(); })) {
        throw BakeError(clip.where, clip.name + " shows nothing in any frame");
    }
}

}  // namespace

PaintedSprite paintClip(const Clip& clip, Painter& painter) {
    std::vector<std::vector<Stamp>> stamps;
    std::vector<Box> reaches, solidBoxes;
    for (int frame = 0; frame < clip.frames; ++frame) {
        stamps.push_back(wrappedStamps(clip, frame));
        reaches.push_back(reachOf(clip, stamps.back(), painter));
    }

    PaintedSprite sprite{.info = {clip.name, clip.frames, clip.speed}, .density = chooseDensity(clip, reaches)};
    for (int frame = 0; frame < clip.frames; ++frame) {
        Image& canvas = sprite.frames.emplace_back(reaches[frame].scaled(sprite.density));
        for (const Stamp& stamp : stamps[frame]) painter.paint(canvas, stamp, sprite.density);
        solidBoxes.push_back(solidBox(canvas, sprite.density));
    }
    checkSomethingShows(clip, solidBoxes);
    sprite.info.mask = buildMask(clip, solidBoxes, painter);

    const Box box = boxOf(clip, sprite);
    sprite.info.width = box.width();
    sprite.info.height = box.height();
    // A box whose left edge is at -12 puts the origin 12 pixels into the sprite.
    sprite.info.originX = -box.left;
    sprite.info.originY = -box.top;
    if (clip.slice.left + clip.slice.right > box.width() || clip.slice.top + clip.slice.bottom > box.height()) {
        throw BakeError(clip.where, clip.name + " is smaller than its slice borders");
    }
    for (Image& frame : sprite.frames) frame = trimmed(frame, clip, box.scaled(sprite.density));
    return sprite;
}

}  // namespace qp::bake::art
