#pragma once

// Drawing. Everything here only records, so draw events run the same with and without a window.
// Positions are room pixels in the world draw, and pixels of the 1280 x 720 screen in every later pass.

#include <algorithm>
#include <memory>
#include <string>

#include "runtime/asset.h"
#include "runtime/color.h"
#include "runtime/real.h"
#include "runtime/shader.h"

namespace qp {

struct Instance;
struct Layer;
struct Picture;

// ---- Sprites. A frame is cut to a whole number and wraps around, and "none" draws nothing.

//     drawSprite(sCursor, 0, x, y - 32, {.scale = 2, .rotation = 90, .opacity = 0.5});
struct SpriteStyle {
    Real scale = 1;  // multiplies the next two
    Real scaleX = 1, scaleY = 1;
    Real rotation = 0;
    Color tint = colors::white;
    Real opacity = 1;
    bool nineSlice = true;  // a sprite that has borders keeps their thickness when it is scaled
};

// A piece of a sprite, measured from its top-left corner.
struct SpritePart {
    Real left, top, width, height;
};

// Draws a sprite with its origin at x, y.
void drawSprite(Sprite sprite, Real frame, Real x, Real y, const SpriteStyle& style = {});
// Draws a piece of a sprite with the piece's top-left corner at x, y.
void drawSpritePart(Sprite sprite, Real frame, SpritePart part, Real x, Real y, const SpriteStyle& style = {});
// Fills a box with a sprite, whatever its origin.
void drawSpriteStretched(Sprite sprite, Real frame, Real left, Real top, Real width, Real height,
                         const SpriteStyle& style = {});
// Covers all that is in view, or the current clip, with upright copies of a sprite. One has its origin at x, y.
void drawSpriteTiled(Sprite sprite, Real frame, Real x, Real y, const SpriteStyle& style = {});

// The scale, rotation, tint and opacity of an instance, for drawing something else in its manner.
SpriteStyle styleOf(const Instance& self);
// What an instance does when it has no draw event of its own.
void drawSelf(const Instance& self);
void drawSelf(const Instance& self, const Shader& shader);

// ---- Shapes

//     drawCircle(x, y, 256, {.color = colors::orange, .opacity = 0.25});
struct ShapeStyle {
    Color color = colors::white;
    Real opacity = 1;
    Real stroke = 0;  // above 0, only an outline this thick; for a line, its width (otherwise 1)
};

struct Gradient {
    ShapeStyle from, to;
    bool horizontal = false;  // from left to right, not from top to bottom
};

// The corners may come in either order.
void drawRectangle(Real left, Real top, Real right, Real bottom, const ShapeStyle& style = {});
void drawGradient(Real left, Real top, Real right, Real bottom, const Gradient& gradient);
void drawLine(Real x1, Real y1, Real x2, Real y2, const ShapeStyle& style = {});
void drawTriangle(Real x1, Real y1, Real x2, Real y2, Real x3, Real y3, const ShapeStyle& style = {});
void drawCircle(Real x, Real y, Real radius, const ShapeStyle& style = {});
// Covers all that is in view: flashes, fades and dimming.
void fillView(Color color, Real opacity = 1);

// ---- Scopes

// Everything drawn while it lives goes through the shader. An inner scope replaces an outer one.
//     ShaderScope flash(Shader::hardOverlay({1, 1, 1, 1}));
class ShaderScope {
public:
    [[nodiscard]] explicit ShaderScope(const Shader& shader);
    ShaderScope(const ShaderScope&) = delete;
    ~ShaderScope();

private:
    Shader outer_;
};

// The shader of the innermost scope, or none.
Shader currentShader();

// An upright rectangle as the renderer knows it.
struct DrawArea {
    float left = 0, top = 0, right = 0, bottom = 0;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool overlaps(const DrawArea& other) const { return !within(other).empty(); }
    // The piece of it that lies in the other.
    DrawArea within(const DrawArea& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const DrawArea&) const = default;
};

// While it lives nothing is drawn outside the box, nor outside that of an outer scope.
class ClipScope {
public:
    [[nodiscard]] ClipScope(Real left, Real top, Real right, Real bottom);
    ClipScope(const ClipScope&) = delete;
    ~ClipScope();

private:
    DrawArea outer_;
};

// ---- The whole picture

// Draws a layer's background, tiles and scenery. The room does this for each visible layer, at its depth.
void drawLayer(const Layer& layer);

// Shows this frame's world through a shader, under all that is drawn in screen space. For the post-draw event.
void shadeScreen(const Shader& shader);

// A still of the world. Null is "none"; it is freed with its last copy.
using Snapshot = std::shared_ptr<const Picture>;

// The world as it was last drawn, without the screen's shader and what was drawn in screen space.
Snapshot captureScreen();
// Draws a still, 1280 x 720 at scale 1, with its top-left corner at x, y.
void drawSnapshot(const Snapshot& snapshot, Real x, Real y, const SpriteStyle& style = {});

// Has this frame written to a PNG file of the save area once it is shown, without the bars around it.
void saveScreenshot(std::string fileName);

}  // namespace qp
