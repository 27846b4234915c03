/*
 * Runs a fixed machine that blows harmless, slow bubbles and breaks only under certain blows. Each
 * step first decides whether it is broken, from what has happened since the last one, and then
 * restores health and armor, so ordinary damage never adds up. Breaking sets HP to 0 and destroys
 * it, and onDestroy completes the objective once no machine is left standing.
 */
#include "roster/street/turrets/bubble_machine.h"

#include "art/enemies/impacts.h"
#include "art/roster/street/bubble_machine.h"
#include "enemies/enemy.h"
#include "sound/roster/street.h"
#include "sound/stage.h"
#include "stage/zones/zones.h"

namespace qp {
namespace {

constexpr Real machineArmor = 15;

void blowBubble(const class_enemy& self) {
    constexpr Real clearance = 32;
    const int facing = sign(self.scaleX);
    const Real across = alongX(facing, self.rotation), down = alongY(facing, self.rotation);
    // Unrotated and facing left, across is -1, so the bubble starts 32 pixels beyond the left
    // edge. Pointing straight up or down, across is 0 and it starts from the machine's middle.
    const Real front = across == 0 ? self.x : facing > 0 ? self.box().right : self.box().left;

    auto& bubble = spawn<oBubble>(front + clearance * across, self.y + down * drawnWidth(self), self.depth - 10);
    bubble.motionDir = directionOf(across, down);
    bubble.motionSpeed = bubble.baseSpeed = 3;
}

void EATK_BubbleFire(class_enemy& self) {
    if (self.elapsedATKFrames == 0) playSound(snLandMineStart, {.pitch = 1.25});
    // The bubble comes only with the end of the animation, so an attack cut short blows none.
    if (!attackAnimationEnded(self)) return;

    self.attackPrep = 0;
    playSound(snBaseShot2, {.pitch = 2});
    blowBubble(self);
    self.sprite = self.restingSprite;
    endAttack(self);
}

bool isBroken(const oBubbleMachine& self) {
    // hitThisFrame is cleared only after this test, so a hit made since the last step still
    // counts.
    const bool countered = self.hitThisFrame && player().dashCounter;
    const bool overpowered = self.state == ENEMY_STATE_HIT && (self.superArmor <= 0 || self.breakPercent >= 100);
    return countered || overpowered || self.HP <= 0;
}

bool anyMachineStands() {
    for (const oBubbleMachine& machine : each<oBubbleMachine>()) {
        if (machine.HP > 0) return true;
    }
    return false;
}

}  // namespace

oBubbleMachine::oBubbleMachine() { sprite = sBubbleMachine_idle; }

void oBubbleMachine::create() {
    class_enemy::create();
    setUpFixture(*this);
    setHealth(*this, 999);
    superArmor = machineArmor;
    breakResist = maxStunTime = 0;
    aggroRange = 1280;
    deactiveOverride = true;
    attackScript = EATK_BubbleFire;
    attackSprite = sBubbleMachine_blow;
    deadInst = {};
}

void oBubbleMachine::step() {
    constexpr Real counterBreakResist = 200, wakeMargin = 160;
    if (enemyMustWait(*this)) return;

    breakResist = player().dashCounter ? counterBreakResist : 0;
    // Break progress is wiped unless the player is in a dash counter, so it cannot build up from
    // other hits.
    if (!player().dashCounter) breakPercent = 0;
    breakExposed = breakForceExposed = true;
    if (isBroken(*this)) {
        // Zeroed before destroy, so that anyMachineStands does not count this machine when
        // onDestroy asks.
        HP = 0;
        return destroy(*this);
    }

    hitThisFrame = false;
    HP = maxHP;
    superArmor = machineArmor;
    if (restFrames > 0 && objectOnscreen(*this, wakeMargin)) {
        // Near the screen it skips its rest and cools down faster.
        --attackCD;
        restFrames = 0;
    }

    class_enemy::step();
    turnaroundTime = 60;
    EnemyFreeze(*this);
}

void oBubbleMachine::onDestroy() {
    createEffect(x, y, depth, sBreakBurst, {.scale = 2});
    if (!touching<zoneObjective>(*this)) return;
    restartSound(snObjPing);
    // Each machine in the zone gives the ping, but the objective waits for the last one.
    if (!anyMachineStands()) completeObjective(*this);
}
REGISTER_KIND(oBubbleMachine);

void breakBubbleMachines() {
    for (oBubbleMachine& machine : each<oBubbleMachine>()) {
        // This only marks them. Each is destroyed in its own step, when isBroken sees the health
        // below zero.
        machine.HP = machine.superArmor = -99;
        machine.hitThisFrame = true;
    }
}

oBubble::oBubble() { sprite = sBubble; }

void oBubble::create() {
    oBullet::create();
    counterable = true;
    attackDamage = damage = 0;
}

void oBubble::step() {
    // Every step of contact leaves a quarter of the timer: 60 becomes 15, then 3.75.
    if (touching<oPlayer>(*this)) timer *= 0.25;
    oBullet::step();
}

}  // namespace qp
