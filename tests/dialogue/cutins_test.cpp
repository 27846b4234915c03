/*
 * Plays the full-screen cut-ins frame by frame and checks what is drawn at given points of their
 * timelines. Each test creates one on the small stage, steps to a frame with runThrough, looks for
 * text with drewText, and lastly counts the frames until the cut-in removes itself. The two
 * helpers work through the base class, so they serve every kind here. The frame numbers are
 * positions on the cut-in's own timeline, and the count left at the end is the total length minus
 * the last position reached.
 */
#include "art/dialogue/portraits.h"
#include "dialogue/cutins/boss_intro.h"
#include "dialogue/cutins/forte.h"
#include "dialogue/cutins/ultimate.h"
#include "dialogue/talk.h"
#include "support/drawn.h"

namespace qp {
namespace {

// Until the timeline has run that frame.
void runThrough(TestWorld& world, int frame) {
    // The counter has already moved on when a frame is done, so a value greater than the wanted
    // frame means that this frame has run.
    world.runUntil([=] { return the<class_cutin>().frames > frame; });
}

int framesUntilGone(TestWorld& world) {
    return world.runUntil([] { return !any<class_cutin>(); });
}

TEST(UltimateCutin, PlaysItsTimelineWhileTheGameStandsStill) {
    TestWorld world(smallStage);
    createBossUltCutinFull(player(), ptDeradu, {}, 100, {"BIG BANG", "sub", "top", "bottom", 7});
    const oBossUltimateCutin& cutin = the<oBossUltimateCutin>();
    // One cut-in at a time: a second request while the first lives yields null.
    EXPECT_EQ(createBossUltimateCutin(player(), ptPyxa), nullptr);

    // The portrait covers a third of what is left to 640 each frame: from -640 the gap of 1280
    // shrinks to 853.3, which gives -213.3. Frame 5 sets it to 640 outright.
    const double bars[] = {0.4, 0.8, 1.5, 1.5, 1.2, 1}, portraitX[] = {-640, -213.3, 71.1, 260.7, 387.2, 640};
    for (int frame = 0; frame <= 5; ++frame) {
        runThrough(world, frame);
        EXPECT_EQ(cutin.bgBlackBarScale, bars[frame]);
        EXPECT_NEAR(cutin.bossPtX.value(), portraitX[frame], 0.1);
    }
    EXPECT_EQ(cutin.bossPtCropOffset, 162);

    const std::pair<int, std::string_view> shown[] = {
        {16, ">>> top >>>"}, {97, "BIG BANG"}, {103, "-BIG BANG-"}, {106, "sub"}, {145, "THREAT LEVEL: 07%"}};
    for (const auto& [frame, text] : shown) {
        // Stops one frame short, so that the single step below shows the text appearing on exactly
        // this frame.
        runThrough(world, frame - 1);
        if (frame > 16 && frame < 145) EXPECT_FALSE(drewText(text)) << text;
        world.run();
        EXPECT_TRUE(drewText(text)) << text;
        EXPECT_TRUE(inHitstop() && globals().hardStop);
        if (frame == 106) EXPECT_GT(cutin.whiteOut, 0) << "the white of the reveal fades on under the title";
    }
    // The timeline is 270 frames long and the loop has just run frame 145.
    EXPECT_EQ(framesUntilGone(world), 270 - 145);
    expectPlayGoesOn(world);

    // The number is padded to two digits, as in 07, but larger ones are not cut. A negative level
    // shows question marks.
    EXPECT_EQ(threatReadout(9999), "THREAT LEVEL: 9999%");
    EXPECT_EQ(threatReadout(-999), "THREAT LEVEL: ??\?%");
}

TEST(BossTitleCard, RevealsTheNameEvenlyAndStaysForItsHold) {
    TestWorld world(smallStage);
    oBossIntro& card = createBossIntroCutin(player(), "REVOR", "Highway Ordinance");
    card.cutinHoldTime = 60;
    for (const int frame : {45, 54, 63, 72, 81}) {
        const std::size_t before = card.bgBossLettersTyped;
        world.runUntil([&] { return card.bgBossLettersTyped > before; });
        // Letters come 9 frames apart. The counter has already passed the frame that typed the
        // letter, hence the 1 taken off.
        EXPECT_EQ(card.frames - 1, frame);
    }
    EXPECT_EQ(framesUntilGone(world), 296 - 82);
    expectPlayGoesOn(world);
}

TEST(BossTitleCard, TakesANameOfAnyLength) {
    // The extremes: nothing to type at all, and far more letters than the usual spacing would have
    // time for. Both must be complete by frame 86.
    for (const std::string& name : {std::string(), std::string(60, 'W')}) {
        TestWorld world(smallStage);
        createBossIntroCutin(player(), name, "");
        runThrough(world, 86);
        EXPECT_TRUE(drewText("-" + name + "-"));
    }
}

TEST(Forte, SpellsItsWordAndHandsOverWithPausingStillHeld) {
    TestWorld world(smallStage);
    // The 77 is a mark: finding it at the end proves that the callback has run.
    createBossForteTransition(player(), &player(), [] { player().nodes = 77; });
    // The first entry names its type because the list takes its element type from it. The word
    // stands through frame 71 and is gone on 72.
    for (const auto& [frame, text] : {std::pair{31, "-F-"}, {38, "-FO-"}, {47, "-FORTE-"}, {71, "-FORTE-"}}) {
        runThrough(world, frame);
        EXPECT_TRUE(drewText(text)) << frame;
    }
    world.run();
    EXPECT_FALSE(drewText("-FORTE-"));
    EXPECT_EQ(framesUntilGone(world), 270 - 72);
    EXPECT_EQ(player().nodes, 77);
    // Unlike the other cut-ins, this one ends with pausing still barred; what it hands over to has
    // to allow it again.
    EXPECT_FALSE(game().canPause);
}

}  // namespace
}  // namespace qp
