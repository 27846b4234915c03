/*
 * Plays a full-screen cut-in as one script driven by the frame count. Each step, playerEXCutinStep
 * compares self.frames with the timeline constants and switches, scales or fades the layers held
 * in oAltBreaker, and drawScreen paints whichever are on. The lore, the figure and the title build
 * up to a punch, which strikes the targets listed in the player's exCounterEnemiesHit; then the
 * glass strains, breaks and scatters. That list has to be filled before the cut-in is spawned,
 * since nothing here adds to it.
 */
#include "combat/specials/alt_breaker.h"

#include "art/combat/alt_breaker.h"
#include "art/fonts.h"
#include "bosses/forte_rings.h"
#include "bosses/zevuv/manifest.h"
#include "combat/move_kit.h"
#include "enemies/attacks/hitbox.h"

namespace qp {
namespace {

constexpr std::string_view loreText =
    "Before the districts had names and before the first rail was laid, there was one note, and it would not fade. "
    "The builders wrapped it in steel and it rang through the steel. They sank it under ice and the ice learned to "
    "sing. They split it among five cities so that no ear would ever hold the whole of it, and the cities began to "
    "keep time with each other. What was left over, too quick to be caught and too loud to be written down, got up one "
    "morning and ran. That is Pyxa. Every wall she has met has turned out to be a floor. Every blow aimed at her has "
    "arrived one beat late. The instruments built to measure her power report only that they used to be instruments. "
    "Some say that there is an axis on which the world turns, and that it cannot be moved. They are right, and it "
    "does not matter, because she has brought another one. There is no ceiling. There was never a ceiling. There is "
    "only the next beat, and the one after it, each a little louder than the last, and you are standing on this one.";

// These must stay in rising order: each phase runs up to the frame where the next begins, and only
// the lore and the flicker overlap. Typing has frames 16 to 115, so at ten letters a frame it can
// show at most 1,000.
constexpr int loreFrame = 16, flickerFrame = 76, figureFrame = 116, windUpFrame = 179, punchFrame = 185;
constexpr int glintFrame = 225, shatterFrame = 273, fadeFrame = 318, endFrame = 333;
constexpr int shardGroups = 10;
constexpr Real midX = screenWidth / 2, midY = screenHeight / 2;

// --- The timeline ---

void keepTimeStopped() {
    // Renewed on each frame of the script instead of being set once for the whole cut-in, so the
    // short counts of hitstop and lost control need no release when it ends.
    game().globalShader = GLOBAL_SHADER_TIMESTOP;
    raiseHitstop(12);
    if (oPlayer* pyxa = first<oPlayer>()) {
        pyxa->dashCounter = pyxa->timeStopped = true;
        atLeast(pyxa->noControlFrames, 2);
        PlayerComboFreeze(*pyxa);
    }
}

// Older flashes go first, so that two don't lie over each other.
void flashThroughTimeStop() {
    destroyAll<fxScreenFlash>();
    screenFlash(true).visOverride = true;
}

void typeLore(oAltBreaker::Lore& lore) {
    constexpr int lettersPerFrame = 10;

    // The count may overshoot the text by a few letters on the last call. That does no harm,
    // because substr in drawLore stops at the end of the text.
    if (lore.lettersTyped >= loreText.size()) return;
    lore.shown = true;
    lore.lettersTyped += lettersPerFrame;
    playSound(snCutinType, {.gain = 0.25 * the<game_sound>().soundVol, .pitch = 1.5});
}

// Called every fifth frame from 76 to 111, eight times in all. It shows the figure on the odd
// calls and hides it on the even ones, so the figure is hidden when revealFigure takes over. The
// scale halves its distance to 1 each time: 0.5, 0.75, 0.875.
void flicker(oAltBreaker::Figure& figure) {
    figure.shown = !figure.shown;
    figure.scale = lerp(figure.scale, 1, 0.5);
    if (!figure.shown) return;
    figure.opacity += 0.25;
    screenShake(10, 30);
    playSound(snPunchDeep, {.gain = 0.25, .pitch = 0.8});
}

void revealFigure(oAltBreaker& self) {
    // Far longer than the cut-in: punch removes the lines, not this duration.
    constexpr int untilThePunch = 599'940;

    fxSpeedLines& lines = createEffectSpeedLines(self, untilThePunch, true);
    lines.visOverride = lines.hitstopIgnore = true;
    flashThroughTimeStop();
    screenShake(20, 50);
    playSound(snExceedRoar);

    self.title.shown = self.dimmed = true;
    // Replaces the whole layer, so what the flicker left behind is dropped and both hand scales
    // return to 1.
    self.figure = {
        .shown = true, .shadow = true, .opacity = 1.1, .color = {237, 0, 110}, .glow = {252, 255, 110}, .scale = 1.2};
}

// Each hand's scale is multiplied by the figure's when drawn, so the back hand shrinks faster than
// the body and the front hand a little slower, which gives depth. The title's echo bursts outward:
// after five frames it is three times as large at 0.13 opacity.
void loom(oAltBreaker& self) {
    self.title.opacity *= 0.965;
    self.title.echoOpacity *= 0.67;
    self.title.echoScale *= 1.25;
    if (self.title.opacity < 0.1) self.title.shown = false;
    self.figure.scale *= 0.9995;
    self.figure.backHandScale *= 0.9995;
    self.figure.frontHandScale *= 1.00005;
}

// Six calls, frames 179 to 184, make the figure about three times as large. The back hand is first
// lifted to at least 1, undoing its shrinking in loom, and then grows on top of that.
void lunge(oAltBreaker::Figure& figure) {
    figure.scale *= 1.2;
    figure.backHandScale = max(figure.backHandScale, 1) * 1.1;
}

void sweepHazardsAway() {
    for (class_hazard& hazard : each<class_hazard>()) {
        if (!objectOnscreen(hazard)) continue;
        if (!is<class_projHazard>(hazard)) leaveAfterimage(hazard, {1, 1, 1, 1}, 10, moveTint);
        destroy(hazard);
    }
}

void strikeMarked(Player& pyxa) {
    // One roll serves both axes, so the blow throws along a single diagonal, either way.
    const Real knockback = 10'000 * randomRange(-1, 1);
    const Strike strike{.damage = 1e10, .knockbackX = knockback, .knockbackY = knockback, .breakDamage = 10'000};

    pyxa.breakAttack = false;
    pyxa.attackSound = snPunchBreak;
    pyxa.rezFactor = 1;
    pyxa.forceHSFrames = 0;
    ScopedValue unfrozen(pyxa.hitstopIgnore, true);  // or the cut-in's own hitstop would swallow the blow
    // The list is left as it is, because the counter move that spawned the cut-in strikes it once
    // more when she reappears and then clears it. Targets that are gone by now are skipped.
    for (const Ref<class_attackable>& target : pyxa.exCounterEnemiesHit) {
        if (!target) continue;
        clearEnemyHitboxes(*target);
        // Has to be set before the strike, while HP still tells whether this blow will finish the
        // target.
        if (target->HP <= strike.damage) target->overkillTime = 60;
        // These two hold for one blow and go back to the target's own values at the end of each
        // pass.
        ScopedValue damageTaken(target->damageTaken, 1);
        ScopedValue intangible(target->intangible, false);
        BorrowedAttack(pyxa, *target).strike(sHitMaskSmall, strike);
    }
}

void punch(oAltBreaker& self) {
    clearEffectSpeedLines();
    // The giant's rift is spent for good once this has struck him.
    if (here().finale) {
        for (oZevuvFinalP2& zevuv : each<oZevuvFinalP2>()) zevuv.stopUsingRift = true;
    }
    flashThroughTimeStop();
    stopSound(snExceedRoar);
    playSound(snResonanceBreaker, {.pitch = 0.75});
    screenShake(50, 50);

    self.title.shown = self.figure.shown = false;
    // Starts slightly too large; the script multiplies it by 0.925 a frame and stops at 1, which
    // takes two frames.
    self.fist = {.shown = true, .scale = 1.15};
    self.cracked = true;
    sweepHazardsAway();
    if (oPlayer* pyxa = first<oPlayer>()) strikeMarked(*pyxa);
}

// Each shard group glints for two frames: frame 229 gives (229 - 225) / 2, group 2. From frame 245
// the result is 10 or more, past the last group, so nothing glints while the fist goes on shaking
// until the glass breaks.
void strainGlass(oAltBreaker& self) {
    const int group = toInt((self.frames - glintFrame) / 2);
    self.fist.shakes = true;
    self.glintingShards = group < shardGroups ? std::optional(group) : std::nullopt;
}

void breakGlass(oAltBreaker& self) {
    self.dimmed = self.lore.shown = self.cracked = self.fist.shakes = false;
    self.shatter.shown = true;
    destroyAll<oForteRingsControllerEX>();
    screenFlash(true);
    playSound(snAEGPunch, {.pitch = 0.6});
}

// First runs on the frame of breakGlass, right after it. The fist shrinks from 1 by a fifth each
// frame and is hidden on the eighth call, at about 0.17.
void scatter(oAltBreaker& self) {
    self.shatter.scale *= 1.075;
    self.shatter.opacity *= 0.925;
    self.fist.scale *= 0.8;
    if (self.frames >= shatterFrame + 2) self.fist.opacity *= 0.8;
    if (self.fist.scale <= 0.2) self.fist.shown = false;
    if (self.frames >= fadeFrame) dampThrough(self.shatter.backdropOpacity, 0.8, 0.1);
}

// Many steps fire on an exact frame, so the count must advance by whole frames. Order matters
// where two share one: revealFigure sets up the layers before loom scales them, and breakGlass
// shows the shards before scatter spreads them.
void playerEXCutinStep(oAltBreaker& self) {
    const Real t = self.frames;

    keepTimeStopped();
    if (t == 0) screenFlash(true);
    if (t == 0) spawn<oForteRingsControllerEX>(player().x, player().y, player().depth + 20);
    if (t >= loreFrame && t < figureFrame) typeLore(self.lore);
    if (t >= flickerFrame && t < figureFrame && (t - flickerFrame) % 5 == 0) flicker(self.figure);
    if (t == figureFrame) revealFigure(self);
    if (t >= figureFrame && t < windUpFrame) loom(self);
    if (t == windUpFrame) playSound(snWooshBreak, {.pitch = 0.67});
    if (t >= windUpFrame && t < punchFrame) lunge(self.figure);
    if (t == punchFrame) punch(self);
    if (t > punchFrame && t < glintFrame) self.fist.scale = max(self.fist.scale * 0.925, 1);
    if (t >= glintFrame && t < shatterFrame) strainGlass(self);
    if (t == shatterFrame) breakGlass(self);
    if (t >= shatterFrame) scatter(self);
    if (t == endFrame) destroy(self);
}

// --- Drawing ---

void drawLore(const oAltBreaker::Lore& lore) {
    constexpr Real scale = 0.75;
    drawText(loreText.substr(0, lore.lettersTyped), -85.3, -64,
             {.font = fDisplay, .scale = scale, .opacity = 0.25, .wrapWidth = 1536 / scale});
}

// Drawn from back to front. Opacity is capped here because the figure is revealed at 1.1.
void drawLimbs(const oAltBreaker::Figure& figure, Color color, Real y) {
    const auto draw = [&](Sprite part, Real scale) {
        drawSprite(part, 0, midX, y, {.scale = figure.scale * scale, .tint = color, .opacity = min(figure.opacity, 1)});
    };
    draw(sAltBreaker_HandB, figure.backHandScale);
    draw(sAltBreaker_Body, 1);
    draw(sAltBreaker_HandF, figure.frontHandScale);
}

void drawFigure(const oAltBreaker::Figure& figure) {
    if (figure.shadow) drawLimbs(figure, colors::black, midY + 5);
    drawLimbs(figure, figure.color, midY);
    drawSprite(sAltBreaker_Glow, 0, midX, midY,
               {.scale = figure.scale, .tint = figure.glow, .opacity = min(figure.opacity, 1)});
}

void drawTitle(const oAltBreaker::Title& title) {
    // Rolled once for both texts, so the title and its echo shake together.
    const Real x = midX + randomInt(-5, 5), y = midY + randomInt(-5, 5);
    const auto draw = [&](Real scale, Real opacity) {
        drawText(
            "-ALT-AXIS BREAKER-", x, y,
            {.font = fDisplay, .align = Align::center, .scale = scale, .scaleX = 1.5, .scaleY = 4, .opacity = opacity});
    };
    draw(1, title.opacity);
    if (title.echoOpacity > 0) draw(title.echoScale, title.echoOpacity);
}

void drawShatter(const oAltBreaker::Shatter& shatter, Real frame) {
    if (shatter.backdropOpacity > 0) {
        drawSpriteTiled(sAltBreaker_Backdrop, frame, 0, 0, {.opacity = shatter.backdropOpacity});
    }
    // Each frame of the sprite holds one group of shards, so all ten are needed for the whole
    // pane.
    for (int group = 0; group < shardGroups; ++group) {
        drawSprite(sAltBreaker_Shards, group, midX, midY, {.scale = shatter.scale, .opacity = shatter.opacity});
    }
}

void drawFist(const oAltBreaker::Fist& fist) {
    const int shake = fist.shakes ? 10 : 0;
    drawSprite(sAltBreaker_Fist, 0, midX + randomInt(-shake, shake), midY + randomInt(-shake, shake),
               {.scale = fist.scale, .opacity = fist.opacity});
}

}  // namespace

void oAltBreaker::create() {
    raiseHitstop(initDelay);
    globals().hardStop = true;
    class_cutin::create();
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->timeStopped = true;
    cutinScript = playerEXCutinStep;
    // A margin behind the script, which destroys the cut-in itself at endFrame.
    cutinEndTime = endFrame + 60;
}

void oAltBreaker::step() {
    class_cutin::step();
    fps24AnimFrame += 0.4;
    depth = 110;
}

// The order is the layering: the dimming darkens the lore but not the figure or title, and the
// glint lies over the fist.
void oAltBreaker::drawScreen() {
    if (lore.shown) drawLore(lore);
    if (dimmed) fillView(colors::black, opacity / 2);
    if (figure.shown) drawFigure(figure);
    if (title.shown) drawTitle(title);
    if (cracked) {
        drawSprite(sAltBreaker_Static, fps24AnimFrame, midX, midY, {.opacity = opacity});
        drawSprite(sAltBreaker_Crack, 0, midX, midY, {.opacity = opacity});
    }
    if (shatter.shown) drawShatter(shatter, fps24AnimFrame);
    if (fist.shown) drawFist(fist);
    if (glintingShards) drawSprite(sAltBreaker_Shards, *glintingShards, midX, midY, {.opacity = opacity / 2});
}

}  // namespace qp
