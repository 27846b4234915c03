// The scenes of Deradu's fight: her brute's first words, and her fusion, in which she drains Pyxa's REZ and Pyxa
// charges it back full, for good, for the rest of the fight. The rows of their talks call the later steps.
#include "art/bosses/deradu/brute.h"
#include "bosses/deradu/fused.h"
#include "combat/moves.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/step.h"
#include "player/player.h"
#include "sound/common.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

void poseBrute(oDeraduP1& brute, Sprite pose) {
    brute.sprite = brute.actionSprite = pose;
    brute.state = ENEMY_STATE_ACTION;
    brute.actionScript = EACT_Cutscene;
}

void holdFighter(oDeraduP2& deradu) {
    deradu.state = ENEMY_STATE_ACTION;
    deradu.actionScript = EACT_Cutscene;
}

// Her entrance is over once the scene lets her go, however far it had come.
void releaseFighter(oDeraduP2& deradu) {
    finishEntrance(deradu);
    deradu.actionScript = deradu.attackScript = {};
}

void keepRezFull(oPlayer& pyxa) { pyxa.rezPermaMax = true; }

}  // namespace

void CUT_FRA1_B1() {
    game_cutscene& runner = cutscene();
    runner.cutsceneActive = true;
    runner.cutsceneScript = {};
    runner.skipScript = CUT_FRA1_B1_End;
    for (oDeraduP1& brute : each<oDeraduP1>()) poseBrute(brute, sDeraduP1_smash1);
    start_dialogue(runner, "CUT_FRA1-B1");
}

void CUT_FRA1_B1_2() {
    cutscene().cutsceneScript = CUT_FRA1_B1_2;
    for (oDeraduP1& brute : each<oDeraduP1>()) poseBrute(brute, sDeraduP1_moveB);
    screenShake(10, 10);
}
REGISTER_COMMAND(CUT_FRA1_B1_2);

void CUT_FRA1_B1_End() {
    game_cutscene& runner = cutscene();
    runner.cutsceneScript = CUT_FRA1_B1_End;
    if (textboxIsOpen()) return;
    for (oDeraduP1& brute : each<oDeraduP1>()) {
        brute.actionScript = FRA1_ACT_Move;
        brute.state = ENEMY_STATE_FREE;
        brute.attackCD = brute.maxAttackCD;
        brute.actionCD = brute.maxActionCD;
    }
    runner.cutsceneActive = false;
    runner.cutsceneScript = {};
    camera().followLock = {};
    if (oPlayer* pyxa = first<oPlayer>()) {
        if (oArena* arena = nearest<oArena>(pyxa->x, pyxa->y)) arena->arenaPreCutscene = false;
    }
}
REGISTER_COMMAND(CUT_FRA1_B1_End);

void CUT_FRA2_B2() {
    game_cutscene& runner = cutscene();
    stopMusic();
    runner.cutsceneActive = true;
    runner.cutsceneScript = {};
    runner.skipScript = CUT_FRA2_B2_End;
    oPlayer& pyxa = player();
    pyxa.rezPermaMax = false;
    pyxa.state = PLAYER_STATE_FREE;
    pyxa.rezPercent = min(pyxa.rezPercent, 0);
    pyxa.lastRezPercent = pyxa.rezPercent;
    playSound(snModeReset);
    start_dialogue(runner, "CUT_FRA2-B1");
}
REGISTER_COMMAND(CUT_FRA2_B2);

void CUT_FRA2_B2_2() {
    constexpr Real releaseFrame = 210;
    game_cutscene& runner = cutscene();
    if (runner.cutsceneScript != Script<>{CUT_FRA2_B2_2}) {
        runner.cutsceneScript = CUT_FRA2_B2_2;
        runner.cutsceneFrames = 0;
        for (oDeraduP2& deradu : each<oDeraduP2>()) holdFighter(deradu);
    }
    for (oDeraduP2& deradu : each<oDeraduP2>()) EnemyFreeze(deradu);
    if (textboxIsOpen()) {
        runner.cutsceneFrames = 0;
        return;
    }
    oPlayer& pyxa = player();
    // The frame after her box closes, Pyxa kneels and charges her REZ full without spending a node.
    if (runner.cutsceneFrames == 1) {
        pyxa.rezForceCharge = true;
        pyxa.state = PLAYER_STATE_GIMMICK;
        pyxa.gimmickScript = ResonancePerkCharge;
    }
    if (runner.cutsceneFrames < releaseFrame) return;
    keepRezFull(pyxa);
    pyxa.rezForceCharge = false;
    runner.cutsceneScript = {};
    for (oDeraduP2& deradu : each<oDeraduP2>()) {
        deradu.state = ENEMY_STATE_FREE;
        deradu.actionScript = {};
    }
    start_dialogue(runner, "CUT_FRA2-B2");
}
REGISTER_COMMAND(CUT_FRA2_B2_2);

// Also the skip: however much of the scene was seen, Pyxa's REZ is left full for good.
void CUT_FRA2_B2_End() {
    game_cutscene& runner = cutscene();
    runner.cutsceneActive = true;
    runner.cutsceneScript = CUT_FRA2_B2_End;
    keepRezFull(player());
    for (oDeraduP2& deradu : each<oDeraduP2>()) releaseFighter(deradu);
    if (textboxIsOpen()) return;
    cutsceneDeactivate();
    for (oArena& arena : each<oArena>()) {
        arena.arenaPreCutscene = false;
        arena.arenaPreCutsceneScript = {};
    }
}
REGISTER_COMMAND(CUT_FRA2_B2_End);

}  // namespace qp
