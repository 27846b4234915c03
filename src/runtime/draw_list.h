#pragma once

// What the draw events of one frame recorded, for the platform to show and for tests to read.
// It points at nothing in the room, which may be gone by the time the frame is shown.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/draw.h"
#include "runtime/tile_map.h"

namespace qp {

struct DrawPoint {
    float x = 0, y = 0;
    bool operator==(const DrawPoint&) const = default;
};

struct Ink {
    Color color = colors::white;
    float opacity = 1;
};

// Scales, then turns, then moves.
struct Transform {
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
};

// A transform, ready to be applied to many points.
class Affine {
public:
    explicit Affine(const Transform& transform);

    DrawPoint operator()(float x, float y) const {
        return {origin_.x + x * xAxis_.x + y * yAxis_.x, origin_.y + x * xAxis_.y + y * yAxis_.y};
    }

private:
    DrawPoint origin_, xAxis_, yAxis_;
};

inline Ink inkOf(Color color, Real opacity) { return {color, std::clamp(static_cast<float>(opacity), 0.0f, 1.0f)}; }

inline Transform transformOf(Real x, Real y, Real scaleX, Real scaleY, Real rotation) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(scaleX), static_cast<float>(scaleY),
            static_cast<float>(rotation)};
}

struct SpriteCommand {
    Sprite sprite;
    int frame = 0;
    Transform transform;  // of the sprite's origin
    Ink ink;
    DrawArea part;  // from the sprite's top-left corner
    bool nineSlice = false;
};

// Upright copies of a sprite, side by side.
struct RepeatCommand {
    Sprite sprite;
    int frame = 0;
    Transform transform;  // of the first copy's top-left corner
    Ink ink;
    int columns = 1, rows = 1;
};

// The block of a tile map that is in view.
struct TilesCommand {
    Sprite tileSet;
    DrawPoint corner;
    Ink ink;
    int columns = 0, rows = 0;
    std::uint32_t first = 0;  // in the picture's tiles, row by row
};

// One line of text.
struct TextCommand {
    Font font;
    Transform transform;
    DrawPoint corner;  // the line's top left, before the transform
    Ink ink;
    std::uint32_t first = 0, length = 0;  // in the picture's letters
};

// A convex shape of four corners, in order around it.
struct QuadCommand {
    std::array<DrawPoint, 4> corners;
    std::array<Ink, 4> inks;
};

struct RingCommand {
    DrawPoint center;
    float innerRadius = 0, outerRadius = 0;
    Ink ink;
};

struct SnapshotCommand {
    std::uint32_t index = 0;  // in the picture's snapshots
    Transform transform;
    Ink ink;
};

// These two hold for the commands that follow them.
struct ShaderCommand {
    Shader shader;
};
struct ClipCommand {
    DrawArea area;
};

using DrawCommand = std::variant<SpriteCommand, RepeatCommand, TilesCommand, TextCommand, QuadCommand, RingCommand,
                                 SnapshotCommand, ShaderCommand, ClipCommand>;

// The commands of one pass, from back to front.
struct Picture {
    DrawArea view;  // what fills the screen
    Color backdrop;
    std::vector<DrawCommand> commands;
    std::vector<TileMap::Tile> tiles;
    std::string letters;
    std::vector<Snapshot> snapshots;

    std::string_view textOf(const TextCommand& line) const {
        return std::string_view(letters).substr(line.first, line.length);
    }
};

// Keeps its memory from frame to frame.
class DrawList {
public:
    static constexpr DrawArea screenArea{0, 0, 1280, 720};

    Picture world{.view = screenArea};
    Picture screen{.view = screenArea};  // drawn over the world; its backdrop is not used
    Shader screenShader;
    std::vector<std::string> screenshots;  // until the platform takes them

    // The state of the pass that is being recorded.
    Shader shader;
    DrawArea clip = screenArea;

    // Forgets the last frame.
    void beginWorld(DrawArea view, Color backdrop);
    void beginScreen();

    void setShader(const Shader& next);
    void setClip(const DrawArea& next);
    Picture& target() { return inWorld_ ? world : screen; }
    void add(const DrawCommand& command) { target().commands.push_back(command); }

private:
    bool inWorld_ = false;
};

}  // namespace qp
