/*
 * Tests how controls are bound in the menus and how settings pass through the config file. A
 * simulated user walks the menu pages by their labels, and the tests then look at the bindings,
 * the menu's state or the text drawn. For a restart, the file's text is carried in a string from
 * one world to the next, whose setup writes it before the boot.
 */
#include "player/player.h"
#include "runtime/files.h"
#include "support/drawn.h"
#include "ui/bindings.h"
#include "ui/input_names.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

constexpr std::string_view configFile = "qPConfig.cfg";

// The text must contain what is to be replaced: otherwise find gives npos and replace throws.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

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
    // This world knows of the first one's choices only through the saved text, so what holds from
    // here on has been written and read back.
    TestWorld world(smallRoom, withConfig(saved));
    EXPECT_TRUE(game().useCursor);
    EXPECT_NEAR(global<Mixer>().effectsGain, 0.26, 1e-9);
    world.hold(Key::F1);
    world.run(8);
    // Upward is negative, so she is rising from a jump made with the new key.
    EXPECT_LT(player().velY, 0);
}

TEST(Controls, AKeyCaptureTakesOnlyAFreeKeyPressedAfterItBegan) {
    // Each row presses one key during a capture and names the key bound afterwards. A refused key
    // leaves the old binding and the capture waiting; Enter on PUNCH also leaves the binding, but
    // ends the capture.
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
        // Space opens the capture and must not be taken by it. The JUMP case then presses Space
        // again, which counts as a new press.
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
    // The pad's Up is not accepted as a binding, so the capture goes on. Going back then ends only
    // the capture: the old button and the page both stay.
    EXPECT_TRUE(user.menu().mSelected);
    user.back();
    EXPECT_EQ(bindings().b_dash, PadButton::FaceRight);
    EXPECT_EQ(user.menu().page, MENU_PAGE_GAMEPAD);
    EXPECT_FALSE(user.menu().mSelected);

    user.byPad = false;
    user.next();
    user.choose("MOUSE SETTINGS", "JUMP");
    // Set straight on the input state, then given one frame in which the open capture can take it.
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
    // Values are asked of the slider directly: 2.0 ends at the upper bound, -1.0 at the lower, and
    // 0.5 is kept as it is.
    for (const auto& [asked, kept] : {std::pair{2.0, maxDeadzone}, {-1.0, minDeadzone}, {0.5, 0.5}}) {
        deadZone.change(asked);
        EXPECT_EQ(bindings().stick_deadzone, kept);
    }
}

TEST(Controls, ADamagedFileDoesNoHarm) {
    // From no text at all, through broken or wrongly shaped JSON, to a well-formed entry whose
    // values have the wrong type or range. The defaults must survive in each case.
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

    // Numbers of the right type but out of range are clamped instead of dropped: 90 becomes 1 and
    // -1 becomes 0.1. The valid switch beside them is still read.
    TestWorld world("", withConfig(R"({"ROOT": [{"masterVol": 90, "stick_deadzone": -1, "punchHold": true}]})"));
    EXPECT_EQ(globals().masterVol, 1);
    EXPECT_EQ(bindings().stick_deadzone, 0.1);
    EXPECT_TRUE(globals().punchHold);
}

// One letter flipped in a name, a file cut short or one that is no settings file at all: what reads of it is kept, and
// the file is set aside for the player, who is told, and written anew from what was kept.
TEST(Controls, ADamagedFileKeepsWhatReadsAndIsSetAsideAndThePlayerTold) {
    // The cases below damage this text in different places. Undamaged, 74 reads as J and 70 as F,
    // and the -4 leaves the punch without a mouse button.
    const std::string saved =
        R"({"ROOT": [{"k_jump": 74, "b_dash": 32772, "m_punch": -4, "musicVol": 0.75, "k_dash": 70}]})";
    struct Case {
        std::string text;
        Key jump, dash;
        Real musicVolume;
    };
    for (const auto& [text, jump, dash, musicVolume] : {
             Case{replaced(saved, "b_dash", "b_dasi"), Key::J, Key::F, 0.75},
             Case{replaced(saved, "k_dash", "hideAllHUD"), Key::J, Key::O, 0.75},
             Case{saved.substr(0, saved.find(", \"k_dash")) + ", \"k_da", Key::J, Key::O, 0.75},
             Case{saved.substr(0, saved.find("0.75") + 3), Key::J, Key::O, 0.2},  // a number cut short is no number
             Case{"ROOT", Key::Space, Key::O, 0.2},
         }) {
        SCOPED_TRACE(text);
        std::string rewritten;
        {
            TestWorld world("", withConfig(text));
            EXPECT_EQ(readFile("qPConfig.cfg.damaged1"), text);
            EXPECT_EQ(std::tuple(bindings().k_jump, globals().musicVol), std::tuple(jump, musicVolume));
            // Where the jump key could be read, so could the -4 that unbinds the punch. Only the
            // bare "ROOT" case keeps the default button.
            EXPECT_EQ(bindings().m_punch, jump == Key::J ? std::nullopt : std::optional(MouseButton::Left));
            EXPECT_EQ(bindings().k_dash, dash);
            EXPECT_FALSE(globals().hideAllHUD);
            world.run(20);
            EXPECT_TRUE(drewText("SETTINGS FILE IS DAMAGED") && drewText("Kept as qPConfig.cfg.damaged1"));
            rewritten = readFile(configFile).value();
        }
        // Boots from the rewritten file, which must give the same values and, being whole, must
        // not be set aside again.
        TestWorld restarted("", withConfig(rewritten));
        EXPECT_EQ(std::tuple(bindings().k_jump, bindings().k_dash, globals().musicVol),
                  std::tuple(jump, dash, musicVolume));
        EXPECT_FALSE(fileExists("qPConfig.cfg.damaged1"));
    }
}

}  // namespace
}  // namespace qp
