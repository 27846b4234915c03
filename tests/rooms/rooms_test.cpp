/*
 * Holds the game's rooms, and the tables that describe them, to their rules. One parameterised
 * test enters the room behind each layout name and turns every problem checkRoom() returns into a
 * failure of its own, while a made-up room with planted faults tests that checker in turn. The
 * others compare the district facts, the runs' stage lists and the opening camera zoom with
 * expected values, and the collision masks with slopes computed on the spot. Tests that need a
 * running game build their own TestWorld.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "art/terrain/collision.h"
#include "core/core.h"
#include "core/game.h"
#include "core/rooms.h"
#include "progress/modes.h"
#include "rooms/room_check.h"
#include "support/fixture.h"

namespace qp {
namespace {

class Rooms : public testing::TestWithParam<std::string> {};

TEST_P(Rooms, AreWellMade) {
    TestWorld world(Room::gameInit, {.settled = false});
    const std::optional<Room> room = findRoom(GetParam());
    ASSERT_TRUE(room) << "content/rooms/" << GetParam() << ".tmx is not named for a room";
    // The world above already starts in gameInit, so that room is checked as it stands; any other
    // is entered from there.
    if (*room != Room::gameInit) world.enterRoom(*room);
    for (const std::string& problem : checkRoom()) ADD_FAILURE() << problem;
}

// The layout's name doubles as the test's name, so it must be unique and hold only letters, digits
// and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(, Rooms, testing::ValuesIn(layoutNames()), [](const auto& test) { return test.param; });

// What the districts' rows must agree on, so that hubs, doors, level select and the runs can be derived from them.
TEST(RoomFacts, DistrictsHaveAHubAndFourActsThatLeadBackToIt) {
    for (District district :
         {District::central, District::hexane, District::phospha, District::nitra, District::tritium}) {
        SCOPED_TRACE(static_cast<int>(district));
        const Room hub = hubOf(district);
        EXPECT_EQ(roomFacts(hub).type, ROOM_TYPE_HUB);
        EXPECT_EQ(roomFacts(hub).hub, hub);
        EXPECT_FALSE(roomFacts(hub).worldName.empty());
        // Adds up the divaFight flags of the four acts: one act must have it, or none in the
        // central district.
        int divas = 0;
        for (int number = 1; number <= 4; ++number) {
            const std::optional<Room> act = actOf(district, number);
            ASSERT_TRUE(act) << "act " << number;
            EXPECT_EQ(roomFacts(*act).hub, hub) << roomName(*act);
            EXPECT_TRUE(roomFacts(*act).keepsRecord) << roomName(*act);
            divas += roomFacts(*act).divaFight;
        }
        // Acts count from 1, and asking for one past the last must give an empty result, not
        // another district's act.
        EXPECT_FALSE(actOf(district, 5));
        EXPECT_EQ(divas, district == District::central ? 0 : 1);
    }
    for (const RoomFacts& facts : roomTable()) {
        if (facts.hub) EXPECT_EQ(roomFacts(*facts.hub).type, ROOM_TYPE_HUB) << roomName(facts.room);
    }
}

// Each run plays its stages in their places, which need not be the story's; quick attack leaves out the last.
TEST(RoomFacts, RunsPlayTheirStagesInTheirPlaces) {
    const struct {
        GameMode mode;
        std::size_t length;
        // Places count from 0. In the first four runs the second mark is the last stage, such as
        // place 16 of 17.
        std::pair<std::size_t, Room> marks[2];
    } cases[] = {
        {GAME_MODE_STAGE_RUSH, 17, {{0, Room::dozoridoAct1}, {16, Room::zevuvBattle1}}},
        {GAME_MODE_QUICK_ATK, 16, {{3, Room::fireAct1}, {15, Room::originSeed}}},
        {GAME_MODE_BOSS_RUSH, 14, {{6, Room::dozoridoBoss2}, {13, Room::finalBattle}}},
        {GAME_MODE_THREAT_LEVEL_MAX, 24, {{8, Room::dozoridoBoss2}, {23, Room::zevuvBattle1}}},
        {GAME_MODE_TEST_LIST, 3, {{0, Room::fireAct1}, {1, Room::dozoridoBoss2}}},
    };
    for (const auto& test : cases) {
        TestWorld world(Room::menu);
        setGameMode(test.mode);
        const std::span<const Room> run = game().modeStageList;
        // A wrong length ends the test here, because the marks below index the span unchecked.
        ASSERT_EQ(run.size(), test.length) << test.mode;
        for (auto [place, stage] : test.marks) EXPECT_EQ(run[place], stage) << test.mode << " at " << place;
        for (Room stage : run) EXPECT_TRUE(roomFacts(stage).keepsRecord) << roomName(stage);
    }
}

// A room that sets only the camera's target zoom opens twice as wide and closes in; the others open at it.
TEST(RoomCameras, OpenWideOrAtThePlayZoom) {
    const struct {
        Room room;
        bool opensWide;
    } cases[] = {{Room::dozoridoAct1, true},
                 {Room::credits, true},
                 {Room::training_room, true},
                 {Room::bgTestRoom, true},
                 {Room::dozoridoAct2, false},
                 {Room::dozoridoAct3, false},
                 {Room::neoH, false},
                 {Room::training_sim, false},
                 {Room::memeGrubwick, true},
                 {Room::finalBattleTutorial, true},
                 {Room::training_rzBreaker, true},
                 {Room::deraduBossOLD, true},
                 {Room::deraduBossOLDER, true},
                 {Room::globalH, false},
                 {Room::originSeedScene, false},
                 {Room::originSeedSceneF, false}};
    for (const auto& test : cases) {
        // Left unsettled, so that the zoom is read as the room opens, before the camera has had
        // frames to close in.
        TestWorld world(test.room, {.settled = false});
        SCOPED_TRACE(roomName(test.room));
        EXPECT_EQ(camera().currentZoom > oCamera::defaultZoom, test.opensWide);
        world.run(60);
        EXPECT_EQ(camera().currentZoom, oCamera::defaultZoom);
    }
}

struct oMisplaced : Instance {
    oMisplaced() { mask = sTTest; }
};
REGISTER_KIND(oMisplaced);

constexpr Room faultyRoom{1000};
constexpr RoomName faultyRoomNames[] = {{faultyRoom, "faultyAct"}};
// Only "used" matches a placement below. "forgotten" is there to be reported as settings without
// an object.
const RoomSettings faultySettings{faultyRoom, {{"used", {}}, {"forgotten", {}}}};

TEST(RoomCheck, NamesFileObjectAndProblem) {
    TestWorld game("...");
    Layout layout = game.layout;
    layout.placements = {{.kind = "oMisplaced", .name = "used", .x = 8, .y = 100, .standing = true, .line = 3},
                         {.kind = "oMisplaced", .name = "misspelt", .line = 4},
                         {.kind = "oUnheardOf", .line = 5}};
    // Whatever name is asked for, the altered copy is served. The lambda holds it by reference, so
    // the copy must still exist when the room is entered.
    game.layoutSource = [&](std::string_view) { return layout; };
    game.roomNames = faultyRoomNames;
    game.enterRoom(faultyRoom);
    game.takeErrors();

    // A standing object rests on its y: with y at 100, the last row its box covers is 99.
    EXPECT_EQ(placed("used")->box().bottom, 99);
    // The order counts: the unknown kind comes first though its line is the last, and problems of
    // the whole room follow those of single objects.
    EXPECT_THAT(checkRoom(),
                testing::ElementsAre("content/rooms/faultyAct.tmx:5: oUnheardOf is no registered kind",
                                     testing::EndsWith(":4: oMisplaced 'misspelt' has no settings of that name"),
                                     testing::EndsWith("no object uses the settings 'forgotten'"),
                                     testing::EndsWith("the stage has no goal")));
}

// The baker picks tiles by this order, and the masks are written out by hand.
TEST(CollisionTiles, AreSolidOnTheRightSideOfTheirSlope) {
    TestWorld game;
    TileMap map(sTTest, 1, 1);
    TileMap::Tile tile = 2;
    // Takes the slope's heights at the tile's left and right edges, in pixels from the top, and
    // tests pixel centres against the line between them. For 32 to 0 at x 16, the line is at 15.5;
    // y 20 has its centre at 20.5, 5 below it, so a floor is solid there and a ceiling empty.
    const auto expectSlope = [&](int left, int right, bool ceiling) {
        map.set(0, 0, tile);
        for (int x = 0; x < 32; ++x) {
            for (int y = 0; y < 32; ++y) {
                const double below = y + 0.5 - std::lerp(left, right, (x + 0.5) / 32);
                // Pixels less than one from the line may fall either way, as the masks are drawn
                // by hand.
                if (std::abs(below) < 1) continue;
                // A failure leaves only the lambda, before the tile number advances, so the next
                // slope is then held against the wrong tile.
                ASSERT_EQ(touchesTiles(Probe::point(x, y), map), (below > 0) != ceiling)
                    << tile << ": " << x << "," << y;
            }
        }
        ++tile;
    };
    // Floors come before ceilings and steep before shallow, with rising slopes before falling
    // ones. Rises of 32, 16 and 8 need 1, 2 and 4 tiles each way, so 14 for floors and 14 for
    // ceilings.
    for (bool ceiling : {false, true}) {
        for (int rise : {32, 16, 8}) {
            for (int y = 32; y > 0; y -= rise) expectSlope(y, y - rise, ceiling);
            for (int y = 0; y < 32; y += rise) expectSlope(y, y + rise, ceiling);
        }
    }
    // Starting at 2, the 28 slopes end at 30, which must be the sprite's frame count: no tile is
    // left over.
    EXPECT_EQ(tile, info(sTTest).frames);
}

}  // namespace
}  // namespace qp
