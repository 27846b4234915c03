// The Gale Gauntlet: braced on the launch deck, Pyxa listens to Ogenna until the wind pads fire her up into the sky on
// the jet. The rows of "CUT_ND1-D1" and "CUT_ND1-D2" call the later steps.
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/core.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/textbox.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "player/player.h"
#include "sound/common.h"

namespace qp {
namespace {

// Where the sky opens above the launch deck, and she flies on.
constexpr Real flightY = 4496;

void holdThePose() {
    PlayerFreeze();
    for (oPlayer& pyxa : each<oPlayer>()) {
        pyxa.state = PLAYER_STATE_FREE;
        if (!PlayerIsHyper()) pyxa.overrideSprite = pyxa.fullRez() ? sPyxaGalePoseMAX : sPyxaGalePose;
    }
}

// On the jet, or in the hyper form's own flight, which needs none. The jet's boost is as strong as her dash, as when
// she boards one anywhere else.
void takeFlight(oPlayer& pyxa) {
    if (PlayerIsHyper()) {
        pyxa.hyperFlight = true;
        pyxa.grav = 0;
        PlayerFreeze();
        PlayerState_FreeHyper(pyxa);
        return;
    }
    pyxa.jetBoostSpeed = pyxa.maxDashSpeed;
    startGimmick(pyxa, PlayerGimmick_Jet);
}

void CUT_ND1_2();

void CUT_ND1_01() {
    holdThePose();
    cutscene().cutsceneFrames = 0;
}

void CUT_ND1_1() {
    constexpr int slashAbove = 10;
    PlayerFreeze();
    screenShake(15, 5, 90);
    for (oPlayer& pyxa : each<oPlayer>()) {
        if (PlayerIsHyper()) {
            pyxa.hyperFlight = true;
            pyxa.grav = 0;
            pyxa.gravTimer = 60;
            pyxa.hasControl = false;
            PlayerState_FreeHyper(pyxa);
            PlayerFreeze();
        } else {
            takeFlight(pyxa);
        }
        pyxa.overrideSprite = {};
        pyxa.noControlFrames = 5;
        const Real angle = randomInt(-45, 45);
        for (const Real turn : {0, 45}) {
            createEffect(pyxa.x, pyxa.y, pyxa.depth - slashAbove, sSlash, {.scale = 2, .rotation = angle + turn});
        }
    }
    for (oWindPad& pad : each<oWindPad>()) destroy(pad);
    playSound(snCounter1);

    game_cutscene& runner = cutscene();
    runner.cutsceneScript = CUT_ND1_2;
    runner.cutsceneActive = true;
    runner.skipScript = CUT_ND1_End;
    runner.cutsceneFrames = 0;
}

// The box is cut off mid-sentence as the pads fire.
void CUT_ND1_02() {
    constexpr Real launchFrame = 41;
    holdThePose();
    game_cutscene& runner = cutscene();
    if (runner.cutsceneFrames < launchFrame) {
        runner.cutsceneScript = CUT_ND1_02;
        return;
    }
    closeTextboxNow();
    runner.cutsceneScript = {};
    CUT_ND1_1();
}
REGISTER_COMMAND(CUT_ND1_02);

void CUT_ND1_2() {
    constexpr Real talkFrame = 90;
    if (PlayerIsHyper()) PlayerFreeze();
    if (cutscene().cutsceneFrames < talkFrame) return;
    start_dialogue(cutscene(), "CUT_ND1-D2");
    cutscene().cutsceneScript = {};
    playMusic(mNitraTakeoff);
}

}  // namespace

void CUT_ND1_0() {
    PlayerFreeze();
    for (oPlayer& pyxa : each<oPlayer>()) pyxa.state = PLAYER_STATE_FREE;
    holdThePose();
    stopMusic();
    start_dialogue(cutscene(), "CUT_ND1-D1");
    game_cutscene& runner = cutscene();
    runner.cutsceneScript = CUT_ND1_01;
    runner.cutsceneActive = true;
    runner.skipScript = CUT_ND1_End;
}

void CUT_ND1_End() {
    for (oPlayer& pyxa : each<oPlayer>()) {
        if (!inGimmick(pyxa, PlayerGimmick_Jet) && !pyxa.hyperFlight) takeFlight(pyxa);
        pyxa.overrideSprite = {};
        pyxa.noControlFrames = 0;
        pyxa.y = flightY;
    }
    // The camera goes up with her, or the jet would hold her in the view it left.
    camera().y = flightY;
    cutsceneDeactivate();
}
REGISTER_COMMAND(CUT_ND1_End);

}  // namespace qp
