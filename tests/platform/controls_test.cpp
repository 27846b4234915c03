/*
 * Feeds SDL events to Controls and reads the result through the game's own input calls. Keys and
 * fingers are made up as events and handed over directly, while the pad is a virtual SDL joystick
 * whose events arrive through SDL's queue. A world frame has to run before presses and releases
 * can be read.
 */
#include "platform/controls.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "runtime/host.h"
#include "runtime/world.h"

namespace qp {
namespace {

struct SdlControls : testing::Test {
    void runFrame() {
        // Waiting events are handled before the world's frame, so that frame already sees them.
        for (SDL_Event event; SDL_PollEvent(&event);) controls.handle(event);
        world.runFrame();
    }

    void sendKey(Uint32 type, SDL_Scancode place) {
        const Uint8 state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        // The keycode is made from the scancode, which suits keys without a character, such as
        // Shift.
        controls.handle({.key = {.type = type, .state = state, .keysym = {place, SDL_SCANCODE_TO_KEYCODE(place)}}});
        runFrame();
    }

    // The world comes first because members are built in order, and Controls is given the Input
    // when it is built.
    World world;
    Controls controls{global<Input>()};
};

TEST(KeyCodes, LettersFollowTheLayoutWhereItHasThem) {
    constexpr SDL_Keycode cyrillicYa = 0x44f;
    // The cap decides where it bears a Latin letter: the Y place marked z gives 90, the code of Z.
    // A Cyrillic cap falls back on the place, and a digit keeps its place even when it types an
    // ampersand.
    const std::pair<SDL_Keysym, int> cases[] = {
        {{SDL_SCANCODE_Y, SDLK_z}, 90},           {{SDL_SCANCODE_Z, cyrillicYa}, 90},
        {{SDL_SCANCODE_M, SDLK_COMMA}, 188},      {{SDL_SCANCODE_1, SDLK_AMPERSAND}, 49},
        {{SDL_SCANCODE_KP_9, SDLK_KP_9}, 105},    {{SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE}, 111},
        {{SDL_SCANCODE_DELETE, SDLK_DELETE}, 46}, {{SDL_SCANCODE_DOWN, SDLK_DOWN}, 40},
    };
    for (const auto& [keysym, code] : cases) EXPECT_EQ(keyOf(keysym), Key{code}) << code;
    EXPECT_EQ(keyNamed("Left Ctrl"), Key::Ctrl);
    EXPECT_EQ(keyNamed("Nonsense"), std::nullopt);
}

TEST_F(SdlControls, ShiftIsHeldWhileEitherShiftIs) {
    sendKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
    sendKey(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT);
    // Both Shifts share one key, so letting go of the left must not release it while the right is
    // down.
    sendKey(SDL_KEYUP, SDL_SCANCODE_LSHIFT);
    EXPECT_TRUE(keyHeld(Key::Shift));
    sendKey(SDL_KEYUP, SDL_SCANCODE_RSHIFT);
    EXPECT_FALSE(keyHeld(Key::Shift));
}

TEST_F(SdlControls, AFingerLandsOnThePictureBetweenTheBars) {
    global<Host>().windowWidth = 2560;
    global<Host>().windowHeight = 1080;
    // At 1080 high a 16:9 picture is 1920 wide, which leaves bars of (2560 - 1920) / 2 = 320. SDL
    // gives fingers as fractions of the window, so 320 / 2560 is the picture's left edge, and y =
    // 1 its bottom, 720.
    controls.handle({.tfinger = {.type = SDL_FINGERDOWN, .x = 320.0f / 2560, .y = 1}});
    ASSERT_EQ(global<Input>().fingers.size(), 1u);
    EXPECT_TRUE(global<Input>().fingers[0].x == 0 && global<Input>().fingers[0].y == 720);
}

TEST_F(SdlControls, APadThatIsPulledOutLetsGoAndWorksAgainWhenPluggedIn) {
    // SDL drops pad events while no window has the focus, and this test has no window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int slot = SDL_NumJoysticks();  // after the developer's own pads
    // The second round plugs a new pad in and expects it in the same slot.
    for (int round = 0; round < 2; ++round) {
        const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                     SDL_CONTROLLER_BUTTON_MAX, 0);
        // The frame lets Controls open the pad, since SDL finds a joystick by its instance id only
        // once it is open.
        runFrame();
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
        runFrame();
        EXPECT_TRUE(padPressed(slot, PadButton::FaceBottom));
        EXPECT_TRUE(padHeld(slot, PadButton::RightTrigger));
        EXPECT_EQ(padAxis(slot, PadAxis::LeftX).value(), -1);

        // The pad goes while its button, stick and trigger are still pressed, so no release comes
        // from the test.
        SDL_JoystickDetachVirtual(device);
        runFrame();
        EXPECT_FALSE(padConnected(slot));
        EXPECT_FALSE(padHeld(slot, PadButton::FaceBottom));
        EXPECT_EQ(padAxis(slot, PadAxis::LeftX).value(), 0);
    }
}

}  // namespace
}  // namespace qp
