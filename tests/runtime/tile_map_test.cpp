/*
 * Compares two ways of filling a tile map, by runs and tile by tile, and then looks at what
 * drawing a layer records. Drawing copies the tiles of each occupied block, cut to the view, into
 * one list shared by the world's commands, and each command says where its own tiles begin.
 */
#include <gmock/gmock.h>

#include "art/test/card.h"
#include "runtime/draw_list.h"
#include "runtime/runtime.h"

namespace qp {
namespace {

using Tiles = std::vector<TileMap::Tile>;

// Rooms load their tiles a run at a time; that must be the same as setting them one by one.
TEST(TileMap, ARunIsItsTilesSetInTurn) {
    // The runs hang over the left and right edges of the 40 by 20 map, miss it, hold empty tiles
    // or write over an earlier run. They are applied in turn: the first lands only its 8, at
    // column 0, and {0, 9} at column 12 replaces the 3 and 4 of the second.
    const struct {
        int column, row;
        Tiles tiles;
    } runs[] = {
        {-3, 2, {5, 6, 7, 8}}, {10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {38, 1, {4, 4, 4, 4}}, {0, 40, {3}},
        {0, -1, {3}},          {20, 3, {0, 0, 0}},
        {-9, 5, {1, 2}},       {12, 0, {0, 9}},
        {30, 3, Tiles(40, 2)},
    };
    TileMap oneByOne(sCardTiles, 40, 20), byRuns(sCardTiles, 40, 20);
    for (const auto& run : runs) {
        for (int i = 0; i < std::ssize(run.tiles); ++i) oneByOne.set(run.column + i, run.row, run.tiles[i]);
        byRuns.setRun(run.column, run.row, run.tiles);
    }
    for (int row = -1; row <= 20; ++row) {
        for (int column = -1; column <= 40; ++column) {
            EXPECT_EQ(byRuns.at(column, row), oneByOne.at(column, row)) << column << "," << row;
            EXPECT_EQ(byRuns.blockIsBare(column, row), oneByOne.blockIsBare(column, row)) << column << "," << row;
        }
    }
    EXPECT_TRUE(byRuns.blockIsBare(20, 16)) << "a run of empty tiles claimed a block";
}

// Only blocks that hold tiles are recorded, each cut to the view.
TEST(TileMap, DrawingSkipsBareBlocksAndBareLayers) {
    World world;
    DrawList& list = global<DrawList>();
    Layer layer{.tiles = TileMap(sCardTiles, 100, 100)};
    layer.tiles.set(17, 2, 3);
    layer.tiles.set(40, 20, TileMap::full);

    list.beginWorld({520, 40, 1300, 700}, colors::black);  // cells 16 to 40 across, 1 to 21 down
    drawLayer(layer);
    std::vector<std::pair<DrawPoint, std::pair<int, int>>> blocks;
    std::uint32_t copied = 0;
    for (const DrawCommand& command : list.world.commands) {
        const auto& tiles = std::get<TilesCommand>(command);
        blocks.emplace_back(tiles.corner, std::pair(tiles.columns, tiles.rows));
        // exchange hands back the total before this block is added, so first must be 0 and then
        // 240, which is 16 times 15.
        EXPECT_EQ(tiles.first, std::exchange(copied, copied + tiles.columns * tiles.rows));
    }
    EXPECT_THAT(blocks, testing::ElementsAre(std::pair(DrawPoint{512, 32}, std::pair(16, 15)),
                                             std::pair(DrawPoint{1024, 512}, std::pair(9, 6))));
    EXPECT_EQ(list.world.tiles.size(), copied);
    EXPECT_EQ(list.world.tiles[1 * 16 + 1], 3);
    // The first block takes 240 entries; cell 40, 20 is then in the fifth row and ninth column of
    // a cut that starts at 32, 16.
    EXPECT_EQ(list.world.tiles[16 * 15 + 4 * 9 + 8], TileMap::full);

    list.beginWorld({0, 0, 1280, 720}, colors::black);
    drawLayer({.tiles = TileMap(sCardTiles, 100, 100)});
    EXPECT_TRUE(list.world.commands.empty() && list.world.tiles.empty());
}

}  // namespace
}  // namespace qp
