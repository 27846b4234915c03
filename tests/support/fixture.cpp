/*
 * Builds a playable room from a picture in text, or takes a real one, and boots the game into it.
 * The picture becomes tiles and marks first, then placements are made from the marks, and the
 * layout source has to be in place before the boot enters the room. After that, the helpers
 * advance the game frame by frame. Errors still on the console at the end fail the test.
 */
#include "support/fixture.h"

#include <sstream>

#include "core/core.h"
#include "core/game.h"
#include "dialogue/textbox.h"
#include "player/player.h"

namespace qp {
namespace {

constexpr Sprite collisionTiles{"sTTest"};
constexpr TileMap::Tile risingSlope = 2, fallingSlope = 3;

}  // namespace

TestWorld::TestWorld(std::string_view terrain, const TestSetup& setup) : World(qp::roomNames(), setup.seed) {
    Layout drawn = layOut(terrain);
    drawn.layers.insert(drawn.layers.end(), setup.layers.begin(), setup.layers.end());
    populate(drawn, setup);
    // Holds its own copy of the layout, so entering the room again starts from the same picture.
    // Other names go to the real loader.
    layoutSource = [drawn, drawnName = roomName(setup.room)](std::string_view name) {
        return name == drawnName ? drawn : loadLayout(name);
    };
    bootInto(setup.room, setup);
}

TestWorld::TestWorld(Room real, const TestSetup& setup) : World(qp::roomNames(), setup.seed) { bootInto(real, setup); }

TestWorld::~TestWorld() {
    for (const std::string& error : global<Console>().errors) ADD_FAILURE() << error;
}

Layout TestWorld::layOut(std::string_view terrain) {
    constexpr int size = TileMap::tileSize;
    std::vector<std::string> rows;
    int columns = 0;
    std::istringstream lines{std::string(terrain)};
    // Reading by words drops the indentation and blank lines, which is why an empty cell needs a
    // '.' and not a space.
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
                // With 32 px tiles, a mark in column 3 of row 1 lies at (112, 48). A letter used
                // twice keeps its last cell.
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

void TestWorld::populate(Layout& drawn, const TestSetup& setup) const {
    // The layer is an index into the list that layOut returns, where 1 is "Instances". Extra
    // layers go at the end and so do not shift it.
    constexpr int firstId = 100000, instanceLayer = 1;
    const auto add = [&](char mark, Kind kind, bool standing) {
        registerKind(kind);
        drawn.placements.push_back({.id = firstId + static_cast<int>(drawn.placements.size()),
                                    .kind = std::string(kind.name()),
                                    .layer = instanceLayer,
                                    .x = at(mark).x.value(),
                                    .y = at(mark).y.value() + (standing ? TileMap::tileSize / 2 : 0),
                                    .standing = standing});
    };
    if (marks_.contains('P')) {
        add('P', kind<oPlayer>, true);
        add('P', kind<oCamera>, false);
    }
    for (auto [mark, kind] : setup.placed) add(mark, kind, false);
}

void TestWorld::bootInto(Room first, const TestSetup& setup) {
    global<Console>().echo = false;
    if (setup.beforeBoot) setup.beforeBoot();
    startGame();
    if (setup.beforeRoom) setup.beforeRoom();
    if (first != room) enterRoom(first);
    if (setup.settled) settle();
}

void TestWorld::settle() {
    game().roomInitFrames = game().pauseExtraFrames = game().pauseInitFrames = 0;
    globals().hitstopFrames = 0;
    if (oTrans& curtain = the<oTrans>(); curtain.mode == TRANS_MODE_REVEAL) curtain.progress = 0;
    if (oPlayer* pyxa = first<oPlayer>()) {
        pyxa->noControlFrames = pyxa->recoveryFrames = 0;
        PlayerAdjustColSensors(*pyxa);  // or she would need a few frames to find the floor
        CheckGrounded(*pyxa);
    }
    runFrame();
}

void TestWorld::run(int frames) {
    while (frames-- > 0) runFrame();
}

void TestWorld::tap(Key key) {
    hold(key);
    runFrame();
    release(key);
}

// Asks before the first frame, so a condition that already holds gives 0. It is asked once more
// after the loop, so a condition with side effects must bear that.
int TestWorld::runUntil(const std::function<bool()>& done, int limit) {
    int frames = 0;
    for (; !done() && frames < limit; ++frames) runFrame();
    EXPECT_TRUE(done()) << "still waiting after " << limit << " frames";
    return frames;
}

int TestWorld::readUntil(const std::function<bool()>& done, int limit) {
    return runUntil(
        [&] {
            // The tap runs a frame of its own, on top of those that runUntil counts against the
            // limit.
            if (textboxIsOpen()) tap(Key::Z);
            return done();
        },
        limit);
}

}  // namespace qp
