// What Zavo decides, and how her fight moves from one arena to the next. Her moves are in the files beside this one.
#include "rivals/zavo/zavo.h"

#include "art/rivals/zavo/zavo.h"
#include "bosses/kit.h"
#include "core/audio/music.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "rivals/zavo/orbit.h"
#include "sound/rivals/zavo.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

void onSwitch(Diva& self) { self.actionSprite = sZavo_switch; }

// She comes through the portal with a full bar, and her arrival switches on the second arena.
void onTeleport(Diva& diva) {
    auto& self = dynamic_cast<oZavo&>(diva);
    self.HP = self.maxHP;
    // A fall in the first arena may have left this set, and it would turn her first dash here into
    // a rise.
    self.riseTime = false;
    startAction(self, VYA_ACT_SummonP2);
    self.actionFrames = 0;
}

// Home at her start, standing, on the ground.
void ending(Diva& diva) {
    auto& self = dynamic_cast<oZavo&>(diva);
    self.restingSprite = self.sprite = sZavo_stand;
    self.visible = true;
    self.onGround = true;
    self.grav = self.baseGrav = 2;
    VYA_KO_P2(self);
}

// --- Each frame ---

void keepInArena(oZavo& self) {
    // She may stand up to 32 px outside either wall. While she is being hit the limit is lifted,
    // so knockback can carry her further; she is brought back on the first step after it.
    constexpr Real slack = 32;
    if (self.state != ENEMY_STATE_HIT) self.x = clamp(self.x, self.arenaLeft - slack, self.arenaRight + slack);
}

// The countdown stands still in the first phase, during cutscenes and while she is being hit,
// since whileAlive skips it then.
void callShips(oZavo& self) {
    if (self.phase < BOSS_PHASE_TWO || cutsceneIsActive()) return;
    if (--self.shipCD <= 0) VYA_ACT_Ship(self);
}

// She floats, except that a stun in her first arena drops her, and she rises again afterwards.
void floatUnlessFelled(oZavo& self) {
    constexpr Real fall = 2;
    const bool felled = self.stunTime > 0 && self.phase < BOSS_PHASE_TWO;
    setGravity(self, felled ? fall : 0);
    // Only noted here; ZavoActionCheck uses it up when her next action is due and makes that
    // action a rise.
    if (felled) self.riseTime = true;
}

void whileAlive(oZavo& self) {
    // Whatever an attack does to these two ends with it. The ultimate's lower breakResist goes
    // this way even when it is broken off.
    if (self.state != ENEMY_STATE_ATTACK) {
        self.breakResist = self.baseResist;
        self.damageTaken = 1;
    }
    if (self.state != ENEMY_STATE_HIT) {
        callShips(self);
        runDivaIFrames(self);
    } else {
        runDivaIFrames(self);
        cutStunWhileUltimateReady(self, 15, true);
    }
    floatUnlessFelled(self);
}

// divaKO decides when the knockout is over. After that she leaves the fight through ending(),
// except in a boss rush.
void knockedOut(oZavo& self) {
    self.state = ENEMY_STATE_DEAD;
    if (divaKO(self) && !isBossRush()) divaLeaveFight(self, ending);
}

// --- Choosing ---

EnemyScript pickRegular() { return choose<EnemyScript>({VYA_ATK_Punch, VYA_ATK_ThunderClap, VYA_ATK_SparkFist}); }

}  // namespace

NAME_SCRIPT(VYA_ATK_Punch);
NAME_SCRIPT(VYA_ATK_ThunderClap);
NAME_SCRIPT(VYA_ATK_SparkFist);
NAME_SCRIPT(VYA_ATK_Orbit);
NAME_SCRIPT(VYA_ATK_Ultimate, "VORTEX CAGE");

const DivaRow oZavo::fight{
    .room = Room::windAct4,
    .phaseSwitch = VYA_ACT_PhaseSwitch,
    .firstKO = VYA_KO_P1,
    // Her second KO has no script of its own: its still ends in her step function's way out.
    .midFightScene = CUT_ND4_B3,
    .endingScene = CUT_ND4_B4,
    .onSwitch = onSwitch,
    .onTeleport = onTeleport,
};

oZavo::oZavo() { sprite = sZavo_hover; }

void oZavo::create() {
    divaCreate(*this);
    name = "ZAVO";
    description = "Fleet Commander Diva";
    introPortraitSprite = ptZavoIntro;
    setHealth(*this, 225);
    setAttackCooldown(*this, 12);
    maxActionCD = 7;
    actionCD = 0;
    // Starts full, so the first orbit has to wait out 960 counted frames.
    maxStrongAtkCD = strongAtkCD = 960;
    ultimateCD = 0;
    baseKnockback = weight = 1;
    setArmor(*this, 10);
    setGravity(*this, 0);
    breakResist = baseResist = 0.45;
    breakExposed = breakForceExposed = true;
    moveScript = attackScript = {};
    startAction(*this, VYA_ACT_Summon);
    maxStunTime = 90;
    walkSpeed = 4;
    SetEnemySprites(*this, {.resting = sZavo_hover,
                            .mask = sZavo_stand,
                            .running = sZavo_flight,
                            .jumping = sZavo_hover,
                            .hit = sZavo_hurt,
                            .ko = {sZavo_KO}});
    maxBoomTimer = boomTimer = 60;
    phase = BOSS_PHASE_ONE;
    // Comes last so that it works on the values set above.
    finalBossDivaStats(*this);
}

void oZavo::step() {
    if (divaStepEvent(*this)) ZavoStep(*this);
}

REGISTER_KIND(oZavo);

// The order matters: leftovers of a broken-off move are cleared first, then her state is brought
// up to date, then she chooses, and EnemyStep runs last on what she chose.
void ZavoStep(oZavo& self) {
    if (divaMustWait(self)) return;
    releaseUltimateIntangible(self);
    keepInArena(self);
    self.ignoreCollision = false;
    notePlayer(self);

    const bool attacking = self.state == ENEMY_STATE_ATTACK;
    const bool orbiting = attacking && self.attackScript == EnemyScript{VYA_ATK_Orbit};
    // Catches every way out of the ultimate, such as a hit or a knockout, without each having to
    // clean up.
    if (!(attacking && self.attackScript == EnemyScript{VYA_ATK_Ultimate})) zavoUltimateCutShort(self);
    if (!orbiting) stopSound(snVYAOrbit);
    if (attacking) {
        self.onGround = false;
        if (orbiting) self.showFlashing = false;
    } else {
        self.showFlashing = true;
        // An orbit or a finisher that was broken off would otherwise leave its arms and ring
        // standing in the arena.
        destroyAll<oZavoOrbitArm>();
        destroyAll<oZavoOrbitRing>();
    }
    if (self.state != ENEMY_STATE_DEAD) whileAlive(self);
    self.breakForceExposed = self.breakExposed = true;
    if (self.state == ENEMY_STATE_FREE) {
        self.ammo = 0;
        // The action check goes first, so when both are due in one frame the attack has the last
        // word on her state.
        ZavoActionCheck(self);
        ZavoAttackCheck(self);
    }
    if (self.strongAtkCD > 0 && !cutsceneIsActive()) --self.strongAtkCD;

    // Returning here keeps EnemyStep from running a script for her once she has no HP left.
    if (self.HP <= 0) return knockedOut(self);
    EnemyStep(self);
    // The free state gives this up, but she must be there when the player comes through to her second arena.
    self.deactiveOverride = true;
}

void ZavoActionCheck(oZavo& self) {
    constexpr int dashesInARow = 3;
    if (self.state == ENEMY_STATE_ACTION || self.state == ENEMY_STATE_HIT || !actionIsDue(self)) return;
    // After three dashes she waits for an attack, which sets the count back to 0. ZavoAttackCheck
    // puts attacks off while she is on the ground, so she has to rise first or she would be stuck
    // waiting.
    if (self.dashesDone >= dashesInARow) {
        if (self.onGround) {
            startAction(self, VYA_ACT_Rise);
            self.onGround = false;
        }
        self.actionCD = self.maxActionCD;
        return;
    }
    // Reads and clears the flag together, so one fall brings one rise.
    const bool rise = std::exchange(self.riseTime, false);
    startAction(self, rise ? EnemyScript{VYA_ACT_Rise} : EnemyScript{VYA_ACT_Dash});
    self.actionFrames = 0;
}

void ZavoAttackCheck(oZavo& self) {
    constexpr Real onTheGround = 5;
    if (self.restFrames > 0 || !any<oPlayer>()) return;
    if ((self.state == ENEMY_STATE_ATTACK && self.attackScript) || !attackIsDue(self)) return;
    if (self.onGround) return atLeast(self.attackCD, onTheGround);

    self.dashesDone = 0;
    // Keeps a script that is already set if it differs from the last attack, and otherwise draws
    // until one does. At most one of the three regular moves is ruled out, so the loop ends.
    while (!self.attackScript || self.attackScript == self.lastAttack) {
        self.punchesDone = 0;
        self.attackScript = pickRegular();
    }
    // The later choice wins: an orbit replaces the regular move, and an ultimate replaces both.
    // When both are due the orbit's cooldown is spent as well.
    if (self.strongAtkCD <= 0) {
        self.attackScript = VYA_ATK_Orbit;
        self.strongAtkCD = self.maxStrongAtkCD;
    }
    if (ultimateIsDue(self)) {
        self.attackScript = VYA_ATK_Ultimate;
        self.ultimateCD = self.maxUltimateCD;
    }
    self.lastAttack = self.attackScript;
    self.attackCD = 0;
    self.state = ENEMY_STATE_ATTACK;
}

void VYA_ACT_PhaseSwitch() { runPhaseSwitch<oZavo>(); }

void VYA_KO_P1(oZavo& self) { divaFirstKO(self); }

// The first arena's box is put back by assigning just the ArenaBox part of her, which leaves the
// rest untouched. HP is raised to at least 2 so that the check in ZavoStep does not knock her out
// again during the ending.
void VYA_KO_P2(oZavo& self) {
    if (oArena* arena = arenaOf(self)) destroy(*arena);
    if (hasBox(self.firstBox)) static_cast<ArenaBox&>(self) = self.firstBox;
    atLeast(self.HP, 2);
    self.state = ENEMY_STATE_FREE;
    EnemyFreeze(self);
    stopMusic();
    divaStartEnding(self);
}

}  // namespace qp
