// How the HUD follows the player. gauges.cpp draws it.
#include "ui/hud/hud.h"

#include "art/ui/digits.h"
#include "art/ui/hud.h"
#include "core/core.h"
#include "player/body.h"
#include "player/player.h"
#include "ui/hud/level_timer.h"
#include "ui/hud/loose_pieces.h"

namespace qp {
namespace {

constexpr int hudDepth = 10;

// 3600 divides by 5 and 2, and by the 20 frames of the empty node count's blink, so the wrap
// breaks none of these rhythms. Both animation counters run from 0 to 3.
void animate(oHUD& self) {
    constexpr int minute = 3600, loop = 4;
    self.frames %= minute;
    if (self.frames % 5 == 0) self.invincFrames = (self.invincFrames + 1) % loop;
    if (self.frames % 2 == 0) self.hyperFrames = (self.hyperFrames + 1) % loop;
}

PlayerMirror mirrorOf(const Player& pyxa) {
    constexpr int mostNodes = 999, dodgeInUse = 99;
    // Any of the three counts as a dodge in use. The 99 is there only to be above zero, so the
    // icon shows as used even when no cooldown runs.
    const bool dodging = pyxa.timeStopped || pyxa.dashDodge || pyxa.dashCounter;
    // watch overwrites the whole mirror with this, so a field added to PlayerMirror has to be
    // filled here or it falls back to its default in each step.
    return {
        .state = pyxa.state,
        .status = pyxa.status,
        .form = pyxa.form,
        .HP = toInt(pyxa.HP),
        .nodes = here().finaleLesson ? mostNodes : min(toInt(pyxa.nodes), mostNodes),
        .dashes = toInt(pyxa.dashes),
        .shield = pyxa.shielded,
        .shieldHP = toInt(pyxa.shieldHP),
        .trueRez = pyxa.rezPercent,
        .rezMaxedTimePercent = pyxa.rezMaxedTimePercent,
        .comboTimer = pyxa.comboTimer,
        .comboCount = pyxa.comboCount >= 2 ? std::optional(toInt(pyxa.comboCount)) : std::nullopt,
        .dodgeCD = dodging ? dodgeInUse : pyxa.dodgeCD + pyxa.hyperDodgeCD,
        .dashCD = pyxa.dashCD,
        .maxDashCD = pyxa.maxDashCD,
        .canRevive = pyxa.revives > 0,
        .revived = pyxa.revFrames > 0,
        .rzGainLvl = pyxa.rzGainLvl,
        .dashEffLevel = pyxa.dashEffLevel,
        .rezShieldUnlock = pyxa.rezShieldLevel > 0 && !pyxa.rezPermaMax,
        .useFreezeStun = pyxa.useFreezeStun && !pyxa.hyperForm(),
    };
}

void shakeReadout(RezReadout& self, int acrossFrames, int uprightFrames) {
    self.shakeFramesX = acrossFrames;
    self.shakeFramesY = uprightFrames;
}

// A full meter shows how much of its time is left.
void writeReadout(oHUD& self) {
    constexpr int blinkFrames = 5;
    if (!self.hyperForm()) {
        // Rounding up keeps 0% for when the time is really over: 12.3 percent left reads 13%. The
        // font goes by the meter itself, so a full one keeps the high font while the figure falls.
        const Real shown = self.rez >= 100 ? clamp(ceil(self.rezMaxedTimePercent), 0, 100) : self.rez;
        self.rezText = fmt::format("{}%", toInt(shown));
        self.rezFont = self.rez >= 80 ? rezFontHigh : self.rez >= 40 ? rezFontMid : rezFontLow;
        return;
    }
    self.rezText = "???%";
    const bool inHyperFont = self.rezFont == rezFontHyper || self.rezFont == rezFontHyper2;
    // The countdown is tested before it drops, so a value of 5 gives a change at every sixth step.
    // A font from outside the pair, as on entering the form or after a hit, is replaced at once.
    if (self.hudFontBlinkCD-- <= 0 || !inHyperFont) {
        self.rezFont = nextHyperFont(self.rezFont);
        self.hudFontBlinkCD = blinkFrames;
    }
}

void followRez(oHUD& self) {
    constexpr int joltFrames = 5;
    // rez still holds the value of the step before, while watch has just renewed trueRez. The
    // exchange keeps the old one for the comparisons below.
    const Real lastRezVal = std::exchange(self.rez, self.trueRez);
    writeReadout(self);
    if (self.rez > lastRezVal) shakeReadout(self, 0, joltFrames);
    if (self.rez < lastRezVal) shakeReadout(self, joltFrames, 0);
    // This comes last so that a hit overrides the font and the shake chosen above.
    if (self.state == PLAYER_STATE_HIT) {
        shakeReadout(self, 2, 0);
        self.rezFont = rezFontBroke;
    }
}

void watch(oHUD& self, const Player& pyxa) {
    // Only the mirror is assigned. RezReadout keeps its values, which followRez needs to tell a
    // gain from a loss.
    static_cast<PlayerMirror&>(self) = mirrorOf(pyxa);
    const Box frame = self.box();
    self.meetingPlayer =
        pointInRect(ConvertToGUI_X(pyxa.x), ConvertToGUI_Y(pyxa.y), frame.left, frame.top, frame.right, frame.bottom);

    // While she is in the dead state the readout keeps its last text, and a rezAlpha of 0 makes
    // the combo invisible.
    const bool alive = pyxa.state != PLAYER_STATE_DEAD;
    self.rezAlpha = alive ? pyxa.comboTimer / pyxa.maxComboTime : 0;
    if (alive) followRez(self);
}

// It runs in each step while player_dead exists and there is no oPlayer, so the shake is renewed
// until that ends. With neither of them, the last values stay.
void mourn(oHUD& self) {
    self.comboCount.reset();
    self.rez = self.nodes = self.HP = self.dashes = 0;
    self.rezText = "0%";
    self.rezFont = rezFontBroke;
    shakeReadout(self, 20, 20);
}

}  // namespace

oHUD::oHUD() {
    sprite = sHUDFrame;
    rezFont = rezFontLow;
}

void oHUD::create() {
    if (here().creditsRun) destroy(*this);
}

void oHUD::step() {
    depth = hudDepth;
    ++frames;
    // Until this runs out only frames advances; the mirror, the animations and the shakes stand
    // still.
    if (ignoreFrames > 0) return countDown(ignoreFrames);

    animate(*this);
    if (const oPlayer* pyxa = first<oPlayer>()) {
        watch(*this, *pyxa);
    } else if (any<player_dead>()) {
        mourn(*this);
    }
    // The countdown follows watch, so the 2 set by a hit is down to 1 when the step ends, still
    // enough for drawReadout to shake.
    countDown(shakeFramesX);
    countDown(shakeFramesY);
}

void CreatePlayerGUI() {
    if (!any<oHUD>()) spawn<oHUD>(0, 0, hudDepth);
}

void DestroyGUI() {
    if (!any<oHUD>()) return;
    destroyAll<oHUD>();
    destroyAll<oPlayerGUI_Health>();
    destroyAll<oPlayerGUI_Dash>();
}

void showHUDAndTimer(bool shown) {
    for (oHUD& hud : each<oHUD>()) hud.visible = shown;
    for (oLevelTimer& timer : each<oLevelTimer>()) timer.visible = shown;
}

// Any other font leads to rezFontHyper, so this also serves as the way into the pair.
Font nextHyperFont(Font current) { return current == rezFontHyper ? rezFontHyper2 : rezFontHyper; }

}  // namespace qp
