/*
 * Draws a gamepad at the bottom right and lays a lit frame over it for whatever is held. With no
 * pad in use the picture is dimmed, a red line asks for one, and drawing ends there. Otherwise the
 * buttons are lit first and the two sticks come after, so that a stick's nub lies above the frame
 * its click has lit.
 */
#include "ui/prompts/gamepad_guide.h"

#include "art/fonts.h"
#include "art/ui/gamepad.h"
#include "core/globals.h"

namespace qp {
namespace {

using enum PadButton;

constexpr Real scale = 2;

// In the order of the frames that light them.
constexpr std::array buttons{Up,    Right,  Left,       Down,        FaceBottom,  FaceRight,    FaceLeft,  FaceTop,
                             Start, Select, LeftBumper, LeftTrigger, RightBumper, RightTrigger, LeftStick, RightStick};

struct Stick {
    PadAxis across, down;
    PadButton click;
    int movedFrame, nubFrame;
};
constexpr std::array<Stick, 2> sticks{{
    {PadAxis::LeftX, PadAxis::LeftY, LeftStick, 16, 18},
    {PadAxis::RightX, PadAxis::RightY, RightStick, 17, 19},
}};

void drawStick(const oControllerGuide& self, const Stick& stick) {
    constexpr Real restingPlay = 0.1, travel = 14;
    const Real across = padAxis(self.gamepadIndex, stick.across), down = padAxis(self.gamepadIndex, stick.down);
    // Both axes must be under 0.1 to count as rest; a push of 0.05 across and 0.3 down still draws
    // the stick.
    if (max(abs(across), abs(down)) < restingPlay) return;

    const bool clicked = padHeld(self.gamepadIndex, stick.click);
    // A clicked stick already has frame 14 or 15 lit by the button loop, so only the nub, tinted
    // black, goes on top.
    if (!clicked) drawSprite(sControllerButtons, stick.movedFrame, self.x, self.y, {.scale = scale});
    drawSprite(sControllerButtons, stick.nubFrame, self.x + travel * across, self.y + travel * down,
               {.scale = scale, .tint = clicked ? colors::black : colors::white});
}

}  // namespace

void oControllerGuide::drawScreen() {
    constexpr Real margin = 32;
    x = screenWidth - info(sController).width - margin;
    y = screenHeight - info(sController).height - margin;
    drawSprite(sController, 0, x, y, {.scale = scale, .opacity = controller ? 1 : 0.5});
    if (!controller) {
        return drawText("-USE A GAMEPAD-", x, y - 21.44,
                        {.font = fStandard, .align = Align::center, .scale = 0.5, .color = colors::red, .shadow = 5});
    }
    for (std::size_t frame = 0; frame < buttons.size(); ++frame) {
        if (padHeld(gamepadIndex, buttons[frame])) drawSprite(sControllerButtons, frame, x, y, {.scale = scale});
    }
    for (const Stick& stick : sticks) drawStick(*this, stick);
}

}  // namespace qp
