#include "art/rivals/rudez/rudez.h"
#include "art/backgrounds/bridge.h"
#include "bosses/arenas.h"
#include "core/camera/triggers.h"
#include "enemies/ko.h"
#include "gimmicks/zones/wind.h"

namespace qp {
namespace {

// She runs in from the left edge to where she was placed, and changes once the talk before the fight is over.
TEST(Rudez, RunsInAndChangesWhenTheFightOpens) {
    BridgeDuel fight;
    oRudez& rudez = fight.boss();
    EXPECT_EQ(rudez.attackScript, EnemyScript(NYA_Intro));
    EXPECT_EQ(rudez.x, rudez.arenaLeft - 20);
    EXPECT_TRUE(rudez.intangible);
    fight.runUntil([&] { return rudez.state == ENEMY_STATE_FREE; });
    EXPECT_EQ(rudez.x, rudez.xStart);
    EXPECT_EQ(rudez.restingSprite, sNyaBossIdlePre);

    fight.runUntil([&] { return rudez.restingSprite != sNyaBossIdlePre; }, 900);
    EXPECT_EQ(rudez.phase, BOSS_PHASE_TWO);
}

// Beaten, she dies as any enemy does, and leaves the bridge standing still for Pyxa to walk on along it.
TEST(Rudez, IsFoughtToHerKOAndLeavesTheBridgeStill) {
    BridgeDuel fight;
    bool pinched = false, boosted = false;
    fight.fightUntil([&] {
        if (fight.foeIsGone()) return true;
        pinched |= fight.boss().phase == BOSS_PHASE_PINCH;
        boosted |= fight.boss().catBoostFrames > 0;
        return false;
    });
    EXPECT_TRUE(pinched);
    EXPECT_TRUE(boosted);
    EXPECT_TRUE(any<enemy_dead>());
    EXPECT_EQ(findLayer("Bridge")->speedX, 0);
    EXPECT_EQ(findLayer("Bridge")->background, sBridgeRoad);
    EXPECT_FALSE(any<oWind>());
    EXPECT_TRUE(any<trigCameraFocusH>());
}

}  // namespace
}  // namespace qp
