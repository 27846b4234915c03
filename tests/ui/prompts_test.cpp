/*
 * Checks the on-screen prompts by what a player would notice: the text and sprites drawn, who
 * holds the camera, and whether the game is paused. Each test builds its own Street, spawns or
 * opens a prompt, then alternates input or movement with running frames, because the checks read
 * what those frames drew and did.
 */
#include "art/ui/buttons.h"
#include "art/ui/gamepad.h"
#include "support/drawn.h"
#include "support/fight.h"
#include "ui/bindings.h"
#include "ui/menu/menu.h"
#include "ui/prompts/objective.h"
#include "ui/prompts/tool_tip.h"
#include "ui/prompts/tutorial.h"

namespace qp {
namespace {

TEST(Prompts, FollowTheDeviceLastUsed) {
    Street street;
    bindings().gpVisual = true;
    spawn(findKind("oHUD_Controls"), 0, 0);
    street.run(2);
    EXPECT_TRUE(drewText("[SPACE]") && drewText("BREAK ATK.") && drewText("-USE A GAMEPAD-"));

    // The test never releases this pad button, so the Z tapped further down has to win the prompts
    // back from a pad still held.
    Pad& pad = global<Input>().pads[0];
    pad.connected = true;
    pad.buttons.set(PadButton::FaceBottom, true);
    street.run();
    EXPECT_FALSE(drewText("[SPACE]") || drewText("-USE A GAMEPAD-"));
    EXPECT_EQ(drawnSprites(sButtonIconsGP).size(), 4);
    ASSERT_EQ(drawnSprites(sControllerButtons).size(), 1);
    EXPECT_EQ(drawnSprites(sControllerButtons)[0].frame, 4);

    // A key pressed while the list is hidden is not missed.
    globals().hideAllHUD = true;
    street.tap(Key::Z);
    street.run();
    globals().hideAllHUD = false;
    street.run(2);
    EXPECT_TRUE(drewText("[SPACE]"));
}

TEST(ToolTip, TakesItsSignDownAndGivesTheCameraBack) {
    Street street;
    oToolTip& tip = spawn<oToolTip>(player().x + 129, player().y);
    tip.txt = "Hello";
    tip.range = 128;
    tip.focused = true;
    street.run(3);
    EXPECT_FALSE(any<oTextSign>());

    // She starts 129 away from a tip with a range of 128. This step makes it exactly 128, so the
    // edge counts as inside.
    player().x += 1;
    street.run(10);
    EXPECT_TRUE(drewText("Hello"));
    EXPECT_EQ(camera().follow.get(), first<oTextSign>());

    player().x -= 1;
    street.run(10);
    EXPECT_FALSE(any<oTextSign>());
    EXPECT_EQ(camera().follow.get(), &player());
}

TEST(Objective, HoldsWhileSheStaysAndGoesIfSheNeverCame) {
    Street street;
    // Held as a Ref because this objective is gone by the check, where a plain reference would
    // dangle.
    const Ref<oObjective> missed = spawn<oObjective>(player().x + 200, player().y);
    oObjective& task = spawn<oObjective>(player().x, player().y);
    task.txt = "Run!";
    street.run(300);
    EXPECT_FALSE(missed);
    EXPECT_TRUE(drewText("Run!") && drewText("!Objective!"));

    player().x += 100;
    EXPECT_EQ(street.runUntil([&] { return task.done; }), 119);
    EXPECT_EQ(street.runUntil([] { return !any<oObjective>(); }), 10);
}

TEST(Tutorial, ClampsItsPagesAndKeepsItsKeysFromTheMenu) {
    Street street;
    street.tap(Key::Escape);
    street.run(30);
    showTutorial(Lesson::Dashing);
    street.tap(Key::Z);
    street.tap(Key::Left);
    EXPECT_TRUE(drewText(">>"));
    for (int i = 0; i < 6; ++i) street.tap(Key::Right);
    EXPECT_TRUE(drewText("<<"));

    street.tap(Key::Z);
    street.run(2);
    EXPECT_FALSE(drewText("<<"));
    // The Z that closed the tutorial must not also have acted on the pause menu underneath.
    EXPECT_TRUE(game().paused && the<oMenuPaged>().visible);
}

}  // namespace
}  // namespace qp
