/*
 * Drives conversations written as small CSV tables through the textbox: rows are loaded, a
 * dialogue is started on the player, and key presses or frames move it on. Checks read the box's
 * fields for its logic and the drawn text and sprites for what shows. The command tests at the end
 * cover how a row's command text is split and which instance the commands run on.
 */
#include "art/dialogue/box.h"
#include "art/dialogue/portraits.h"
#include "dialogue/commands.h"
#include "dialogue/talk.h"
#include "support/drawn.h"

namespace qp {
namespace {

// Leaves a fully opened box showing the first row of A. A failed ASSERT in a helper returns only
// from the helper, so the calling test still runs on.
void open(TestWorld& world, std::string_view rows) {
    useRows(rows);
    start_dialogue(player(), "A");
    world.run(5);
    ASSERT_FALSE(box().is_opening);
}

int framesUntilGone(TestWorld& world) {
    return world.runUntil([] { return !textboxIsOpen(); });
}

TEST(Textbox, TypesWithPausesAtPunctuationAndFasterWhileDashIsHeld) {
    for (const bool dash : {false, true}) {
        TestWorld world(smallStage);
        open(world, "A,,,,\"a,b.[red]c\",end");
        if (dash) world.hold(bindings().k_dash);
        // Without dash: 1 frame up front, 2 each for a, b and c, 4 for the comma and 6 for the
        // full stop, 17 in all. With dash held each of the five characters takes 1, which makes 6.
        // The colour tag takes no time.
        EXPECT_EQ(world.runUntil([] { return box().done_typing; }), dash ? 6 : 1 + 2 + 4 + 2 + 6 + 2);
        EXPECT_TRUE(drewText("a,b.c"));
        EXPECT_EQ(box().text_effects.front().color, colors::white);
        EXPECT_EQ(box().text_effects.back().color, colors::red);
    }
}

TEST(Textbox, OnePressCompletesTheLineAndTheNextMovesOn) {
    TestWorld world(smallStage);
    // The second row leaves the name column blank and must keep PYXA from the row before.
    open(world, "A,ptPyxa,,PYXA,a long [line that never closes its bracket\n,,,,second,end");
    world.tap(confirmKey);
    world.run();
    EXPECT_TRUE(drewText("a long [line that never closes its bracket"));

    world.tap(confirmKey);
    EXPECT_EQ(box().goal_text, "second");
    EXPECT_EQ(box().portrait_name, "PYXA");
    finishTyping(world);
    world.tap(confirmKey);
    EXPECT_EQ(framesUntilGone(world), 10);
}

TEST(Textbox, AnAnswerLeadsToItsRow) {
    TestWorld world(smallStage);
    // Rows with a blank key carry on the conversation above them. The ? makes the next two rows
    // answers, whose last column names the key to go to.
    open(world, "A,,,,Well?,,?\n,,,,,,,Yes,Y\n,,,,,,,No,N\nY,,,,yes,end\nN,,,,no,end");
    EXPECT_FALSE(drewText("Yes"));
    finishTyping(world);
    EXPECT_TRUE(drewText("Yes"));
    const std::vector<DrawnSprite> frames = drawnSprites(spr_window_design);
    ASSERT_EQ(frames.size(), 1u);  // round the answers; the box itself is a plain band
    EXPECT_FLOAT_EQ(frames[0].ink.opacity, 0.9f);
    // Three steps down over two answers go from Yes to No, and the confirmed answer must lead to
    // row N.
    for (int i = 0; i < 3; ++i) {
        world.tap(Key::Down);
        world.run();
    }
    world.tap(confirmKey);
    EXPECT_EQ(box().goal_text, "no");
}

TEST(Textbox, APassiveBoxIgnoresPressesMovesOnByItselfAndWincesWithHer) {
    TestWorld world(smallStage);
    useRows("A,ptPyxa,,PYXA,one\n,,,,two,end");
    // Clearing this flag makes the box passive: it takes no control from her and turns its own
    // page 120 frames after typing ends.
    start_dialogue(player(), "A").stop_player_control = false;
    finishTyping(world);
    EXPECT_FALSE(drewText("one"));  // the option is off
    world.tap(confirmKey);
    EXPECT_EQ(world.runUntil([] { return box().goal_text == "two"; }), 120);
    EXPECT_EQ(player().noControlFrames, 0);

    for (const auto& [state, portrait] : {std::pair{PLAYER_STATE_HIT, ptPyxaHurt}, {PLAYER_STATE_FREE, ptPyxa}}) {
        player().state = state;
        // Stepping the box alone keeps a world frame from changing the state just set.
        box().step();
        EXPECT_EQ(box().portrait_sprite, portrait);
    }
}

TEST(Textbox, AForcedRowWaitsOutItsTimeWhateverIsPressed) {
    TestWorld world(smallStage);
    open(world, "A,,,,one,diaForceAutoTime(20)\n,,,,two,end");
    finishTyping(world);
    world.tap(confirmKey);
    EXPECT_EQ(world.runUntil([] { return box().goal_text == "two"; }), 20);
}

TEST(Textbox, ClosesOnThe42ndFrameOfHoldingStart) {
    TestWorld world(smallStage);
    open(world, "A,,,,one\n,,,,two,end");
    world.hold(startKey);
    world.runUntil([] { return box().key_start_hold; });
    // The 1 is the frame on which the hold was first seen, already spent by the wait above.
    EXPECT_EQ(1 + world.runUntil([] { return box().is_closing; }), 42);
}

TEST(Textbox, GivesTheGameSpeedBackHoweverItGoes) {
    TestWorld world(smallStage);
    setGameSpeed(0);
    open(world, "A,,,,one,end");
    EXPECT_EQ(frameRate(), 60);
    start_dialogue(player(), "A").stop_player_control = false;
    // The blocking box raised the speed from 30 to 60. Replacing it with a passive one must
    // restore 30, though the first box was never read to its end.
    EXPECT_EQ(frameRate(), 30);
}

TEST(Textbox, BrokenRowsAreReportedAndTheBoxStillEnds) {
    for (const char* rows : {"B,,,,no such key,end", "A,,,,no end word", "A,,,,lost,,,,nowhere", "A,,,,no answers,,?",
                             "A,ptNobody,snNothing,,misspelt,end", "A,,,,unregistered,quitGame&end",
                             "A,,,,endless,start_dialogue(A)", "A,,,,} {oPlayer.wings} {oNobody.x} {,end"}) {
        SCOPED_TRACE(rows);
        TestWorld world(smallStage);
        useRows(rows);
        start_dialogue(player(), "A");
        // The presses are capped, so a box that never ends, such as the row that restarts itself,
        // fails the test instead of hanging it.
        readUntil(world, sceneIsOver);
        EXPECT_FALSE(world.takeErrors().empty());
    }
}

TEST(Textbox, ARowThatReplacesItsOwnBoxStopsThere) {
    TestWorld world(smallStage);
    player().nodes = 12;
    // The end after the ampersand belongs to A's row. If it still ran once B had replaced the box,
    // B would be marked as on its last message.
    open(world, "A,,,,old,start_dialogue(B)&end\nB,,,,{oPlayer.nodes} nodes\n,,,,more,end");
    EXPECT_EQ(box().goal_text, "12 nodes");
    EXPECT_FALSE(box().last_message);
}

std::vector<const Instance*> appliers;
void noteApplier(Instance& self) { appliers.push_back(&self); }
REGISTER_COMMAND(noteApplier);

// A conversation started by a row starts as that row runs, so B's first row runs as Pyxa too.
TEST(DialogueCommands, TheFirstRowRunsAsTheCallerAndLaterRowsAsTheBox) {
    TestWorld world(smallStage);
    // The list is global and outlives a test, so it has to start empty.
    appliers.clear();
    useRows("A,,,,one,start_dialogue(B)\nB,,,,two,noteApplier\n,,,,three,noteApplier&end");
    start_dialogue(player(), "A");
    finishTyping(world);
    world.tap(confirmKey);
    EXPECT_EQ(appliers, (std::vector<const Instance*>{&player(), &box()}));
}

TEST(DialogueCommands, SplitAtAmpersandsThatAreNeitherQuotedNorEscaped) {
    // Each call is written as name|first|second;. Only the first comma splits arguments, so x,y,z
    // gives x and y,z. The space after an ampersand stays in the name, and an unregistered name
    // keeps its brackets.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"A&&B", "A||;B||;"},
        {"\"A&B\"", "A&B||;"},
        {"A\\&B", "A&B||;"},
        {"\\\\x", "x||;"},
        {"A& end", "A||; end||;"},
        {"start_dialogue(x,y,z)", "start_dialogue|x|y,z;"},
        {"start_dialogue(", "start_dialogue||;"},
        {"nothing(x)", "nothing(x)||;"},
    };
    for (const auto& [text, expected] : cases) {
        std::string calls;
        for (const CommandCall& call : splitCommands(text))
            calls += call.name + "|" + call.first + "|" + call.second + ";";
        EXPECT_EQ(calls, expected) << text;
    }
}

}  // namespace
}  // namespace qp
