/*
 * Presents a fight one frame at a time, by the arena's type. It is called again each frame the
 * player is inside, so progress lives in the arena's flags and in which sounds are playing, and
 * each step checks these before it acts. A boss passes through a warning, an intro sting with a
 * title card, and then music that follows its phase. The game's cutsceneSkip flag is shared by all
 * of this: showing a card raises it, which rules out later warnings and cards while it stays up.
 */
#include "stage/arena/start_sequences.h"

#include "core/audio/triggers.h"
#include "core/core.h"
#include "dialogue/cutins/boss_intro.h"
#include "enemies/attackable.h"
#include "gimmicks/bumpers/dash_ball.h"
#include "music/tunes.h"
#include "player/player.h"
#include "stage/arena/arena.h"
#include "ui/hud/level_intro.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

class_attackable* bossOf(const oArena& self) { return as<class_attackable>(self.boss.get()); }

// Can be called every frame: a tune already playing is not restarted, and an unset one leaves the
// music as it is.
void switchMusic(Sound tune) {
    if (!tune || soundIsPlaying(tune)) return;
    stopMusic();
    playMusic(tune);
}

// Plays once, outside the music holder, in place of the music.
void playSting(Sound sting) {
    stopMusic();
    playSound(sting, {.gain = the<game_sound>().musicVol});
}

bool wantsTitleCard(const oArena& self) { return !game().cutsceneSkip && !self.ignoreIntro && !isAlternateGameMode(); }

oBossIntro& showTitleCard(const oArena& self, const class_attackable& boss) {
    oBossIntro& card = createBossIntroCutin(self, boss.name, boss.description);
    card.bgPortraitSprite = boss.introPortraitSprite;
    game().cutsceneSkip = true;
    return card;
}

void majorArenaStart(oArena& self) {
    // Later frames stop here, so the music, the controls and the script are dealt with once.
    if (std::exchange(self.arenaStart, true)) return;
    stopMusic();
    playMusic(self.mainMusic);

    freezeLevelTimer(false);
    game().globalShader = GLOBAL_SHADER_NONE;
    player().hasControl = true;
    player().grav = player().baseGrav;
    setGameSpeedToCurrent();
    self.postStartScript(self);
}

// --- A boss ---

void endWarning(oArena& self) {
    self.bossCutsceneDone = true;
    self.bossCutsceneActive = false;
    if (class_attackable* boss = bossOf(self)) boss->bossBarHold = false;
    // A boss that has gone to sleep out of view meanwhile is no longer found by its kind, but its bar must show.
    if (self.heldBoss.alive()) (*self.heldBoss).bossBarHold = false;
    self.heldBoss = {};
}

// The holds last 3 frames and are renewed on each call, so they wear off by themselves soon after
// the warning. The combo timer is refilled so that she loses no combo while she can't act.
void holdForWarning(oArena& self) {
    constexpr Real holdFrames = 3;
    oPlayer& pyxa = player();
    pyxa.hyperNodeTick = false;
    pyxa.noControlFrames = holdFrames;
    pyxa.comboTimer = pyxa.maxComboTime;
    pyxa.rezMaxedTimeDecay = 0;
    if (class_attackable* boss = bossOf(self)) {
        boss->restFrames = holdFrames;
        boss->bossBarHold = true;
        self.heldBoss = boss;
    }
    game().canPause = false;
}

// The warning lasts as long as its sting.
void bossArenaPre(oArena& self) {
    if (game().cutsceneSkip) {
        destroyAll<oBossIntro>();
        return endWarning(self);
    }
    // Silence means either that the sting has yet to start or that it has ended, and
    // bossCutsceneActive tells which. The first call finds it false and starts the sting, the
    // calls during the sting only hold, and the first one after it ends the warning.
    if (!soundIsPlaying(mBossPreIntro)) {
        destroyAll<oDashBall>();
        if (self.bossCutsceneActive) {
            game().globalShader = GLOBAL_SHADER_NONE;
            return endWarning(self);
        }
        displayLevelIntro("DANGER-", "DANGER-", 100.2, 1.5, colors::red);
        playSting(mBossPreIntro);
        self.bossCutsceneActive = true;
    }
    holdForWarning(self);
}

void introduceBoss(oArena& self, const class_attackable& boss) {
    constexpr Color dangerRed{255, 34, 0};
    self.arenaStart = true;
    playSting(mBossIntro1);
    if (!wantsTitleCard(self)) return;

    oBossIntro& card = showTitleCard(self, boss);
    card.bgOverlayColor = self.introCustomOverlayCol.value_or(dangerRed);
    card.bgDangerText = "DANGER - ";
}

void followPhaseWithMusic(oArena& self, Real bossPhase) {
    if (bossPhase == BOSS_PHASE_ONE) {
        // The intro sting counts as sound, so the first phase's tune waits for it to finish.
        const bool silent =
            !soundIsPlaying(mBossPhase1) && !soundIsPlaying(mBossIntro1) && !soundIsPlaying(the<game_sound>().mainBGM);
        if (silent) playMusic(mBossPhase1);
    } else if (bossPhase == BOSS_PHASE_TWO && !soundIsPlaying(mBossInter)) {
        // The first frame of phase two finds 1 here, stores 2 and plays the sting. While that
        // plays this block is skipped, and afterwards the stored 2 leads on to the second tune.
        if (std::exchange(self.phase, 2) == 1) {
            playSting(mBossInter);
        } else if (!soundIsPlaying(mBossPhase2)) {
            playMusic(mBossPhase2);
        }
    }
}

void bossArenaStart(oArena& self) {
    const class_attackable* boss = bossOf(self);
    if (!boss) return;

    if (self.musicOverride || touching<trig_music>(self)) {
        self.arenaStart = true;
    } else if (boss->phase == BOSS_PHASE_SWITCH) {
        stopMusic();
    } else if (!self.arenaStart) {
        introduceBoss(self, *boss);
    } else {
        followPhaseWithMusic(self, boss->phase);
    }

    if (self.phase == 2) {
        stopSound(mBossPhase1);
        stopSound(mBossIntro1);
    }
}

void presentBoss(oArena& self) {
    // Marks the warning as done, so the fight itself starts in this same frame.
    if (game().htmlBuild || isAlternateGameMode()) {
        self.bossCutsceneDone = game().cutsceneSkip = true;
        self.bossCutsceneActive = false;
    }
    self.bossCutsceneDone ? bossArenaStart(self) : bossArenaPre(self);
}

// --- A level boss ---

void levelBossArenaStart(oArena& self) {
    // mArena is what the constructor sets, so here it means that no tune was chosen. Any other
    // choice is kept.
    if (self.mainMusic == mArena) self.mainMusic = mLevelBoss;
    const class_attackable* boss = bossOf(self);
    if (!boss) return;

    // With bossStartPhase at 2 the pinch tune starts at phase 3. This comes before the introDelay
    // test, so the music plays while the card is still held back.
    switchMusic(boss->phase >= self.bossStartPhase + 1 ? self.pinchMusic : self.mainMusic);
    if (self.arenaStart || self.introDelay > 0) return;

    self.arenaStart = true;
    if (!wantsTitleCard(self)) return switchMusic(self.mainMusic);
    oBossIntro& card = showTitleCard(self, *boss);
    card.bgOverlayColor = self.introCustomOverlayCol.value_or(card.bgOverlayColor);
    card.bgBossAsPortrait = self.bgBossAsPortrait;
}

}  // namespace

void runStartSequence(oArena& self) {
    switch (self.type) {
        case ARENA_TYPE_MAJOR: return majorArenaStart(self);
        case ARENA_TYPE_BOSS: return presentBoss(self);
        case ARENA_TYPE_LEVEL_BOSS: return levelBossArenaStart(self);
        // The script is taken out before it runs, so it runs once, and one that it sets for later
        // is not lost.
        default: return std::exchange(self.postStartScript, {})(self);
    }
}

}  // namespace qp
