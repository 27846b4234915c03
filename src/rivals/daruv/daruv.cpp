// What Daruv decides, and how her fight moves from one arena to the next. Her moves are in the files beside this one.
#include "rivals/daruv/daruv.h"

#include "art/rivals/daruv/daruv.h"
#include "bosses/arena_portals.h"
#include "bosses/kit.h"
#include "core/audio/music.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/looks.h"
#include "gimmicks/zones/dash_zone.h"
#include "progress/achievements.h"
#include "rivals/daruv/blades.h"
#include "rivals/daruv/ultimate.h"
#include "runtime/console.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

void onSwitch(Diva& self) { self.actionSprite = self.restingSprite; }

void onTeleport(Diva& self) {
    self.HP = self.maxHP;
    self.actionScript = {};
}

// --- Choosing ---

EnemyScript drawRegular() {
    return choose<EnemyScript>(
        {IND_ATK_CrescentCleave, IND_ATK_MoonbladeScatter, IND_ATK_MoonlightSplitter, IND_ATK_MoonlightSplitter});
}

EnemyScript pickRegular(const oDaruv& self) {
    constexpr Real keepRepeat = 0.15;
    EnemyScript pick = drawRegular();
    while (pick == self.lastAttack) {
        pick = drawRegular();
        const bool mayRepeat = pick == IND_ATK_MoonlightSplitter || pick == IND_ATK_CrescentCleave;
        if (mayRepeat && Chance(keepRepeat)) break;
    }
    return pick;
}

void clearMoonbladeCircles() {
    for (fx_general& effect : each<fx_general>()) {
        if (effect.sprite == sDaruv_moonbladeCircle || effect.sprite == sDaruv_moonbladeCircleBig) destroy(effect);
    }
}

// --- Each frame ---

// Out of her ultimate, however it ended: her moon fades, and the dash zone that it froze thaws.
void afterUltimate(const oDaruv& self) {
    for (oDaruv_moon& moon : each<oDaruv_moon>()) moon.active = true;
    oDashzone* zone = nearest<oDashzone>(self.x, self.y);
    if (!zone || !zone->frozen) return;
    if (findLayer("dashZone")) joinLayer(*zone, "dashZone");
    zone->frozen = false;
}

void comeOutOfStun(oDaruv& self) {
    constexpr Real stunEndsAt = 2, leastIFrames = 5;
    self.damageTaken = 1;
    cutStunWhileUltimateReady(self, 5, false);
    if (self.stunTime > stunEndsAt) return;
    self.breakResist = self.baseResist;
    self.superArmor = self.baseArmor;
    self.stunTime = self.breakPercent = self.attackCD = 0;
    self.state = ENEMY_STATE_FREE;
    DaruvAttackCheck(self);
    atLeast(self.iFrames, leastIFrames);
    self.intangible = true;
}

// Her blades hang over her second arena, a new set whenever none is left, and every second one of them falls.
void inSecondArena(oDaruv& self) {
    if (hasBox(self.secondBox)) static_cast<ArenaBox&>(self) = self.secondBox;
    self.boomScript = {};
    if (self.ignoreBlades || self.freezeHazards) return;
    const bool summoning = self.state == ENEMY_STATE_ACTION && self.actionScript == IND_ACT_BladeSummon;
    if (self.state != ENEMY_STATE_ATTACK && !any<oDaruv_blade>() && !summoning) {
        self.actionFrames = 0;
        self.state = ENEMY_STATE_ACTION;
        self.actionScript = IND_ACT_BladeSummon;
    } else if (--self.bladeCD <= 0) {
        IND_ACT_BladeTarget(self);
        self.bladeCD = self.maxBladeCD;
    }
}

// A blow may carry her a little past her box, but never through its walls: her arena would end without her.
void keepInArena(oDaruv& self) {
    constexpr Real slack = 32;
    if (self.arenaLeft < self.arenaRight) self.x = clamp(self.x, self.arenaLeft - slack, self.arenaRight + slack);
}

void knockedOut(oDaruv& self) {
    if (!divaKO(self) || self.phase < BOSS_PHASE_TWO) return;
    // In a boss rush the KO's own ending carries on to the next stage, under its transition.
    if (isBossRush() || self.endingStarted) return;
    // Her arena goes with her, before the way out carries the player beyond its reach.
    if (oArena* arena = arenaOf(self)) destroy(*arena);
    divaStartEnding(self);
}

}  // namespace

NAME_SCRIPT(IND_ATK_MoonlightSplitter);
NAME_SCRIPT(IND_ATK_CrescentCleave);
NAME_SCRIPT(IND_ATK_MoonbladeScatter);
NAME_SCRIPT(IND_ATK_HalfmoonSlash);
NAME_SCRIPT(IND_ATK_Ultimate);
NAME_SCRIPT(IND_ATK_Counter);
NAME_SCRIPT(IND_ACT_Parry);
NAME_SCRIPT(IND_ACT_Vanish);
NAME_SCRIPT(IND_ACT_BladeSummon);

const DivaRow oDaruv::fight{
    .room = Room::waterAct4,
    .phaseSwitch = IND_ACT_PhaseSwitch,
    .firstKO = IND_KO_P1,
    .teleportFrame = 15,
    .teleportFromFrameOn = true,
    .switchSetsSecondBox = false,
    .waitsInSecondArena = true,
    .retryKO = IND_KO_P2,
    .secondKOTimer = 1,
    .secondKOTimerAlt = 3,
    .midFightScene = CUT_TD4_B2,
    .onSwitch = onSwitch,
    .onTeleport = onTeleport,
};

oDaruv::oDaruv() { sprite = sDaruv_idle; }

void oDaruv::create() {
    constexpr Real slowBreakDecay = 0.05;
    divaCreate(*this);
    name = "DARUV";
    description = "Leader of the Divas";
    introPortraitSprite = ptDaruvIntro;
    setHealth(*this, 140);
    bossRushContinue = false;
    setAttackCooldown(*this, 300);
    maxActionCD = 3;
    actionCD = 2;
    ultimateCD = 0;
    maxStrongAtkCD = strongAtkCD = 1200;
    baseKnockback = weight = 1;
    setArmor(*this, 10);
    breakResist = baseResist = 0.67;
    breakParryResist = 0.8;
    breakPercentDecayRate *= slowBreakDecay;
    breakForceExposed = true;
    maxStunTime = 90;
    moveScript = actionScript = attackScript = {};
    walkSpeed = 0;
    SetEnemySprites(*this, {.resting = sDaruv_idle,
                            .mask = sDaruv_idle,
                            .running = sDaruv_idle,
                            .jumping = sDaruv_idle,
                            .hit = sDaruv_hurt,
                            .ko = {sDaruv_hurt}});
    parrySprite = sDaruv_parry;
    state = ENEMY_STATE_FREE;
    if (game().checkpointPhase2) {
        deactiveOverride = true;
        if (isAlternateGameMode()) bossRushContinue = true;
    }
    finalBossDivaStats(*this);
}

void oDaruv::step() {
    if (divaStepEvent(*this)) DaruvStep(*this);
}

void oDaruv::cleanUp() {
    Diva::cleanUp();
    destroy(fx);
    clearMoonbladeCircles();
}

REGISTER_KIND(oDaruv);

void DaruvStep(oDaruv& self) {
    if (divaMustWait(self)) return;
    if (self.freezeStun && self.lastAttack == IND_ATK_HalfmoonSlash) unlockAchievement("INDRAMOVE");
    if (self.state != ENEMY_STATE_ATTACK) {
        self.freezeHazards = false;
        // Whichever way her move ended, a player whom its hold still has goes free: a hyper form that no cut can
        // hurt would otherwise hang there for good.
        releaseHeldPlayer(self);
        if (self.phase >= BOSS_PHASE_TWO) afterUltimate(self);
    }
    // A retry that found no teleporter to wait at: she goes through her switch as the others do.
    if (self.phase == BOSS_PHASE_ONE && game().checkpointPhase2) {
        self.deactiveOverride = true;
        stopMusic();
        return IND_ACT_PhaseSwitch();
    }
    releaseUltimateIntangible(self);
    if (self.state == ENEMY_STATE_HIT && self.stunTime > 0) comeOutOfStun(self);
    if (self.phase >= BOSS_PHASE_TWO && self.bossArenaActive) inSecondArena(self);
    if (self.state != ENEMY_STATE_ACTION) self.parriedThisFrame = false;
    self.ignoreCollision = false;
    notePlayer(self);
    if (game().debugMode && self.state == ENEMY_STATE_ATTACK) debugLog(self.attackScript.name());
    if (self.state != ENEMY_STATE_ATTACK) destroy(self.fx);

    runDivaIFrames(self);
    if (self.state == ENEMY_STATE_HIT) {
        self.weight = self.baseKnockback;
        self.antiGrav = false;
        keepInArena(self);
    }
    if (self.state == ENEMY_STATE_FREE) {
        // Parried often enough, she attacks without taking up her stance again.
        if (self.parriesDone >= self.maxParries) {
            self.attackCD = self.parriesDone = 0;
            self.resetState = false;
            return DaruvAttackCheck(self);
        }
        self.ammo = 0;
        DaruvActionCheck(self);
        if (self.state != ENEMY_STATE_ACTION) DaruvAttackCheck(self);
    }
    if (self.antiGrav) {
        self.grav = 0;
        self.velY = min(self.velY, 0);
    }
    self.maxParries = self.phase == BOSS_PHASE_ONE ? 2 : 1;

    if (self.HP <= 0) return knockedOut(self);
    EnemyStep(self);
}

void DaruvActionCheck(oDaruv& self) {
    const bool switching = self.state == ENEMY_STATE_ACTION && self.actionScript == IND_ACT_PhaseSwitch;
    if (self.actionCD > 1 || switching) return;
    self.actionFrames = 0;
    self.actionCD = self.maxActionCD;
    self.actionScript = IND_ACT_Parry;
    self.state = ENEMY_STATE_ACTION;
}

void DaruvAttackCheck(oDaruv& self) {
    constexpr Real strongStep = 0.2, halfmoonChance = 0.75;
    if (self.restFrames > 0) return;
    if (self.state == ENEMY_STATE_ATTACK && self.attackScript) return;
    if (self.attackCD > 1) return;

    self.attackCD = self.maxAttackCD;
    destroy(self.parryZone);
    clearMoonbladeCircles();
    EnemyScript pick = pickRegular(self);
    self.strongAtkCD -= strongStep * self.maxStrongAtkCD;
    if (self.strongAtkCD <= 0 && Chance(halfmoonChance)) {
        pick = IND_ATK_HalfmoonSlash;
        self.strongAtkCD = self.maxStrongAtkCD;
    }
    if (ultimateIsDue(self)) {
        pick = IND_ATK_Ultimate;
        self.ultimateCD = self.maxUltimateCD;
    }
    if (here().finale) self.chainAttack = true;

    self.attackScript = self.lastAttack = pick;
    self.parriesDone = 0;
    self.state = ENEMY_STATE_ACTION;
    self.resetState = false;
    self.actionScript = IND_ACT_Vanish;
    self.actionFrames = 0;
    IND_ACT_Teleport(self, 0, 0);
}

void IND_ACT_PhaseSwitch() { runPhaseSwitch<oDaruv>(); }

void IND_KO_P1(oDaruv& self) {
    releaseHeldPlayer(self);
    self.stunTime = self.freezeStunTime = 0;
    self.freezeStun = false;
    divaFirstKO(self);
}

void IND_KO_P2(oDaruv& self) {
    oPlayer* pyxa = first<oPlayer>();
    if (pyxa && inGimmick(*pyxa, PlayerGimmick_GenericFreezeState)) pyxa->state = PLAYER_STATE_FREE;
    OGN_ArenaTransition(self);
}

}  // namespace qp
