/*
 * Steps timed text objects and the dialogue band a counted number of frames, then reads their
 * opacity, text or lifetime. The expected values are exact frame counts, so starting or ending a
 * timer one frame off fails here.
 */
#include "core/game_system.h"
#include "dialogue/dialogue_band.h"
#include "player/player.h"
#include "support/fixture.h"

namespace qp {
namespace {

TEST(TextObject, FadesOverTheLastThirdOfItsTime) {
    TestWorld world;
    oText& text = spawn<oText>(0, 0);
    text.lastFor(60);
    world.run(40);
    EXPECT_EQ(text.opacity, 1);
    world.run(10);
    EXPECT_EQ(text.opacity, 0.5);
    EXPECT_EQ(world.runUntil([text = Ref<>(text)] { return !text; }), 11);
}

TEST(TextObject, ABossSignTypesWholeLettersAndThenShowsItsSecondLine) {
    TestWorld world;
    oTextSign& sign = spawn<oTextSign>(0, 0);
    sign.bossText = true;
    sign.spd = 0.05;
    // At 0.05 letters a frame, 40 frames give two. É takes two bytes in UTF-8, so typing by bytes
    // would cut it in half.
    sign.txt = "RÉV";
    sign.secondaryText = "Road hog";
    world.run(40);
    EXPECT_EQ(sign.currentText, "RÉ");
    EXPECT_EQ(world.runUntil([&] { return sign.done; }), 19 + 50);
}

TEST(DialogueBand, HoldsThePlayerUntilItsLinesAreRead) {
    TestWorld world("... .P. ###");
    oDialogue& band = spawn<oDialogue>(0, 0);
    band.diaList = {"Mind the gap.", "Go!"};
    EXPECT_EQ(world.runUntil([&] { return band.active; }), 10);

    const auto press = [&] { world.tap(Key::Z), world.run(); };
    press();
    EXPECT_EQ(band.currentText, "Mind the gap.");
    EXPECT_FALSE(game().canPause);
    EXPECT_GT(player().noControlFrames, 0);
    press();
    world.run(5);
    EXPECT_EQ(band.currentText, "Go!");
    world.tap(Key::Z);
    EXPECT_EQ(world.runUntil([] { return !any<oDialogue>(); }), 9);

    // In a boss rush the band is already destroyed when spawn returns, so it cannot hold her.
    game().gameMode = GAME_MODE_BOSS_RUSH;
    EXPECT_TRUE(spawn<oDialogue>(0, 0).isDestroyed());
}

}  // namespace
}  // namespace qp
