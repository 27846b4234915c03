// What the backer room's host and two of its guests do to Pyxa while they talk.
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "core/core.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "gimmicks/gimmick.h"
#include "progress/achievements.h"
#include "sound/common.h"

namespace qp {
namespace {

void endWithBox() {
    // A step that calls this each frame lasts as long as its box.
    if (!textboxIsOpen()) cutsceneDeactivate();
}

// --- Brisko ---

void whiteOut(bool white) {
    white ? pauseMusic() : resumeMusic();
    showLayer("Whiteout", white);
    showLayer("Sparkles", !white);
}

// No step is started here, so the white stays until CUT_BRISKO_02 is called.
void CUT_BRISKO_01() { whiteOut(true); }
REGISTER_COMMAND(CUT_BRISKO_01);

void CUT_BRISKO_02() { whiteOut(false); }
REGISTER_COMMAND(CUT_BRISKO_02);

// He locks her up. If he leaves her so, it lasts just long enough to worry.
void CUT_BRISKO_03() {
    constexpr int lockFrames = 150;
    Player& pyxa = player();
    pyxa.overrideSprite = sPyxaTumble;
    // Only the call that starts the step sees frame 0, so the burst happens once.
    if (sceneFrame(CUT_BRISKO_03) == 0) {
        pauseMusic();
        screenShake(10, 10);
        playSound(snDeathFreeze);
        createEffectImpactBeams(pyxa, pyxa.x, pyxa.y, 15, 0, 360, 2);
    }
    // Waits at 1 while he talks, so the 150 frames run from the closing of the box.
    holdSceneAt(1);
    if (textboxIsOpen()) return;

    // Reached only if the box closes while this step still runs; a row that calls CUT_BRISKO_04
    // replaces it first.
    unlockAchievement("ACH_BACKERLOCK");
    if (cutscene().cutsceneFrames < lockFrames) return;
    resumeMusic();
    cutsceneDeactivate();
}
REGISTER_COMMAND(CUT_BRISKO_03);

void CUT_BRISKO_04() {
    player().overrideSprite = pyxa_frozen;
    // CUT_BRISKO_03 paused the music, and once replaced it no longer gets to resume it.
    if (sceneFrame(CUT_BRISKO_04) == 0) resumeMusic();
    endWithBox();
}
REGISTER_COMMAND(CUT_BRISKO_04);

// --- Plimsy, who is very loud ---

void CUT_BK_PY() {
    cutsceneSetActiveScript(CUT_BK_PY);
    // Asked for again each frame, until the box closes or CUT_BK_PY_End takes over as the step.
    screenShake(60, 60);
    endWithBox();
}
REGISTER_COMMAND(CUT_BK_PY);

void CUT_BK_PY_End() {
    cutsceneSetActiveScript(CUT_BK_PY_End);
    endWithBox();
}
REGISTER_COMMAND(CUT_BK_PY_End);

// --- Drummet, who calls the moves ---

void CUT_BK_DM_00() {
    PlayerAttackReset(player());
    PlayerResetHyper();
    player().rezPercent = player().rezMaxedTimePercent = 0;
}
REGISTER_COMMAND(CUT_BK_DM_00);

void perform(Script<Player> move) {
    PlayerAttackReset(player());
    startMove(player(), move);
}

void CUT_BK_DM_01() { perform(ATK_up); }
REGISTER_COMMAND(CUT_BK_DM_01);

void CUT_BK_DM_02() { perform(ATK_down); }
REGISTER_COMMAND(CUT_BK_DM_02);

void CUT_BK_DM_03() { perform(ATK_jab_1); }
REGISTER_COMMAND(CUT_BK_DM_03);

void CUT_BK_DM_04() { perform(ATK_jab_inf2); }
REGISTER_COMMAND(CUT_BK_DM_04);

void CUT_BK_DM_05() {
    // CUT_BK_DM_00 empties her REZ, so it is filled here before the move starts.
    player().rezPercent = 100;
    perform(BATK_Maxout);
}
REGISTER_COMMAND(CUT_BK_DM_05);

}  // namespace
}  // namespace qp
