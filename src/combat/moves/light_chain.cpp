// The ground combo. Each step hands over to the next by itself, on the frame of the press.
#include "combat/move_kit.h"

namespace qp {
namespace {

constexpr MoveArt jab1Art{sJab1, sJab1Mask, sJab1MAX, sJab1MaskMAX};
constexpr MoveArt jab2Art{sJab2, sJab2Mask, sJab2MAX, sJab2MaskMAX};
constexpr MoveArt barrageArt{sBarrage, sBarrageMask, sBarrageMAX, sBarrageMaskMAX};

constexpr int handOverFrame = 5;
// Counted in the barrage's own frames, since handOver starts the count at 0: the gathering hits
// own frames 0 to 29 and the finisher everything from 30.
constexpr int finisherFrame = 30;

void setJabFields(Player& self, int stage, AttackDir direction) {
    self.ATKCancelFrame = handOverFrame;
    self.attackStage = stage;
    self.attackDirection = direction;
    self.attackSound = snPunchLight;
}

// Once a jab has landed she no longer waits for hitstop, so the next one can follow at once.
void leanIntoHit(Player& self, Real drag, Real rest) {
    if (!hasHit(self)) return;
    self.hitstopIgnore = true;
    if (!self.carriesMomentum()) damp(self.velX, drag, rest);
}

// A press counts from frame 5 on, whether it is made now or was queued earlier. With up or down
// held, or off the ground, the chain does not go on.
bool asksForNextJab(const Player& self) {
    return self.elapsedATKFrames >= handOverFrame && (self.key_punch || self.queueAttack) && !self.key_up &&
           !self.key_down && self.onGround;
}

// The next move runs its first frame inside this call, so the script, the count and the hit list
// must be changed beforehand. With the old count a jab would miss its frame 0 lunge, and with the
// old list it would pass over targets the last jab struck.
void handOver(Player& self, Script<Player> move) {
    self.attackScript = move;
    self.elapsedATKFrames = 0;
    clearEnemiesHit(self);
    move(self);
}

void kickUpDust(const Player& self, Sprite dust) {
    createEffect(self.x - 16 * self.facingDir, self.box().bottom, self.depth - 10, dust, {.scaleX = self.facingDir});
}

// She can walk while she punches, but turns only until she has hit something.
void walkBarrage(Player& self) {
    constexpr Real walkSpeed = 3;

    if (self.momentumFrames <= 0 && self.heldX() != 0) {
        if (!hasHit(self)) flipToHeld(self);
        self.velX = walkSpeed * self.heldX();
    } else if (isCoasting(self)) {
        damp(self.velX, 0.9, 1);
    }
}

// Its hits hardly hurt: they gather the targets at a point in front of her, ready for the finisher.
void barrage(Player& self) {
    constexpr int rehitInterval = 3, lastRehitFrame = 18;
    const Real t = self.elapsedATKFrames;

    self.attackStage = 3;
    self.attackRezValue = 0.1;
    self.hbType = HB_TYPE_PULL;
    if (t == 0) {
        resetAttackStaling(self);
        turnToHeld(self);
    } else if (t % rehitInterval == 0 && t <= lastRehitFrame) {
        // The hit list is emptied on frames 3, 6, 9, 12, 15 and 18. With the opening hit, one
        // target can be struck up to seven times.
        self.forceHSFrames = 3;
        clearEnemiesHit(self);
        playSound(snWooshBarrage);
    }

    self.setDamage = true;
    swing(self, barrageArt, {.damage = 0.25, .knockbackX = 112, .knockbackY = -16, .breakDamage = 0.33});
    // Switched off again at once, because the finisher swings with the same player and does not
    // set this field itself.
    self.setDamage = false;

    self.attackDirection = ATTACK_DIR_NEUTRAL;
    walkBarrage(self);
    if (t % 5 == 0) kickUpDust(self, sDust);
}

void finisher(Player& self) {
    constexpr int finisherImage = 12;

    // Emptying the list on this one frame lets the finisher strike targets the barrage has already
    // hit. Doing it on each frame would repeat the 7.77 damage.
    if (self.elapsedATKFrames == finisherFrame) {
        clearEnemiesHit(self);
        playSound(snWooshBreak);
        kickUpDust(self, sFinisherDust);
    }
    atLeast(self.animFrame, finisherImage);
    self.attackStage = -1;
    self.attackDirection = ATTACK_DIR_SIDE;
    self.cancelOverride = true;
    // From here on the values that barrage left on the player are undone, or the heavy blow would
    // keep its 0.1 attackRezValue and its forced 3 frames of hitstop.
    self.attackRezValue = 1;
    self.rezFactor = 1;
    self.forceHSFrames = computedHitstop;
    swing(self, barrageArt, {.damage = 7.77, .knockbackX = 16, .knockbackY = -4, .breakDamage = 20});
}

}  // namespace

void ATK_jab_1(Player& self) {
    constexpr Real lungeSpeed = 30, drag = 0.67;
    constexpr int lastTurnFrame = 5;
    const Real t = self.elapsedATKFrames;

    setJabFields(self, 0, ATTACK_DIR_SIDE);
    // flipToHeld acts as well as answers, so it must stay last: past frame 5, or with momentum,
    // she is not turned. Only frame 0 gives the full lunge of 30; a later turn just drags the
    // speed she has.
    if (!self.carriesMomentum() && t <= lastTurnFrame && flipToHeld(self)) {
        self.velX = t == 0 ? lungeSpeed * self.facingDir : self.velX * drag;
    } else if (mayBrake(self)) {
        self.velX *= drag;
    }
    leanIntoHit(self, 0.9, 0.8);
    swing(self, jab1Art, {.damage = 3, .knockbackX = 1 + abs(self.velX) / 10, .knockbackY = -1, .breakDamage = 7});

    if (!asksForNextJab(self)) return endWithAnimation(self);
    self.lastAttack = ATK_jab_2;
    // The queues are emptied before the next jab starts, so that the press which led here is not
    // counted a second time.
    resetPlayerQueues(self);
    handOver(self, ATK_jab_2);
}
NAME_SCRIPT(ATK_jab_1);

void ATK_jab_2(Player& self) {
    constexpr Real lungeSpeed = 20.1;

    setJabFields(self, 1, ATTACK_DIR_NEUTRAL);
    if (!self.carriesMomentum() && self.elapsedATKFrames == 0 && flipToHeld(self)) {
        self.velX = lungeSpeed * self.facingDir;
    } else if (mayBrake(self)) {
        self.velX /= 2;
    }
    leanIntoHit(self, 0.95, 0.6);
    // Read before this frame's swing: the barrage opens only if this jab had already done damage
    // on an earlier frame.
    const bool connected = hasDamaged(self);
    swing(self, jab2Art, {.damage = 1, .knockbackX = abs(self.velX) / 5, .knockbackY = -5, .breakDamage = 3});

    if (!connected || !asksForNextJab(self)) return endWithAnimation(self);
    // `lastAttack` stays this jab, so one more press starts the barrage over, once.
    self.queueAttack = false;
    handOver(self, ATK_jab_inf2);
}
NAME_SCRIPT(ATK_jab_2);

void ATK_jab_inf2(Player& self) {
    self.ATKCancelFrame = 15;
    self.attackSound = snPunchLight;
    if (self.elapsedATKFrames < finisherFrame) {
        barrage(self);
    } else {
        finisher(self);
    }
    if (isCoasting(self) && hasDamaged(self)) damp(self.velX, 0.92, 1);
    endWithAnimation(self);
}
NAME_SCRIPT(ATK_jab_inf2);

}  // namespace qp
