/*
 * Plays a boss's title card on a timeline of frames. Each step moves `act` from blank through
 * warning and decoding to card, and advances the scrolls, the scrambled name and the white flash;
 * drawScreen paints from that state, with `act` choosing the layers. The base cut-in counts the
 * frames and ends the card at cutinEndTime. The creator fills in the texts right after spawning,
 * before the timeline reads the name on frame 1.
 */
#include "dialogue/cutins/boss_intro.h"

#include "art/backgrounds/backdrops.h"
#include "art/fonts.h"
#include "bosses/deradu/final.h"
#include "bosses/zevuv/manifest.h"
#include "core/core.h"
#include "dialogue/cutins/banners.h"
#include "sound/core.h"

namespace qp {
namespace {

using Act = oBossIntro::Act;

// Decoding covers frames 41 to 85, the card starts at 86, and 236 is the end before any hold time.
constexpr int decodeStart = 41, decodeFrames = 45, cardFrame = decodeStart + decodeFrames, endFrame = cardFrame + 150;
constexpr Real midX = screenWidth / 2;
constexpr Real bgDangerScaleX = 4;

// The letters come in turn, spread over the time there is. In between, the rest are scrambled.
void decodeName(oBossIntro& self, Real t) {
    const std::string& name = self.bgBossName;
    // A 9-letter name gives 45 / 9 = 5, so its letters land on frames 45, 50 and so on up to 85.
    // Past 45 letters the period stays 1 and the card supplies the rest. The inner max keeps an
    // empty name from dividing by zero.
    const int period = max(decodeFrames / max(static_cast<int>(name.size()), 1), 1);

    std::size_t& typed = self.bgBossLettersTyped;
    if (t % period == 0 && typed < name.size()) {
        // This writes by index, so the name must keep the length it had on frame 1.
        self.bgBossCurName[typed] = name[typed];
        ++typed;
        playSound(snType);
    } else {
        for (std::size_t i = typed; i < name.size(); ++i)
            self.bgBossCurName[i] = static_cast<char>(randomInt('A', 'Z'));
    }
}

void drawWarningBand(const oBossIntro& self) {
    drawDangerBand(self.bgDangerText, self.bgDangerDist,
                   {.font = fMenu2,
                    .align = Align::left,
                    .scaleX = bgDangerScaleX,
                    .scaleY = 12,
                    .color = self.bgOverlayColor,
                    .opacity = 0.5});
}

void drawToothedBars(const oBossIntro& self) {
    constexpr Real bar = 4, topStart = -320, bottomStart = 1600;
    drawCutinBars(bar);
    drawSprite(sZagBG, 0, topStart + self.bgZigDist, bar, {.tint = colors::black});
    drawSprite(sZagBG, 0, bottomStart - self.bgZigDist, screenHeight - bar, {.scale = -1, .tint = colors::black});
}

void drawName(const oBossIntro& self) {
    constexpr Real titleSize = 3, bgTitleY = 576, bandTop = 384, bgBossNameWidth = 960;
    if (self.act == Act::card) {
        drawRectangle(0, bandTop, screenWidth, bgTitleY, {.color = colors::black, .opacity = 0.5});
        // Capped like the name below, so that the subtitle starts at the name's left edge.
        const Real width = min(textWidth(fMenu2, self.bgBossName) * titleSize, bgBossNameWidth);
        const Real height = textHeight(fMenu2, self.bgBossName) * titleSize;
        TextStyle subtitle = cutinText(Align::bottomLeft, self.titleColor);
        subtitle.scale = 0.6;
        drawText(self.bgBossSubtitle, midX - width / 2, bgTitleY - (64 + height / 2), subtitle);
    }

    const Real natural = textWidth(fMenu2, self.bgBossCurName) * titleSize;
    TextStyle name = cutinText(Align::bottom, self.titleColor);
    name.scale = titleSize;
    // A name 1200 wide at title size is squeezed by 960 / 1200 = 0.8. The dashes are not measured
    // and come on top of that width.
    name.scaleX = natural > bgBossNameWidth ? bgBossNameWidth / natural : 1;
    drawText("-" + self.bgBossCurName + "-", midX, bgTitleY, name);
}

}  // namespace

void bossIntroStep(oBossIntro& self) {
    constexpr Real bgZigSpeed = 6, toothWidth = 64, bgDangerSpeed = -14;
    const Real t = self.frames;
    // Set again on every step, so a hold time assigned after creation still counts.
    self.cutinEndTime = endFrame + self.cutinHoldTime;

    if (t == 1) {
        self.act = Act::warning;
        self.bgBossCurName.assign(self.bgBossName.size(), 'X');
    }
    if (t == decodeStart) self.act = Act::decoding;
    if (t == cardFrame) {
        self.act = Act::card;
        self.bgBossCurName = self.bgBossName;
        // The decay below runs on this same frame, so 0.335 is the first value drawn. The sixth
        // decay falls under 0.05 and clears it.
        self.bgFullOverlayAlph = 0.5;
    }
    if (self.act == Act::decoding) decodeName(self, t);

    self.bgZigDist = (self.bgZigDist + bgZigSpeed) % toothWidth;
    scrollDangerBand(self.bgDangerDist, bgDangerSpeed, self.bgDangerText, bgDangerScaleX);
    self.bgFullOverlayAlph *= 0.67;
    if (self.bgFullOverlayAlph < 0.05) self.bgFullOverlayAlph = 0;
}

void oBossIntro::create() {
    class_cutin::create();
    initDelay = 0;
    cutinScript = bossIntroStep;
}

namespace {

// A boss too large for a picture draws itself over the card.
template <class Boss>
void bossDrawsItself() {
    for (Boss& boss : each<Boss>()) {
        boss.drawIntro = true;
        boss.drawScreen();
    }
}

void drawBossAsPortrait() {
    if (inRoom(Room::deraduBoss)) bossDrawsItself<oDeraduFinal>();
    if (here().finale) bossDrawsItself<oZevuvFinalP2>();
}

}  // namespace

void oBossIntro::drawScreen() {
    if (act == Act::blank) return;
    act == Act::card ? fillView(bgOverlayColor, 0.33) : drawCutinSpeedLines(8);
    drawWarningBand(*this);
    if (act == Act::card) drawToothedBars(*this);
    // A boss that draws itself shows from the warning on, while the sprite waits for the card.
    if (bgBossAsPortrait) {
        drawBossAsPortrait();
    } else if (act == Act::card) {
        drawSprite(bgPortraitSprite, 0, midX, screenHeight);
    }
    if (act != Act::warning) drawName(*this);
    if (bgFullOverlayAlph > 0) fillView(colors::white, bgFullOverlayAlph);
}

oBossIntro& createBossIntroCutin(const Instance& self, std::string name, std::string subtitle) {
    oBossIntro& card = any<class_cutin>() ? suppressed<oBossIntro>() : spawn<oBossIntro>(self.x, self.y, 10);
    card.bgBossName = std::move(name);
    card.bgBossSubtitle = std::move(subtitle);
    return card;
}

}  // namespace qp
