#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/asset.h"

namespace qp {

// A grid of tile indices with its corner at the room's origin. Tile i looks like, and collides as, frame i of the
// tile set, whose origin is its top-left corner. Stored in chunks, since rooms are huge and mostly empty.
class TileMap {
public:
    using Tile = std::uint16_t;
    static constexpr int tileSize = 32;
    static constexpr Tile empty = 0, full = 1;

    TileMap() = default;
    TileMap(Sprite tileSet, int columns, int rows);

    Sprite tileSet() const { return tileSet_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    static constexpr int cellOf(int pixel) { return pixel >> 5; }
    bool contains(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }

    // Cells outside the map are empty, and stay so.
    Tile at(int column, int row) const {
        return contains(column, row) ? chunks_[chunkOf_[chunkIndex(column, row)]][cellIndex(column, row)] : empty;
    }
    Tile atPixel(int x, int y) const { return at(cellOf(x), cellOf(y)); }
    void set(int column, int row, Tile tile);
    // The same as setting each of them in turn, along the row from that column.
    void setRun(int column, int row, std::span<const Tile> tiles);
    // No tile was ever set.
    bool isBare() const { return chunks_.size() == 1; }
    // Whether the 16 x 16 block of cells that holds this one has never held a tile.
    bool blockIsBare(int column, int row) const {
        return !contains(column, row) || chunkOf_[chunkIndex(column, row)] == 0;
    }
    static constexpr int blockSize = 16;

private:
    static constexpr unsigned chunkSize = blockSize;
    using Chunk = std::array<Tile, std::size_t{chunkSize} * chunkSize>;

    unsigned chunkIndex(unsigned column, unsigned row) const {
        return row / chunkSize * chunkColumns_ + column / chunkSize;
    }
    static unsigned cellIndex(unsigned column, unsigned row) {
        return row % chunkSize * chunkSize + column % chunkSize;
    }

    Sprite tileSet_;
    int columns_ = 0, rows_ = 0;
    unsigned chunkColumns_ = 0;
    std::vector<std::uint32_t> chunkOf_;
    std::vector<Chunk> chunks_;  // the first is shared by all empty ones
};

}  // namespace qp
