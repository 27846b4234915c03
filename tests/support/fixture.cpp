#include "support/fixture.h"

#include <sstream>

#include "core/game.h"

namespace qp {
namespace {

constexpr Sprite collisionTiles{"sTTest"};
constexpr TileMap::Tile risingSlope = 2, fallingSlope = 3;

}  // namespace

TestWorld::TestWorld(std::string_view terrain, std::uint64_t seed) : World(qp::roomNames(), seed) {
    global<Console>().echo = false;
    layoutSource = [drawn = layOut(terrain)](std::string_view) { return drawn; };
    enterRoom(room);
}

TestWorld::~TestWorld() {
    for (const std::string& error : global<Console>().errors) ADD_FAILURE() << error;
}

Layout TestWorld::layOut(std::string_view terrain) {
    constexpr int size = TileMap::tileSize;
    std::vector<std::string> rows;
    int columns = 0;
    std::istringstream lines{std::string(terrain)};
    for (std::string row; lines >> row;) {
        columns = max(columns, static_cast<int>(row.size()));
        rows.push_back(row);
    }

    TileMap tiles(collisionTiles, columns, static_cast<int>(rows.size()));
    for (int row = 0; row < tiles.rows(); ++row) {
        for (int column = 0; char cell : rows[row]) {
            switch (cell) {
                case '.': break;
                case '#': tiles.set(column, row, TileMap::full); break;
                case '/': tiles.set(column, row, risingSlope); break;
                case '\\': tiles.set(column, row, fallingSlope); break;
                default: marks_[cell] = {column * size + size / 2, row * size + size / 2};
            }
            ++column;
        }
    }
    return {.width = columns * size,
            .height = tiles.rows() * size,
            .layers = {{.name = "GUI", .depth = 100},
                       {.name = "Instances", .depth = 300},
                       {.name = "CollisionMap", .depth = 400, .visible = false, .tiles = tiles}}};
}

void TestWorld::run(int frames) {
    while (frames-- > 0) runFrame();
}

void TestWorld::tap(Key key) {
    hold(key);
    runFrame();
    release(key);
}

int TestWorld::runUntil(const std::function<bool()>& done, int limit) {
    int frames = 0;
    for (; !done() && frames < limit; ++frames) runFrame();
    EXPECT_TRUE(done()) << "still waiting after " << limit << " frames";
    return frames;
}

}  // namespace qp
