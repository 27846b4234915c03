/*
 * Plays the transition into a boss's next phase on one frame timeline. After the base delay the
 * word is typed, the burst swaps the darkened background for a bright one and turns the beam on,
 * and the beam swells until a white fade covers the change. The step writes the state that draw
 * and drawScreen show. On the last frame the timeline itself runs endScript and destroys the
 * transition.
 */
#include "dialogue/cutins/forte.h"

#include "art/dialogue/cutins.h"
#include "art/fonts.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "sound/common.h"
#include "sound/dialogue.h"
#include "stage/arena/arena.h"
#include "ui/hud/hud.h"

namespace qp {
namespace {

constexpr std::string_view word = "FORTE";
// Hits fall every 4 frames from 31 to 63. The five letters land on 31 to 47, and the last four
// hits only shake the screen.
constexpr int typingStart = 31, framesPerLetter = 4, burstFrame = 66;
constexpr int widenFrame = burstFrame + 120, fadeFrame = widenFrame + 24, endFrame = fadeFrame + 60;

void hammerLetter(oForteTrans& self) {
    self.forteDrawText = true;
    screenShake(30, 10);
    if (self.forteText.size() == word.size()) return;
    self.forteText += word[self.forteText.size()];
    playSound(snForteType);
}

void burst(oForteTrans& self) {
    cancelBGDarken();
    screenFlash(true);
    playSound(snForte, {.gain = 0.5});
    playSound(snAEGThunder);
    createEffectImpactBeams(self, self.forteBeamX, self.forteBeamY, 10, 0, 360, 2);
    createEffectSpeedLines(self, endFrame - burstFrame, true);
    createFinalUltBG({colors::white, colors::white, colors::white, colors::white}, self.depth, false, 0);
    self.forteDrawBeam = true;
    // The background above is created with the old depth, so this move has to follow it.
    self.depth = self.forteBeamDepth;
}

void blaze(oForteTrans& self, Real t) {
    constexpr Real forteBeamBaseWidth = 0.25, flicker = 0.05;
    if (self.forteBoss && t % 2 == 0) createTrail(*self.forteBoss, Shader::overlay({1, 1, 1, 1}, 1), 5, 0, -10);

    // The seventh decay, on frame 72, gives about 0.061 and ends the text.
    self.forteTextAlph *= 0.67;
    self.forteTextSize *= 1.025;
    if (self.forteTextAlph <= 0.08) self.forteDrawText = false;

    if (t < widenFrame) {
        self.forteBeamWidth = forteBeamBaseWidth + randomRange(-flicker, flicker);
    } else if (t < fadeFrame) {
        // Over 24 frames this multiplies the width by about 212, from roughly 0.25 to 53.
        self.forteBeamWidth *= 1.25;
    }
}

}  // namespace

void forteTransStep(oForteTrans& self) {
    const Real t = self.frames;
    for (oPlayer& pyxa : each<oPlayer>()) PlayerComboFreeze(pyxa);

    if (t == 0) playSound(snWooshBreak, {.pitch = 0.7});
    if (t == 1) {
        darkenBackground(endFrame, 0.6);
        playSound(snBossCutinTrans);
    }
    if (t < typingStart || t > burstFrame) {
        screenShake(10, 60, 90);
    } else if ((t - typingStart) % framesPerLetter == 0) {
        hammerLetter(self);
    }
    if (t == burstFrame) burst(self);
    if (t >= burstFrame) blaze(self, t);
    if (t == fadeFrame) screenFade(self, 0.1, colors::white, 180);
    if (t == endFrame) {
        disableFinalUltBG();
        self.endScript(self);
        destroy(self);
    }
}

void oForteTrans::create() {
    constexpr Real never = 5'999'940;
    class_cutin::create();
    globals().hardStop = false;
    cutinScript = forteTransStep;
    cutinEndTime = never;  // its timeline ends it
}

void oForteTrans::draw() {
    if (forteDrawBeam) drawSprite(sForteBeam, 0, forteBeamX, forteBeamY, {.scaleX = forteBeamWidth, .scaleY = 100});
}

void oForteTrans::drawScreen() {
    if (!forteDrawText) return;
    drawText("-" + forteText + "-", screenWidth / 2, screenHeight / 2,
             {.font = fMenu2, .align = Align::center, .scale = 3.25 * forteTextSize, .opacity = forteTextAlph});
}

// Replaces the base version without calling it, so takeOverScreen(false) does not run here.
void oForteTrans::onDestroy() { showHUDAndTimer(true); }

oForteTrans& createBossForteTransition(const Instance& self, Instance* boss, Script<> endScript) {
    oForteTrans& forte = spawn<oForteTrans>(self.x, self.y, self.depth + 10);
    forte.endScript = endScript;
    if (boss && boss->exists()) {
        destroy(arenaOf(*boss));
        stopMusic();
        forte.forteBoss = boss;
        // Copied once, so the beam stays here even if the boss moves or goes.
        forte.forteBeamX = boss->x;
        forte.forteBeamY = boss->y;
        forte.forteBeamDepth = boss->depth + 10;
    }
    return forte;
}

}  // namespace qp
