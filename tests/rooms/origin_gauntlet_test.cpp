// The Origin Seed's gauntlet: the five machines that come back in its arenas, and where its goal leads.
#include "bosses/bastion/bastion.h"
#include "bosses/dedezuzar/dedezuzar.h"
#include "bosses/forte_rings.h"
#include "bosses/revor/revor.h"
#include "bosses/vazaderoz/vazaderoz.h"
#include "bosses/zaderode/zaderode.h"
#include "core/camera/camera.h"
#include "gimmicks/pickups/node.h"
#include "player/player.h"
#include "stage/arena/arena.h"
#include "stage/arena/walls.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"
#include "stage/hazards/spikes.h"
#include "support/fixture.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

// Each has its share of its own strength, cut down to a whole number, stands in its own box and shows its bar at once;
// the three that come in their pinch are in it before the fight.
TEST(OriginGauntlet, EachMachineComesBackAtPartStrengthInItsOwnBox) {
    TestWorld world(Room::originSeed);
    struct Case {
        const char* name;
        const class_enemy& boss;
        Real maxHP, left, right, ground, top;
    };
    for (const Case& c : {
             Case{"REVOR", the<oRevor>(), 135, 13456, 14064, 10416, 10192},
             Case{"VAZADEROZ", the<oDrillBoss>(), 99, 32384, 32896, 4320, 3584},
             Case{"DEDEZUZAR", the<oWaterBoss>(), 112, 47376, 48576, 5728, 5072},
             Case{"ZADERODE", the<oCloudBoss>(), 153, 74880, 75520, 3592, 3232},
             Case{"BASTION", the<oBastion>(), 90, 99920, 101072, 4832, 4336},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.boss.maxHP, c.maxHP);
        EXPECT_EQ(c.boss.HP, c.maxHP);
        EXPECT_FALSE(c.boss.bossBarHold);
        EXPECT_EQ(std::tuple(c.boss.arenaLeft, c.boss.arenaRight, c.boss.arenaGroundY, c.boss.arenaTopY),
                  std::tuple(c.left, c.right, c.ground, c.top));
        const oArena* arena = arenaOf(c.boss);
        ASSERT_NE(arena, nullptr);
        EXPECT_EQ(arena->type, ARENA_TYPE_PLAIN);
    }
    EXPECT_EQ(the<oRevor>().phase, BOSS_PHASE_PINCH);
    EXPECT_EQ(the<oCloudBoss>().phase, BOSS_PHASE_PINCH);

    const oDrillBoss& drill = the<oDrillBoss>();
    EXPECT_EQ(drill.leftWall->x, 32384);
    EXPECT_EQ(drill.rightWall->x, 32896);
    EXPECT_EQ(drill.leftWall->yPosList, (std::array<Real, 4>{3696, 3856, 4016, 4176}));
    EXPECT_EQ(drill.nodePosArray, (std::array<Real, 5>{32448, 32544, 32640, 32736, 32832}));

    const oWaterBoss& water = the<oWaterBoss>();
    EXPECT_EQ(water.topY, 5210);
    EXPECT_EQ(water.botY, water.y + 2);

    const oBastion& rails = the<oBastion>();
    EXPECT_EQ(std::tuple(rails.rail1Y, rails.rail2Y, rails.rail3Y, rails.railX), std::tuple(4576, 4736, 4896, 100896));
}

// Once she is in a machine's box, the view opens far enough to show all of it, give or take half a tile: she stays in
// sight wherever the fight takes her.
TEST(OriginGauntlet, TheViewTakesInEachMachinesWholeBox) {
    constexpr Real halfTile = 16;
    struct Case {
        const char* name;
        const class_enemy& (*boss)();
    };
    for (const Case& c : {
             Case{"REVOR", []() -> const class_enemy& { return the<oRevor>(); }},
             Case{"VAZADEROZ", []() -> const class_enemy& { return the<oDrillBoss>(); }},
             Case{"DEDEZUZAR", []() -> const class_enemy& { return the<oWaterBoss>(); }},
             Case{"ZADERODE", []() -> const class_enemy& { return the<oCloudBoss>(); }},
             Case{"BASTION", []() -> const class_enemy& { return the<oBastion>(); }},
         }) {
        SCOPED_TRACE(c.name);
        TestWorld world(Room::originSeed);
        const class_enemy& boss = c.boss();
        oPlayer& pyxa = player();
        pyxa.x = boss.arenaMidX;
        pyxa.y = boss.arenaMidY;
        world.run(2);
        const Real zoom = camera().zoom;
        EXPECT_GE(1280 * zoom, boss.arenaRight - boss.arenaLeft - halfTile);
        EXPECT_GE(720 * zoom, boss.arenaGroundY - boss.arenaTopY - halfTile);
    }
}

// DEDEZUZAR's rows of nodes drift in just past the right wall of its own arena, at the heights of its box.
TEST(OriginGauntlet, DedezuzarsNodesDriftInBesideItsFight) {
    TestWorld world(Room::originSeed);
    const oWaterBoss& boss = the<oWaterBoss>();
    oPlayer& pyxa = player();
    pyxa.x = 47568;
    pyxa.y = 5698;
    const auto nodesBesideTheFight = [&] {
        int count = 0;
        for (const oNode& node : each<oNode>()) {
            count += node.x > boss.arenaRight && node.x < boss.arenaRight + 640 && node.y > boss.arenaTopY &&
                     node.y < boss.arenaGroundY;
        }
        return count;
    };
    EXPECT_EQ(nodesBesideTheFight(), 0);
    world.runUntil([&] { return nodesBesideTheFight() > 0; }, 60 * 60);
}

// REVOR's fight opens with its road and its sky, and forte rings sweeping across it until the machine is gone.
TEST(OriginGauntlet, RevorsRingsSweepTheSkyForAsLongAsItLasts) {
    TestWorld world(Room::originSeed, {.beforeRoom = [] { setCheckpoint(13200, 10370); }});
    const oForteRingsController& rings = the<oForteRingsController>();
    EXPECT_FALSE(rings.active);
    world.hold(Key::Right);
    world.runUntil([&] { return rings.active; }, 300);
    EXPECT_TRUE(findLayer("ognRevor")->visible);
    EXPECT_TRUE(findLayer("arenaRevor")->visible);
    destroy(the<oRevor>());
    EXPECT_FALSE(rings.active);
}

// DEDEZUZAR hovers clear of the spikes over its stream on either lane, and nothing carries her out over their top.
TEST(OriginGauntlet, DedezuzarHoversClearOfTheSpikesOverItsStream) {
    TestWorld world(Room::originSeed);
    oWaterBoss& boss = the<oWaterBoss>();
    for (const Real lane : {boss.topY, boss.botY}) {
        boss.y = lane;
        EXPECT_TRUE(allTouching<oSpikeStrip>(boss).empty()) << lane.value();
    }
    EXPECT_NE(
        touching<oArenaWall>(Probe::rect(boss.arenaMidX, boss.arenaTopY - 40, boss.arenaMidX, boss.arenaTopY - 24)),
        nullptr);
}

// The goal leads to Deradu's research until she has been beaten, and to the hub after.
TEST(OriginGauntlet, TheGoalLeadsOnToDeradusResearchUntilSheIsBeaten) {
    for (const bool beaten : {false, true}) {
        SCOPED_TRACE(beaten);
        TestWorld world(Room::originSeed, {.beforeRoom = [=] {
                            if (beaten) markCleared({Room::deraduBoss});
                        }});
        EXPECT_EQ(the<oGoal>().target, beaten ? Room::originH : Room::originSeedSceneF);
    }
}

// A fresh attempt opens wide with the camera on her, its easing too; a restart opens close on its checkpoint.
TEST(OriginGauntlet, AFreshAttemptOpensWideOnHer) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        TestWorld world(Room::originSeed, {.beforeRoom = [=] {
                            if (restart) setCheckpoint(896, 10360);
                        }});
        world.run(30);
        const oCamera& eye = camera();
        EXPECT_EQ(eye.zoom, restart ? oCamera::defaultZoom : 1);
        EXPECT_NEAR(eye.xCur.value(), player().x.value(), 64);
        EXPECT_NEAR(eye.yCur.value(), player().y.value(), 64);
    }
}

// A fresh attempt starts with some speed stored; a restart from a checkpoint does not.
TEST(OriginGauntlet, OnlyAFreshAttemptStartsWithStoredSpeed) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        TestWorld world(Room::originSeed, {.beforeRoom =
                                               [=] {
                                                   if (restart) setCheckpoint(896, 10360);
                                               },
                                           .settled = false});
        EXPECT_EQ(player().storedMomentum, restart ? 0 : 12);
    }
}

}  // namespace
}  // namespace qp
