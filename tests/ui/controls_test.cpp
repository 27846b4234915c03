#include "player/player.h"
#include "runtime/files.h"
#include "support/drawn.h"
#include "ui/bindings.h"
#include "ui/input_names.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

constexpr std::string_view configFile = "qPConfig.cfg";

TestSetup withConfig(const std::string& text) {
    return {.beforeBoot = [=] { ASSERT_TRUE(writeFile(configFile, text)); }};
}

TEST(Controls, AReboundKeyAndTheOptionsSurviveARestartAndWorkInPlay) {
    std::string saved;
    {
        TestWorld world(smallRoom);
        MenuUser user{world};
        user.pause();
        EXPECT_FALSE(fileExists(configFile));
        user.choose("OPTIONS", "MISC.", "SHOW INPUT DIRECTION", "BACK", "AUDIO", "SFX VOLUME");
        user.right();
        user.back();
        user.choose("BACK", "CONTROLS", "SET CONTROLS");
        user.pointAt("JUMP");
        user.right();
        user.confirm();
        user.press(Key::F1);
        EXPECT_TRUE(drewText("[SPACE] || >[F1]<"));
        saved = readFile(configFile).value();
    }
    TestWorld world(smallRoom, withConfig(saved));
    EXPECT_TRUE(game().useCursor);
    EXPECT_NEAR(global<Mixer>().effectsGain, 0.26, 1e-9);
    world.hold(Key::F1);
    world.run(8);
    EXPECT_LT(player().velY, 0);
}

TEST(Controls, AKeyCaptureTakesOnlyAFreeKeyPressedAfterItBegan) {
    const struct {
        const char* row;
        Key pressed, bound;
        bool stillWaiting = false;
    } cases[] = {
        {"BREAK ATTACK", Key::P, Key::I, true},                             // it punches
        {"BREAK ATTACK", Key::W, Key::I, true}, {"PUNCH", Key::I, Key::I},  // the break attack's key may be shared
        {"PUNCH", Key::Enter, Key::P},          {"PUNCH", Key::Backspace, Key::Backspace},
        {"JUMP", Key::Space, Key::Space},
    };
    for (const auto& [label, pressed, bound, stillWaiting] : cases) {
        SCOPED_TRACE(label + keyToString(pressed));
        TestWorld world(Room::menu);
        MenuUser user{world};
        user.choose("OPTIONS", "CONTROLS", "SET CONTROLS");
        user.pointAt(label);
        user.press(Key::Space);
        ASSERT_TRUE(user.menu().mSelected);
        user.press(pressed);
        EXPECT_EQ(*std::get<Key*>(user.menu().cursorRow().as<row::Binding>()->slots[0]), bound);
        EXPECT_EQ(user.menu().mSelected, stillWaiting);
    }
}

TEST(Controls, PadAndMouseAreBoundOnTheirOwnPages) {
    TestWorld world(Room::menu);
    MenuUser user{world, true};
    user.choose("OPTIONS", "CONTROLS", "SET CONTROLS", "DASH");
    user.press(PadButton::Up);
    EXPECT_TRUE(user.menu().mSelected);
    user.back();
    EXPECT_EQ(bindings().b_dash, PadButton::FaceRight);
    EXPECT_EQ(user.menu().page, MENU_PAGE_GAMEPAD);
    EXPECT_FALSE(user.menu().mSelected);

    user.byPad = false;
    user.next();
    user.choose("MOUSE SETTINGS", "JUMP");
    global<Input>().mouse.set(MouseButton::Middle, true);
    world.run();
    EXPECT_EQ(bindings().m_jump, MouseButton::Middle);
}

// The mouse page leads back to the pad page, which the keyboard turns into its own at once: by the key or by the row.
TEST(Controls, TheMousePageLeadsBackThroughThePadPageAndTheDeadZoneKeepsInRange) {
    TestWorld world(Room::menu);
    MenuUser user{world};
    user.choose("OPTIONS", "CONTROLS", "SET CONTROLS", "MOUSE SETTINGS");
    user.back();
    EXPECT_EQ(user.menu().page, MENU_PAGE_KEYBOARD);
    user.choose("MOUSE SETTINGS", "BACK");
    EXPECT_EQ(user.menu().page, MENU_PAGE_KEYBOARD);
    EXPECT_EQ(user.menu().previousPage, MENU_PAGE_MOUSE);

    const row::Slider& deadZone = *user.menu().menuPages[MENU_PAGE_GAMEPAD_SETTINGS][1].as<row::Slider>();
    for (const auto& [asked, kept] : {std::pair{2.0, maxDeadzone}, {-1.0, minDeadzone}, {0.5, 0.5}}) {
        deadZone.change(asked);
        EXPECT_EQ(bindings().stick_deadzone, kept);
    }
}

TEST(Controls, ADamagedFileDoesNoHarm) {
    for (const char* text :
         {"", "{\"ROOT\": [", "[1]", R"({"ROOT": 3})", R"({"ROOT": [7, null]})",
          R"({"ROOT": [{"k_jump": "J", "k_dash": 1e300, "b_jump": 4, "m_heavy": 9, "musicVol": []}]})"}) {
        SCOPED_TRACE(text);
        TestWorld world("", withConfig(text));
        EXPECT_EQ(bindings().k_jump, Key::Space);
        EXPECT_EQ(bindings().k_dash, Key::O);
        EXPECT_EQ(bindings().b_jump, PadButton::FaceBottom);
        EXPECT_EQ(bindings().m_heavy, MouseButton::Right);
        EXPECT_EQ(globals().musicVol, 0.2);
    }

    TestWorld world("", withConfig(R"({"ROOT": [{"masterVol": 90, "stick_deadzone": -1, "punchHold": true}]})"));
    EXPECT_EQ(globals().masterVol, 1);
    EXPECT_EQ(bindings().stick_deadzone, 0.1);
    EXPECT_TRUE(globals().punchHold);
}

TEST(Controls, AKeyThatIsNoSettingResetsKeyboardAndPadAndRewritesTheFile) {
    TestWorld world("", withConfig(R"({"ROOT": [{"k_jump": 74, "m_punch": -4, "hideAllHUD": 1}]})"));
    EXPECT_EQ(bindings().k_jump, Key::Space);
    EXPECT_EQ(bindings().m_punch, std::nullopt);
    EXPECT_FALSE(globals().hideAllHUD);
    EXPECT_THAT(readFile(configFile).value(), testing::Not(testing::HasSubstr("hideAllHUD")));
}

}  // namespace
}  // namespace qp
