// Deradu's fused fighter and the scenes of her fight: what the table of fights does not look into.
#include "bosses/arenas.h"
#include "dialogue/talk.h"
#include "rivals/soma/ground_spike.h"

namespace qp {
namespace {

oDeraduP2& fighter() { return the<oDeraduP2>(); }

// Her fusion drains Pyxa's REZ and then fills it for good. Read through or skipped, it hands the fighter back open to
// every blow, her ultimate's too, however far her entrance had come.
class Fusion : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Deradu, Fusion, testing::Bool(),
                         [](const auto& run) { return run.param ? "Skipped" : "Watched"; });

TEST_P(Fusion, LeavesRezFullForGoodAndHerOpenToEveryBlow) {
    DeraduHall hall;
    readUntil(hall, [] { return player().rezForceCharge || player().state == PLAYER_STATE_GIMMICK; });
    EXPECT_FALSE(player().rezPermaMax) << "drained first";
    const auto fought = [] { return sceneIsOver() && fighter().state == ENEMY_STATE_FREE; };
    GetParam() ? skipUntil(hall, fought) : readUntil(hall, fought);

    oPlayer& pyxa = player();
    EXPECT_TRUE(pyxa.rezPermaMax);
    hall.run(30);
    EXPECT_EQ(pyxa.rezPercent, 100);
    oDeraduP2& deradu = fighter();
    EXPECT_TRUE(deradu.visible);
    EXPECT_FALSE(deradu.intangible || deradu.ultimateIntangible);
    EXPECT_EQ(deradu.iFrames, 0);
    EXPECT_FALSE(deradu.ignoreCollision);
}

// Once Pyxa has seen her come in, a retry meets her where she was placed, free, without her entrance or her words.
TEST(DeraduHall, ARetryMeetsHerWithoutHerEntrance) {
    DeraduHall hall(1, [] { game().cutsceneSkip = true; });
    oDeraduP2& deradu = fighter();
    EXPECT_TRUE(deradu.visible);
    EXPECT_EQ(deradu.state, ENEMY_STATE_FREE);
    const Real placedX = deradu.x;
    hall.run(2);
    EXPECT_EQ(deradu.x, placedX);
    bool spoke = false;
    for (int frame = 0; frame < 300; ++frame) {
        hall.run();
        spoke |= textboxIsOpen();
    }
    EXPECT_FALSE(spoke);
}

// Her change of form comes every 900 frames as the fighter and every 720 as the brute, twice as often once she is half
// beaten, when the change itself is quicker too. The brute's armour stays with her.
TEST(DeraduHall, HerFormsChangeAtTheirOwnPace) {
    struct Case {
        oDeraduP2::Form form;
        bool halfBeaten;
        Real perFrame, switchFrames;
    };
    for (const Case& pace : {Case{oDeraduP2::fighter, false, 1, 60}, Case{oDeraduP2::brute, false, 1.25, 60},
                             Case{oDeraduP2::fighter, true, 2, 39}, Case{oDeraduP2::brute, true, 2.5, 39}}) {
        SCOPED_TRACE(testing::Message() << pace.form << " " << pace.halfBeaten);
        DeraduHall hall;
        oDeraduP2& deradu = *as<oDeraduP2>(&hall.ready());
        DeraduHall::standAs(hall, pace.form);
        if (pace.halfBeaten) deradu.HP = deradu.maxHP / 2;
        deradu.x = deradu.arenaMidX;  // in view
        const Real before = deradu.transformCD;
        for (int i = 0; i < 10; ++i) {
            hall.holdOff();
            hall.run();
        }
        EXPECT_EQ(deradu.transformCD, before - 10 * pace.perFrame);

        deradu.transformCD = 0;
        hall.runUntil([&] { return deradu.actionScript == EnemyScript(FRA_ACT_Transform); }, 60);
        const int frames = hall.runUntil([&] { return deradu.state == ENEMY_STATE_FREE; }, 120);
        EXPECT_EQ(frames, pace.switchFrames);
        EXPECT_NE(deradu.config, pace.form);
        EXPECT_EQ(deradu.superArmor, 200) << "the brute's, whichever form she has taken since";
    }
}

// Beaten, she holds Pyxa for 570 frames and then sets her down at the marker of the last form's arena, with the game
// let go as her KO took it: pausing is allowed again, and no lock on it is left over.
TEST(DeraduHall, HerKOSetsPyxaDownAtTheLastArena) {
    DeraduHall hall;
    oDeraduP2& deradu = *as<oDeraduP2>(&hall.ready());
    const Ref<oDeraduP2> boss = deradu;
    deradu.HP = 0;
    hall.runUntil([&] { return deradu.actionScript == EnemyScript(FRA2_ACT_KO); }, 400);
    hall.run(2);
    EXPECT_GT(player().noControlFrames, 500);
    EXPECT_FALSE(game().canPause);
    const int held = hall.runUntil([&] { return !boss.alive(); }, 700);
    EXPECT_NEAR(held, 570, 2);
    EXPECT_EQ(player().x, DeraduHall::portalX);
    EXPECT_TRUE(game().canPause);
    EXPECT_FALSE(game().pauseOverride);
    EXPECT_FALSE(game().cutsceneSkip);
}

// Her drop kick lands on a chain of spikes whose second link comes with the first; the first still takes its time to
// rise.
TEST(DeraduHall, DropKickSpikesSpreadAtOnceAndRiseInTheirOwnTime) {
    DeraduHall hall;
    hall.ready();
    hall.provoke(FRA2_ATK_Dropkick, 200);
    runUnhurt(
        hall, [] { return any<oSomaSpike2>(); }, 400);
    const Ref<oSomaSpike2> first = the<oSomaSpike2>();
    const int spread = hall.runUntil([] { return countOf<oSomaSpike2>() > 1; }, 20);
    const int risen = hall.runUntil([&] { return first->damage > 0; }, 20);
    EXPECT_EQ(spread, 0);
    EXPECT_GE(spread + risen, 6);
}

}  // namespace
}  // namespace qp
