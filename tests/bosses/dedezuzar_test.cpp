// What the shared table of fights does not show of DEDEZUZAR.
#include "bosses/arenas.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/zones/dash_zone.h"
#include "stage/hazards/spikes.h"

namespace qp {
namespace {

// Its node rows come in just past the right of its box, at heights measured from its top, so that the same numbers
// serve on the open sea and in any other arena.
TEST(Dedezuzar, SendsItsNodeRowsInFromJustPastTheRightOfItsBox) {
    const struct { Real shiftX, shiftY; } boxes[] = {{0, 0}, {-400, 300}};
    for (const auto& [shiftX, shiftY] : boxes) {
        SCOPED_TRACE(shiftX.value());
        OpenSea fight;
        oWaterBoss& boss = fight.ready();
        boss.arenaRight += shiftX;
        boss.arenaTopY += shiftY;
        destroyAll<oNode>();
        fight.runUntil([] { return countOf<oNode>() >= 3; }, 400);

        std::set<Real> xs, ys;
        for (const oNode& node : each<oNode>()) {
            xs.insert(node.x - node.addlX);  // where it came in, a frame ago
            ys.insert(node.y - boss.arenaTopY);
        }
        EXPECT_EQ(xs, (std::set<Real>{1280 + shiftX, 1312 + shiftX, 1344 + shiftX}));
        ASSERT_EQ(ys.size(), 1u);
        EXPECT_TRUE(std::ranges::count(oWaterBoss::nodeRows, *ys.begin()));
    }
}

// Every wall leaves a way through each lane; in the pinch every way through is a dash zone, and there are fewer.
TEST(Dedezuzar, LeavesAWayThroughBothLanesOfEveryWall) {
    OpenSea fight;
    oWaterBoss& boss = fight.ready();
    for (const Real phase : {BOSS_PHASE_TWO, BOSS_PHASE_PINCH}) {
        SCOPED_TRACE(phase.value());
        boss.phase = phase;
        int openings = 0, empty = 0;
        constexpr int walls = 200;
        for (int i = 0; i < walls; ++i) {
            destroyAll<oWaterBossBlock>();
            destroyAll<oDashzone>();
            destroyAll<oDashzoneRedirect>();
            WaterBossSpawnBlocks(boss, 2000);
            std::array<int, 2> solidInLane{};
            for (const oWaterBossBlock& block : each<oWaterBossBlock>()) ++solidInLane[block.y > boss.arenaMidY];
            EXPECT_LT(solidInLane[0], 3);
            EXPECT_LT(solidInLane[1], 3);
            const int zones = countOf<oDashzone>(), open = 6 - countOf<oWaterBossBlock>() - zones;
            EXPECT_EQ(countOf<oDashzoneRedirect>(), zones);
            openings += zones + open;
            empty += open;
        }
        if (phase == BOSS_PHASE_PINCH) {
            EXPECT_EQ(empty, 0);
            EXPECT_LT(openings, walls * 4);
        } else {
            EXPECT_NEAR(double(empty) / openings, 0.25, 0.06);
            EXPECT_GT(openings, walls * 4);
        }
    }
}

// On either lane its box stays clear of the spikes that hang from the sea's ceiling, so that only her blows hurt it;
// and nothing takes her out over the top of its sea.
TEST(Dedezuzar, HoversClearOfTheSpikesUnderWhichSheCannotLeaveTheSea) {
    OpenSea fight;
    oWaterBoss& boss = fight.ready();
    for (const Real lane : {boss.topY, boss.botY}) {
        boss.y = lane;
        EXPECT_TRUE(allTouching<oSpikeStrip>(boss).empty()) << lane.value();
    }
    for (int i = 0; i < 30; ++i) {
        fight.holdOff();
        Fight::protectPlayer();
        fight.run();
    }
    EXPECT_EQ(boss.HP, boss.maxHP);

    oPlayer& pyxa = player();
    pyxa.x = boss.arenaMidX;
    pyxa.y = 64;
    pyxa.onGround = false;
    pyxa.velY = -30;
    Real highest = pyxa.box().top;
    for (int i = 0; i < 20; ++i) {
        Fight::protectPlayer();
        fight.run();
        highest = min(highest, pyxa.box().top);
    }
    EXPECT_GE(highest, boss.arenaTopY - 32);
}

// A wall that would crush her against the arena's wall lets her through instead.
TEST(Dedezuzar, AWallLetsHerThroughRatherThanCrushHerAgainstTheArenaWall) {
    OpenSea fight;
    oWaterBoss& boss = fight.ready();
    oPlayer& pyxa = player();
    auto& spawned = spawn<oWaterBossBlock>(boss.arenaLeft + 48 + 120, boss.arenaGroundY - 48, boss.depth);
    spawned.addlX = -6;
    const Ref<oWaterBossBlock> block = spawned;
    pyxa.x = boss.arenaLeft + 16;
    bool through = false;
    for (int i = 0; i < 60 && !through; ++i) {
        fight.holdOff();
        Fight::protectPlayer();
        fight.run();
        through = block.alive() && block->x < pyxa.x;
    }
    EXPECT_TRUE(through);
    EXPECT_GE(pyxa.x, boss.arenaLeft);
}

// A spout is a current: it carries her up and never hurts, whatever damage it was given, unless it keeps it.
TEST(Dedezuzar, ASpoutHurtsOnlyIfItKeepsItsDamage) {
    for (const bool keeps : {false, true}) {
        SCOPED_TRACE(keeps);
        OpenSea fight;
        fight.ready();
        oPlayer& pyxa = player();
        auto& spout = spawn<oWaterBossSpout>(pyxa.x + 400, pyxa.box().bottom, pyxa.depth);
        spout.scaleY = 4;
        spout.override = keeps;
        spout.damage = spout.attackDamage = 1;
        fight.run();
        spout.x = pyxa.x;
        const Real HP = pyxa.HP, y = pyxa.y;
        bool lifted = false;
        for (int i = 0; i < 30 && pyxa.HP == HP; ++i) {
            fight.holdOff();
            fight.run();
            lifted |= pyxa.y < y - 16;
        }
        EXPECT_EQ(pyxa.HP < HP, keeps);
        if (!keeps) EXPECT_TRUE(lifted);
    }
}

}  // namespace
}  // namespace qp
