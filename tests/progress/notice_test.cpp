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

// A save that fails just before a talk begins (a boss's checkpoint, then his first words): the card that has begun to
// slide in goes away again, waits for the box to close and then stays its full time.
TEST(Notices, OneThatIsOutWhenATalkBeginsGoesAwayAndComesAgainInFull) {
    TestWorld world(smallStage);
    useRows("A,,,,a line to read,end");
    showSaveFailure();
    world.run(5);
    ASSERT_TRUE(drewText("COULD NOT SAVE"));
    start_dialogue(player(), "A");
    world.run(20);
    ASSERT_TRUE(textboxIsOpen());
    EXPECT_FALSE(drewText("COULD NOT SAVE"));

    world.readUntil([] { return !textboxIsOpen(); });
    world.run(200);
    EXPECT_TRUE(drewText("COULD NOT SAVE"));
    world.run(20);
    EXPECT_FALSE(drewText("COULD NOT SAVE"));
}

}  // namespace
}  // namespace qp
