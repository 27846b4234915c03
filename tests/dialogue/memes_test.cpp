// The joke scenes of the hidden rooms.
#include "art/pyxa/poses.h"
#include "art/roster/oddities/joke_bosses.h"
#include "bosses/vavezirov/vavezirov.h"
#include "core/globals.h"
#include "dialogue/commands.h"
#include "dialogue/cutins/ultimate.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "player/body.h"
#include "player/player.h"
#include "roster/oddities/joke_bosses.h"
#include "support/fixture.h"

namespace qp {
namespace {

constexpr std::string_view hall = R"(
    #..........#
    #.P..g..r..#
    ############)";

// The pickup leaves her with 69 nodes whatever she had, and a word later she pulls a face, trembles and fades away for
// good: nothing brings her control back.
TEST(MemeScenes, ThePickupMakesHerGrimaceAndFadeAway) {
    TestWorld world(hall);
    player().nodes = 250;
    spawn(kindNamed("oGrimace"), world.at('P').x, world.at('P').y - 16);
    world.run();
    EXPECT_EQ(player().nodes, 69);
    EXPECT_FALSE(first(kindNamed("oGrimace")));
    EXPECT_EQ(world.runUntil(textboxIsOpen, 90), 60);

    world.readUntil([] { return player().sprite == pyxa_grimace; }, 600);
    world.runUntil([] { return player().opacity < 1; }, 120);
    const int fading = world.runUntil([] { return player().opacity == 0; }, 300);
    EXPECT_NEAR(fading, 120, 10);
    EXPECT_FALSE(textboxIsOpen());
    EXPECT_TRUE(globals().hideAllHUD);
    world.run(200);
    EXPECT_GT(player().noControlFrames, 0);
}

// The first blow that does damage stops the show, once; after his talk he lets off his blast, whose cut-in holds his
// frames, hides her only when it is over, and leaves him with the last word.
TEST(MemeScenes, GrubwickTakesOffenceAndBlastsHerOutOfTheRoom) {
    TestWorld world(hall);
    auto& grub = world.place<oEnemyGrubwick>('r');
    world.run(30);
    grub.hitThisFrame = true;
    world.run();
    ASSERT_EQ(grub.phase, BOSS_PHASE_SWITCH);
    world.runUntil([&] { return textboxIsOpen(); }, 120);
    EXPECT_EQ(grub.phase, BOSS_PHASE_TWO);

    world.readUntil([] { return any<oBossUltimateCutin>(); }, 900);
    EXPECT_EQ(player().opacity, 1) << "the cut-in holds the blast";
    world.readUntil([] { return player().opacity == 0; }, 600);
    EXPECT_FALSE(any<oBossUltimateCutin>()) << "she is hidden only once it is over";
    EXPECT_LT(player().x, 0);
    world.readUntil([&] { return grub.deactiveTimer > 0; }, 120);
    EXPECT_EQ(grub.phase, BOSS_PHASE_PINCH);
    EXPECT_EQ(grub.state, ENEMY_STATE_FREE);
    EXPECT_EQ(world.runUntil(textboxIsOpen, 90), 60) << "his last word comes by itself";
    EXPECT_EQ(grub.sprite, sGrubwick4);
    EXPECT_LT(player().x, 0) << "blown out of the room, she stays out of it";
}

void call(std::string_view step) { findCommand(step)->plain(cutscene()); }

// Of the single steps that a talk calls: one drops her on the spot, and one lands a blow of hers on Vavezirov once its
// beat of quiet is over, which sends him leaping.
TEST(MemeScenes, StepsStrikeHerDownAndKnockVavezirovIntoALeap) {
    {
        TestWorld world(hall);
        call("CUT_MEME910");
        EXPECT_FALSE(any<oPlayer>());
        EXPECT_TRUE(any<player_dead>());
    }
    TestWorld world(hall);
    auto& him = world.place<oVavezirov>('g');
    world.run(10);
    const Real whole = him.HP;
    call("CUT_DomMeme");
    world.run(70);
    EXPECT_EQ(him.HP, whole) << "not before the beat is over";
    world.run(10);
    EXPECT_LT(him.HP, whole);
    EXPECT_EQ(him.actionScript, EnemyScript(LDMACT_Jump));
    EXPECT_GE(him.attackCD, 9'000'000);
    EXPECT_FALSE(cutscene().cutsceneActive);
}

}  // namespace
}  // namespace qp
