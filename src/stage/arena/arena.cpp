/*
 * Runs an arena from the player's first touch to its removal. Each frame step() waits out any
 * delay or pause, then scans the contents or holds the enemies back, and last handles the player
 * if she is inside, which plays the opening and raises the walls. A scan feeds the waves and, once
 * the arena has been active and is found empty, counts down to the end. Scans set the flags that
 * decide how soon the next scan comes, so the order within step() matters.
 */
#include "stage/arena/arena.h"

#include "core/camera/triggers.h"
#include "core/core.h"
#include "dialogue/cutscene.h"
#include "enemies/ko.h"
#include "gimmicks/blocks/strong_block.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "player/player.h"
#include "progress/modes.h"
#include "stage/arena/delayer.h"
#include "stage/arena/start_sequences.h"
#include "stage/arena/walls.h"
#include "stage/arena/wave_spawner.h"

namespace qp {
namespace {

bool isSelfClearing(const oArena& self) { return self.altModeDestroy && isAlternateGameMode(); }

// True if the arena sits this frame out.
bool waitsToStart(oArena& self) {
    // With the timer already set, countDownToEnd() skips release() and ends the arena on its first
    // call, as 1 drops to 0.
    if (self.altModeDestroy && inRoom(Room::originSeed)) {
        self.startDelay = 0;
        self.endTimer = 1;
    }
    // A positive delay runs down only while she is inside and no hitstop is on. The frame that
    // brings it to 0 is still sat out.
    if (self.startDelay <= 0) return gameIsPaused();
    if (!inHitstop() && touching<oPlayer>(self)) --self.startDelay;
    return true;
}

// Takes at most one of each kind a frame, so a crowd goes over several frames. A kind that is not
// there gives null, which destroy() ignores.
void removeOneOfEach(oArena& self) {
    destroy(touching<class_enemy>(self));
    destroy(touching<oBossArenaDelayer>(self));
    destroy(touching<spawn_wave>(self));
    destroy(touching<oStrongBlock>(self));
    if (self.clearHazards) destroy(touching<class_hazard>(self));
}

// --- Waves and the end ---

void openWaveWindow(oArena& self) {
    for (spawn_wave* spawner : allTouching<spawn_wave>(self)) {
        spawner->spawnDelay = 0;
        spawner->spawnedEnemy = {};
    }
    self.needNewWave = true;
    self.waveSpawnTime = self.waveMaxSpawnTime;
    self.waveSpawnDelay = self.waveMaxSpawnDelay;
}

// Moves the window on by one call. After the 15 calls of delay come those in which the spawners
// are checked, and the call that finds no time left closes it. A new one opens only when spawners
// remain and no enemy, living or dying, does. The opening call already uses one unit of time, 15
// to 14, before the delay begins.
void feedWaves(oArena& self) {
    if (self.waveSpawnDelay > 0) {
        --self.waveSpawnDelay;
        return;
    }
    if (self.needNewWave) {
        self.needNewWave = self.waveSpawnTime > 0;
    } else if (touching<spawn_wave>(self) && !touching<class_enemy>(self) && !touching<enemy_dead>(self)) {
        openWaveWindow(self);
    }
    if (self.waveSpawnTime > 0) {
        --self.waveSpawnTime;
        for (spawn_wave* spawner : allTouching<spawn_wave>(self)) arenaCheckEnemies(*spawner);
    }
}

void release(oArena& self) {
    constexpr int endFrames = 15, selfClearingEndFrames = 5;
    self.endTimer = isSelfClearing(self) ? selfClearingEndFrames : endFrames;
    self.done = true;
    for (oArenaWall* wall : allTouching<oArenaWall>(self)) wall->deactive = true;
    game().freezeQueue = game().freezeCD = 0;
}

// The first call sets the timer and also counts, so the arena ends on the 15th call, or the 5th if
// it clears itself. Only scans that find it empty get here, so an enemy that turns up late halts
// the count.
void countDownToEnd(oArena& self) {
    if (!self.endTimer) release(self);
    if (--*self.endTimer > 0) return;
    if (self.clearHazards) {
        for (class_hazard* hazard : allTouching<class_hazard>(self)) destroy(*hazard);
    }
    // The script runs while the arena still exists, since it is handed the arena itself.
    self.endScript(self);
    destroy(self);
}

// Every frame while a wave window is open or the end is counting, as both timers count scans.
// Otherwise every fifth frame of a running fight is enough.
bool scanIsDue(const oArena& self) {
    constexpr int scanInterval = 5;
    return self.done || self.needNewWave || (self.active && self.init && game().frames % scanInterval == 0);
}

void scan(oArena& self) {
    constexpr Real leaveDistance = 64;

    activateRegion(self.box());
    if (self.type == ARENA_TYPE_BOSS || self.type == ARENA_TYPE_LEVEL_BOSS) {
        self.showArenaStats = false;
    } else if (touching<oArenaWall>(self)) {
        self.showArenaStats = true;
    }

    // Judged before the waves are fed, so what they change counts from the next scan.
    const bool wasEmpty = !touching<class_enemy>(self) && !touching<spawn_wave>(self);
    feedWaves(self);
    if (wasEmpty && self.hasBeenActive) countDownToEnd(self);

    const oPlayer* pyxa = first<oPlayer>();
    // Only `active` drops when she gets more than 64 away. `hasBeenActive` stays, so an emptied
    // arena can still finish without her.
    if (pyxa && gapBetween(self, *pyxa) > leaveDistance) self.active = false;
}

// Renewed on each frame that calls it, so neither the rest nor the cooldown runs out before she is
// in.
void holdEnemies(const oArena& self) {
    for (class_enemy* enemy : allTouching<class_enemy>(self)) {
        enemy->restFrames = 10;
        enemy->attackCD = enemy->maxAttackCD;
    }
}

// --- With the player inside ---

void playOpening(oArena& self) {
    if (isAlternateGameMode() || !self.arenaPreCutsceneScript) self.arenaPreCutscene = false;
    if (cutscene().cutsceneActive) return;

    if (!self.arenaPreCutscene) {
        if (!isSelfClearing(self) && !textboxIsOpen()) runStartSequence(self);
    } else if (game().cutsceneSkip) {
        self.arenaPreCutscene = false;
    } else {
        cutscene().cutsceneActive = true;
        self.arenaPreCutsceneScript(self);
    }
}

void keepContentsAwake(const oArena& self) {
    const Box area = self.box();
    // First, because each() finds only active instances and would pass over the sleepers. After
    // that it is the origin, not the box, that must lie inside.
    activateRegion(area);
    for (class_active& other : each<class_active>()) {
        if (pointInRect(other.x, other.y, area.left, area.top, area.right + 1, area.bottom + 1)) {
            other.deactiveOverride = true;
        }
    }
}

// Counts those still to be spawned too: 3 enemies and spawners with 2 and 4 left make 9. Gates
// read this to decide when to unlock.
int countEnemiesLeft(const oArena& self) {
    int count = static_cast<int>(allTouching<class_enemy>(self).size());
    for (const spawn_wave* spawner : allTouching<spawn_wave>(self)) count += spawner->trueSpawnsLeft();
    return count;
}

void receivePlayer(oArena& self, const oPlayer& pyxa) {
    playOpening(self);
    if (!std::exchange(self.init, true)) keepContentsAwake(self);

    // A wall must not close on her.
    if (!touching<oArenaWall>(pyxa)) self.active = true;
    if (self.active) {
        for (oArenaWall* wall : allTouching<oArenaWall>(self)) wall->active = true;
        self.hasBeenActive = true;
    }
    self.numberEnemiesLeft = countEnemiesLeft(self);
}

void stopTreadmill(const oArena& self) {
    for (oWind* wind : allTouching<oWind>(self)) destroy(*wind);
    if (trigCameraFocus* focus = touching<trigCameraFocus>(self)) {
        // The new trigger takes the old one's place and size, so it must be made before that one
        // is destroyed.
        auto& unfocus = spawn<trigCameraUnfocus>(focus->x, focus->y, focus->depth);
        unfocus.scaleX = focus->scaleX;
        unfocus.scaleY = focus->scaleY;
        destroy(*focus);
    }
}

// Older rooms place this marker. It does nothing.
struct oArenaFreeze : Zone {
    void step() override { destroy(*this); }
};

}  // namespace

oArena::oArena() {
    deactiveOverride = true;
    init = false;
    mainMusic = mArena;
    pinchMusic = mPinch;
}

void oArena::create() {
    Zone::create();
    // These overwrite whatever was set before the create event, so a maker must change them after
    // it.
    ignoreIntro = isAlternateGameMode();
    altModeDestroy = isStageRush();
}

void oArena::step() {
    if (waitsToStart(*this)) return;
    if (isSelfClearing(*this)) removeOneOfEach(*this);
    if (active && init) countDown(introDelay);

    if (scanIsDue(*this)) {
        scan(*this);
    } else if (!active) {
        holdEnemies(*this);
    }
    // The scan may have just ended the arena. Going on would play its opening and raise its walls
    // again.
    if (!exists()) return;
    if (const oPlayer* pyxa = touching<oPlayer>(*this)) receivePlayer(*this, *pyxa);
}

void oArena::draw() {
    if (!bossCutsceneActive) Zone::draw();
}

void oArena::cleanUp() {
    setGameSpeedToCurrent();
    for (const Sound tune : {mBossInter, mBossIntro1, mainMusic}) stopSound(tune);
    const game_sound* sound = first<game_sound>();
    // Only if she is still there, so the stage's tune does not come back after she is gone.
    if (type != ARENA_TYPE_PLAIN && sound && any<oPlayer>()) playMusic(sound->mainBGM);
    if (arenaTreadmill) stopTreadmill(*this);
}

REGISTER_KIND(oArena);
REGISTER_KIND(oArenaFreeze);

bool inActiveArena(const Instance& self) {
    const oArena* arena = arenaOf(self);
    return arena && arena->active;
}

void arenaDialogue(oArena& self, std::string_view key) { start_dialogue(self, key).stop_player_control = false; }

}  // namespace qp
