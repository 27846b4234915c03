/*
 * Draws free labels that can blink, drift and fade, and signs that type their text out letter by
 * letter. A step updates the state, and the two draw calls split the work: a label appears either
 * in the world or on the screen by its gui flag, a sign by bossText. Signs on the screen also
 * advance their sound, description and done flag while drawing, so these depend on drawScreen
 * being called.
 */
#include "dialogue/text.h"

#include "art/core/basics.h"
#include "art/fonts.h"
#include "core/globals.h"
#include "sound/core.h"

namespace qp {
namespace {

void drawLabel(const oText& self) {
    drawText(self.txt, self.x, self.y,
             {.font = self.font,
              .align = self.align,
              .scale = self.size,
              .rotation = self.rotation,
              .color = self.color,
              .opacity = min(self.opacity, 1),
              .shadow = self.dropShadow ? 10 * self.size : 0});
}

void driftAndFade(oText& self) {
    constexpr Real fadingShare = 1 / 3.0;
    if (self.duration <= 0) return destroy(self);
    self.x += self.velX = (self.velX + self.decel) * self.decelRate;
    self.y += self.velY = (self.velY + self.grav) * self.decelRate;
    // Opacity is measured against the last third of the life, so with 90 frames it stays at 1 or
    // more until 30 remain and then falls. drawLabel cuts the excess.
    self.opacity = ratio(--self.duration, *self.maxDuration * fadingShare);
}

// Stops at the start of the first character beyond count, so a character of several bytes is never
// split. Other bytes leave count alone, because && skips the decrement.
std::string firstLetters(const std::string& text, int count) {
    const auto end =
        std::find_if(text.begin(), text.end(), [&](char byte) { return startsCharacter(byte) && count-- == 0; });
    return {text.begin(), end};
}

void drawDescription(oTextSign& self) {
    constexpr Real fadeInRate = 0.02, below = 48;
    // At 0.02 per draw the description needs about fifty draws to finish, and the line below it
    // widens from the middle with the same value.
    self.secondaryAlph = min(self.secondaryAlph + fadeInRate, 1);
    self.done = self.secondaryAlph >= 1;

    const Real height = textHeight(fSign, self.secondaryText);
    const Real midX = screenWidth / 2, top = screenHeight / 2 + below;
    const Real reach = textWidth(fSign, self.secondaryText) / 2 * self.secondaryAlph;
    drawText(self.secondaryText, midX, top,
             {.font = fSign, .align = Align::top, .opacity = self.secondaryAlph, .shadow = 5});
    drawLine(midX - reach, top + height, midX + reach, top + height, {.stroke = 4});
}

}  // namespace

oText::oText() : font(fSign) {}

void oText::step() {
    scaleX = scaleY = size;
    ++frames;
    if (blink && blinkRate > 0 && frames % blinkRate == 0) visible = !visible;
    // The count wraps after the blink test, so a blinkRate that divides 60 blinks evenly.
    frames %= 60;
    if (maxDuration) driftAndFade(*this);
}

void oText::draw() {
    if (!gui) drawLabel(*this);
}

void oText::drawScreen() {
    if (gui) drawLabel(*this);
}

int oTextSign::len() const { return static_cast<int>(std::count_if(txt.begin(), txt.end(), startsCharacter)); }

void oTextSign::soundNewLetter(Sound sound) {
    if (toInt(letters) > std::exchange(lastLetter, toInt(letters))) playSound(sound);
}

void oTextSign::step() {
    if (isTyping()) letters += spd;
    currentText = firstLetters(txt, toInt(letters));
    // Measured from the whole text, so the box keeps its size during typing.
    if (w == 0 || h == 0) {
        w = textWidth(fSign, txt) * size;
        h = textHeight(fSign, txt) * size;
    }
}

void oTextSign::draw() {
    constexpr Real border = 10;
    if (bossText) return;
    drawSpriteStretched(sSignBox, 0, x - w / 2 - border, y - h - 2 * border, w + 2 * border, h + 2 * border,
                        {.opacity = 0.5});
    drawText(currentText, x, y - h - border, {.font = fSign, .align = Align::top, .scale = size, .rotation = rotation});
}

void oTextSign::drawScreen() {
    if (!bossText) return;
    drawText("-" + currentText + "-", screenWidth / 2, screenHeight / 2,
             {.font = fMenu, .align = Align::center, .scale = size, .color = colors::orange, .shadow = 5});
    soundNewLetter(snType);
    if (isTyping()) return;
    if (secondaryText.empty()) {
        done = true;  // whoever waits for it must not wait for ever
    } else {
        drawDescription(*this);
    }
}

REGISTER_KIND(oText);
REGISTER_KIND(oTextSign);

}  // namespace qp
