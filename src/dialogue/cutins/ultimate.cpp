/*
 * Stages the cut-in that announces a boss's ultimate attack. The base step keeps the hitstop going
 * and runs bossUltCutinStep once per frame; that step switches `act` at fixed frames and changes
 * positions, sizes and opacities in between, and drawScreen picks its scene from `act`. The scenes
 * are a portrait strip, a silhouette on black, a title preview, the slam, the poster and the exit.
 * Creation is refused while another cut-in lives. The setters go through the live ultimate cut-ins
 * themselves, so callers need no pointer.
 */
#include "dialogue/cutins/ultimate.h"

#include "art/core/basics.h"
#include "art/dialogue/cutins.h"
#include "art/fonts.h"
#include "art/pyxa/poses.h"
#include "core/core.h"
#include "dialogue/cutins/banners.h"
#include "player/player.h"
#include "sound/common.h"
#include "sound/dialogue.h"

namespace qp {
namespace {

using Act = oBossUltimateCutin::Act;

// From blackFrame on, each mark is counted from an earlier one, so moving one shifts those built
// on it. They come to 91 black, 97 preview, 103 slam, 106 settled, 145 real threat, 247 exit
// prepared, 256 exit and 271 end.
constexpr int barsOvershoot = 3, barsSettled = 5, portraitPlaced = 10, flavorPlaced = 16;
constexpr int blackFrame = flavorPlaced + 75, previewFrame = blackFrame + 6, slamFrame = previewFrame + 6;
constexpr int titleSettled = slamFrame + 3, realThreatFrame = titleSettled + 39;
constexpr int exitFrame = titleSettled + 150, exitPrepared = exitFrame - 9, endFrame = exitFrame + 15;

constexpr Real midX = screenWidth / 2, midY = screenHeight / 2;
constexpr Real bgBlackBarWidth = 80;
constexpr Real bgOverlayMaxAlpha = 0.63, bgOverlayFadeRate = 1.75;
constexpr Real bgDangerScaleX = 3;
constexpr Real titleBaseSize = 1.65, titleAngleBase = 7, titleYTarg = 576;
constexpr std::string_view titleLongestString = "TEMPO HAZARD";

// --- The timeline ---

void slamBarsIn(oBossUltimateCutin& self, Real t) {
    constexpr Real overshoot = 1.5;
    Real& scale = self.bgBlackBarScale;
    if (t < barsOvershoot) scale = min(scale * 2, overshoot);
    if (t == barsOvershoot) scale = overshoot;
    // Frame 3 forces 1.5 whatever the doubling reached, frame 4 gives 1.2 and frame 5 exactly 1,
    // which makes the bars 120, 96 and 80 high.
    if (t > barsOvershoot) scale = t == barsSettled ? 1 : max(scale * 0.8, 1);
}

void fadeBackdropIn(oBossUltimateCutin& self) {
    // The floor of 0.05 lets a value of 0 start growing: 0.0875, 0.153, 0.268, 0.469, 0.821, and
    // then the cap of 1.
    const auto swell = [](Real& alpha, Real full) { alpha = min(max(alpha, 0.05) * bgOverlayFadeRate, full); };
    swell(self.bgZigAlpha, 1);
    swell(self.bgOverlayAlpha, bgOverlayMaxAlpha);
    swell(self.bgDangerAlpha, 1);
}

void openStrip(oBossUltimateCutin& self, Real t) {
    constexpr Real fullRatio = 0.3, tremble = 0.015;
    // Covers a third of the gap each frame, but at least 48. A gap of 640 shrinks to 427, 284, 190
    // and 126 before frame 5 closes it.
    if (t >= 1 && t < barsSettled) self.bossPtX = Approach(self.bossPtX, midX, max((midX - self.bossPtX) / 3, 48));
    if (t == barsSettled) self.bossPtX = midX;

    if (t > portraitPlaced) {
        self.bossPtCropRatio = randomRange(fullRatio - tremble, fullRatio + tremble);
    } else if (t >= barsSettled) {
        // From 0 the ratio goes 0.05, 0.075, 0.113, 0.169, 0.253 and reaches 0.3 on frame 10, just
        // before the tremble takes over.
        self.bossPtCropRatio = clamp(self.bossPtCropRatio * 1.5, 0.05, fullRatio);
        // Keeps the cut-out inside a picture 720 high: at the largest tremble, 0.315, the strip
        // reaches 113 either way, less than the 162 left at each edge.
        self.bossPtCropOffset = clamp(self.bossPtCropOffset, 162, 558);
    }
}

void slideFlavorLines(oBossUltimateCutin& self, Real t) {
    constexpr Real topTarget = 32, bottomTarget = 1248, drift = 0.5;
    if (t > flavorPlaced) {
        self.bgFlavorTopX += drift;
        self.bgFlavorBotX -= drift;
        return;
    }
    const auto slide = [t](Real x, Real to) {
        // Frame 16 lands exactly on the target, however far the easing got, and the slow drift
        // starts from there.
        return t == flavorPlaced ? to : Approach(x, to, max(abs(to - x) / 5, 8));
    };
    self.bgFlavorTopX = slide(self.bgFlavorTopX, topTarget);
    self.bgFlavorBotX = slide(self.bgFlavorBotX, bottomTarget);
}

void playStrip(oBossUltimateCutin& self, Real t) {
    if (t == 1) playSound(snBossCutinWarning);
    if (t <= barsSettled) slamBarsIn(self, t);
    if (t < portraitPlaced) fadeBackdropIn(self);
    openStrip(self, t);
    if (t >= portraitPlaced) slideFlavorLines(self, t);
}

void cutToBlack(oBossUltimateCutin& self) {
    self.act = Act::silhouette;
    stopSound(snBossCutinWarning);
    playSound(snBossCutinTrans);
}

void slamTitle(oBossUltimateCutin& self) {
    self.act = Act::slam;
    // The band now repeats a different text with another period, so its scroll restarts at 0.
    self.bgDangerText = self.attackTitle + "-";
    self.bgDangerDist = 0;
    self.bgDangerScaleY = 8;
    self.bgDangerSpeed = -10;
    self.bgZigSpeed = 10;
    self.whiteOut = self.bossPtFlashAlpha = 1;
    // At 4.95 the title stays for frames 103 to 105; showPoster then snaps size, height and tilt
    // to their resting values.
    self.titleSize = 3 * titleBaseSize;
    self.titleY = 252;
    self.titleAngle = -16;
    stopSound(snBossCutinTrans);
    playSound(snAEGThunder);
    playSound(snBossCutinTitle);
}

// Multiplying alone would leave a faint remainder for long. The cut-off gives the exact 0 that the
// drawing code tests for.
void fade(Real& value, Real factor, Real goneAt) {
    value *= factor;
    if (value <= goneAt) value = 0;
}

void showPoster(oBossUltimateCutin& self, Real t) {
    if (t == titleSettled) {
        self.act = Act::poster;
        self.titleSize = titleBaseSize;
        self.titleY = titleYTarg;
        self.titleAngle = titleAngleBase;
    }
    self.titleY -= 0.05;
    if (t >= realThreatFrame) {
        self.bgThreatPercent = self.bgRealThreatPercent;
    } else if (t % 2 == 0) {
        self.bgThreatPercent = randomInt(0, 99);
    }
    // bossUltCutinStep fades whiteOut before it calls this, so the full 0.35 shows for one frame.
    // The slam sets its 1 before the fade, and 0.67 is what gets drawn.
    if (t == realThreatFrame) self.whiteOut = 0.35;
}

// The portrait closes into a white line, and the line slides off.
void leave(oBossUltimateCutin& self, Real t) {
    if (t == exitPrepared) {
        self.act = Act::exit;
        // Centred and at full height, the cut-out matches a screen-high portrait standing on the
        // bottom edge, so going back to the strip causes no jump.
        self.bossPtCropOffset = midY;
        self.bossPtCropRatio = 1;
    }
    // Gives 0.33, then 0.109, then 0 on frame 249, when only the white rim is left, 25.6 thick.
    fade(self.bossPtCropRatio, 0.33, 0.075);
    if (t < exitFrame) return;
    self.bossPtX = min(self.bossPtX + 192, 2 * screenWidth);
    self.bgOverlayAlpha /= bgOverlayFadeRate;
    self.bgZigAlpha /= bgOverlayFadeRate;
    self.bgDangerAlpha /= bgOverlayFadeRate;
    self.bgBlackBarScale *= 0.5;
    self.titleSize = 0;
}

void scrollBackdrop(oBossUltimateCutin& self, Real t) {
    constexpr Real bgZigBaseSpeed = 3, bgDangerBaseSpeed = -2;
    // The sprite's width is also the spacing of the copies in drawZigzag, so the wrap lands on an
    // identical picture.
    self.bgZigDist = (self.bgZigDist + self.bgZigSpeed) % info(sCutinZigzag).width;
    scrollDangerBand(self.bgDangerDist, self.bgDangerSpeed, self.bgDangerText, bgDangerScaleX);

    // The scroll slows by a tenth per frame during the strip, down to the base speeds. After the
    // slam nothing slows it, so its 10 and -10 last to the end.
    const Real drag = t >= portraitPlaced && t < blackFrame ? 0.9 : 1;
    self.bgZigSpeed = max(self.bgZigSpeed * drag, bgZigBaseSpeed);
    self.bgDangerSpeed = min(self.bgDangerSpeed * drag, bgDangerBaseSpeed);
}

// --- Drawing ---

// Two ribbons that climb through the upper left and the lower right corner.
void drawZigzag(const oBossUltimateCutin& self) {
    constexpr Real bgZigXStart = -384, bgZigYStart = -160, bgZigAngle = 23, length = 1664;
    const int period = info(sCutinZigzag).width;
    for (const Real across : {520, 1240}) {
        const Real x = bgZigXStart + alongX(across, bgZigAngle - 90), y = bgZigYStart + alongY(across, bgZigAngle - 90);
        // Starts one copy early, since a growing bgZigDist would otherwise open a gap at the
        // ribbon's start.
        for (Real along = self.bgZigDist - period; along < length; along += period) {
            drawSprite(sCutinZigzag, 0, x + alongX(along, bgZigAngle), y + alongY(along, bgZigAngle),
                       {.rotation = bgZigAngle, .tint = self.bgZigColor, .opacity = self.bgZigAlpha});
        }
    }
}

void drawBackdrop(const oBossUltimateCutin& self) {
    fillView(self.bgOverlayColor, self.bgOverlayAlpha);
    drawSprite(self.bgLogoSprite, 0, midX, midY,
               {.scale = 2, .opacity = 0.15 * self.bgOverlayAlpha / bgOverlayMaxAlpha});
    drawCutinSpeedLines(5);
    drawZigzag(self);

    TextStyle band = cutinText(Align::left, self.bgDangerColor);
    band.scaleX = bgDangerScaleX;
    band.scaleY = self.bgDangerScaleY;
    band.opacity = self.bgDangerAlpha;
    drawDangerBand(self.bgDangerText, self.bgDangerDist, band);
    drawCutinBars(bgBlackBarWidth * self.bgBlackBarScale);
}

void drawStrip(const oBossUltimateCutin& self) {
    constexpr Real rim = 12.8;
    const Real left = self.bossPtX - midX, right = self.bossPtX + midX, half = midY * self.bossPtCropRatio;
    drawRectangle(left, midY - half - rim, right, midY + half + rim);
    // At 0 the white rectangle alone remains, as the line of the exit.
    if (half <= 0) return;
    drawRectangle(left, midY - half, right, midY + half, {.color = self.bgOverlayColor});
    // The cut-out keeps its own size, so the strip works as a window: bossPtCropOffset is the
    // picture row that shows at mid-screen.
    drawSpritePart(self.bossPtEarlySprite ? self.bossPtEarlySprite : self.bossPortrait, 0,
                   {0, self.bossPtCropOffset - half, screenWidth, 2 * half}, left, midY - half);
}

void drawSilhouette(const oBossUltimateCutin& self, Real opacity) {
    ShaderScope white(Shader::hardOverlay({1, 1, 1, 1}));
    drawSprite(self.bossPortrait, 0, self.bossPtX, screenHeight, {.opacity = opacity});
}

void drawPortrait(const oBossUltimateCutin& self) {
    constexpr Real shadowOffset = 32;
    constexpr Color bossPtFXBlend{230, 230, 200};
    const Real x = self.bossPtX, y = screenHeight;
    drawSprite(self.bossPortrait, 0, x + shadowOffset, y, {.tint = colors::black, .opacity = 0.5});
    drawSprite(self.bossPtFXSprite, 0, x, y, {.tint = self.bossPtFXDimmed ? bossPtFXBlend : colors::white});
    drawSprite(self.bossPortrait, 0, x, y);
    if (self.bossPtFlashAlpha > 0) drawSilhouette(self, self.bossPtFlashAlpha);
}

void drawFlavorLines(const oBossUltimateCutin& self) {
    // Leaves 8 between the settled bar and the text.
    constexpr Real inset = bgBlackBarWidth + 8;
    TextStyle style = cutinText(Align::topLeft, colors::white);
    style.scaleX = 0.8;
    style.opacity = self.bgDangerAlpha;
    drawText(">>> " + self.bgFlavorTextTop + " >>>", self.bgFlavorTopX, inset, style);
    style.align = Align::bottomRight;
    drawText("<<< " + self.bgFlavorTextBot + " <<<", self.bgFlavorBotX, screenHeight - inset, style);
}

void drawTitlePreview(const oBossUltimateCutin& self) {
    // Titles of different lengths all fill this width: one that measures 304 is stretched by 4.
    constexpr Real width = 1216;
    drawText(self.attackTitle, midX, midY,
             {.font = fMenu2,
              .align = Align::center,
              .scaleX = ratio(width, textWidth(fMenu2, self.attackTitle)),
              .scaleY = 9});
}

// The subtitle stands on the left end of the title's band, and the readout hangs from its right end.
void drawTitleBand(const oBossUltimateCutin& self, Real titleWidth) {
    constexpr Real bandWidth = 857.6, smallPrint = 0.6;
    const Real angle = self.titleAngle, height = textHeight(fMenu2, self.attackTitle) * titleBaseSize;
    const SpriteInfo& pixel = info(sPixelMid);
    drawSprite(sPixelMid, 0, midX + alongX(height / 2, angle + 90), self.titleY + alongY(height / 2, angle + 90),
               {.scaleX = bandWidth / pixel.width,
                .scaleY = 1.15 * height / pixel.height,
                .rotation = angle,
                .tint = colors::black,
                .opacity = 0.5});

    // Both small texts share this y, at the band's mid-height. Bottom alignment puts the subtitle
    // above it, and top alignment puts the readout below.
    const Real reach = alongX(titleWidth * titleBaseSize / 2, angle), y = self.titleY - alongX(0.8 + height / 2, angle);
    TextStyle style = cutinText(Align::bottomLeft, self.titleColor);
    style.scale = smallPrint;
    style.rotation = angle;
    drawText(self.bgSubTitle, midX - reach, y, style);
    style.align = Align::topRight;
    drawText(threatReadout(self.bgThreatPercent), midX + reach, y, style);
}

void drawTitle(const oBossUltimateCutin& self) {
    // A title wider than the reference string is squeezed to its width: 600 against 480 gives a
    // scaleX of 0.8.
    const Real natural = textWidth(fMenu2, self.attackTitle),
               width = min(natural, textWidth(fMenu2, titleLongestString));
    // The band is laid out for the resting size, so it waits until the slam is over.
    if (self.act != Act::slam) drawTitleBand(self, width);

    TextStyle style = cutinText(Align::bottom, self.titleColor);
    style.scale = self.titleSize;
    style.scaleX = natural > width ? width / natural : 1;
    style.rotation = self.titleAngle;
    drawText("-" + self.attackTitle + "-", midX, self.titleY, style);
}

}  // namespace

void bossUltCutinStep(oBossUltimateCutin& self) {
    const Real t = self.frames;
    self.cutinEndTime = endFrame;

    if (t < blackFrame) playStrip(self, t);
    if (t == blackFrame) cutToBlack(self);
    if (t == previewFrame) self.act = Act::preview;
    if (t == slamFrame) slamTitle(self);
    fade(self.whiteOut, 0.67, 0.05);
    fade(self.bossPtFlashAlpha, 0.8, 0.025);
    if (t >= titleSettled) showPoster(self, t);
    if (t >= exitPrepared) leave(self, t);

    scrollBackdrop(self, t);
    if (t % 2 == 0 && (t < blackFrame || t > previewFrame)) self.bossPtFXDimmed = !self.bossPtFXDimmed;
}

void oBossUltimateCutin::create() {
    raiseHitstop(30);
    globals().hardStop = true;
    class_cutin::create();
    // Makes each base step raise the hitstop again, so the 30 above need not last the whole
    // cut-in. The base onDestroy clears hardStop.
    timeStopped = true;
    cutinScript = bossUltCutinStep;
    bossPortrait = ptBlank;
    bgLogoSprite = sCutinLogo;
}

void oBossUltimateCutin::drawScreen() {
    if (initDelay > 0) return;
    if (act == Act::silhouette || act == Act::preview) {
        fillView(colors::black);
        return act == Act::silhouette ? drawSilhouette(*this, 1) : drawTitlePreview(*this);
    }
    drawBackdrop(*this);
    act == Act::strip || act == Act::exit ? drawStrip(*this) : drawPortrait(*this);
    if (act == Act::strip) drawFlavorLines(*this);
    // The flash covers the backdrop and the portrait but not the title, which is drawn after it.
    if (whiteOut > 0) fillView(colors::white, whiteOut);
    if (titleSize > 0) drawTitle(*this);
}

std::string threatReadout(int percent) {
    // 7 prints as 07, and anything below -100 hides the number.
    return percent < -100 ? "THREAT LEVEL: ???%" : fmt::format("THREAT LEVEL: {:02}%", percent);
}

oBossUltimateCutin* createBossUltimateCutin(const Instance& self, Sprite portrait, Sprite effect) {
    if (any<class_cutin>()) return nullptr;
    oBossUltimateCutin& cutin = spawn<oBossUltimateCutin>(self.x, self.y, 10);
    setBossCutinSprites(portrait, effect);
    return &cutin;
}

// The setters follow creation because they only touch cut-ins that already exist. The effect and
// the player flags apply even when creation is refused.
void createBossUltCutinFull(const Instance& self, Sprite portrait, Sprite effect, Real cropOffset,
                            const UltimateText& text) {
    createEffectUltTele(self, self.x, self.y, randomInt(10, 80));
    for (oPlayer& pyxa : each<oPlayer>()) pyxa.timeStopped = pyxa.hitstopIgnore = false;
    createBossUltimateCutin(self, portrait, effect);
    setBossCutinText(text);
    setBossCutinOffset(cropOffset);
}

// Has to run before frame 103, when the slam copies the title into the scrolling band. The real
// percentage stays hidden until frame 145.
void setBossCutinText(const UltimateText& text) {
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) {
        cutin.attackTitle = text.title;
        cutin.bgSubTitle = text.subtitle;
        cutin.bgFlavorTextTop = text.topLine;
        cutin.bgFlavorTextBot = text.bottomLine;
        cutin.bgRealThreatPercent = text.threatPercent;
    }
}

// The timeline clamps this to between 162 and 558 on frames 5 to 10.
void setBossCutinOffset(Real cropOffset) {
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) cutin.bossPtCropOffset = cropOffset;
}

void setBossCutinColors(Color overlay, Color zigzag, Color danger) {
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) {
        cutin.bgOverlayColor = overlay;
        cutin.bgZigColor = zigzag;
        cutin.bgDangerColor = danger;
    }
}

// Call it after creation, which sets the default logo.
void setBossCutinLogo(Sprite logo) {
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) cutin.bgLogoSprite = logo;
}

void setBossCutinSprites(Sprite portrait, Sprite effect) {
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) {
        cutin.bossPortrait = portrait;
        cutin.bossPtFXSprite = effect;
    }
}

}  // namespace qp
