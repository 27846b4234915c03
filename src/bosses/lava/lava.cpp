// The lava boss waits for the arena at its place, and stands still in it; it has the boss's KO sequence, and leaves no
// body and no nodes.
#include "bosses/lava/lava.h"

#include "art/bosses/lava.h"
#include "bosses/kit.h"
#include "bosses/shots/shockwave.h"
#include "combat/attack.h"
#include "gimmicks/gimmick.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

// The box of its room, one screen wide.
constexpr ArenaBox ownBox{
    .arenaLeft = 0, .arenaRight = 1280, .arenaMidX = 640, .arenaGroundY = 592, .arenaTopY = 0, .arenaMidY = 288};
constexpr Real groundAtFirst = 560;

// Its flood is over: the lava goes back to the width it started at.
void drawBackTheLava(oLavaBoss& self) {
    if (self.wave && self.wave->scaleX > self.wave->startScale) self.wave->contract = self.wave->active = true;
}

// A Pyxa who strikes it from a rail is thrown off it, up and back, and gains REZ for it.
void throwOffTheRail(oLavaBoss& self) {
    constexpr Real rise = -10, push = 25.6, rez = 5;
    if (!self.hitThisFrame) return;
    oPlayer& pyxa = player();
    if (!(PlayerIsGrinding() || pyxa.grindBoostFrames > 0) || pyxa.dashDodge || pyxa.dashCounter) return;
    PlayerAttackReset(pyxa);
    PlayerDashReset(pyxa);
    pyxa.velY = min(pyxa.velY, rise);
    pyxa.addlX = -pyxa.facingDir * push;
    pyxa.windIgnoreFrames = 10;
    pyxa.grindBoostFrames = pyxa.grindBoostSpeed = 0;
    pyxa.dashCD = pyxa.maxDashCD;
    atLeast(pyxa.recoveryFrames, 12);
    pyxa.rezPercent += rez;
}

// A spell of iFrames keeps it intangible, but not while it reels.
void runOwnIFrames(oLavaBoss& self) {
    if (self.state == ENEMY_STATE_HIT) {
        self.iFrames = 0;
        self.intangible = false;
    } else {
        runIFrames(self);
    }
}

// From the right of its box, along the floor, half as fast again as Vavezirov's.
void rollShockwave(oLavaBoss& self) {
    constexpr Real size = 2, speed = 1.5 * 4;
    if (self.restFrames > 0 || --self.shockwaveCD > 0) return;
    self.shockwaveCD = self.maxShockwaveCD;
    sendShockwave(self, self.arenaRight, self.arenaGroundY, -1, size, speed);
}

}  // namespace

oLavaBoss::oLavaBoss() { sprite = sLavaBoss; }

void oLavaBoss::create() {
    class_enemy::create();
    BossInit(*this);
    name = "Lava boss";
    description = "placeholder";
    setHealth(*this, 350);
    setAttackCooldown(*this, 120);
    setActionCooldown(*this, 78);
    eSolid = true;
    setWeight(*this, 0);
    setArmor(*this, 10);
    damageTaken = 0.25;
    breakResist = 0.8;
    moveScript = actionScript = attackScript = {};
    deadInst = {};
    aggroRange = 3200;
    maxStunTime = 90;
    hazardImmune = ignoreCollision = true;
    walkSpeed = 0;
    breakForceExposed = true;
    deadOverride = true;
    armKOSequence(*this, 60, false);
    boomScript = {};
    setGravity(*this, 0);
    maxShockwaveCD = shockwaveCD = 120;
    SetEnemySprites(*this, {.resting = sLavaBoss, .hit = sLavaBoss, .ko = {}});
    koSprites.clear();
    attackSprite = sLavaBoss;
    static_cast<ArenaBox&>(*this) = ownBox;
    arenaGroundY = groundAtFirst;
}

void oLavaBoss::step() {
    EnemyFreeze(*this);
    LavaStep(*this);
}

REGISTER_KIND(oLavaBoss, {.shownAs = "Lava boss"});

void LavaStep(oLavaBoss& self) {
    if (!arenaIsOpen(self)) return;
    self.size = 2.4;
    if (enemyMustWait(self) || !objectOnscreen(self)) return;

    if (self.state != ENEMY_STATE_ATTACK) drawBackTheLava(self);
    self.parriedThisFrame = false;
    throwOffTheRail(self);
    if (game().debugMode && self.state == ENEMY_STATE_ATTACK) debugLog(self.attackScript.name());
    if (self.state != ENEMY_STATE_DEAD) runOwnIFrames(self);
    if (self.state == ENEMY_STATE_FREE) {
        LavaBossActionCheck(self);
        LavaBossAttackCheck(self);
    }
    EnemyFreeze(self);
    rollShockwave(self);

    if (self.HP <= 0) self.state = ENEMY_STATE_DEAD;
    if (self.state == ENEMY_STATE_DEAD) {
        if (playKOSequence(self)) destroy(self);
        return;
    }
    static_cast<ArenaBox&>(self) = ownBox;
    EnemyStep(self);
}

void LavaBossActionCheck(oLavaBoss& self) { self.actionCD = self.maxActionCD; }

void LavaBossAttackCheck(oLavaBoss& self) {
    if (self.restFrames > 0) return;
    if (self.state == ENEMY_STATE_ATTACK && self.attackScript) return;
    if (!attackIsDue(self)) return;
    EnemyScript pick;
    do {
        pick = Chance(0.5) ? EnemyScript(LVA_ATK_Sting) : EnemyScript(LVA_ATK_Wave);
    } while (pick == self.lastAttack);
    self.attackScript = self.lastAttack = pick;
    self.elapsedATKFrames = 0;
    self.state = ENEMY_STATE_ATTACK;
}

}  // namespace qp
