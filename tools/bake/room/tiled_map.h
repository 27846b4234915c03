#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/common/error.h"
#include "runtime/color.h"

// A room as its author wrote it. See docs/rooms.md.
namespace qp::bake {

struct Spot {
    double x = 0, y = 0;
};

// A layer's name or an object's type: a first word and then options, as in "oNode every=48 curve". Tiled keeps them
// as they are, and they are far shorter to write than its properties.
class Label {
public:
    Label() = default;
    Label(const std::string& text, Where where);

    const std::string& word() const { return word_; }
    bool has(const std::string& option) const { return text(option).has_value(); }
    std::optional<std::string> text(const std::string& option) const;
    // An option without a value counts as 0.
    std::optional<double> number(const std::string& option) const;
    // The word and all its options, for someone else to judge.
    std::string whole() const;
    // Throws if there is an option that nobody has asked for.
    void refuseUnusedOptions() const;

    const Where& where() const { return where_; }
    [[noreturn]] void fail(const std::string& reason) const { throw BakeError(where_, reason); }

private:
    std::string word_;
    std::map<std::string, std::string> options_;
    mutable std::set<std::string> asked_;
    Where where_;
};

struct MapObject {
    enum class Shape { point, rectangle, polyline, polygon };

    Label type;
    std::string name;
    Shape shape = Shape::point;
    std::vector<Spot> spots;  // the point, or the corners, in the room and already turned
    double width = 0, height = 0;
    double rotation = 0;  // counter-clockwise, as in the game
};

struct MapLayer {
    Label name;
    bool visible = true;
    double opacity = 1;
    Spot offset;
    std::vector<MapObject> objects;
};

struct TiledMap {
    int columns = 0, rows = 0;
    Color backdrop;
    std::vector<MapLayer> layers;  // from back to front
};

TiledMap readTiledMap(const std::string& text, const std::string& file);

}  // namespace qp::bake
