// The joke scenes of the hidden rooms: a pickup that Pyxa had better have left alone, the grub who passes for REVOR and
// his blast, and the odd steps that their talks call.
#include "art/pyxa/poses.h"
#include "art/roster/districts.h"
#include "art/roster/oddities/joke_bosses.h"
#include "bosses/vavezirov/vavezirov.h"
#include "combat/strike.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/core.h"
#include "core/effects/trail.h"
#include "dialogue/commands.h"
#include "dialogue/cutins/ultimate.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "gimmicks/gimmick.h"
#include "music/tunes.h"
#include "roster/oddities/joke_bosses.h"
#include "sound/bosses/revor.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/dialogue.h"
#include "stage/arena/arena.h"
#include "stage/hub/door.h"

namespace qp {

// --- The grimace ---

void CUT_MEME() {
    const Real t = sceneFrame(CUT_MEME);
    player().noControlFrames = 30;
    if (t < 60) return;
    camera().zoom = 0.25;
    start_dialogue(cutscene(), "DIA_MEME2");
    cutsceneDeactivate();
}

namespace {

struct Tremble {
    Real x, y;
};
Tremble& trembleAround() {
    static Tremble spot;
    return spot;
}

void holdStill(oPlayer& pyxa, Real frames) {
    PlayerFreeze();
    pyxa.grav = pyxa.baseGrav = 0;
    pyxa.noControlFrames = frames;
    pyxa.overrideSprite = pyxa_grimace;
}

}  // namespace

// She pulls the face, shakes, and fades out of the picture for good.
void CUT_MEME2() {
    const Real t = sceneFrame(CUT_MEME2);
    oPlayer& pyxa = player();
    pyxa.noControlFrames = 30;
    if (t == 20) {
        destroyAll<obj_textbox>();  // at once, with its letters
        trembleAround() = {pyxa.x, pyxa.y};
        holdStill(pyxa, 666);
        globals().hideAllHUD = true;
        stopMusic();
        playSound(snGrimace);
        screenShake(10, 10);
    }
    if (t <= 20) return;
    pyxa.x = trembleAround().x + randomRange(-5, 5);
    pyxa.y = trembleAround().y + randomRange(-5, 5);
    holdStill(pyxa, 100);
    if (t < 66) return;
    pyxa.opacity = pyxa.opacity * 0.975 <= 0.05 ? Real(0) : pyxa.opacity * 0.975;
    if (pyxa.opacity > 0) createTrail(pyxa, Shader::overlay({1, 0, 1, 1}, 0.5), 5, -5);
}
REGISTER_COMMAND(CUT_MEME2);

// --- The grub's blast ---

void CUT_ATK_Grubwick(class_attackable& self) {
    constexpr int blastLength = 65;
    const Real f = self.elapsedATKFrames;
    oPlayer& pyxa = player();
    if (f == 0) {
        globals().hideAllHUD = true;
        camera().zoom = 0.5;
        globals().hitstopFrames = 30;
        playSound(snAEGAggro);
        self.sprite = self.attackSprite;
        createEffect(self.x, self.y, self.depth - 1, sWindUpGlint, {.scale = 2, .rotation = randomRange(10, 80)});
        pyxa.noControlFrames = 600;
        pyxa.overrideSprite = pyxa_shocked;
    }
    if (f == 1) {
        self.sprite = sGrubwickBlast;
        self.animFrame = 0;
        createBossUltimateCutin(self, ptGrubwickUlt, ptGrubwickUltFX);
        setBossCutinText({.title = "GRUBWICK BLAST",
                          .subtitle = "IT'S PELLVER FOR YOU",
                          .topLine = "YOU'RE PELL MATCH FOR ME",
                          .bottomLine = "GO ON HOME, KID",
                          .threatPercent = 99});
    }
    if (f == 5) {
        playSound(snResonanceBreaker);
        stopMusic();
        self.phase = BOSS_PHASE_PINCH;
        pyxa.opacity = 0;
        pyxa.x = pyxa.y = -20;
        screenShake(30, 90, 90);
        // Blown out of the room, she hangs there out of sight, rather than fall to a death that would start it
        // again before he has had his last word.
        PlayerFreeze();
        pyxa.grav = pyxa.baseGrav = 0;
    }
    const bool blastDone = self.sprite == sGrubwickBlast && self.animFrame >= self.frameCount() - 1;
    if (f >= blastLength || (f > 5 && blastDone)) {
        auto& grub = static_cast<oEnemyGrubwick&>(self);
        grub.state = ENEMY_STATE_FREE;
        grub.sprite = sGrubwick2;
        grub.animFrame = 1;
        grub.phase = BOSS_PHASE_PINCH;
        grub.attackCD = 9'999'999'999;
        grub.attackScript = {};
        grub.deactiveTimer = 60;
    }
}

// The last row of his talk hands him the blast, which he lets off as the box folds away.
void CUT_MEME_Blast() {
    for (oEnemyGrubwick& grub : each<oEnemyGrubwick>()) grub.attackScript = CUT_ATK_Grubwick;
}
REGISTER_COMMAND(CUT_MEME_Blast);

// --- Single steps ---

// The camera goes to look at the way out.
void CUT_MEMEK() {
    cutscene().cutsceneActive = true;
    oPlayer& pyxa = player();
    pyxa.overrideSprite = pyxa_shocked;
    if (const oDoor* door = nearest<oDoor>(pyxa.x, pyxa.y)) camCutsceneFocus(door->x + 128, door->y, 300, 3);
}
REGISTER_COMMAND(CUT_MEMEK);

// She drops on the spot, as a real blow would drop her.
void CUT_MEME910() {
    oPlayer& pyxa = player();
    pyxa.iFrames = false;
    pyxa.recoveryFrames = 0;
    screenShake(50, 30, -90);
    PlayerState_Hit(pyxa, 9999, -100, -100, {});
    pyxa.HP = 0;
    PlayerState_Dead(pyxa, {});
}
REGISTER_COMMAND(CUT_MEME910);

void CUT_DomMemeStart() {
    cutscene().cutsceneActive = true;
    playSound(snMemeGun);
}
REGISTER_COMMAND(CUT_DomMemeStart);

void CUT_DomMeme2() { playMusic(mBossPreIntro); }
REGISTER_COMMAND(CUT_DomMeme2);

void CUT_DomMeme3() {
    stopMusic();
    stopAllSounds();
    cutscene().cutsceneActive = true;
    for (oArena& arena : each<oArena>()) {
        arena.musicOverride = true;
        arena.endScript = [](oArena& self) { arenaDialogue(self, "MEME3_Start"); };
    }
}
REGISTER_COMMAND(CUT_DomMeme3);

// A beat of quiet, and then one blow of hers lands on Vavezirov from wherever she is, and he leaps.
void CUT_DomMeme() {
    game_cutscene& runner = cutscene();
    if (runner.cutsceneScript != Script<>{CUT_DomMeme}) {
        runner.cutsceneScript = CUT_DomMeme;
        runner.cutsceneTimer = 75;
    }
    if (runner.cutsceneTimer > 0 || textboxIsOpen()) return;
    screenShake(30, 30, 0);
    playSound(snAEGThunder);
    runner.cutsceneScript = {};
    runner.cutsceneActive = false;
    oVavezirov* him = first<oVavezirov>();
    if (!him) return;
    {
        BorrowedAttack blow(player(), *him);
        blow.strike(sHitMaskBurst, {.damage = 9999});
    }
    him->attackCD = 9'999'999;
    him->actionCD = 0;
    him->actionScript = LDMACT_Jump;
}
REGISTER_COMMAND(CUT_DomMeme);

}  // namespace qp
