/*
 * Covers the view with veils of colour, speed lines, lightning and the beam of a final ultimate.
 * Except for the flash, which is new each time, the makers here look for a living instance first
 * and just change its settings, so repeated calls do not stack. Opacity is mostly multiplied up
 * and down, which needs a start above zero, and the effects end by destroying themselves or by
 * being switched off.
 */
#include "core/effects/screen.h"

#include "art/core/basics.h"
#include "core/backdrop/parallax.h"
#include "core/core.h"
#include "dialogue/cutins/cutin.h"
#include "gimmicks/zones/wind.h"
#include "player/player.h"
#include "ui/menu/portal_menus.h"
#include "ui/start/start_screens.h"

namespace qp {
namespace {

constexpr int overlayDepth = 100;  // under the HUD
constexpr Real darkenFadeFrames = 15;

// In front of the room's pictures, and behind everyone who acts before them.
int backdropDepth() {
    const int actors = camera().depth;
    std::optional<int> nearest;
    // Finds the nearest visible layer with a picture behind the camera's depth, and goes one in
    // front of it: with the camera at 300 and layers at 500 and 900, the result is 499. Without
    // such a layer it is the camera's own depth.
    for (const Layer& layer : world().layout.layers) {
        const bool hasPicture = layer.background || !layer.scenery.empty() || layer.tiles.rows() > 0;
        if (layer.visible && hasPicture && layer.depth > actors)
            nearest = min(layer.depth, nearest.value_or(layer.depth));
    }
    return nearest ? *nearest - 1 : actors;
}

// Somewhere within `share` of either end of a side, which leaves the middle clear.
Real nearAnEdge(Real side, Real share) {
    const Real inward = randomRange(0, side * share);
    // With a side of 1000 and a share of 0.3, the result lies in 0 to 300 or in 700 to 1000.
    return choose({inward, side - inward});
}

}  // namespace

void Veil::step() {
    constexpr Real swell = 1.33, ebb = 0.75;
    visible = visOverride || !screenIsShaded();
    // Hitstop holds a veil only at its full opacity, so one that is still swelling, or already
    // ebbing, goes on. A hidden veil does not age either.
    if (!visible || (inHitstop() && !hitstopIgnore && opacity >= maxAlpha)) return;

    // Opacity swells by a third each step up to maxAlpha, then ebbs by a quarter once duration is
    // down to lightenFrame. The screen flash goes 0.1, 0.133, 0.177 and reaches its 0.33 in the
    // fifth step, just before its ebb begins at 7.
    if (duration <= lightenFrame) {
        opacity *= ebb;
    } else if (opacity < maxAlpha) {
        opacity = min(opacity * swell, maxAlpha);
    }
    if (duration-- <= 0) destroy(*this);
}

void Veil::draw() {
    // guiDraw decides which of the two draw events fills the view, so a veil is never laid on
    // twice.
    if (!guiDraw) fillView(color1, opacity);
}

void Veil::drawScreen() {
    if (guiDraw) fillView(color1, opacity);
}

fxScreenFlash::fxScreenFlash() {
    color1 = colors::white;
    opacity = 0.1;
    maxAlpha = 0.33;
    duration = 12;
    lightenFrame = 7.5;
    guiDraw = true;
}

fxBgDarken::fxBgDarken() {
    color1 = colors::black;
    opacity = 0.05;
    maxAlpha = 0.5;
    duration = 120;
    lightenFrame = darkenFadeFrames;
}

fxScreenFlash& screenFlash(bool ignoresHitstop) {
    fxScreenFlash& flash = spawn<fxScreenFlash>(0, 0, overlayDepth);
    flash.hitstopIgnore = ignoresHitstop;
    return flash;
}

fxBgDarken& darkenBackground(Real frames, Real peakOpacity) {
    // A darkening that is under way keeps its depth and its present opacity and only gets a new
    // length and peak, so the background does not flash bright between two calls.
    if (!any<fxBgDarken>()) spawn<fxBgDarken>(0, 0, backdropDepth());
    fxBgDarken& darkening = the<fxBgDarken>();
    darkening.duration = frames;
    darkening.maxAlpha = peakOpacity;
    return darkening;
}

void cancelBGDarken() {
    // Cuts the time left to the fade, whose length is also lightenFrame, so the ebb starts with
    // the next step. The min keeps one that is already fading from being prolonged.
    for (fxBgDarken& darkening : each<fxBgDarken>()) darkening.duration = min(darkening.duration, darkenFadeFrames);
}

fxSpeedLines::fxSpeedLines() {
    deactiveOverride = true;
    opacity = 0.05;
}

void fxSpeedLines::create() {
    class_active::create();
    // During a cut-in the lines are not sent behind to the background; drawScreen puts them at the
    // overlay depth instead.
    if (any<class_cutin>()) return;
    if (const oBGController* background = first<oBGController>()) depth = background->depth;
}

void fxSpeedLines::step() {
    constexpr Real swell = 1.25, ebb = 0.67, goneBelow = 0.075;
    const oPlayer* pyxa = first<oPlayer>();
    if (gameIsPaused() || !pyxa) return;

    const bool hurled = pyxa->forceRun || pyxa->forceFall;
    const bool inDraught = any<oMenuHubSelect>() || touching<oForceRun>(*pyxa) || touching<oWind>(*pyxa);
    // Worked out before the countdown, so the last forced frame still counts. With visOverride,
    // wind and the like no longer call for lines.
    const bool wanted = hurled || forceFrames > 0 || (inDraught && !visOverride);
    // On a title screen the frames are not used up, so the lines stay until they are cleared.
    if (!here().titleScreen) countDown(forceFrames);
    visible = hurled || visOverride || !pyxa->timeStopped;

    if (wanted) {
        // Fourteen steps take 0.05 to about 1.14, where the growth stops. The ebb, done inside the
        // condition below, brings that under goneBelow in seven steps.
        if (opacity < 1) opacity *= swell;
        vert = pyxa->forceFall || forceVert;
    } else if ((opacity *= ebb) <= goneBelow) {
        destroy(*this);
    }
}

void fxSpeedLines::drawScreen() {
    constexpr int lines = 15;
    if (visOverride || any<class_cutin>()) depth = overlayDepth;
    if (const oStartSplash* splash = first<oStartSplash>(); splash && !splash->active) return;
    // Place, thickness and opacity are rolled anew at every draw, which makes the lines flicker.
    for (int i = 0; i < lines; ++i) {
        const Real across = vert ? nearAnEdge(screenWidth, 0.33) : nearAnEdge(screenHeight, 0.3);
        drawSprite(sPixelML, 0, vert ? across : 0, vert ? 0 : across,
                   {.scaleX = vert ? screenHeight : screenWidth,
                    .scaleY = randomInt(1, 4),
                    .rotation = vert ? 270 : 0,
                    .opacity = randomRange(0.05, 0.125) * opacity});
    }
}

REGISTER_KIND(fxSpeedLines);

fxSpeedLines& createEffectSpeedLines(const Instance& self, Real frames, bool vertical) {
    if (!any<fxSpeedLines>()) spawn<fxSpeedLines>(self.x, self.y, self.depth);
    fxSpeedLines& lines = the<fxSpeedLines>();
    // A shorter request does not cut a longer one that is still running, but the direction is the
    // last caller's.
    atLeast(lines.forceFrames, frames);
    lines.forceVert = vertical;
    return lines;
}

void clearEffectSpeedLines() {
    // Lets the lines ebb away in their own steps, and those that her movement or a draught calls
    // for stay.
    for (fxSpeedLines& lines : each<fxSpeedLines>()) lines.forceFrames = 0;
}

fxExceedLightning::fxExceedLightning() {
    sprite = sScreenLightning;
    deactiveOverride = true;
}

void fxExceedLightning::create() {
    class_active::create();
    if (!any<oPlayer>()) destroy(*this);
}

void fxExceedLightning::step() {
    // The pause is tested first, so duration stands still during one.
    if (!gameIsPaused() && --duration <= 0) destroy(*this);
}

void fxExceedLightning::drawScreen() { drawSprite(sprite, animFrame, 0, 0, styleOf(*this)); }

void oDeraduFinalUltBG::step() {
    x = camera().x;
    y = camera().y;
}

void oDeraduFinalUltBG::draw() {
    constexpr int streaks = 12;
    if (!active) return;
    if (bgActive) {
        // Rolled once per draw and shared by the three bands, so they shake as one. The widest is
        // drawn first, which leaves the narrower ones visible on top.
        const Real shudder = 1 + randomRange(-0.1, 0.25);
        fillView(col4, opacity);
        for (auto [width, color] : {std::pair{8, col3}, {5, col2}, {2, col}}) {
            drawSprite(
                sGradient, 0, x, y,
                {.scaleX = shudder * width, .scaleY = 12, .rotation = rotation, .tint = color, .opacity = opacity});
        }
    }
    // The streaks are spread across the beam: up and down by 360 for one that lies level, and
    // sideways by 640 for the rest.
    const bool level = rotation == 90 || rotation == 270;
    for (int i = 0; i < streaks; ++i) {
        const Real offset = level ? randomInt(-360, 360) : randomInt(-640, 640);
        drawSprite(sPixelMid, 0, level ? x : x + offset, level ? y + offset : y,
                   {.scaleX = randomInt(1, 4),
                    .scaleY = 1440,
                    .rotation = rotation,
                    .tint = choose({col, col2}),
                    .opacity = 0.67 * opacity});
    }
}

REGISTER_KIND(oDeraduFinalUltBG);

oDeraduFinalUltBG& createFinalUltBG(const UltColors& colors, int depth, bool background, Real angle) {
    if (!any<oDeraduFinalUltBG>()) spawn<oDeraduFinalUltBG>(camera().x, camera().y, depth);
    oDeraduFinalUltBG& beam = the<oDeraduFinalUltBG>();
    // Copies the colours alone and leaves the other fields as they are. The depth counts only when
    // the beam is first made.
    static_cast<UltColors&>(beam) = colors;
    beam.bgActive = background;
    beam.rotation = angle;
    beam.active = true;
    return beam;
}

void disableFinalUltBG() {
    // Only switched off: the instance stays, keeps following the camera, and is switched on again
    // by the next createFinalUltBG.
    for (oDeraduFinalUltBG& beam : each<oDeraduFinalUltBG>()) beam.active = false;
}

}  // namespace qp
