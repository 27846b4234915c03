// What Zizu decides, and how her fight moves from one arena to the next. Her moves are in the files beside this one.
#include "rivals/zizu/zizu.h"

#include "art/rivals/zizu/zizu.h"
#include "bosses/kit.h"
#include "core/audio/music.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "rivals/zizu/shelved.h"
#include "rivals/zizu/ziduziv.h"
#include "stage/arena/arena.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

// Runs through the onTeleport entry of her fight row. It gives her the 180 health of her second
// phase and drops any action still running, so that none carries over.
void onTeleport(Diva& diva) {
    auto& self = dynamic_cast<oZizu&>(diva);
    setHealth(self, oZizu::secondPhaseHP);
    self.actionScript = {};
    // This can only shorten her invulnerability: 40 frames become 10, while 4 stay 4.
    self.iFrames = min(self.iFrames, 10);
}

void onSwitch(Diva& self) { self.actionSprite = self.jumpingSprite; }

// --- Choosing ---

EnemyScript drawRegular(Real kickChance) {
    // With even draws and a kickChance of 0.3, a kick comes up 0.7 * 0.25 + 0.3 * 0.5 = 0.325 of
    // the time, and so does a burn dash; each volley is left with 0.175.
    EnemyScript pick = choose<EnemyScript>({AGN_ATK_Volley, AGN_ATK_AirVolley, AGN_ATK_Kick, AGN_ATK_BurnDash});
    if (Chance(kickChance)) pick = choose<EnemyScript>({AGN_ATK_Kick, AGN_ATK_BurnDash});
    return pick;
}

EnemyScript pickRegular(const oZizu& self) {
    constexpr Real redrawBonus = 0.2, keepRepeat = 0.1;
    EnemyScript pick = drawRegular(self.attackBonusChance);
    // A repeat of the last attack is drawn again with 0.2 more weight on the kick and the burn
    // dash. After each redraw there is one chance in ten to keep whatever came up, even a repeat,
    // so repeats are rare but possible.
    while (!pick || pick == self.lastAttack) {
        pick = drawRegular(self.attackBonusChance + redrawBonus);
        if (Chance(keepRepeat)) break;
    }
    return pick;
}

void chooseAttack(oZizu& self) {
    constexpr Real bigBangChance = 0.75, bonusStep = 0.1;

    const bool grounded = self.onGround || self.nearGround();
    const bool ultimateReady = ultimateIsDue(self);
    EnemyScript pick = pickRegular(self);
    self.attackCD = 0;
    self.state = ENEMY_STATE_ATTACK;
    // The ultimate takes the turn before anything else is settled. It leaves lastAttack, the kick
    // bonus and strongAtkCD as they were, so the next choice goes on from the attack before it.
    if (ultimateReady) {
        self.attackScript = AGN_ATK_Ultimate;
        self.ultimateCD = self.maxUltimateCD;
        return;
    }

    // A failed roll leaves strongAtkCD at zero, so the next choice rolls again; only a big bang
    // that is really picked starts the wait over.
    if (self.strongAtkCD <= 0 && Chance(bigBangChance)) {
        pick = AGN_ATK_BigBang;
        self.strongAtkCD = self.maxStrongAtkCD;
    }
    // These two moves start in the air, so from the floor she leaps first. comboJump then keeps
    // ZizuAttackCheck from choosing again until ZizuStep sees the attack state and clears it.
    if (grounded && (pick == AGN_ATK_Kick || pick == AGN_ATK_AirVolley)) {
        AGN_ACT_Jump(self);
        self.comboJump = true;
    }
    const EnemyScript kick = AGN_ATK_Kick;
    // This must come before lastAttack is overwritten below, since it compares the new pick with
    // the previous one. After a kick, the run volley, air volley, big bang gives a bonus of 0,
    // 0.1, 0.2; a kick puts it back to 0.
    self.attackBonusChance = pick != kick && self.lastAttack != kick ? self.attackBonusChance + bonusStep : 0;

    self.attackScript = self.lastAttack = pick;
    // Set again because the leap above runs in between and the attack must start whatever it left
    // here.
    self.state = ENEMY_STATE_ATTACK;
    self.attackCD = 0;
}

// --- Each frame ---

void keepRising(oZizu& self) {
    constexpr Real fastRise = -3.2, damping = 0.925;
    // Up is negative, so only a fast rise is damped: -10 becomes -9.25, while -3 and every fall
    // stay as they are.
    if (self.velY < fastRise) self.velY *= damping;
}

void restlessLegs(oZizu& self) {
    constexpr Real mostPerFrame = 0.67;
    // Adds about a third of a frame on average to the wait for her next leap, so its length
    // varies. It may pass the maximum by less than 0.67.
    if (self.actionCD < self.maxActionCD) self.actionCD += randomRange(0, mostPerFrame);
}

// A blow may carry her further, but never through the walls, beyond which she would wait off screen for good.
void keepInArena(oZizu& self) {
    constexpr Real slack = 32, knockedSlack = 64;
    // With the left wall at 100 she may reach 68, or 36 while she is hit. Once the hit state ends,
    // the next clamp pulls her back to 68.
    const Real most = self.state == ENEMY_STATE_HIT ? knockedSlack : slack;
    self.x = clamp(self.x, self.arenaLeft - most, self.arenaRight + most);
}

void knockedOut(oZizu& self) {
    if (!divaKO(self)) return;
    if (!self.endingStarted) destroyAll<oLavaSpout>();
    AGN_KO_P2(self);
}

}  // namespace

const DivaRow oZizu::fight{
    .room = Room::fireAct4,
    .phaseSwitch = AGN_ACT_PhaseSwitch,
    .firstKO = AGN_KO_P1,
    .secondKO = AGN_KO_P2,
    .firstKOEverywhere = true,
    .rushContinueAtTeleport = true,
    .secondKOTimer = 0,
    .secondKOTimerAlt = 0,
    .midFightScene = CUT_HD4_B2,
    .endingScene = CUT_HD4_B3,
    .onSwitch = onSwitch,
    .onTeleport = onTeleport,
};

oZizu::oZizu() { sprite = sZizu_idle; }

void oZizu::create() {
    divaCreate(*this);
    name = "ZIZU";
    description = "Walking Volcano Diva";
    introPortraitSprite = ptZizuIntro;
    setHealth(*this, 190);
    setAttackCooldown(*this, 36);
    setActionCooldown(*this, 105);
    setGravity(*this, 0.5);
    ultimateCD = 0;
    baseKnockback = weight = 1;
    setArmor(*this, 10);
    const bool skipScenes = game().cutsceneSkip || game().checkpointPhase2;
    moveScript = skipScenes ? EnemyScript{AGN_ACT_Move} : EnemyScript{};
    actionScript = attackScript = {};
    maxStunTime = 90;
    walkSpeed = 11;
    breakResist = baseResist = 0.7;
    breakForceExposed = true;
    maxStrongAtkCD = strongAtkCD = 660;
    SetEnemySprites(*this, {.resting = sZizu_idle,
                            .mask = sZizu_idle,
                            .running = sZizu_run,
                            .jumping = sZizu_jump,
                            .hit = sZizu_hurt,
                            .ko = {sZizu_KO}});
    finalBossDivaStats(*this);
    if (game().cutsceneSkip) return;

    constexpr Real settleSpeed = 20;
    // Three collision moves at this speed bring her down onto the floor before her first step. The
    // speed is then cleared so that it does not carry into the fight.
    velY = settleSpeed;
    for (int i = 0; i < 3; ++i) EnemyCollisionMove(*this);
    velY = 0;
}

void oZizu::step() {
    if (divaStepEvent(*this)) ZizuStep(*this);
}

REGISTER_KIND(oZizu);

bool oZizu::nearGround() const {
    constexpr Real near = 64;
    // Exactly 64 px up is not near; level with the floor or below it is.
    return arenaGroundY - y < near && velY >= 0;
}

oZiduziv* posedPartner(const oZizu& self) {
    if (self.phase < BOSS_PHASE_TWO) return nullptr;
    return self.partner.get();
}

void ZizuStep(oZizu& self) {
    if (divaMustWait(self)) return;
    if (self.phase >= BOSS_PHASE_TWO) {
        ZizuZiduzivControl(self);
        self.walkSpeed = 10;
    }
    // Marked before the checks below, so that without health she skips the choices of the free
    // state and the invulnerability count.
    if (self.HP <= 0) self.state = ENEMY_STATE_DEAD;
    if (self.state != ENEMY_STATE_ATTACK) self.parriedThisFrame = false;
    releaseUltimateIntangible(self);
    self.ignoreCollision = false;
    notePlayer(self);
    restlessLegs(self);

    if (self.state == ENEMY_STATE_ATTACK) self.comboJump = false;
    if (self.state != ENEMY_STATE_DEAD) {
        if (self.state != ENEMY_STATE_ATTACK) self.breakResist = self.baseResist;
        if (self.state != ENEMY_STATE_HIT) keepRising(self);
        runDivaIFrames(self);
        cutStunWhileUltimateReady(self, 15, true);
    }
    if (self.state == ENEMY_STATE_FREE) {
        self.ammo = 0;
        ZizuActionCheck(self);
        ZizuAttackCheck(self);
    }
    // Comes after the free state's choices, so a switch of ammunition can replace a leap named
    // this frame but not an attack just begun. The last test keeps it from restarting each frame.
    if (self.state != ENEMY_STATE_ATTACK && self.ammoSwapCD <= 0 && self.actionScript != AGN_ACT_AmmoSwitch) {
        startAction(self, AGN_ACT_AmmoSwitch);
        self.actionFrames = 0;
    }
    keepInArena(self);

    if (self.HP <= 0) return knockedOut(self);
    if (self.strongAtkCD > 0 && !cutsceneIsActive()) --self.strongAtkCD;
    EnemyStep(self);
    // The free state gives this up, but she must be there when the player comes through to her second arena.
    self.deactiveOverride = true;
}

void ZizuZiduzivControl(oZizu& self) {
    constexpr Real stunInSecondArena = 150;
    if (self.phase < BOSS_PHASE_TWO || self.HP <= 0) return;
    self.maxStunTime = stunInSecondArena;
    // The search runs only while she has no partner, so the gun is bound once and not on every
    // step.
    if (self.partner) return;

    oZiduziv* gun = nearest<oZiduziv>(self.x, self.y);
    if (!gun) return;
    self.partner = *gun;
    // Copies just the arena bounds, so that the gun keeps to the same box as she does.
    static_cast<ArenaBox&>(*gun) = self;
    gun->partner = self;
    gun->partnerInit = true;
}

void ZizuActionCheck(oZizu& self) {
    if (self.restFrames > 0) return;
    if (self.actionCD <= 1 && self.state != ENEMY_STATE_ACTION) self.actionScript = AGN_ACT_Jump;
}

void ZizuAttackCheck(oZizu& self) {
    if (self.restFrames > 0 || self.comboJump) return;
    if (self.state == ENEMY_STATE_ATTACK && self.attackScript) return;
    if (self.attackCD <= 1) chooseAttack(self);
}

void AGN_ACT_PhaseSwitch() { runPhaseSwitch<oZizu>(); }

void AGN_KO_P1(oZizu& self) { divaFirstKO(self); }

void AGN_KO_P2(oZizu& self) {
    if (cutsceneIsActive()) return;
    self.x = self.xStart;
    self.y = self.yStart;
    if (oArena* arena = arenaOf(self)) destroy(*arena);
    if (hasBox(self.firstBox)) static_cast<ArenaBox&>(self) = self.firstBox;
    destroyAll<oZiduziv>();
    // Without this the next ZizuStep would find no health and take the knockout path again.
    atLeast(self.HP, 2);
    self.state = ENEMY_STATE_FREE;
    EnemyFreeze(self);
    SetEnemySprites(self, {.resting = self.hitSprite, .ko = {self.hitSprite}});
    self.attackScript = {};
    stopMusic();
    divaStartEnding(self);
}

}  // namespace qp
