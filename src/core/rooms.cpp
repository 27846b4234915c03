/*
 * Holds the fixed facts of each room in one table and answers lookups on it. Compile-time checks
 * tie the table to the room order in QP_ROOMS and make the places in each game mode's run count on
 * from 1, which runOf leans on. bySlot turns a room's number into its row for roomFacts, here and
 * roomTypeOf; hubOf and actOf search the rows from the top, and rushStages builds its runs once,
 * on its first call. The table never changes, so the references and spans given out stay good for
 * the whole program.
 */
#include "core/rooms.h"

#include <algorithm>
#include <array>
#include <vector>

#include "art/backgrounds/backdrops.h"
#include "core/game.h"
#include "music/tunes.h"

namespace qp {
namespace {

using enum Room;

// Each row names its fields in the order that RoomFacts declares them, which designated
// initializers demand. A field left out keeps its default: a row without a type is a stage, and a
// par of {125} sets 125 seconds and leaves the leeway at 45, while {60, 52} sets both. The order
// of the rows matters too, since hubOf and actOf take the first that fits. A new room needs its
// entry in QP_ROOMS and its row here, or the build stops.
constexpr RoomFacts table[] = {
    // Front end
    {.room = gameInit, .name = "UNKNOWN", .startUp = true},
    {.room = controls, .type = ROOM_TYPE_FRONT_END, .startScreen = true},
    {.room = warnings, .type = ROOM_TYPE_FRONT_END},
    {.room = start, .type = ROOM_TYPE_FRONT_END, .name = "START SCREEN", .titleScreen = true, .startScreen = true},
    {.room = menu, .type = ROOM_TYPE_FRONT_END, .name = "MAIN MENU", .music = mMainMenu, .mainMenu = true},
    {.room = thankYouDemo, .type = ROOM_TYPE_FRONT_END, .noticeFrames = 240, .noticeLeadsTo = training_rzBreaker},
    {.room = shop, .type = ROOM_TYPE_FRONT_END, .name = "SHOP", .music = mShop},
    {.room = gameIntroCutscene, .type = ROOM_TYPE_FRONT_END, .name = "GAME INTRO", .music = mGameIntro},
    {.room = levelSelect, .type = ROOM_TYPE_FRONT_END, .name = "LEVEL SELECT", .music = mTunnelsDeep},
    {.room = modeSelect, .type = ROOM_TYPE_FRONT_END, .music = mModeSelect},
    {.room = sceneSelect, .type = ROOM_TYPE_FRONT_END, .music = mTunnels},
    {.room = devLevelSelect, .type = ROOM_TYPE_FRONT_END, .music = mTunnels},

    // The Central District
    {.room = neoH,
     .type = ROOM_TYPE_HUB,
     .name = "CENTRAL DIST. HUB",
     .hub = neoH,
     .district = District::central,
     .worldName = "CENTRAL DISTRICT",
     .music = mCentralHub,
     .musicLayers = {mCentralStreets, mCentralIndoors},
     .indoors = true},
    {.room = dozoridoAct1,
     .name = "EAST HIGHWAY",
     .hub = neoH,
     .district = District::central,
     .act = 1,
     .keepsRecord = true,
     .par = {125},
     .rush = {.stageRush = 1, .threatLevel = 1},
     .music = mEastHighway},
    {.room = dozoridoBoss1,
     .name = "VS. REVOR",
     .hub = neoH,
     .district = District::central,
     .act = 2,
     .keepsRecord = true,
     .par = {80},
     .rush = {.bossRush = 1, .threatLevel = 2},
     .music = mEastHighway},
    {.room = dozoridoAct2,
     .name = "CENTRAL CITY",
     .hub = neoH,
     .district = District::central,
     .act = 3,
     .keepsRecord = true,
     .par = {200},
     .rush = {.stageRush = 2, .threatLevel = 3},
     .music = mCentralCity},
    {.room = dozoridoAct3,
     .name = "THIRD EYE SPIRE",
     .hub = neoH,
     .district = District::central,
     .act = 4,
     .keepsRecord = true,
     .par = {300},
     .rush = {.stageRush = 3, .bossRush = 2, .threatLevel = 4},
     .achievements = {.clear = "CDA4"},
     .music = mThirdEyeSpire},

    // The tunnels under the city, between the districts
    {.room = globalH,
     .type = ROOM_TYPE_HUB,
     .name = "UNDERGROUND TUNNELS",
     .hub = globalH,
     .worldName = "UNDERGROUND TUNNELS",
     .achievements = {.burst = "HUBMAX"},
     .musicLayers = {mTunnels, mTunnelsDeep}},
    {.room = dozoridoBoss2,
     .name = "VS. RUDEZ",
     .hub = globalH,
     .keepsRecord = true,
     .par = {60, 52},
     .rush = {.bossRush = 7, .threatLevel = 9, .testList = 2},
     .clearTitle = {"CAT BESTED", 1.35},
     .achievements = {.clear = "RUDEZ"},
     .music = mRudez},

    // The Hexane District
    {.room = fireH,
     .type = ROOM_TYPE_HUB,
     .name = "HEXANE DIST. HUB",
     .hub = fireH,
     .district = District::hexane,
     .worldName = "HEXANE DISTRICT",
     .music = mHexaneHub,
     .musicLayers = {mHexaneRails, mHexanePlant},
     .indoors = true},
    {.room = fireAct1,
     .name = "HAZARD RAILWAY",
     .hub = fireH,
     .district = District::hexane,
     .act = 1,
     .keepsRecord = true,
     .par = {215},
     .rush = {.stageRush = 4, .threatLevel = 5, .testList = 1},
     .music = mHazardRailway},
    {.room = fireAct2,
     .name = "VS. BASTION",
     .hub = fireH,
     .district = District::hexane,
     .act = 2,
     .keepsRecord = true,
     .par = {95},
     .rush = {.bossRush = 3, .threatLevel = 6},
     .music = mHazardRailway},
    {.room = fireAct3,
     .name = "GEOTHERMAL PLANT",
     .hub = fireH,
     .district = District::hexane,
     .act = 3,
     .keepsRecord = true,
     .par = {240},
     .rush = {.stageRush = 5, .threatLevel = 7},
     .music = mGeothermalPlant},
    {.room = fireAct4,
     .name = "HEAT CORE",
     .hub = fireH,
     .district = District::hexane,
     .act = 4,
     .divaFight = true,
     .keepsRecord = true,
     .par = {370},
     .rush = {.stageRush = 6, .bossRush = 4, .threatLevel = 8},
     .achievements = {.clear = "HXA4"},
     .music = mHeatCore,
     .distortion = sDistortHexane,
     .forteDistortion = sDistortHexane},

    // The Phospha District
    {.room = groundH,
     .type = ROOM_TYPE_HUB,
     .name = "PHOSPHA DIST. HUB",
     .hub = groundH,
     .district = District::phospha,
     .worldName = "PHOSPHA DISTRICT",
     .music = mPhosphaHub,
     .musicLayers = {mPhosphaWoods, mPhosphaWorks},
     .indoors = true},
    {.room = groundAct1,
     .name = "PSEUDONATURAL PRESERVE",
     .hub = groundH,
     .district = District::phospha,
     .act = 1,
     .keepsRecord = true,
     .par = {193},
     .rush = {.stageRush = 7, .threatLevel = 10},
     .music = mPhosphaPreserve},
    {.room = groundAct2,
     .name = "VS. VAZADEROZ",
     .hub = groundH,
     .district = District::phospha,
     .act = 2,
     .keepsRecord = true,
     .par = {120},
     .rush = {.bossRush = 5, .threatLevel = 11},
     .music = mPhosphaPreserve},
    {.room = groundAct3,
     .name = "UNDERQUARRY",
     .hub = groundH,
     .district = District::phospha,
     .act = 3,
     .keepsRecord = true,
     .par = {270},
     .rush = {.stageRush = 8, .threatLevel = 12},
     .music = mUnderquarryDeep,
     .musicOnRestart = mUnderquarry},
    {.room = groundAct4,
     .name = "SERVER CENTRAL",
     .hub = groundH,
     .district = District::phospha,
     .act = 4,
     .divaFight = true,
     .keepsRecord = true,
     .par = {345},
     .rush = {.stageRush = 9, .bossRush = 6, .threatLevel = 13},
     .achievements = {.clear = "PSA4"},
     .music = mServerCentral,
     .distortion = sDistortPhospha,
     .forteDistortion = sDistortPhospha},

    // The Nitra District
    {.room = windH,
     .type = ROOM_TYPE_HUB,
     .name = "NITRA DIST. HUB",
     .hub = windH,
     .district = District::nitra,
     .worldName = "NITRA DISTRICT",
     .music = mNitraHub,
     .musicLayers = {mNitraHubSky, mNitraHubFleet},
     .indoors = true},
    {.room = windAct1,
     .name = "GALE GAUNTLET",
     .hub = windH,
     .district = District::nitra,
     .act = 1,
     .keepsRecord = true,
     .par = {260},
     .rush = {.stageRush = 10, .threatLevel = 14},
     .music = mNitraSkyway},
    {.room = windAct2,
     .name = "VS. ZADERODE",
     .hub = windH,
     .district = District::nitra,
     .act = 2,
     .keepsRecord = true,
     .par = {60},
     .rush = {.bossRush = 8, .threatLevel = 15},
     .music = mNitraSkyway},
    {.room = windAct3,
     .name = "SKY FLEET",
     .hub = windH,
     .district = District::nitra,
     .act = 3,
     .keepsRecord = true,
     .par = {225},
     .rush = {.stageRush = 11, .threatLevel = 16, .testList = 3},
     .music = mSkyFleet},
    {.room = windAct4,
     .name = "NITRA FLAGSHIP",
     .hub = windH,
     .district = District::nitra,
     .act = 4,
     .divaFight = true,
     .keepsRecord = true,
     .par = {380},
     .rush = {.stageRush = 12, .bossRush = 9, .threatLevel = 17},
     .achievements = {.clear = "NTA4"},
     .music = mNitraFlagship,
     .distortion = sDistortNitra,
     .forteDistortion = sDistortNitra},

    // The Tritium District
    {.room = waterH,
     .type = ROOM_TYPE_HUB,
     .name = "TRITIUM DIST. HUB",
     .hub = waterH,
     .district = District::tritium,
     .worldName = "TRITIUM DISTRICT",
     .music = mTritiumHub,
     .musicLayers = {mTritiumQuay, mTritiumFalls},
     .indoors = true},
    {.room = waterAct1,
     .name = "ZEN REMINDER",
     .hub = waterH,
     .district = District::tritium,
     .act = 1,
     .keepsRecord = true,
     .par = {210},
     .rush = {.stageRush = 13, .threatLevel = 18},
     .music = mZenReminder},
    {.room = waterAct2,
     .name = "VS. DEDEZUZAR",
     .hub = waterH,
     .district = District::tritium,
     .act = 2,
     .keepsRecord = true,
     .par = {105, 53},
     .rush = {.bossRush = 10, .threatLevel = 19},
     .music = mZenReminder},
    {.room = waterAct3,
     .name = "OLD ZENITH",
     .hub = waterH,
     .district = District::tritium,
     .act = 3,
     .keepsRecord = true,
     .par = {280},
     .rush = {.stageRush = 14, .threatLevel = 20},
     .music = mOldZenith},
    {.room = waterAct4,
     .name = "EVERFROZEN",
     .hub = waterH,
     .district = District::tritium,
     .act = 4,
     .divaFight = true,
     .keepsRecord = true,
     .par = {405},
     .rush = {.stageRush = 15, .bossRush = 11, .threatLevel = 21},
     .achievements = {.clear = "TRA4"},
     .music = mTritiumAct4_Intro,
     .musicOnRestart = mEverfrozen,
     .distortion = sDistortTritium,
     .forteDistortion = sDistortTritiumForte},

    // The Origin Seed and the end of the story
    {.room = originH,
     .type = ROOM_TYPE_HUB,
     .name = "ORIGIN SEED: EXTERIOR",
     .hub = originH,
     .district = District::originSeed,
     .worldName = "ORIGIN SEED",
     .achievements = {.arrival = "OGNHUB"},
     .music = mOriginSeed},
    {.room = backerRoom, .type = ROOM_TYPE_HUB, .achievements = {.arrival = "BACKERS"}, .music = mOriginSeed},
    {.room = Room::originSeed,
     .name = "ORIGIN SEED: INTERIOR",
     .hub = originH,
     .district = District::originSeed,
     .keepsRecord = true,
     .par = {510, 62},
     .rush = {.stageRush = 16, .threatLevel = 22},
     .achievements = {.clear = "OGNCLEAR"},
     .music = mOriginSeed,
     .musicOnRestart = mSeedInterior,
     .seedLook = true},
    {.room = deraduBoss,
     .name = "ORIGIN SEED: CENTER",
     .hub = originH,
     .district = District::originSeed,
     .keepsRecord = true,
     .par = {180},
     .rush = {.bossRush = 12, .threatLevel = 23, .bossRushCheckpoints = true},
     .clearTitle = {"DERADU DEFEATED", 1.1},
     .achievements = {.clear = "DERADU"},
     .music = mDeraduBoss,
     .distortion = sDistortDeradu,
     .forteDistortion = sDistortDeradu},
    {.room = zevuvBattle1,
     .name = "VS. ZEVUV",
     .hub = originH,
     .district = District::originSeed,
     .keepsRecord = true,
     .par = {160, 50},
     .rush = {.stageRush = 17, .bossRush = 13, .threatLevel = 24},
     .clearTitle = {"YOU DIED ANYWAY", 1.05},
     .achievements = {.clear = "HELIORUN"}},
    {.room = finalBattleIntroScene,
     .type = ROOM_TYPE_SCENE,
     .hub = originH,
     .district = District::originSeed,
     .camera = CAMERA_SCENE,
     .farZoom = true},
    {.room = finalBattle,
     .name = "COSMIC HAZARD",
     .hub = originH,
     .district = District::originSeed,
     .keepsRecord = true,
     .par = {330, 100},
     .rush = {.bossRush = 14, .bossRushCheckpoints = true},
     .clearTitle = {"-GOD DIFFED-", 1.35},
     .achievements = {.zRank = "FINALBOSSZ"},
     .finale = true,
     .farZoom = true},
    {.room = credits,
     .keepsRecord = true,
     .par = {9999, 100},
     .clearTitle = {"AWESOME JOB!", 1.1},
     .achievements = {.zRank = "CREDITSZ"},
     .music = mCredits,
     .musicIntro = mCreditsIntro,
     .creditsRun = true},

    // Training and scenes
    {.room = training_sim,
     .type = ROOM_TYPE_TRAINING,
     .name = "TUTORIAL",
     .achievements = {.goal = "ACH_TUTORIAL"},
     .music = mTutorial,
     .tutorial = true},
    {.room = training_room, .type = ROOM_TYPE_TRAINING, .name = "TRAININ ROOM", .music = mTraining, .sandbox = true},
    {.room = training_rzBreaker, .type = ROOM_TYPE_TRAINING, .music = mTraining},
    {.room = finalBattleTutorial, .type = ROOM_TYPE_TRAINING, .finaleLesson = true},
    {.room = getMoreShards,
     .type = ROOM_TYPE_TRAINING,
     .jingle = mGetMoreShards,
     .noticeFrames = 840,
     .noticeLeadsTo = globalH},
    {.room = originSeedScene, .type = ROOM_TYPE_SCENE},
    {.room = originSeedSceneF, .type = ROOM_TYPE_SCENE, .camera = CAMERA_SCENE},
    {.room = globalHubScene, .type = ROOM_TYPE_SCENE, .camera = CAMERA_SCENE_FOCUS},

    // Off the beaten path: tests, jokes and prototypes
    {.room = bgTestRoom},
    {.room = testRoom, .name = "TEST ROOM", .testBench = true},
    {.room = controlTestRoom},
    {.room = blankLevelTemplate},
    {.room = memeRun, .music = mLoudeyeChase},  // the tune that the Loudeye's chases switch to
    {.room = memeft},
    {.room = memeGrubwick},
    {.room = khalifaFight, .name = "WANDERER KHALIFA"},
    {.room = afaeaFight, .name = "SHERIFF AFAEA"},
    {.room = rizidiFight, .name = "RIZIDI"},
    {.room = admiralFight, .name = "THE ADMIRAL"},
    {.room = spireAct1_Fi},
    {.room = spireAct1_Gr},
    {.room = spireAct1_I},
    {.room = spireAct2_Fi_old},
    {.room = deraduBossOLDER},
    {.room = deraduBossOLD},
    {.room = zevuvBattle2OLD},
    {.room = gumballFight, .name = "GUMBALL"},
    {.room = cloudOrbFight, .name = "ZADERODE ORB"},
    {.room = laserBossFight, .name = "LASER BOSS"},
    {.room = laserBoss2Fight, .name = "LASER BOSS 2"},
};

// Keeps the number of each entry in QP_ROOMS and drops its name, so the array below lists the
// numbers in the order of the macro.
#define QP_ROOM_INDEX(name, index) (index),
constexpr int roomIndices[] = {QP_ROOMS(QP_ROOM_INDEX)};
#undef QP_ROOM_INDEX
// The highest number is 83, which makes 84 slots. The order has gaps, 5 for one, so there are more
// slots than rooms.
constexpr int roomSlots = std::ranges::max(roomIndices) + 1;

// Every room of the order has its facts, once.
constexpr bool eachRoomOnce() {
    for (int index : roomIndices) {
        // A row that left out its room would read as gameInit, whose number is 0, and make that
        // count 2.
        if (std::ranges::count(table, static_cast<Room>(index), &RoomFacts::room) != 1) return false;
    }
    // The loop alone would pass two names that share a number, as one row would do for both, and
    // also a row whose number is not in the order. Either alone makes the sizes differ.
    return std::size(table) == std::size(roomIndices);
}
static_assert(eachRoomOnce(), "every room of the order needs exactly one row of facts");

// Each run counts 1, 2, 3 ... without a gap.
constexpr bool runsCountOn(int RushPlaces::*list) {
    int length = 0;
    for (const RoomFacts& facts : table) length += facts.rush.*list > 0;
    for (int place = 1; place <= length; ++place) {
        // With as many places as rows, a double must leave a hole: 1, 2, 2 has length 3 but no 3,
        // and 1, 2, 4 fails the same way.
        if (std::ranges::count(table, place, [list](const RoomFacts& facts) { return facts.rush.*list; }) != 1)
            return false;
    }
    return true;
}
// runOf uses a place as an index without checking it, so this is what keeps its writes inside the
// vector. A further list in RushPlaces has to be added here and in rushStages.
static_assert(runsCountOn(&RushPlaces::stageRush) && runsCountOn(&RushPlaces::bossRush) &&
              runsCountOn(&RushPlaces::threatLevel) && runsCountOn(&RushPlaces::testList));

// Filled in at compile time with the addresses of the rows. A number without a room keeps a null
// pointer, so a reader must test for it, as roomFacts does.
constexpr std::array<const RoomFacts*, roomSlots> bySlot = [] {
    std::array<const RoomFacts*, roomSlots> slots{};
    for (const RoomFacts& facts : table) slots[static_cast<int>(facts.room)] = &facts;
    return slots;
}();

// The places count on without a gap, so each stage has its slot.
std::vector<Room> runOf(int RushPlaces::*list) {
    // One slot for each row that takes part. They start out as gameInit, number 0, and each is
    // overwritten below.
    std::vector<Room> run(
        std::ranges::count_if(table, [list](const RoomFacts& facts) { return facts.rush.*list > 0; }));
    for (const RoomFacts& facts : table) {
        // Place 1 goes to slot 0. The place decides, not the row: on testList dozoridoBoss2 has 2
        // and fireAct1 has 1, so fireAct1 comes first though its row is further down.
        if (facts.rush.*list > 0) run[facts.rush.*list - 1] = facts.room;
    }
    return run;
}

}  // namespace

// Gives the rooms in the order of QP_ROOMS, which goes by groups and not by number: thankYouDemo,
// 19, stands before neoH, 6.
std::span<const RoomName> roomNames() {
#define QP_ROOM_NAME(name, index) {Room::name, #name},
    // #name gives the identifier itself as text. The array is static because the span only points
    // at it and would outlive a local one.
    static constexpr RoomName names[] = {QP_ROOMS(QP_ROOM_NAME)};
#undef QP_ROOM_NAME
    return names;
}

// Gives a row for whatever number it gets, so a caller has no empty result to handle. A number
// outside the order gets a plain stage with no name, hub or record.
const RoomFacts& roomFacts(Room room) {
    // Its room reads gameInit, but it is not that room's row: startUp is false here and the name
    // is empty. The room field alone does not tell an unknown number from number 0.
    static constexpr RoomFacts unknown{Room::gameInit};
    const int slot = static_cast<int>(room);
    // The range is tested before bySlot is read: -1 and 84 stop there, while 5 is in range and
    // fails on its null pointer.
    return slot >= 0 && slot < roomSlots && bySlot[slot] ? *bySlot[slot] : unknown;
}

// Asks for the current room at each call. A reference kept over a change of room still shows the
// facts of the room before.
const RoomFacts& here() { return roomFacts(room()); }

std::span<const RoomFacts> roomTable() { return table; }

// A number without a row comes back as ROOM_TYPE_STAGE, the default.
RoomType roomTypeOf(Room room) { return roomFacts(room).type; }

// Follows the numbers, not the story: after menu, 4, comes neoH, 6, since no room has 5. Room 83
// gives itself back.
Room roomAfter(Room room) {
    std::optional<Room> next;
    for (const RoomName& entry : roomNames()) {
        // Keeps the smallest number above the given one. The names are not sorted by number, so
        // the whole list has to be gone through.
        if (entry.room > room && (!next || entry.room < *next)) next = entry.room;
    }
    return next.value_or(room);
}

Room hubOf(District district) {
    for (const RoomFacts& facts : table) {
        // The type must be tested as well, because the acts carry the same district as their hub.
        // globalH and backerRoom are hubs without a district, and an empty optional equals no
        // district, so they never come out.
        if (facts.type == ROOM_TYPE_HUB && facts.district == district) return facts.room;
    }
    // Each of the six districts has a hub row, so only a value outside the enum gets here.
    return Room::neoH;
}

// Goes by the number on the door, which need not be the one in the room's name: act 2 of central
// is dozoridoBoss1 and act 3 is dozoridoAct2. The Origin Seed's rows have no numbers, so its acts
// from 1 up give nullopt.
std::optional<Room> actOf(District district, int act) {
    for (const RoomFacts& facts : table) {
        // A row without a number holds 0, so act 0 finds the first of these in the district, which
        // is its hub.
        if (facts.district == district && facts.act == act) return facts.room;
    }
    return std::nullopt;
}

// The pointer to member picks the list: &RushPlaces::bossRush gives 14 rooms that start with
// dozoridoBoss1, dozoridoAct3 and fireAct2.
std::span<const Room> rushStages(int RushPlaces::*list) {
    // Static and const, so the spans stay good after the call. The order of the four must match
    // the indices below.
    static const std::vector<Room> runs[] = {runOf(&RushPlaces::stageRush), runOf(&RushPlaces::bossRush),
                                             runOf(&RushPlaces::threatLevel), runOf(&RushPlaces::testList)};
    if (list == &RushPlaces::stageRush) return runs[0];
    if (list == &RushPlaces::bossRush) return runs[1];
    if (list == &RushPlaces::threatLevel) return runs[2];
    // testList is the one int member left, so it goes untested; a fifth would land here until it
    // got a line of its own.
    return runs[3];
}

}  // namespace qp
