/*
 * Slides a speaker's band in, types its lines one after another, and slides it out again. While
 * active is false, step moves animProgress; once that reaches 1, converse takes over, reading the
 * keys and typing. Closing only sets flags: step then runs the slide backwards and destroys the
 * band at 0. The player is held throughout, the enemies only while lines are read.
 */
#include "dialogue/dialogue_band.h"

#include "art/dialogue/portraits.h"
#include "art/fonts.h"
#include "core/core.h"
#include "enemies/attackable.h"
#include "player/player.h"
#include "sound/core.h"

namespace qp {
namespace {

void holdPlayer() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    atLeast(pyxa->noControlFrames, 10);
    atLeast(pyxa->recoveryFrames, pyxa->maxRecovery);
    // Kept full, so her combo does not run out while she reads.
    pyxa->comboTimer = pyxa->maxComboTime;
}

void holdEnemies() {
    for (class_enemy& enemy : each<class_enemy>()) {
        enemy.attackCD = enemy.maxAttackCD;
        atLeast(enemy.restFrames, 5);
    }
}

void close(oDialogue& self) {
    self.done = true;
    self.active = false;
}

void readOn(oDialogue& self) {
    if (self.isTyping()) {
        self.letters = self.len();
        self.currentText = self.txt;
        // The press that completes a line is cleared, so going on to the next line takes a new
        // one.
        PlayerButtonReset(self);
    } else if (++self.diaIndex < self.diaList.size()) {
        self.letters = self.lastLetter = 0;
        self.currentText.clear();
    } else {
        close(self);
    }
}

void converse(oDialogue& self) {
    constexpr int skipHoldFrames = 30;
    game().canPause = false;
    holdEnemies();
    self.skipTimer = self.key_start_hold ? self.skipTimer - 1 : skipHoldFrames;
    // key_start_hold is still last frame's reading, since the keys are read below. The thirtieth
    // held frame closes the band. So does an empty diaList, before it could be indexed.
    if (self.skipTimer <= 0 || self.diaIndex >= self.diaList.size()) return close(self);

    self.txt = self.diaList[self.diaIndex];
    PlayerInputCheck(self);
    // Named by its class, because a plain step() would be oDialogue's own and recurse.
    self.oTextSign::step();
    self.soundNewLetter(self.textSound);
    if (self.key_confirm || self.key_punch || self.key_dash_tap) readOn(self);
}

}  // namespace

oDialogue::oDialogue() : font(fSign), textSound(snTalk) {}

void oDialogue::create() {
    PlayerControlInit(*this);
    if (isAlternateGameMode()) destroy(*this);
}

void oDialogue::step() {
    constexpr Real slideRate = 0.1;
    if (charName == "Ogenna") charSprite = ptOgenna1;
    holdPlayer();
    if (active) converse(*this);
    // Tested again because converse may just have closed the band, and then the slide out begins
    // in this same frame.
    if (active) return;

    animProgress = Approach(animProgress, done ? 0 : 1, slideRate);
    active = !done && animProgress >= 1;
    if (done && animProgress <= 0) destroy(*this);
}

void oDialogue::drawScreen() {
    constexpr Real boxEdge = 96, textBuffer = 32, top = screenHeight - boxEdge, left = boxEdge + textBuffer;
    // The portrait is in place by half way: at an animProgress of 0.5 this is already 1.
    const Real entered = min(2 * animProgress, 1);
    drawSprite(charSprite, 0, screenWidth - entered * info(charSprite).width / 2, top,
               {.scale = 0.82, .opacity = entered});
    drawRectangle(lerp(screenWidth, boxEdge, animProgress), top, screenWidth, screenHeight, {.color = colors::black});
    if (done) return;

    drawText(currentText, left, top + textBuffer, {.font = font});
    if (active) drawText(charName, left, top, {.font = fMenu, .align = Align::bottomLeft, .shadow = 5});
    if (key_start || key_start_hold) {
        drawText("[hold] SKIP", screenWidth - textBuffer, top + textBuffer * 0.33,
                 {.font = fSign, .align = Align::bottomRight});
    }
}

void oDialogue::cleanUp() {
    if (game_system* system = first<game_system>()) system->canPause = true;  // it goes first when the game ends
}

REGISTER_KIND(oDialogue);

}  // namespace qp
