/*
 * Carries a rival's fight from its first arena through the switch into the second, and on to its
 * ending. divaStepEvent latches the arena and sends a retry onward; divaKO picks the script for
 * her phase, and divaFirstKO leads, at once or by way of a scene and a transition, to
 * divaPhaseSwitch. That runs call after call until teleport puts her in phase two. The fields
 * state, actionScript and actionFrames together say which step she is at, and
 * game().checkpointPhase2 lets a retry pass over the first arena's fight.
 */
#include "rivals/diva.h"

#include "bosses/arena_portals.h"
#include "bosses/forte_rings.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "core/audio/music.h"
#include "dialogue/cutins/forte.h"
#include "dialogue/cutscene.h"
#include "gimmicks/gimmick.h"
#include "player/player.h"
#include "stage/arena/arena.h"
#include "stage/arena/delayer.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

constexpr Real switchHPFloor = 5;

// Both must match: the script alone may be left over, since teleport sets the state free without
// clearing actionScript.
bool runsTheSwitch(const Diva& self) {
    return self.state == ENEMY_STATE_ACTION && self.actionScript == self.row().phaseSwitch;
}

void installSwitch(Diva& self) {
    self.state = ENEMY_STATE_ACTION;
    self.actionScript = self.row().phaseSwitch;
    self.actionFrames = 0;
}

void removeArenaAt(Real x, Real y) {
    if (oArena* arena = touching<oArena>(Probe::point(x, y))) destroy(*arena);
}

// A player whom one of her moves still holds goes free.
void freeHeldPlayer() {
    oPlayer* pyxa = first<oPlayer>();
    if (pyxa && inGimmick(*pyxa, PlayerGimmick_GenericFreezeState)) pyxa->state = PLAYER_STATE_FREE;
}

void stillThePlayer() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    clearHitboxes(*pyxa);
    PlayerAttackReset(*pyxa);
    PlayerDashReset(*pyxa);
    PlayerFreeze();
    pyxa->state = PLAYER_STATE_FREE;
}

// Runs on the switch's call at count 0. Moving the phase off BOSS_PHASE_ONE matters on a retry:
// divaStepEvent starts the switch when it finds phase one with the checkpoint set, and would
// otherwise start it again on the next frame.
void beginSwitch(Diva& self) {
    const DivaRow& row = self.row();
    if (isAlternateGameMode()) stillThePlayer();
    for (oForteRingsController& rings : each<oForteRingsController>()) rings.active = true;
    row.removesArenaAtStart ? removeArenaAt(self.xStart, self.yStart) : removeArenaAt(self.x, self.y);
    stopMusic();
    self.phase = BOSS_PHASE_SWITCH;
}

// The clock and the pause key, which the KO and the "FORTE" transition held.
void unlockPlay() {
    freezeLevelTimer(false);
    game().canPause = true;
    game().pauseOverride = false;
}

void giveNewBossBar(Diva& self) {
    // The old bar goes first, while hpBar still refers to it; once the new one is stored there,
    // nothing here could reach the old.
    destroy(self.hpBar);
    self.hpBar = spawn<oHPBar>(self.x, self.y, self.depth);
    giveBossBar(self);
    self.hpBar->invisOverride = true;
    self.hpBar->initDelay = self.hpBar->maxInitDelay;
    self.hpBar->initTime = oHPBar::maxInitTime;
}

void teleport(Diva& self) {
    const DivaRow& row = self.row();
    self.showFlashing = true;
    unlockPlay();
    OGN_ArenaTransition(self);

    self.state = ENEMY_STATE_FREE;
    // A later retry reads both values: the flag to pass over the first fight, the time in
    // resumeClock.
    game().checkpointPhase2 = true;
    if (const oLevelTimer* timer = first<oLevelTimer>()) game().checkpointPhase2Time = timer->elapsedTime;
    self.facingDir = -1;
    self.phase = BOSS_PHASE_TWO;
    self.actionFrames = 0;
    if (row.rushContinueAtTeleport) {
        self.bossRushContinue = true;
        self.boomTimer = self.maxBoomTimer;
    }
    if (row.onTeleport) row.onTeleport(self);

    self.deactiveOverride = true;
    if (const oDivaPhase2Teleporter* marker = first<oDivaPhase2Teleporter>()) {
        self.x = marker->x;
        self.y = marker->y;
        // She already stands at the marker, so the arena looked up is the second one. Its box only
        // fills an empty secondBox; one that is already set is kept.
        if (oArena* arena = arenaOf(self)) {
            arena->boss = self;
            if (!hasBox(self.secondBox)) self.secondBox = boxOf(*arena);
        }
    }
    if (row.switchSetsSecondBox && hasBox(self.secondBox)) static_cast<ArenaBox&>(self) = self.secondBox;
    giveNewBossBar(self);
}

// A retry after the switch takes up the clock where the switch left it.
void resumeClock() {
    oLevelTimer* timer = first<oLevelTimer>();
    if (!timer) return;
    const Real time = game().checkpointPhase2Time;
    // The start moves back by as much as the elapsed time grows, so their sum stays the same: with
    // 3000 saved and 20 elapsed, initTime drops by 2980 and elapsedTime becomes 3000. The next
    // line would make the difference 0, so it has to come second.
    timer->initTime -= time - timer->elapsedTime;
    timer->elapsedTime = timer->elapsedFrameTime = time;
}

// A retry after the switch finds her at the teleporter, in her second phase, before the player gets there.
void waitInSecondArena(Diva& self) {
    const oDivaPhase2Teleporter* marker = first<oDivaPhase2Teleporter>();
    if (self.phase >= BOSS_PHASE_TWO || !marker) return;
    resumeClock();
    // Her first arena, which the retry passes by, goes: its fight is over.
    removeArenaAt(self.x, self.y);
    self.phase = BOSS_PHASE_TWO;
    self.boomScript = self.row().retryKO;
    // Her position changes only after removeArenaAt has used the old one; the other way round, the
    // arena at the marker would be the one to go.
    self.x = marker->x;
    self.y = marker->y;
    if (oArena* arena = arenaOf(self)) {
        arena->boss = self;
        if (!hasBox(self.secondBox)) self.secondBox = boxOf(*arena);
    }
}

}  // namespace

REGISTER_KIND(oDivaPhase2Teleporter);

void Diva::cleanUp() {
    class_enemy::cleanUp();
    // bossDestroyDelayer tells a rival in her own fight from one who was called in. In the finale
    // the delayers stay.
    if (bossDestroyDelayer && !here().finale) destroyAll<oBossArenaDelayer>();
    if (!bossDestroyDelayer && summonerWakes) summonerWakes();
}

bool Diva::hardForm() const { return phase >= BOSS_PHASE_TWO || here().finale; }

void divaCreate(Diva& self) {
    constexpr Real koFrames = 60;

    self.class_enemy::create();
    self.layerAbovePlayer = false;
    BossInit(self);
    // From here on the values override whatever the base create event and BossInit have set, so
    // these lines must stay after both.
    self.bossRushContinue = false;
    self.deadOverride = true;
    self.deadInst = {};
    self.aggroRange = 3200;
    self.hazardImmune = true;
    armKOSequence(self, koFrames, false);
    self.boomScript = self.row().firstKO;
}

bool divaStepEvent(Diva& self) {
    const DivaRow& row = self.row();
    // The box is copied both ways. Until the arena is active, a known firstBox is laid over her
    // current box; once the arena has opened, her current box fills firstBox, but only if that is
    // still empty, so a later arena cannot replace it.
    if (!self.bossArenaActive && hasBox(self.firstBox)) static_cast<ArenaBox&>(self) = self.firstBox;
    if (arenaHasOpened(self) && !hasBox(self.firstBox)) self.firstBox = static_cast<const ArenaBox&>(self);
    if (!self.bossArenaActive && row.waitsInSecondArena && game().checkpointPhase2) waitInSecondArena(self);
    if (enemyFreezeCheck(self) || !self.bossArenaActive) return false;
    // The player leaves her out of view, where her step function does nothing.
    if (self.state == ENEMY_STATE_ACTION && self.actionScript == DivaBowOut) {
        DivaBowOut(self);
        // Her step function is skipped here, so the count is advanced by hand: DivaBowOut opens
        // the way out at 0 and removes her at a later count.
        ++self.actionFrames;
        return false;
    }

    if (self.phase == BOSS_PHASE_ONE && game().checkpointPhase2 && !row.waitsInSecondArena) {
        // The clock must be set before the switch runs. On a retry the switch reaches teleport
        // within its first call, and teleport saves the clock again; without this it would save
        // the short time of the retry.
        resumeClock();
        installSwitch(self);
        row.phaseSwitch(self);
    }
    return true;
}

bool divaMustWait(Diva& self) { return enemyFreezeCheck(self) || !any<oPlayer>() || !objectOnscreen(self); }

void releaseUltimateIntangible(Diva& self) {
    if (self.visible && !self.intangible && self.HP > 0 && self.state == ENEMY_STATE_FREE && !cutsceneIsActive())
        self.ultimateIntangible = false;
}

void runDivaIFrames(Diva& self) {
    if (self.state == ENEMY_STATE_DEAD) return;
    if (self.state == ENEMY_STATE_HIT) {
        self.iFrames = 0;
        self.intangible = false;
    } else {
        runIFrames(self);
    }
}

// Takes effect only in the hit state. The extra comes off stunTime on top of what is counted down
// elsewhere. With hurryAttack an attackCD of 40 becomes 1 and one of 0 stays 0, while actionCD is
// held at 5 or more, so the attack is ready first.
void cutStunWhileUltimateReady(Diva& self, Real extraPerFrame, bool hurryAttack) {
    constexpr Real leastActionCD = 5;
    if (self.state != ENEMY_STATE_HIT || !ultimateIsDue(self)) return;
    self.stunTime -= extraPerFrame;
    atLeast(self.actionCD, leastActionCD);
    if (hurryAttack) self.attackCD = min(self.attackCD, 1);
}

bool divaKO(Diva& self) {
    const DivaRow& row = self.row();
    self.state = ENEMY_STATE_DEAD;
    if (self.phase < BOSS_PHASE_TWO) {
        self.boomScript = row.firstKOEverywhere || inRoom(row.room) ? row.firstKO : EnemyScript{};
        self.majorBossBoom = false;
    } else {
        self.majorBossBoom = true;
        const Real frames = isAlternateGameMode() ? row.secondKOTimerAlt : row.secondKOTimer;
        // The still takes a frame to show and one to close; with less it never closes, and the HUD stays hidden.
        constexpr Real shortestStill = 2;
        if (frames > 0) self.maxBoomTimer = max(frames, shortestStill);
        self.boomScript = row.secondKO;
        // This is reached on each frame of the KO, so the timer may only be lowered: with a
        // maximum of 2, a timer of 60 is cut to 2, but one that has run down to 1 stays 1. A plain
        // assignment would keep restarting the countdown.
        self.boomTimer = min(self.boomTimer, self.maxBoomTimer);
    }
    // One whom another boss has called in has no second arena to go on to: she leaves after the still.
    const bool calledIn = !self.bossDestroyDelayer;
    if (calledIn) self.boomScript = {};
    // Comes last so that a summonedKO replaces the phase's script as well as the empty one of a
    // rival who was called in.
    if (self.summonedKO) self.boomScript = self.summonedKO;
    if (self.boomTimer <= 0) return true;
    bossBoomTimer(self);
    if (calledIn && self.boomTimer < self.maxBoomTimer - 1) {
        unlockPlay();
        destroy(self);
    }
    return false;
}

void divaPhaseSwitch(Diva& self) {
    const DivaRow& row = self.row();
    // The count is copied before installSwitch can zero it. Callers here install the switch first,
    // so their first call sees 0.
    Real frame = self.actionFrames;
    atLeast(self.HP, switchHPFloor);
    self.showFlashing = false;
    if (!runsTheSwitch(self)) installSwitch(self);
    if (row.onSwitch) row.onSwitch(self);

    self.grav = self.baseGrav;
    self.stunTime = 0;
    self.freezeStun = false;
    self.breakPercent = 0;
    if (!row.rushContinueAtTeleport) self.bossRushContinue = true;
    self.velX = self.addlX = self.addlY = 0;
    self.intangible = true;
    self.boomTimer = self.maxBoomTimer;

    if (frame == 0) {
        beginSwitch(self);
        // A retry jumps ahead within the same call: with a teleportFrame of 30, the first run
        // shakes the screen from 0 to 29 and teleports at 30, while a retry goes from 0 straight
        // to 30, without the shake.
        if (game().checkpointPhase2) frame = self.actionFrames = row.teleportFrame;
    }
    if (frame < row.teleportFrame) screenShake(20, 20, 90);
    if (row.teleportFromFrameOn ? frame >= row.teleportFrame : frame == row.teleportFrame) teleport(self);

    // Renewed on each call, so the player has no control while the switch runs and gets it back
    // soon after the last call.
    if (oPlayer* pyxa = first<oPlayer>()) atLeast(pyxa->noControlFrames, 2);
}

void divaFirstKO(Diva& self) {
    constexpr Real koIFrames = 90;
    rearm(self);
    atLeast(self.iFrames, koIFrames);
    self.intangible = true;
    freeHeldPlayer();

    const DivaRow& row = self.row();
    if (game().checkpointPhase2 || isAlternateGameMode()) {
        installSwitch(self);
        row.phaseSwitch(self);
    } else if (row.midFightScene) {
        row.midFightScene(self);
    } else {
        stopMusic();
        self.HP = self.maxHP;
        self.state = ENEMY_STATE_ACTION;
        // The cutscene action keeps her occupied until the transition hands over to the phase
        // switch.
        self.actionScript = EACT_Cutscene;
        self.actionFrames = 0;
        createBossForteTransition(self, &self, row.phaseSwitch);
    }
}

void rearm(Diva& self) {
    self.attackCD = self.maxAttackCD;
    self.actionCD = self.maxActionCD;
}

void divaStandAtEase(Diva& self) {
    self.HP = self.maxHP;
    self.grav = 1;
    self.state = ENEMY_STATE_FREE;
    self.facingDir = -1;
    self.stunTime = self.breakPercent = 0;
    self.sprite = self.restingSprite;
    rearm(self);
}

void divaAfterMidFightScene(Diva& self, Sprite look) {
    self.HP = self.maxHP;
    self.state = ENEMY_STATE_ACTION;
    self.actionScript = EACT_Cutscene;
    self.actionFrames = 0;
    self.actionSprite = look;
    rearm(self);
    createBossForteTransition(self, &self, self.row().phaseSwitch);
}

// Without a scene to end her fight: the way out opens, and she is gone once its flash has carried the player off.
void DivaBowOut(Diva& self) {
    self.intangible = self.ultimateIntangible = true;
    rearm(self);
    if (self.actionFrames == 0) {
        unlockPlay();
        // The exchange hands back the old flag, so the way out is not opened again if
        // divaLeaveFight has already done so.
        if (!std::exchange(self.wayOutOpened, true)) OGN_ArenaTransition2();
        return;
    }
    createEffectUltTele(self, self.x, self.y);
    destroy(self);
}

void divaStartEnding(Diva& self) {
    self.endingStarted = true;
    if (const Script<>& scene = self.row().endingScene) return scene(self);

    self.boomScript = {};
    self.state = ENEMY_STATE_ACTION;
    // divaStepEvent looks for this pair of state and script and runs DivaBowOut itself. The count
    // has to start at 0, or the way out would not be opened.
    self.actionScript = DivaBowOut;
    self.actionFrames = 0;
}

bool divaLeaveFight(Diva& self, void (*ending)(Diva&)) {
    constexpr Real never = 5'999'999'940;
    // The flag is shared with divaStartEnding: if an ending has begun there, she is not sent home
    // and this just reports true.
    if (std::exchange(self.endingStarted, true)) return true;

    // Must come before she is moved, because the arena is found by the place where she fought.
    removeArenaAt(self.x, self.y);
    self.wayOutOpened = true;
    OGN_ArenaTransition2();
    self.x = self.xStart;
    self.y = self.yStart;
    self.HP = self.maxHP;
    self.iFrames = self.attackCD = self.actionCD = never;
    self.sprite = self.restingSprite;
    self.state = ENEMY_STATE_FREE;
    if (ending) ending(self);
    return true;
}

}  // namespace qp
