/*
 * Tests the HUD, boss bar, level timer, level intro and debug panel by what they draw. Most tests
 * put values straight into the player or the globals, run a frame, and then ask for a sprite's
 * frame, a text or its font. Others count frames to check delays and clocks. Several carry one
 * world through a series of cases, so the order of those cases can matter.
 */
#include "ui/hud/hud.h"

#include "art/ui/digits.h"
#include "art/ui/hp_bars.h"
#include "art/ui/hud.h"
#include "art/ui/mini_hud.h"
#include "progress/clear_time.h"
#include "stage/arena/arena.h"
#include "stage/checkpoint_record.h"
#include "support/drawn.h"
#include "support/fight.h"
#include "ui/hp_bar.h"
#include "ui/hud/level_intro.h"
#include "ui/hud/level_timer.h"
#include "ui/hud/mini_hud.h"

namespace qp {
namespace {

constexpr int notDrawn = -1;

// Gives the frame of the sprite's last drawing, or -1 if there was none, since 0 is a real frame.
int frameOf(Sprite sprite) {
    const auto drawn = drawnSprites(sprite);
    return drawn.empty() ? notDrawn : drawn.back().frame;
}

// The line must match exactly. If it was not drawn, the result is an empty font, so comparing it
// with a named font also checks that the text is there.
Font fontOf(std::string_view text) {
    for (const DrawnText& line : drawnTexts()) {
        if (line.text == text) return line.font;
    }
    return {};
}

TEST(HUD, CountsNodesTowardTheTenth) {
    // The gauge follows the last digit of the number shown. 1234 is capped at 999, and its 9 gives
    // step 2 just as 7 does, while the 4 of 1234 would give step 1. A full ten gives step 3 and
    // the bright font.
    const struct {
        int nodes, gauge;
        std::string_view text;
        Font font;
    } cases[] = {{3, 0, "03", HUDFontGreen},
                 {4, 1, "04", HUDFontGreen},
                 {7, 2, "07", HUDFontGreen},
                 {10, 3, "10", HUDFontBright},
                 {1234, 2, "999", HUDFontGreen}};
    Street street;
    for (const auto& expected : cases) {
        player().nodes = expected.nodes;
        street.run();
        EXPECT_EQ(frameOf(player_gui_nodes), expected.gauge) << expected.nodes;
        EXPECT_EQ(fontOf(expected.text), expected.font) << expected.nodes;
    }

    player().nodes = 0;
    int shown = 0;
    // With no nodes the "00" blinks: it is drawn in half of the 20 frames, and the gauge not at
    // all.
    for (int i = 0; i < 20; ++i) {
        street.run();
        shown += fontOf("00") == HUDFontPurple;
    }
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(frameOf(player_gui_nodes), notDrawn);
}

TEST(HUD, ReadsOutRezAndTheTimeLeftOnAFullMeter) {
    // The order matters, because a rise or fall is measured against the row before: 40 comes after
    // 80 and so shakes sideways. 39.9 is cut to 39%, still in the low font, whereas at 100 the
    // remaining 62.2 is rounded up to 63%.
    const struct {
        Real rez;
        std::string_view text;
        Font font;
        bool rose;
    } cases[] = {{39.9, "39%", rezFontLow, true},
                 {80, "80%", rezFontHigh, true},
                 {40, "40%", rezFontMid, false},
                 {100, "63%", rezFontHigh, true}};
    Street street;
    for (const auto& expected : cases) {
        player().rezPercent = expected.rez;
        player().rezMaxedTimePercent = 62.2;
        globals().hitstopFrames = 5;
        street.run();
        EXPECT_EQ(fontOf(expected.text), expected.font) << expected.text;
        EXPECT_EQ(the<oHUD>().shakeFramesY > 0, expected.rose);
        EXPECT_EQ(the<oHUD>().shakeFramesX > 0, !expected.rose);
    }
    EXPECT_NE(frameOf(player_gui_rezMax), notDrawn);

    player().form = PLAYER_FORM_HYPER;
    street.run();
    EXPECT_TRUE(drewText("???%"));
    EXPECT_EQ(frameOf(player_gui_hp), notDrawn);
}

TEST(HUD, FillsTheDashBarInHalvesAndEmptiesAfterADeath) {
    Street street;
    globals().hitstopFrames = 5;
    player().dashes = 1;
    player().dashCD = player().maxDashCD / 2;
    street.run();
    // One whole dash and half of the next make 1.5 of 2, or 0.75 of the bar: 144 of its 192 px.
    EXPECT_FLOAT_EQ(drawnSprites(player_gui_dash).front().part.width(), 0.75 * 192);

    PlayerState_Dead(player(), {});
    street.run();
    EXPECT_EQ(fontOf("0%"), rezFontBroke);
    EXPECT_EQ(frameOf(player_gui_hp), notDrawn);
}

TEST(HUD, HidesWhenAskedAndShowsTheBankInAHub) {
    Street street;
    for (bool* hidden : {&game().hideHUD, &globals().hideAllHUD}) {
        // Puts the flag back at the end of each pass, so the two are tested one at a time and the
        // HUD returns afterwards.
        ScopedValue hide(*hidden, true);
        street.run();
        EXPECT_EQ(frameOf(sHUDFrame), notDrawn);
    }
    street.run();
    EXPECT_EQ(frameOf(sHUDFrame), 0);

    TestWorld hub("#.P.#\n#####", {.room = Room::neoH});
    game().nodeBank = 1e9;
    hub.run();
    // The bank holds 1,000,000,000 but is shown with at most eight digits.
    EXPECT_TRUE(drewText("99999999"));
    EXPECT_EQ(frameOf(sHUDFrame), notDrawn);
}

TEST(MiniHUD, ShowsForASecondAfterAChange) {
    Street street;
    EXPECT_EQ(frameOf(sMiniHud), notDrawn);
    player().dashes = 0;
    PlayerRestoreDashes(1);
    street.run();
    EXPECT_EQ(frameOf(sMinHudRestoreDash), 0);
    EXPECT_EQ(frameOf(sMinHudHP), 3);
    player().dashes = 2;
    // With the frame above this makes 60, a full second. Writing the dashes directly does not
    // start the time over.
    street.run(59);
    EXPECT_EQ(frameOf(sMiniHud), notDrawn);
}

TEST(BossBar, WaitsForItsArenaThenFillsAndTrailsALoss) {
    Street street;
    PlainEnemy& boss = street.target(200);
    oHPBar& bar = *boss.hpBar;
    bar.bossBar = bar.invisOverride = true;
    bar.boss = boss;
    bar.maxInitDelay = 60;
    street.run(5);
    EXPECT_FALSE(bar.bossBarInit);

    // Scaled up to reach around the boss, as the bar does not begin without an arena.
    oArena& arena = spawn<oArena>(boss.x, boss.y);
    arena.scaleX = arena.scaleY = 40;
    boss.bossBarHold = true;
    // Longer than the bar's delay of 60 frames. The delay must not run down during the hold, so it
    // still takes about 61 frames after the release.
    street.run(100);
    EXPECT_EQ(frameOf(sBossHP_base), notDrawn);

    boss.bossBarHold = false;
    EXPECT_NEAR(street.runUntil([] { return frameOf(sBossHP_base) != notDrawn; }), 61, 1);
    EXPECT_LT(bar.percent, 5);
    street.run(61);
    EXPECT_EQ(bar.percent, 100);
    EXPECT_EQ(bar.initTime, bar.fillDone);

    bar.grayCur = 80;
    boss.HP = boss.maxHP / 5;
    boss.phase = BOSS_PHASE_SWITCH;
    street.run();
    // The gray part trails the loss by 2 a frame, from 80 to 78, though the boss has dropped to a
    // fifth of its HP at once.
    EXPECT_EQ(bar.grayCur, 78);
    EXPECT_EQ(frameOf(sBossHP_bar), 2);
    EXPECT_EQ(frameOf(sBossHP_phases), 0);
}

double realSeconds() { return the<oLevelTimer>().elapsedTime.value() / 1e6; }

TEST(LevelTimer, LeavesOutFreezesAndPausesEvenWhenTheyMeet) {
    // A pause ends a freeze of play, but a text box still holds the clock once the game goes on.
    enum Stop { none, freeze, hold };
    // Play runs 60 frames before the stop and 60 after the pause. The first two cases count both
    // parts, 2 seconds, because the pause lifts the freeze; the hold outlasts it, so only the
    // first second counts.
    const struct {
        Stop stop;
        double seconds, frames;
    } cases[] = {{none, 2, 110}, {freeze, 2, 110}, {hold, 1, 60}};
    for (const auto& [stop, seconds, frames] : cases) {
        Street street;
        street.run(60);
        stop == hold ? holdLevelTimer(true) : freezeLevelTimer(stop == freeze);
        street.run(stop == none ? 0 : 300);
        street.tap(Key::Escape);
        street.run(600);
        street.tap(Key::Escape);
        street.run(60);
        EXPECT_NEAR(realSeconds(), seconds, 0.1) << stop;
        // The frame clock counts in microseconds, 16667 to a frame, with four frames of leeway.
        EXPECT_NEAR(the<oLevelTimer>().elapsedFrameTime.value(), frames * 16667, 4 * 16667) << stop;
    }
}

TEST(LevelTimer, GoesOnFromACheckpointAndStopsItsMinutesAt99) {
    Street street;
    street.run(600);
    setCheckpoint(player().x, player().y);
    street.run(600);
    // The 600 frames played since the checkpoint are lost on entering again, and the clock resumes
    // at the 10 seconds stored there.
    street.enterRoom(room());
    street.run();
    EXPECT_NEAR(realSeconds(), 10, 0.1);

    the<oLevelTimer>().resumeFrom(TimeToMicSec(100, 7, 0), 0);
    street.run();
    // From 100 minutes and 7 seconds, only the minutes are held at 99.
    EXPECT_TRUE(drewText("99:07"));
    globals().frameBasedTimer = true;
    EXPECT_EQ(levelTime(), the<oLevelTimer>().elapsedFrameTime);
}

TEST(LevelIntro, WaitsCoversTheScreenAndGoes) {
    Street street;
    displayLevelIntro("OLD -", "OLD -", 150, 1);
    // A second intro takes the place of the first, whose text must never show.
    displayLevelIntro("TOP -", "ACT 1 -", 150, 1);
    street.run(9);
    EXPECT_FALSE(drewText("TOP -"));
    street.run(21);
    EXPECT_TRUE(drewText("TOP -") && drewText("ACT 1 -") && !drewText("OLD -"));
    // Counted from the request, it is gone after 9 + 21 + 130 = 160 frames.
    EXPECT_EQ(street.runUntil([] { return !any<oLevelIntro>(); }), 130);

    displayLevelIntro("TOP -", "ACT 1 -", 150, 1);
    globals().hideAllHUD = true;
    // No frame runs before the check, so the call itself must remove the waiting intro. With the
    // HUD hidden it leaves none in the room, yet what it returns can still be written to.
    displayLevelIntro("TOP -", "ACT 1 -", 150, 1).initDelay = 0;
    EXPECT_FALSE(any<oLevelIntro>());
}

TEST(DebugPanel, NamesHerStateAndMove) {
    Street street;
    game().debugOverlay = game().showFPS = true;
    street.tap(Key::Z);
    street.run();
    EXPECT_TRUE(drewText("Game Mode: NORMAL") && drewText("Gimmick: NONE") && drewText("REAL FPS: 60"));
    const auto lines = drawnTexts();
    // Only the start is compared, because the line goes on after the move's name.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const DrawnText& line) { return line.text.starts_with("Atk Script: ATK_jab_1 "); }));
}

}  // namespace
}  // namespace qp
