#include "runtime/tile_map.h"

namespace qp {

TileMap::TileMap(Sprite tileSet, int columns, int rows)
    : tileSet_(tileSet),
      columns_(columns),
      rows_(rows),
      chunkColumns_(columns / chunkSize + 1),
      chunkOf_(std::size_t{chunkColumns_} * (rows / chunkSize + 1)),
      chunks_(1) {}

void TileMap::set(int column, int row, Tile tile) {
    if (!contains(column, row) || at(column, row) == tile) return;
    std::uint32_t& chunk = chunkOf_[chunkIndex(column, row)];
    if (chunk == 0) {
        chunk = chunks_.size();
        chunks_.emplace_back();
    }
    chunks_[chunk][cellIndex(column, row)] = tile;
}

}  // namespace qp
