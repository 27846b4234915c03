/*
 * Teaches a control in the room, either as one pulsing key or pad icon, or as a line of typed
 * words. Both kinds refresh their input flags every step, and the pulsing one picks its picture by
 * the controller flag.
 */
#include "ui/prompts/button_prompt.h"

#include "art/fonts.h"
#include "art/ui/buttons.h"
#include "ui/config.h"
#include "ui/input_names.h"

namespace qp {

void oButtonPrompt::step() {
    constexpr Real sizeCoeff = 0.05, oscFrames = 15;
    PlayerInputCheck(*this);
    // The size swings between 0.95 and 1.05, one full pulse taking about 94 steps (2 pi times 15).
    size = 1 + sizeCoeff * sinRad(frames++ / oscFrames);
}

void oButtonPrompt::draw() {
    if (controller)
        return drawSprite(sButtonIconsGP, padInputToIcon(buttonC), x, y, {.scale = size, .opacity = opacity});
    drawText(keyToString(buttonK), x, y,
             {.font = fStandard, .align = Align::center, .scale = 0.5 * size, .opacity = opacity, .shadow = 5});
}

REGISTER_KIND(oButtonPrompt);

void oTextButtonPrompt::create() {
    InitControls(*this);
    PlayerInputCheck(*this);
}

void oTextButtonPrompt::step() {
    PlayerInputCheck(*this);
    oTextSign::step();
}

void oTextButtonPrompt::draw() {
    constexpr Real border = 10;
    drawText(currentText, x, y - h - border, {.font = fStandard, .align = Align::top, .scale = size});
}

REGISTER_KIND(oTextButtonPrompt);

}  // namespace qp
