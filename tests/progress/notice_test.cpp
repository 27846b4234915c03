#include "progress/notice.h"
#include "art/progress/panels.h"
#include "dialogue/talk.h"
#include "dialogue/textbox.h"
#include "support/drawn.h"

namespace qp {
namespace {

// A notice that comes while Pyxa is being talked to waits for the text box to close instead of covering the line; then
// it slides in.
TEST(Notices, WaitForAnOpenTextBoxToClose) {
    TestWorld world(smallStage);
    useRows("A,,,,a line to read,end");
    start_dialogue(player(), "A");
    world.run(5);
    showNotice({sNoticeTrophy, "ACHIEVEMENT", "WAITING ITS TURN"});
    world.run(60);
    ASSERT_TRUE(textboxIsOpen());
    EXPECT_FALSE(drewText("WAITING ITS TURN"));

    world.runUntil([&] {
        world.tap(confirmKey);
        return !textboxIsOpen();
    });
    world.run(30);
    EXPECT_TRUE(drewText("WAITING ITS TURN"));
}

// A card that talks interrupt is out for its time in all. Each text box sends it away and holds its clock; once the
// box has closed it comes back and goes on from there, so that it is out, between the boxes, no longer than a card
// that nothing interrupts.
TEST(Notices, OneThatTalksInterruptIsOutForItsTimeInAll) {
    TestWorld world(smallStage);
    useRows("A,,,,a line to read,end");
    const auto framesOut = [&](std::string_view text, const std::function<void(int)>& atFrame) {
        int out = 0;
        for (int frame = 0; frame < 1200; ++frame) {
            atFrame(frame);
            world.run();
            if (!textboxIsOpen() && drewText(text)) ++out;
        }
        return out;
    };
    showNotice({sNoticeTrophy, "ACHIEVEMENT", "LEFT ALONE"});
    const int alone = framesOut("LEFT ALONE", [](int) {});
    ASSERT_GT(alone, 60);

    showNotice({sNoticeTrophy, "ACHIEVEMENT", "TALKED OVER"});
    const int talkedOver = framesOut("TALKED OVER", [&](int frame) {
        if (frame != 5 && frame != 60 && frame != 120) return;
        ASSERT_TRUE(drewText("TALKED OVER")) << "back after the box, at frame " << frame;
        start_dialogue(player(), "A");
        world.run(20);
        EXPECT_FALSE(drewText("TALKED OVER")) << "under the box";
        world.readUntil([] { return !textboxIsOpen(); });
    });
    EXPECT_NEAR(talkedOver, alone, 3);
}

}  // namespace
}  // namespace qp
