#pragma once

#include <compare>
#include <cstdint>

#include "bake/room/tiled_map.h"
#include "runtime/tile_map.h"

namespace qp::bake {

inline constexpr int tileSize = TileMap::tileSize;

// What is solid in one cell: all that lies below a line across it, or for a ceiling all above.
struct TileShape {
    std::int8_t left = tileSize, right = tileSize;  // the line's ends, down from the cell's top
    bool ceiling = false;

    bool isEmpty() const { return left == tileSize && right == tileSize; }
    bool isSloped() const { return left != right; }
    TileShape inverse() const;
    // Clockwise, from the cell's top-left corner.
    std::vector<Spot> corners() const;
    auto operator<=>(const TileShape&) const = default;
};

inline constexpr TileShape fullTile{0, 0};

// The collision tile set, by tile index: empty, full, 14 floors, then the 14 ceilings that complete them.
const std::vector<TileShape>& tileShapes();

// A grid of tile shapes, built up from polygons.
class Terrain {
public:
    Terrain(int columns, int rows) : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns) * rows) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Beyond the room's edge the terrain goes on as it ends.
    TileShape at(int column, int row) const;

    // Adds an object of a terrain layer, or takes it away if it is a "cut".
    void shape(const MapObject& object);
    void add(const Terrain& other, const Where& where);

    // The height of the first floor at or below a spot, or of the floor above it if it is buried.
    std::optional<double> groundAt(Spot spot) const;
    TileMap collisionMap(Sprite tileSet) const;

private:
    void fill(const std::vector<Spot>& polygon, bool cut, const Where& where);
    void merge(int column, int row, TileShape shape, bool cut, const Where& where);

    int columns_, rows_;
    std::vector<TileShape> cells_;
};

}  // namespace qp::bake
