#include "rivals/soma/genevict.h"

#include "core/globals.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/reactions.h"
#include "player/player.h"
#include "support/fixture.h"

namespace qp {
namespace {

constexpr std::string_view hall = R"(
    #..................#
    #..................#
    #..................#
    #..P.........g.....#
    ####################)";

struct Wall : TestWorld {
    Wall() : TestWorld(hall, {.placed = {{'g', kind<oGenevict>}}}) {}
    oGenevict& genevict() { return the<oGenevict>(); }

    // One blow as the player lands it, and the frames until he can be hit again.
    void blow(Real damage = 1) {
        EnemyAttackReactions(genevict(), 4, 0, damage, 0);
        run();
        while (inHitstop()) run();
    }
};

// However hard and often she hits him he stands, full and unbowed; the thirtieth blow, or a single one in the hyper
// form, hands the fight over in a scene, after a short stop.
TEST(Genevict, TakesThirtyBlowsOrOneInTheHyperFormAndThenHandsTheFightOver) {
    struct Case {
        bool hyper;
        int blows;
    };
    for (const auto& [hyper, blows] : {Case{false, 30}, Case{true, 1}}) {
        SCOPED_TRACE(hyper);
        Wall world;
        oGenevict& genevict = world.genevict();
        const Real x = genevict.x;
        if (hyper) {
            player().nodes = 100;
            player().status = PLAYER_STATUS_HYPER;
            player().statusTimer = 9999;
        }
        for (int i = 1; i < blows; ++i) world.blow(1'000'000);
        EXPECT_EQ(genevict.hitsTaken, blows - 1);
        EXPECT_EQ(genevict.phase, BOSS_PHASE_ONE);
        EXPECT_FALSE(cutscene().cutsceneActive);

        EnemyAttackReactions(genevict, 4, 0, 1'000'000, 0);
        world.run();
        EXPECT_EQ(genevict.phase, BOSS_PHASE_TWO);
        EXPECT_EQ(cutscene().cutsceneScript, Script<>{CUT_PD4_B2});
        EXPECT_GE(globals().hitstopFrames, 4);
        EXPECT_FALSE(genevict.solid);

        EXPECT_EQ(genevict.HP, genevict.maxHP);
        EXPECT_EQ(genevict.x, x);
        EXPECT_NE(genevict.state, ENEMY_STATE_DEAD);
        EXPECT_FALSE(genevict.hpBar);
    }
}

// Blows that land while he cannot count, in the stop after a hit or in a scene, count once together, or not at all.
TEST(Genevict, CountsOnlyTheFramesOnWhichHeCouldBeHit) {
    Wall world;
    oGenevict& genevict = world.genevict();
    EnemyAttackReactions(genevict, 4, 0, 1, 0);
    raiseHitstop(10);
    EnemyAttackReactions(genevict, 4, 0, 1, 0);
    world.run(20);
    EXPECT_EQ(genevict.hitsTaken, 1);

    cutscene().cutsceneActive = true;
    world.blow();
    world.run(5);
    cutscene().cutsceneActive = false;
    genevict.hitThisFrame = false;
    world.run();
    EXPECT_EQ(genevict.hitsTaken, 1);
}

// Hidden, he cannot be seen, hit or stood on; and shown again, he is there to be hit.
TEST(Genevict, HiddenHeIsNeitherSeenNorTouched) {
    Wall world;
    oGenevict& genevict = world.genevict();
    genevict.solid = true;
    genevict.invisOverride = true;
    world.run();
    EXPECT_EQ(genevict.opacity, 0);
    EXPECT_TRUE(genevict.intangible);
    EXPECT_FALSE(genevict.solid);
    world.blow();
    EXPECT_EQ(genevict.hitsTaken, 0);

    genevict.invisOverride = false;
    world.run();
    EXPECT_EQ(genevict.opacity, 1);
    world.blow();
    EXPECT_EQ(genevict.hitsTaken, 1);
}

}  // namespace
}  // namespace qp
