/*
 * Finds where the solid part of a cell meets the open. A sloped surface is an edge outright; the
 * flat top and bottom count unless the neighbour fills that side, and the left and right sides are
 * compared as spans, of which the part that the neighbour leaves bare remains.
 */
#include "bake/room/edges.h"

namespace qp::bake {
namespace {

// The solid part of a cell's left or right side. It always reaches the top or the bottom.
struct Span {
    int top, bottom;
};

Span spanOf(TileShape shape, int lineEnd) { return shape.ceiling ? Span{0, lineEnd} : Span{lineEnd, tileSize}; }

// Own 4 to 16 beside 10 to 16 leaves 4 to 10. A fully covered span comes out with top at or past
// bottom, and edgesOf drops it.
Span uncovered(Span own, Span neighbour) {
    if (neighbour.top == neighbour.bottom) return own;
    if (neighbour.top == 0) return {std::max(own.top, neighbour.bottom), own.bottom};
    return {own.top, std::min(own.bottom, neighbour.top)};
}

bool fillsTop(TileShape shape) { return shape == fullTile || shape.ceiling; }
bool fillsBottom(TileShape shape) { return !shape.isEmpty() && !shape.ceiling; }

}  // namespace

std::vector<Edge> edgesOf(const Terrain& terrain, int column, int row) {
    using Side = Edge::Side;
    const TileShape shape = terrain.at(column, row);
    if (shape.isEmpty()) return {};

    std::vector<Edge> edges;
    if (shape.isSloped()) {
        edges.push_back({shape.ceiling ? Side::Ceiling : Side::Floor, 0, shape.left, tileSize, shape.right});
    }
    if (fillsTop(shape) && !fillsBottom(terrain.at(column, row - 1))) edges.push_back({Side::Floor, 0, 0, tileSize, 0});
    if (fillsBottom(shape) && !fillsTop(terrain.at(column, row + 1))) {
        edges.push_back({Side::Ceiling, 0, tileSize, tileSize, tileSize});
    }

    // On the grid's rim this asks for cells outside it, which Terrain::at has to answer.
    const TileShape before = terrain.at(column - 1, row), after = terrain.at(column + 1, row);
    const Span left = uncovered(spanOf(shape, shape.left), spanOf(before, before.right));
    const Span right = uncovered(spanOf(shape, shape.right), spanOf(after, after.left));
    if (left.top < left.bottom) edges.push_back({Side::Left, 0, left.top, 0, left.bottom});
    if (right.top < right.bottom) edges.push_back({Side::Right, tileSize, right.top, tileSize, right.bottom});
    return edges;
}

}  // namespace qp::bake
