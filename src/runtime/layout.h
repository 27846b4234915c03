#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/color.h"
#include "runtime/real.h"
#include "runtime/tile_map.h"

namespace qp {

// A picture that only decorates the room.
struct Scenery {
    Sprite sprite;
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
};

// A named sheet of a room, drawn among the instances by its depth. It holds tiles, a background picture or scenery,
// or only gives its depth and visibility to the instances placed on it.
struct Layer {
    std::string name;
    int depth = 0;
    bool visible = true;

    TileMap tiles;
    std::vector<Scenery> scenery;

    Sprite background;  // drawn with its top-left corner at x, y
    bool repeatX = false, repeatY = false;
    Real x, y;
    Real speedX, speedY;  // added to x and y every frame
    Real scaleX = 1, scaleY = 1;
    Real opacity = 1;
    Real animFrame;
};

// An instance as the room's author placed it.
struct Placement {
    int id = 0;        // from 100000 up, the same on every entry
    std::string kind;  // as registered with REGISTER_KIND
    std::string name;  // selects its settings; may be empty
    int layer = 0;     // index into the layout's layers
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    // For an object drawn as a rectangle or a line: x, y is then its centre, and the instance is scaled and moved so
    // that the mask which its kind starts with fills it, whatever that mask's size and origin. A line has no height
    // and keeps the mask's own thickness. A negative scale above mirrors it in place.
    double width = 0, height = 0;
    bool standing = false;  // y is the ground, on which the bottom of that mask is put
    int line = 0;           // in the room's map
};

// A point on the intended way through a room, and what to do there.
struct RoutePoint {
    double x = 0, y = 0;
    std::string mark;
};

// A rectangle of the room that its code finds by name, such as the bounds a boss fights within, and the point that
// counts as its middle: its centre, unless the map says otherwise.
struct NamedBox {
    std::string name;
    double left = 0, top = 0, right = 0, bottom = 0;
    double midX = 0, midY = 0;
};

struct Layout {
    int width = 0, height = 0;
    Color backdrop;
    std::vector<Layer> layers;
    std::vector<Placement> placements;  // in creation order
    std::vector<RoutePoint> route;
    std::vector<NamedBox> boxes;
};

// The file of a room's layout. Every error that comes of the room's data names it.
std::filesystem::path layoutFile(std::string_view roomName);
// Nothing if the room has no layout yet. Throws AssetError, naming the room's file, if it is damaged.
std::optional<Layout> loadLayout(std::string_view roomName);
// The layout in the bytes of a room's file, checked against the art and the kinds that it names as well.
Layout readLayout(std::string_view bytes, const std::filesystem::path& file);
// Every room that has one, sorted.
std::vector<std::string> layoutNames();

}  // namespace qp
