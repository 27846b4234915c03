/*
 * Writes tiles into chunks that are allocated on demand. chunkOf_ gives the index in chunks_ for
 * each chunk of the map, and 0 there means that none is allocated yet; chunks_ starts with one
 * element so that real indices begin at 1. Both setters ignore cells outside the map.
 */
#include "runtime/tile_map.h"

#include <algorithm>

namespace qp {

TileMap::TileMap(Sprite tileSet, int columns, int rows)
    : tileSet_(tileSet),
      columns_(columns),
      rows_(rows),
      chunkColumns_(columns / chunkSize + 1),
      chunkOf_(std::size_t{chunkColumns_} * (rows / chunkSize + 1)),
      chunks_(1) {}

void TileMap::set(int column, int row, Tile tile) {
    // An unchanged tile returns here, before a chunk could be allocated for it.
    if (!contains(column, row) || at(column, row) == tile) return;
    std::uint32_t& chunk = chunkOf_[chunkIndex(column, row)];
    if (chunk == 0) {
        chunk = chunks_.size();
        chunks_.emplace_back();
    }
    chunks_[chunk][cellIndex(column, row)] = tile;
}

void TileMap::setRun(int column, int row, std::span<const Tile> tiles) {
    if (row < 0 || row >= rows_) return;
    if (column < 0) {
        // Widened before negating, since the lowest int has no positive counterpart. A run of 10
        // tiles at column -3 loses its first 3 and starts at 0.
        if (static_cast<std::size_t>(-static_cast<long long>(column)) >= tiles.size()) return;
        tiles = tiles.subspan(static_cast<std::size_t>(-static_cast<long long>(column)));
        column = 0;
    }
    while (!tiles.empty() && column < columns_) {
        // Within one chunk the cells of a row lie side by side.
        const int chunkEnd = std::min(columns_, static_cast<int>((column / chunkSize + 1) * chunkSize));
        const std::span<const Tile> piece = tiles.first(std::min<std::size_t>(tiles.size(), chunkEnd - column));
        std::uint32_t& chunk = chunkOf_[chunkIndex(column, row)];
        if (chunk == 0 && std::ranges::any_of(piece, [](Tile tile) { return tile != empty; })) {
            chunk = chunks_.size();
            chunks_.emplace_back();
        }
        // Once a chunk exists, empty tiles are copied too, so a run also erases; without one, a
        // wholly empty piece is skipped.
        if (chunk != 0) std::ranges::copy(piece, chunks_[chunk].begin() + cellIndex(column, row));
        column += static_cast<int>(piece.size());
        tiles = tiles.subspan(piece.size());
    }
}

}  // namespace qp
