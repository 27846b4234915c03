// The hyper form's lesson before the last sky: its foes, its wings, Zevuv at his quickest, and the way on.
#include "bosses/zevuv/zevuv.h"
#include "drive/autopilot/autopilot.h"
#include "drive/autopilot/protection.h"
#include "player/player.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/zones/restraints.h"
#include "support/fixture.h"

namespace qp {
namespace {

std::vector<std::vector<Kind>> wavesDrawn(std::uint64_t seed) {
    TestWorld world(Room::finalBattleTutorial, {.seed = seed});
    std::vector<std::vector<Kind>> waves;
    for (const spawn_wave& spawner : each<spawn_wave>()) waves.push_back(*spawner.enemySpawnList);
    return waves;
}

// Every visit draws its waves afresh, five foes to a spawner out of the seventeen kinds, repeats and all.
TEST(FinalLesson, EachVisitDrawsNewWaves) {
    const auto first = wavesDrawn(1), second = wavesDrawn(2);
    ASSERT_EQ(first.size(), 5);
    std::set<std::string_view> kinds;
    for (const std::vector<Kind>& list : first) {
        EXPECT_EQ(list.size(), 5);
        for (const Kind foe : list) {
            EXPECT_TRUE(foe);
            kinds.insert(foe.name());
        }
    }
    EXPECT_GT(kinds.size(), 5);
    EXPECT_NE(first, second);
}

// She starts in the hyper form on foot, never runs out of nodes here, and may not fly in the course; winning any one
// of its fights takes every flight ban in the room away at once.
TEST(FinalLesson, AnyFightWonGivesHerWingsEverywhere) {
    TestWorld world(Room::finalBattleTutorial);
    oPlayer& pyxa = player();
    EXPECT_TRUE(pyxa.hyperForm());
    EXPECT_NE(pyxa.status, PLAYER_STATUS_HYPER);
    pyxa.nodes = 0;
    world.run();
    EXPECT_GE(pyxa.nodes, 1);

    const oArena* first = nullptr;
    for (const oArena& arena : each<oArena>()) {
        if (!first || arena.x < first->x) first = &arena;
    }
    const oArena& fight = *first;
    ASSERT_TRUE(any<zoneFlightDisable>());
    pyxa.x = fight.box().midX();
    pyxa.y = fight.box().bottom - 40;
    world.runUntil([&] { return fight.active; }, 120);
    world.run(30);
    EXPECT_TRUE(any<zoneFlightDisable>()) << "not while the fight goes on";
    for (class_enemy* foe : allTouching<class_enemy>(fight)) destroy(*foe);
    for (spawn_wave* spawner : allTouching<spawn_wave>(fight)) destroy(*spawner);
    world.runUntil([] { return !any<zoneFlightDisable>(); }, 300);
}

// Zevuv waits in his box without his entrance, chains six swings after the first, and at no health burns out and
// is gone: no scene and no wave follow, and the room stays as it was.
TEST(FinalLesson, ZevuvDrillsQuickerAndSimplyFalls) {
    TestWorld world(Room::finalBattleTutorial);
    oZevuv& zevuv = the<oZevuv>();
    EXPECT_EQ(zevuv.HP, 1000);
    EXPECT_EQ(zevuv.arenaLeft, 20608);
    player().x = zevuv.arenaMidX - 200;
    player().y = zevuv.arenaGroundY - 40;
    world.runUntil(
        [&] { return zevuv.state == ENEMY_STATE_ATTACK && zevuv.attackScript == EnemyScript(VDH_ATK_Swing); }, 3000);
    EXPECT_EQ(zevuv.maxAmmo, 6);

    const Ref<oZevuv> him(zevuv);
    zevuv.HP = 0;
    world.runUntil([&] { return !him; }, 600);
    world.run(120);
    EXPECT_EQ(room(), Room::finalBattleTutorial);
    EXPECT_EQ(placed<oLevelTrans>("toTheLastSky")->destination, Room::finalBattle);
}

// Played through, the way on opens only once he has fallen: the lid of his box keeps her blows from throwing him out
// of it, which would end his fight with him alive.
TEST(FinalLesson, LeadsIntoTheLastSkyOnceZevuvHasFallen) {
    TestWorld world(Room::finalBattleTutorial, {.settled = false});
    drive::Pilot pilot = drive::autopilot({.defends = false});
    Real lowest = 1000;
    for (int frame = 1; frame <= 20'000 && room() == Room::finalBattleTutorial; ++frame) {
        if (oPlayer* pyxa = first<oPlayer>()) drive::protect(*pyxa);
        for (const oZevuv& zevuv : each<oZevuv>()) lowest = min(lowest, zevuv.HP);
        pilot(frame, global<Input>().keyboard);
        world.run();
    }
    EXPECT_EQ(room(), Room::finalBattle);
    EXPECT_LE(lowest, 0);
}

}  // namespace
}  // namespace qp
