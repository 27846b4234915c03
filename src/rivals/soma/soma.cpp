// What Soma decides, and how her fight moves from one arena to the next. Her moves are in the files beside this one.
#include "rivals/soma/soma.h"

#include "art/rivals/soma/soma.h"
#include "bosses/kit.h"
#include "core/audio/music.h"
#include "core/effects/trail.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "rivals/soma/genevict.h"
#include "rivals/soma/spike_ball.h"
#include "runtime/console.h"
#include "sound/rivals/soma.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

constexpr ShaderColor fallTint{0, 0.5, 1, 1};

// Genevict steps out of the fight while she goes through to her second arena.
void onSwitch(Diva& self) {
    self.actionSprite = self.jumpingSprite;
    for (oGenevict& genevict : each<oGenevict>()) genevict.invisOverride = true;
}

// She comes through the portal with a full bar and opens at once with her drill punch.
void onTeleport(Diva& diva) {
    auto& self = dynamic_cast<oSoma&>(diva);
    self.HP = self.maxHP;
    self.actionScript = {};
    self.attackCD = 0;
    self.elapsedATKFrames = 0;
    startAttack(self, SOM_ATK_DrillPunch);
}

void ending(Diva& diva) {
    auto& self = dynamic_cast<oSoma&>(diva);
    self.endingDue = true;
    SOM_ACT_KO_P2(self);
}

// --- Each frame ---

void onTheGround(oSoma& self) {
    constexpr Real afterBoost = 0.9;
    if (abs(self.velX) > self.walkSpeed) self.velX *= afterBoost;
}

void inTheAir(oSoma& self) {
    constexpr Real trailFrames = 5;
    self.baseGrav = self.grav = 1;
    if (self.velY > 0 && everyNthFrame(2)) leaveAfterimage(self, fallTint, trailFrames);
}

void whileFree(oSoma& self) {
    self.breakResist = self.baseResist;
    self.ammo = 0;
    self.onGround ? onTheGround(self) : inTheAir(self);
    SomaAttackCheck(self);
}

// --- Choosing ---

EnemyScript pickRegular(const oSoma& self) {
    constexpr Real keepRepeat = 0.075;
    EnemyScript pick = self.attackScript;
    while (!pick || pick == self.lastAttack) {
        pick = choose<EnemyScript>({SOM_ATK_DrillPunch, SOM_ATK_Kicks, SOM_ATK_Stomp});
        if (pick != SOM_ATK_Stomp && Chance(keepRepeat)) break;
    }
    return pick;
}

void chooseAttack(oSoma& self) {
    self.dashesDone = 0;
    EnemyScript pick = pickRegular(self);
    if (self.strongAtkCD <= 0) {
        pick = SOM_ATK_Spin;
        self.strongAtkCD = self.maxStrongAtkCD;
    }
    if (ultimateIsDue(self)) {
        pick = SOM_ATK_Ultimate;
        self.ultimateCD = self.maxUltimateCD;
    }
    self.attackScript = self.lastAttack = pick;
    self.state = ENEMY_STATE_ATTACK;
}

void knockedOut(oSoma& self) {
    if (divaKO(self)) divaLeaveFight(self, ending);
}

}  // namespace

NAME_SCRIPT(SOM_ATK_DrillPunch);
NAME_SCRIPT(SOM_ATK_Kicks);
NAME_SCRIPT(SOM_ATK_Stomp);
NAME_SCRIPT(SOM_ATK_Spin);
NAME_SCRIPT(SOM_ATK_Ultimate);

const DivaRow oSoma::fight{
    .room = Room::groundAct4,
    .phaseSwitch = SOM_ACT_PhaseSwitch,
    .firstKO = SOM_ACT_KO_P1,
    .secondKO = SOM_ACT_KO_P2,
    .removesArenaAtStart = true,
    .midFightScene = CUT_PD4_B4,
    .endingScene = CUT_PD4_B5,
    .onSwitch = onSwitch,
    .onTeleport = onTeleport,
};

oSoma::oSoma() { sprite = sSoma_idle; }

void oSoma::create() {
    divaCreate(*this);
    name = "SOMA";
    description = "Killer Spin Diva";
    introPortraitSprite = ptSomaIntro;
    setHealth(*this, 180);
    setAttackCooldown(*this, 45);
    setActionCooldown(*this, 18);
    maxStrongAtkCD = strongAtkCD = 600;
    ultimateCD = 0;
    baseKnockback = weight = 1;
    setArmor(*this, 10);
    breakResist = baseResist = 0.675;
    breakParryResist = 0.75;
    breakExposed = breakForceExposed = true;
    moveScript = SOM_ACT_Move;
    actionScript = attackScript = {};
    maxStunTime = 75;
    walkSpeed = 14;
    maxTurnTime = turnaroundTime = 5;
    SetEnemySprites(*this, {.resting = sSoma_idle,
                            .mask = sSoma_idle,
                            .running = sSoma_run,
                            .jumping = sSoma_jump,
                            .hit = sSoma_hurt,
                            .ko = {sSoma_hurt}});
    maxBoomTimer = boomTimer = 60;
    phase = BOSS_PHASE_ONE;
    finalBossDivaStats(*this);
    // Last, so that in the final battle her aim starts from the box she is given there.
    xTarg = arenaMidX;
    yTarg = arenaGroundY;
}

void oSoma::step() {
    if (divaStepEvent(*this)) SomaStep(*this);
}

REGISTER_KIND(oSoma);

void SomaStep(oSoma& self) {
    // Back at her start she is out of view, where she would otherwise wait for good.
    if (self.endingDue) return SOM_ACT_KO_P2(self);
    if (divaMustWait(self)) return;
    const bool attacking = self.state == ENEMY_STATE_ATTACK;
    if (!attacking) self.parriedThisFrame = false;
    releaseUltimateIntangible(self);
    if (!(attacking && self.attackScript == SOM_ATK_Spin)) stopSound(snSOMSpin);
    countDown(self.starNodeCD);
    self.ignoreCollision = false;
    notePlayer(self);
    if (game().debugMode && attacking) debugLog(self.attackScript.name());

    if (!attacking) self.damageTaken = 1;
    if (self.state != ENEMY_STATE_DEAD) {
        if (!attacking) self.breakResist = self.baseResist;
        cutStunWhileUltimateReady(self, 15, true);
        runDivaIFrames(self);
    }
    if (self.state == ENEMY_STATE_FREE) whileFree(self);
    if (self.state == ENEMY_STATE_HIT) {
        self.baseGrav = 1;
        self.grav = min(self.grav, 1);
    }

    if (self.HP <= 0) return knockedOut(self);
    if (self.strongAtkCD > 0 && self.restFrames <= 0 && !cutsceneIsActive()) --self.strongAtkCD;
    EnemyStep(self);
    ++self.frames;
    // The free state gives this up, but she must be there when the player comes through to her second arena.
    self.deactiveOverride = true;
}

void SomaAttackCheck(oSoma& self) {
    constexpr Real inTheAir = 5;
    if (self.restFrames > 0 || !any<oPlayer>()) return;
    if ((self.state == ENEMY_STATE_ATTACK && self.attackScript) || self.attackCD > 1) return;
    if (!self.onGround) return atLeast(self.attackCD, inTheAir);
    chooseAttack(self);
}

void SOM_ACT_PhaseSwitch() { runPhaseSwitch<oSoma>(); }

void SOM_ACT_KO_P1(oSoma& self) { divaFirstKO(self); }

void SOM_ACT_KO_P2(oSoma& self) {
    if (cutsceneIsActive()) return;
    self.endingDue = false;
    // Her KO sequence may come here first: the way out opens, and she goes back to her start, before her farewell.
    divaLeaveFight(self, nullptr);
    if (oArena* arena = arenaOf(self)) destroy(*arena);
    if (hasBox(self.firstBox)) static_cast<ArenaBox&>(self) = self.firstBox;
    destroyAll<oSomaSpikeball>();
    atLeast(self.HP, 2);
    self.state = ENEMY_STATE_FREE;
    EnemyFreeze(self);
    self.grav = self.baseGrav;
    stopMusic();
    divaStartEnding(self);
}

}  // namespace qp
