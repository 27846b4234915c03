// The duel in which Zevuv calls the rivals in. He does not fall below a sliver of health until four of them, Zizu,
// Soma, Zavo and Daruv in that order, weakened and drawn violet, have fought Pyxa for him one after another; while each
// fights he waits out of reach, and once she is gone he comes back whole. Rudez fights on Pyxa's side.
#include "art/bosses/zevuv/zevuv.h"
#include "art/stage/arena.h"
#include "bosses/kit.h"
#include "bosses/zevuv/zevuv.h"
#include "rivals/daruv/daruv.h"
#include "rivals/rudez/ally.h"
#include "rivals/soma/soma.h"
#include "rivals/zavo/zavo.h"
#include "rivals/zizu/zizu.h"
#include "ui/hp_bar.h"

namespace qp {
namespace {

constexpr Real healthFloor = 10;
constexpr Real parkedAbove = 960;
// The floor, walls and ceiling that the rivals fight between.
constexpr ArenaBox rivalsBox{32, 608, 320, 456, 0, 304};
constexpr ShaderColor summonedTint{0.5, 0, 1, 1};

void showBar(const ZevuvBody& self, bool shown) {
    if (oHPBar* bar = self.hpBar.get()) bar->invisOverride = !shown;
}

// Her summoner is woken a little after she has gone.
void wakeZevuv() {
    constexpr Real afterHer = 30;
    for (oZevuv& zevuv : each<oZevuv>()) {
        zevuv.freeWaitingTimer = afterHer;
        zevuv.deactiveOverride = true;
    }
}

// He is back whole, and Rudez turns on him again.
void comeBack(ZevuvBody& self) {
    for (oRudez_ally& rudez : each<oRudez_ally>()) {
        rudez.opacity = 1;
        rudez.allyCooldown = rudez.maxAllyCooldown;
        rudez.targetEnemy = self;
        rudez.active = false;
        NYA_ALLY_ResetPos(rudez);
    }
    self.x = self.xStart;
    self.y = self.floatY = self.yStart;
    self.freeWaiting = false;
    self.HP = self.maxHP;
    ++self.numberOfClones;
    self.ultimateIntangible = false;
    self.freeWaitingTimer = -1;
    showBar(self, true);
}

// Out of the fight, out of reach, while a rival fights for him.
void waitForHer(ZevuvBody& self) {
    destroyAll<oZevuv_Clone>();
    self.hitThisFrame = false;
    self.state = ENEMY_STATE_FREE;
    self.deactiveOverride = true;
    showBar(self, false);
    self.attackCD = self.maxAttackCD;
    self.actionCD = self.maxActionCD;
    self.actionFrames = 0;
    if (self.freeWaitingTimer > 0 && --self.freeWaitingTimer <= 0) return comeBack(self);
    self.intangible = true;
    self.x = self.arenaMidX;
    self.y = self.floatY = self.arenaTopY - parkedAbove;
}

void callRivalIn(ZevuvBody& self) {
    for (oRudez_ally& rudez : each<oRudez_ally>()) {
        rudez.actionFrames = 0;
        rudez.actionScript = EnemyScript(static_cast<void (*)(oRudez_ally&)>(NYA_ALLY_ResetPos));
        rudez.active = true;
        rudez.allyCooldown = rudez.maxAllyCooldown;
        NYA_ALLY_ResetPos(rudez);
    }
    self.hitThisFrame = false;
    self.stunTime = 0;
    self.HP = healthFloor;
    self.intangible = self.ultimateIntangible = true;
    self.state = ENEMY_STATE_ACTION;
    self.actionScript = VDH_ACT_SummonDiva;
    self.actionFrames = 0;
    VDH_ACT_SummonDiva(self);
}

Diva& spawnRival(int summoned, Real x, Real y, int depth) {
    switch (summoned) {
        case 0: return spawn<oZizu>(x, y, depth);
        case 1: return spawn<oSoma>(x, y, depth);
        case 2: return spawn<oZavo>(x, y, depth);
        default: return spawn<oDaruv>(x, y, depth);
    }
}

// Weaker and quicker than in her own fight, without her ultimate, and gone once she is beaten.
void weaken(Diva& rival) {
    constexpr Real healthLeft = 0.8, quicker = 0.5, never = 57'600'000;
    static_cast<ArenaBox&>(rival) = rival.firstBox = rival.secondBox = rivalsBox;
    rival.maxHP = floor(rival.maxHP * healthLeft);
    rival.HP = rival.maxHP;
    rival.maxAttackCD *= quicker;
    rival.attackCD = rival.maxAttackCD;
    rival.restFrames = 20;
    rival.bossDestroyDelayer = false;
    rival.deadOverride = false;
    rival.ultimateCD = never;
    rival.forceOverlay = true;
    rival.forceOverlayCol = summonedTint;
    rival.boomScript = {};
    rival.summonerWakes = wakeZevuv;
    if (auto* daruv = as<oDaruv>(&rival)) daruv->parryTime = 45;
}

}  // namespace

bool VoidSummonStep(ZevuvBody& self) {
    if (self.freeWaiting) {
        waitForHer(self);
        return true;
    }
    const bool downToTheFloor = self.HP <= healthFloor || self.state == ENEMY_STATE_DEAD;
    if (self.numberOfClones < self.maxClones && downToTheFloor && self.state != ENEMY_STATE_ACTION) callRivalIn(self);
    player().rezPermaMax = true;
    if (self.hitThisFrame && self.damageTaken == 1) {
        orderRudezAllies(self);
        self.hitThisFrame = false;
    }
    return false;
}

void VDH_ACT_SummonDiva(ZevuvBody& self) {
    constexpr int summonFrame = 30, endFrame = 45;
    constexpr Real inFromRight = 64, aboveGround = 64;
    const Real t = self.actionFrames;
    self.intangible = true;
    if (t == summonFrame) {
        const Real x = self.arenaRight - inFromRight, y = self.arenaGroundY - aboveGround;
        Diva& rival = spawnRival(self.numberOfClones, x, y, self.depth);
        createEffect(x, y, self.depth - 1, sSpawnFlash);
        weaken(rival);
        for (oRudez_ally& rudez : each<oRudez_ally>()) rudez.targetEnemy = rival;
    }
    if (t >= endFrame) {
        self.state = ENEMY_STATE_FREE;
        self.freeWaiting = true;
    }
}

}  // namespace qp
