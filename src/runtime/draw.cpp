/*
 * Turns drawing calls into commands in the one global DrawList; nothing is painted here. Sprites,
 * tiles, shapes and snapshots are brought to float coordinates and an ink, and much that would not
 * show is dropped on the way. The list's clip and shader are shared state: the clip decides which
 * tiles, scenery and repeated copies are added, and the two scope types set clip or shader and put
 * the outer one back, so scopes must end in the reverse order of their start. Tiles and snapshots
 * are stored beside the commands, which refer to them by index.
 */
#include "runtime/draw.h"

#include <cmath>
#include <utility>

#include "runtime/draw_list.h"
#include "runtime/instance.h"
#include "runtime/layout.h"
#include "runtime/sprite.h"
#include "runtime/world.h"

namespace qp {
namespace {

DrawPoint pointOf(Real x, Real y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// Takes any two opposite corners and sorts them, so x from 10 to 4 becomes left 4 and right 10.
DrawArea areaOf(Real left, Real top, Real right, Real bottom) {
    const DrawPoint a = pointOf(left, top), b = pointOf(right, bottom);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Transform styledAt(Real x, Real y, const SpriteStyle& style) {
    return transformOf(x, y, style.scale * style.scaleX, style.scale * style.scaleY, style.rotation);
}

using qp::inkOf;
Ink inkOf(const SpriteStyle& style) { return inkOf(style.tint, style.opacity); }
Ink inkOf(const ShapeStyle& style) { return inkOf(style.color, style.opacity); }

// The tolerance lets a frame that rounding left just below 3 count as 3. The last wrap brings the
// index back into range: with 4 frames, -1 becomes 3, and a 4 that the tolerance produced becomes
// 0. The sprite must have frames, since the result is a remainder by their number.
int frameIndex(const SpriteInfo& sprite, Real frame) {
    if (!std::isfinite(frame.value())) return 0;
    const int index = static_cast<int>(std::floor((frame % sprite.frames).value() + Real::tolerance));
    return (index + sprite.frames) % sprite.frames;
}

DrawArea wholeOf(const SpriteInfo& sprite) { return areaOf(0, 0, sprite.width, sprite.height); }

// Errs on the side of yes.
bool mayShow(const SpriteInfo& sprite, const Transform& transform, const DrawArea& clip) {
    constexpr float outlineRoom = 8;
    // The reach is measured from the origin to the farther side and used both ways, so mirroring
    // needs no case of its own. A width of 32 with its origin at 8 and a scale of 2 reaches 24 * 2
    // + 8 = 56.
    float reachX = std::max(sprite.originX, sprite.width - sprite.originX) * std::abs(transform.scaleX) + outlineRoom;
    float reachY = std::max(sprite.originY, sprite.height - sprite.originY) * std::abs(transform.scaleY) + outlineRoom;
    // No corner is farther from the origin than the two reaches added up, so this box holds the
    // sprite at any angle.
    if (transform.rotation != 0) reachX = reachY = reachX + reachY;
    return clip.overlaps({transform.x - reachX, transform.y - reachY, transform.x + reachX, transform.y + reachY});
}

// Draws a piece of a sprite, with its top-left corner rather than the sprite's origin at the transform's position.
void addPart(Sprite sprite, Real frame, const DrawArea& part, Transform transform, Ink ink, bool nineSlice) {
    const SpriteInfo& facts = info(sprite);
    if (facts.frames == 0 || ink.opacity <= 0 || part.empty()) return;
    // Finds where the sprite's origin must lie for the part's corner to land on the given
    // position. Unrotated at x 100 with scale 2, an origin at 8 and a part that starts at 2 give
    // 100 + (8 - 2) * 2 = 112.
    const DrawPoint origin = Affine(transform)(facts.originX - part.left, facts.originY - part.top);
    transform.x = origin.x;
    transform.y = origin.y;
    global<DrawList>().add(SpriteCommand{sprite, frameIndex(facts, frame), transform, ink, part, nineSlice});
}

// Copies of something along one axis.
struct Run {
    float start = 0;
    int count = 0;
};

// The copies that show between `from` and `to`, if one starts at `anchor`.
Run visibleRun(double anchor, double size, bool repeats, float from, float to) {
    // Without repeats the count is the test itself: 1 if the single copy overlaps the range, else
    // 0.
    if (!repeats) return {static_cast<float>(anchor), anchor < to && anchor + size > from};
    // Steps by whole copies to the last one that starts at or before the range. With an anchor of
    // 10, a size of 32 and a range from 100 to 200, the start is 10 + 2 * 32 = 74, and 126 / 32
    // rounds up to 4 copies. The size must be above zero.
    const double start = anchor + std::floor((from - anchor) / size) * size;
    return {static_cast<float>(start), static_cast<int>(std::ceil((to - start) / size))};
}

// Left and top are the corner of one copy, not the sprite's origin. Only the magnitude of the
// scales is used, and the copies are laid out unrotated.
void addRepeated(Sprite sprite, Real frame, Real left, Real top, const SpriteStyle& style, bool alongX, bool alongY) {
    // Smaller copies are skipped: a size of zero would be a division by zero in visibleRun, and a
    // tiny one would give an enormous count.
    constexpr double smallestCopy = 0.25;
    const SpriteInfo& facts = info(sprite);
    const double scaleX = std::abs((style.scale * style.scaleX).value());
    const double scaleY = std::abs((style.scale * style.scaleY).value());
    const double width = facts.width * scaleX, height = facts.height * scaleY;
    if (width < smallestCopy || height < smallestCopy || style.opacity <= 0) return;

    DrawList& list = global<DrawList>();
    const Run across = visibleRun(left.value(), width, alongX, list.clip.left, list.clip.right);
    const Run down = visibleRun(top.value(), height, alongY, list.clip.top, list.clip.bottom);
    if (across.count <= 0 || down.count <= 0) return;
    list.add(RepeatCommand{sprite, frameIndex(facts, frame), transformOf(across.start, down.start, scaleX, scaleY, 0),
                           inkOf(style), across.count, down.count});
}

void addQuad(const std::array<DrawPoint, 4>& corners, Ink ink) {
    if (ink.opacity > 0) global<DrawList>().add(QuadCommand{corners, {ink, ink, ink, ink}});
}

// Clockwise from the top left; drawGradient hands out its inks in this same order.
std::array<DrawPoint, 4> cornersOf(const DrawArea& box) {
    return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

void addBox(const DrawArea& box, Ink ink) {
    if (!box.empty()) addQuad(cornersOf(box), ink);
}

// The map's blocks that are in view and have ever held a tile, one command each: most of a room is empty, and so are
// whole layers.
void drawTiles(const TileMap& tiles, Real opacity) {
    constexpr int size = TileMap::tileSize, block = TileMap::blockSize;
    if (tiles.isBare()) return;
    DrawList& list = global<DrawList>();
    // Limiting the view to the map keeps the tile indices below inside it.
    const DrawArea seen = list.clip.within(areaOf(0, 0, tiles.columns() * size, tiles.rows() * size));
    if (seen.empty()) return;
    const int left = static_cast<int>(seen.left) / size, right = static_cast<int>(std::ceil(seen.right / size));
    const int top = static_cast<int>(seen.top) / size, bottom = static_cast<int>(std::ceil(seen.bottom / size));

    std::vector<TileMap::Tile>& copies = list.target().tiles;
    const Ink ink = inkOf(colors::white, opacity);
    // Each step goes to the next block boundary, so only the first block can start partway. With
    // blocks of, say, 16 tiles and a view from row 5, the steps are 5, 16 and 32.
    for (int blockTop = top; blockTop < bottom; blockTop = (blockTop / block + 1) * block) {
        const int blockBottom = std::min(bottom, (blockTop / block + 1) * block);
        for (int blockLeft = left; blockLeft < right; blockLeft = (blockLeft / block + 1) * block) {
            if (tiles.blockIsBare(blockLeft, blockTop)) continue;
            const int blockRight = std::min(right, (blockLeft / block + 1) * block);
            // The command notes where its tiles begin in the shared list, so that size must be
            // read before they are appended.
            list.add(TilesCommand{tiles.tileSet(), pointOf(blockLeft * size, blockTop * size), ink,
                                  blockRight - blockLeft, blockBottom - blockTop,
                                  static_cast<std::uint32_t>(copies.size())});
            // Row by row, exactly the command's columns times its rows; any other order or number
            // would not match the command.
            for (int row = blockTop; row < blockBottom; ++row) {
                for (int column = blockLeft; column < blockRight; ++column) copies.push_back(tiles.at(column, row));
            }
        }
    }
}

void drawScenery(const Layer& layer) {
    DrawList& list = global<DrawList>();
    for (const Scenery& piece : layer.scenery) {
        const SpriteInfo& facts = info(piece.sprite);
        const Transform transform{piece.x, piece.y, piece.scaleX, piece.scaleY, piece.rotation};
        // The frame count is tested before frameIndex, which divides by it.
        if (facts.frames == 0 || !mayShow(facts, transform, list.clip)) continue;
        list.add(SpriteCommand{piece.sprite, frameIndex(facts, layer.animFrame), transform,
                               inkOf(colors::white, layer.opacity), wholeOf(facts), true});
    }
}

}  // namespace

void drawSprite(Sprite sprite, Real frame, Real x, Real y, const SpriteStyle& style) {
    const SpriteInfo& facts = info(sprite);
    if (facts.frames == 0 || style.opacity <= 0) return;
    global<DrawList>().add(SpriteCommand{sprite, frameIndex(facts, frame), styledAt(x, y, style), inkOf(style),
                                         wholeOf(facts), style.nineSlice});
}

void drawSpritePart(Sprite sprite, Real frame, SpritePart part, Real x, Real y, const SpriteStyle& style) {
    // Tested here because areaOf would swap the edges of a negative size and make it look valid.
    if (part.width <= 0 || part.height <= 0) return;
    addPart(sprite, frame, areaOf(part.left, part.top, part.left + part.width, part.top + part.height),
            styledAt(x, y, style), inkOf(style), false);
}

void drawSpriteStretched(Sprite sprite, Real frame, Real left, Real top, Real width, Real height,
                         const SpriteStyle& style) {
    const DrawArea whole = wholeOf(info(sprite));
    if (whole.empty()) return;
    // The whole sprite starts at 0, so its right and bottom are its size: 64 pixels stretched to a
    // width of 96 get a scale of 1.5. The style's own scales play no part, and the empty sprite is
    // gone before the division.
    addPart(sprite, frame, whole, transformOf(left, top, width / whole.right, height / whole.bottom, style.rotation),
            inkOf(style), style.nineSlice);
}

void drawSpriteTiled(Sprite sprite, Real frame, Real x, Real y, const SpriteStyle& style) {
    const SpriteInfo& facts = info(sprite);
    // Moves from the origin's position to the copy's corner, which is what addRepeated expects.
    addRepeated(sprite, frame, x - facts.originX * style.scale * style.scaleX,
                y - facts.originY * style.scale * style.scaleY, style, true, true);
}

SpriteStyle styleOf(const Instance& self) {
    return {.scaleX = self.scaleX,
            .scaleY = self.scaleY,
            .rotation = self.rotation,
            .tint = self.tint,
            .opacity = self.opacity};
}

void drawSelf(const Instance& self) { drawSprite(self.sprite, self.animFrame, self.x, self.y, styleOf(self)); }

void drawSelf(const Instance& self, const Shader& shader) {
    // The scope ends with this call, so the shader holds for this one sprite.
    const ShaderScope scope(shader);
    drawSelf(self);
}

void drawRectangle(Real left, Real top, Real right, Real bottom, const ShapeStyle& style) {
    const DrawArea box = areaOf(left, top, right, bottom);
    const Ink ink = inkOf(style);
    const float stroke = static_cast<float>(style.stroke);
    // The stroke lies inside the box: from 0 to 10 with a stroke of 2, the hole runs from 2 to 8.
    // A stroke that leaves no hole fills the box.
    const DrawArea hole{box.left + stroke, box.top + stroke, box.right - stroke, box.bottom - stroke};
    if (stroke <= 0 || hole.empty()) return addBox(box, ink);
    addBox({box.left, box.top, box.right, hole.top}, ink);
    addBox({box.left, hole.bottom, box.right, box.bottom}, ink);
    // The side bars run only between the top and bottom ones, so no corner is covered twice, which
    // would show in a translucent ink.
    addBox({box.left, hole.top, hole.left, hole.bottom}, ink);
    addBox({hole.right, hole.top, box.right, hole.bottom}, ink);
}

void drawGradient(Real left, Real top, Real right, Real bottom, const Gradient& gradient) {
    const Ink from = inkOf(gradient.from), to = inkOf(gradient.to);
    // Horizontal puts the first ink on both left corners and the second on both right ones;
    // otherwise the first is on top and the second below.
    global<DrawList>().add(QuadCommand{cornersOf(areaOf(left, top, right, bottom)),
                                       {from, gradient.horizontal ? to : from, to, gradient.horizontal ? from : to}});
}

void drawLine(Real x1, Real y1, Real x2, Real y2, const ShapeStyle& style) {
    const Real length = std::hypot((x2 - x1).value(), (y2 - y1).value());
    // Two equal points give no direction, and the division by the length below needs one.
    if (length == 0) return;
    const Real halfWidth = (style.stroke > 0 ? style.stroke : 1) / 2;
    // A step of half the stroke at right angles to the line. From (0, 0) to (10, 0) with a stroke
    // of 4 it is (0, 2), so the quad spans y from -2 to 2 and ends flush with both points.
    const Real dx = (y1 - y2) / length * halfWidth, dy = (x2 - x1) / length * halfWidth;
    addQuad(
        {pointOf(x1 - dx, y1 - dy), pointOf(x2 - dx, y2 - dy), pointOf(x2 + dx, y2 + dy), pointOf(x1 + dx, y1 + dy)},
        inkOf(style));
}

void drawTriangle(Real x1, Real y1, Real x2, Real y2, Real x3, Real y3, const ShapeStyle& style) {
    // A filled triangle is a quad whose last corner is given twice.
    if (style.stroke <= 0)
        return addQuad({pointOf(x1, y1), pointOf(x2, y2), pointOf(x3, y3), pointOf(x3, y3)}, inkOf(style));
    drawLine(x1, y1, x2, y2, style);
    drawLine(x2, y2, x3, y3, style);
    drawLine(x3, y3, x1, y1, style);
}

void drawCircle(Real x, Real y, Real radius, const ShapeStyle& style) {
    if (radius <= 0 || style.opacity <= 0) return;
    // A hole of 0 makes a full disc, for no stroke or one as wide as the radius. A radius of 10
    // with a stroke of 3 leaves a hole of 7.
    const Real hole = style.stroke > 0 && style.stroke < radius ? radius - style.stroke : 0;
    global<DrawList>().add(
        RingCommand{pointOf(x, y), static_cast<float>(hole), static_cast<float>(radius), inkOf(style)});
}

// Fills the current clip, so within a ClipScope only that area is covered.
void fillView(Color color, Real opacity) { addBox(global<DrawList>().clip, inkOf(color, opacity)); }

// The outer shader is saved before the new one is set, since members are initialised ahead of the
// body.
ShaderScope::ShaderScope(const Shader& shader) : outer_(currentShader()) { global<DrawList>().setShader(shader); }
ShaderScope::~ShaderScope() { global<DrawList>().setShader(outer_); }

Shader currentShader() { return global<DrawList>().shader; }

ClipScope::ClipScope(Real left, Real top, Real right, Real bottom) : outer_(global<DrawList>().clip) {
    // Cut to the outer clip, so a nested scope can narrow the area but not widen it.
    global<DrawList>().setClip(areaOf(left, top, right, bottom).within(outer_));
}
ClipScope::~ClipScope() { global<DrawList>().setClip(outer_); }

void drawLayer(const Layer& layer) {
    if (layer.opacity <= 0) return;
    // Background, tiles, then scenery is the order in which they enter the list. The layer's
    // position and scales go to the background alone.
    addRepeated(layer.background, layer.animFrame, layer.x, layer.y,
                {.scaleX = layer.scaleX, .scaleY = layer.scaleY, .opacity = layer.opacity}, layer.repeatX,
                layer.repeatY);
    drawTiles(layer.tiles, layer.opacity);
    drawScenery(layer);
}

// Holds one shader: a later call replaces an earlier one.
void shadeScreen(const Shader& shader) { global<DrawList>().screenShader = shader; }

// A still is the commands themselves, so it can be taken of a frame that was never shown.
Snapshot captureScreen() { return std::make_shared<const Picture>(global<DrawList>().world); }

void drawSnapshot(const Snapshot& snapshot, Real x, Real y, const SpriteStyle& style) {
    if (!snapshot) return;
    DrawList& list = global<DrawList>();
    std::vector<Snapshot>& snapshots = list.target().snapshots;
    // The size before the push is the index that the snapshot is about to get, so the two steps
    // belong together. The stored pointer shares ownership, which keeps the picture alive for the
    // command.
    list.add(SnapshotCommand{static_cast<std::uint32_t>(snapshots.size()), styledAt(x, y, style), inkOf(style)});
    snapshots.push_back(snapshot);
}

// Only queues the name; no file is written here.
void saveScreenshot(std::string fileName) { global<DrawList>().screenshots.push_back(std::move(fileName)); }

}  // namespace qp
