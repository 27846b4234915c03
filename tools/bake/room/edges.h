#pragma once

#include "bake/room/terrain.h"

namespace qp::bake {

// A piece of the terrain's surface within one cell, in pixels from a cell's top-left corner. Floors and ceilings run
// from left to right, walls from top to bottom.
struct Edge {
    enum class Side { Ceiling, Left, Right, Floor };  // in the order in which their trim is painted

    Side side;
    int fromX, fromY, toX, toY;

    bool isWall() const { return side == Side::Left || side == Side::Right; }
    Edge shifted(int x, int y) const { return {side, fromX + x, fromY + y, toX + x, toY + y}; }
    auto operator<=>(const Edge&) const = default;
};

// Where what is solid in this cell meets the open.
std::vector<Edge> edgesOf(const Terrain& terrain, int column, int row);

}  // namespace qp::bake
