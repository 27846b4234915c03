// The light moves in the air. None can be ended by landing during its first frames.
#include "combat/move_kit.h"

namespace qp {
namespace {

void setAerialFields(Player& self, AttackDir direction, int cancelFrame) {
    self.attackDirection = direction;
    self.ATKCancelFrame = cancelFrame;
    self.attackSound = snPunchLight;
}

// endOnLanding reads the same flag, so this has to come first within a frame. With a limit of 9,
// frames 0 to 8 ignore the ground.
void stayAirborneUntil(Player& self, int frame) {
    if (self.elapsedATKFrames < frame) self.onGround = false;
}

// Holding back sheds a third of her speed per frame: 10 becomes 6.7, then about 4.5.
void brakeIfHeldBack(Player& self) {
    if (self.elapsedATKFrames >= 5 && holdsBack(self)) self.velX *= 0.67;
}

void endOnLanding(Player& self) {
    if (self.onGround || animation_end(self)) PlayerAttackReset(self);
}

// The factor of 1 spares a rise, though damp still stops a speed below 1.
void cushionFall(Player& self) { damp(self.velY, self.velY > 0 ? 0.95 : 1, 1); }

}  // namespace

void ATK_Nair(Player& self) {
    constexpr MoveArt art{sAirSpin, sAirSpinMask, sAirSpinMAX, sAirSpinMaskMAX};
    constexpr int secondHitFrame = 5;
    const Real t = self.elapsedATKFrames;

    setAerialFields(self, ATTACK_DIR_NEUTRAL, 4);
    if (t == 0) aimAtHeld(self);
    stayAirborneUntil(self, 9);
    if (t == 0 || t == secondHitFrame) playSound(snWooshBarrage);
    // Emptying the list before the swing lets the spin strike the same target a second time.
    if (t == secondHitFrame) clearEnemiesHit(self);
    swing(self, art, {.damage = 3, .knockbackX = 2 + 0.45 * abs(self.velX), .breakDamage = 7});

    if (isCoasting(self)) {
        cushionFall(self);
        damp(self.velX, 0.95, 1);
        // A target that took damage slows her twice in one frame, to about 0.81 of her speed
        // sideways and 0.90 of her fall.
        if (hasDamaged(self)) {
            cushionFall(self);
            damp(self.velX, 0.85, 1);
        }
    }
    endOnLanding(self);
}
NAME_SCRIPT(ATK_Nair);

// Its hits pull at a point that jitters about her, which keeps the target on the drill.
void ATK_Fair(Player& self) {
    constexpr MoveArt art{sAirDrill, sAirDrillMask, sAirDrillMAX, sAirDrillMaskMAX};
    constexpr int rehitInterval = 3, firstRehitFrame = 6, lastRehitFrame = 18, jitter = 5;
    const Real t = self.elapsedATKFrames;

    setAerialFields(self, ATTACK_DIR_SIDE, lastRehitFrame);
    self.attackRezValue = 0.1;
    if (t <= 1 && turnToHeld(self)) self.velX = max(abs(self.velX), self.walkSpeed / 2) * self.facingDir;
    if (!self.closeToGround) self.velY *= self.velY > 0 ? 0.7 : 0.9;

    self.hbType = HB_TYPE_PULL;
    self.forceHSFrames = 3;
    swing(self, art, {0.9, randomInt(-jitter, jitter), randomInt(-jitter, jitter), 1});
    // The list is emptied after the swing, so a clearing on frame 6 lets the swing of frame 7 hit
    // the same target again.
    if (t % rehitInterval == 0 && during(t, firstRehitFrame, lastRehitFrame)) {
        clearEnemiesHit(self);
        playSound(snWooshBarrage);
    }

    if (hasDamaged(self) && self.velY > 0) self.velY *= 0.7;
    brakeIfHeldBack(self);
    stayAirborneUntil(self, 10);
    endOnLanding(self);
}
NAME_SCRIPT(ATK_Fair);

void ATK_Uair(Player& self) {
    constexpr MoveArt art{sFlipKick, sFlipKickMask, sFlipKickMAX, sFlipKickMask};

    setAerialFields(self, ATTACK_DIR_UP, 12);
    // Counts down the pause that hang sets below and gives gravity back at zero. While she has a
    // target and is not rising, the hang renews it.
    if (self.gravTimer > 0 && --self.gravTimer <= 0) self.grav = self.baseGrav;
    if (self.elapsedATKFrames == 0 && aimAtHeld(self) && self.series) {
        self.velX = max(abs(self.velX), self.walkSpeed) * self.facingDir;
    }
    brakeIfHeldBack(self);
    stayAirborneUntil(self, 10);
    if (self.velY > 0) self.velY *= 0.8;
    if (isCoasting(self) && self.storedMomentum == 0) shedExcessSpeed(self);
    if (hasHit(self) && self.rezFactor > 0 && self.velY >= 0) {
        self.velY *= 0.66;
        hang(self, 2);
    }

    // Half her speed, in the direction she travels: facing right but drifting left at 10, she
    // pushes with -5 and takes the target along.
    const Real push = alongMotion(self, abs(self.velX) / 2);
    swing(self, art, {.damage = 3, .knockbackX = push, .knockbackY = -8, .breakDamage = 8});
    endOnLanding(self);
}
NAME_SCRIPT(ATK_Uair);

void ATK_Dair(Player& self) {
    constexpr MoveArt art{sStomp, sStompMask, sStompMAX, sStompMaskMAX};
    constexpr int hopFrame = 5;
    constexpr Real hopSpeed = 8;
    const Real t = self.elapsedATKFrames;

    setAerialFields(self, ATTACK_DIR_DOWN, 12);
    stayAirborneUntil(self, 11);
    if (t == 0) {
        if (self.series && self.velY > 0) {
            hang(self, 3);
            self.velY = 0;
        }
        if (self.rezFactor > 0) self.dAirBoost = true;
        aimAtHeld(self);
    }
    swing(self, art, {.damage = 3, .knockbackY = -5, .breakDamage = 10});

    // min keeps a rise that is already faster: a fall of 3 becomes -8, but -10 stays -10.
    if (t == hopFrame && self.closeToGround) self.velY = min(self.velY, -hopSpeed);
    brakeIfHeldBack(self);
    // Nothing in this move empties the hit list, so after the first contact this repeats on each
    // frame and her rise shrinks by 15 percent every time.
    if (hasHit(self)) {
        self.grav = 0;
        self.gravTimer = 10;
        if (self.velY <= 0) self.velY *= 0.85;
    }
    endOnLanding(self);
}
NAME_SCRIPT(ATK_Dair);

}  // namespace qp
