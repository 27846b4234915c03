/*
 * Shows a stage's title as two bands of repeated text that scroll in opposite directions.
 * displayLevelIntro replaces the card, and its step moves the bands and counts the delay, the
 * entry and the duration in turn. drawScreen turns those counters into an inset and an opacity.
 * Other HUD parts read that opacity through opacityUnderLevelIntro to fade out of the way.
 */
#include "ui/hud/level_intro.h"

#include "art/fonts.h"
#include "core/core.h"

namespace qp {
namespace {

// The added space keeps neighbouring copies apart. step and drawBand must use the same pitch, or
// the scroll would jump where it wraps.
Real pitchOf(const std::string& text) { return textWidth(fStandard, text + " "); }

// Gives the bands' distance from their edges, and fades them with it.
Real slide(oLevelIntro& self) {
    constexpr Real restingInset = 16, exitFrames = 45;
    // The exit moves the inset from 16 at 45 frames left to -144 at 0. The opacity loses 0.03 with
    // each draw, so from 1 it is gone after 34 draws.
    if (self.duration <= exitFrames) {
        self.opacity = max(self.opacity - 0.03, 0);
        return restingInset - 160 * (exitFrames - self.duration) / exitFrames;
    }
    // On entry this falls from 1 to 0, which takes the inset from -48 to 16 and the opacity from 0
    // to 1.
    const Real toGo = ratio(self.enterTime, self.maxEnterTime);
    self.opacity = 1 - toGo;
    return restingInset - 64 * toGo;
}

void drawBand(const oLevelIntro& self, const std::string& text, Real offset, Real y, Align align) {
    const Real pitch = pitchOf(text);
    const int copies = toInt(ceil(screenWidth / pitch)) + 2;
    // Either sign of offset starts the row at or left of the edge, by at most one pitch. With a
    // pitch of 300, an offset of 30 gives -270 and one of -30 gives -30. The two extra copies make
    // up for that at the right.
    const Real start = -pitch + (offset < 0 ? offset + pitch : offset);
    for (int i = 0; i < copies; ++i) {
        drawText(text, start + pitch * i, y,
                 {.font = fStandard, .align = align, .color = self.color, .opacity = self.opacity, .shadow = 5});
    }
}

}  // namespace

void oLevelIntro::step() {
    constexpr Real baseTextSpeed = 5;
    curOffTop = (curOffTop + baseTextSpeed * textSpeed) % pitchOf(topText);
    curOffBot = (curOffBot - baseTextSpeed * textSpeed) % pitchOf(bottomText);

    if (initDelay > 0) return countDown(initDelay);
    countDown(enterTime);
    // The entry is counted within the duration, not added to it.
    if (--duration <= 0) destroy(*this);
}

void oLevelIntro::drawScreen() {
    if (initDelay) return;
    const Real inset = slide(*this);
    drawBand(*this, topText, curOffTop, inset, Align::top);
    drawBand(*this, bottomText, curOffBot, screenHeight - inset, Align::bottom);
}

oLevelIntro& displayLevelIntro(std::string_view topText, std::string_view bottomText, Real duration, Real textSpeed,
                               Color color) {
    constexpr int underHUD = 100;
    // The old card goes even when no new one may be shown.
    destroyAll<oLevelIntro>();
    if (globals().hideAllHUD || game().rewatchingScene) return suppressed<oLevelIntro>();

    oLevelIntro& card = spawn<oLevelIntro>(0, 0, underHUD);
    card.topText = topText;
    card.bottomText = bottomText;
    card.duration = duration;
    card.textSpeed = textSpeed;
    card.color = color;
    return card;
}

Real opacityUnderLevelIntro() {
    const oLevelIntro* card = first<oLevelIntro>();
    return card ? 1 - card->opacity : 1;
}

}  // namespace qp
