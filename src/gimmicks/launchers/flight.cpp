/*
 * Carries the player through the air once a launcher has let go of her. startFlight writes
 * direction, speed, time and decay into her `cannon...` fields, and the flight script it installs
 * turns them back into velocity on each step, strikes what she touches and feels for walls.
 * findRebound must run before slam, which reads the bounce direction from cannonColX and
 * cannonColY. A flight ends in a slam, in the time running out through isOver, or, for the cannon
 * shot alone, on the ground.
 */
#include "gimmicks/launchers/flight.h"

#include "art/combat/hit_masks.h"
#include "gimmicks/ride_kit.h"

namespace qp {
namespace {

Real flightAngle(const Player& self) { return directionOf(self.cannonDirX, self.cannonDirY); }

// Called on every step of a flight. atLeast only lifts a counter that is lower, so a longer lock
// already running is kept, and control comes back a few frames after the flight stops renewing it.
void beAProjectile(Player& self, const Pose& pose, Real lockFrames, Real windlessFrames) {
    self.opacity = 1;
    self.gimmickSprite = pose.of(self);
    PlayerButtonReset(self);
    atLeast(self.noControlFrames, lockFrames);
    atLeast(self.windIgnoreFrames, windlessFrames);
    holdCombo(self);
    self.rezDecayOverride = true;
}

// Overwrites what the last step left of her velocity, so the path stays straight. Speed counts per
// axis: direction (1, 1) at speed 16 moves her 16 both ways, about 22.6 along the diagonal.
void flyOn(Player& self) {
    self.velX = self.cannonDirX * self.cannonShotSpeed;
    self.velY = self.cannonDirY * self.cannonShotSpeed;
}

// --- Hitting things on the way. None of it stops the game. ---

void strikeInPassing(Player& self, Sprite mask, Real damage, Real knockback, Real breakDamage) {
    self.forceHSFrames = 0;
    ProcessAttack(self, self.sprite, mask,
                  {damage, acrossScreen(self, knockback * sign(self.velX)), knockback * sign(self.velY), breakDamage});
    self.forceHSFrames = computedHitstop;
}

void smashInPassing(Player& self, Sprite mask) {
    self.breakAttack = true;
    strikeInPassing(self, mask, 20, 30, 300);
    self.breakAttack = false;
}

// Positive Y is down. A diagonal flight fits neither case and leaves attackDirection as it was.
void aimStrike(Player& self) {
    if (self.cannonDirY == 0) {
        self.attackDirection = ATTACK_DIR_SIDE;
    } else if (self.cannonDirX == 0) {
        self.attackDirection = self.cannonDirY > 0 ? ATTACK_DIR_DOWN : ATTACK_DIR_UP;
    }
}

// --- Hitting a wall ---

void findRebound(Player& self) {
    // Tests the axes apart and changes only the blocked one; the other keeps what startFlight set.
    // A level shot (1, 0) into a wall turns cannonColX from 1 to -1 and leaves cannonColY at -1,
    // so she is thrown back and up.
    if (blocked(self, self.velX + self.addlX, 0)) self.cannonColX = -self.cannonDirX;
    if (blocked(self, 0, self.velY + self.addlY)) self.cannonColY = -self.cannonDirY;
}

// A slanted shot along a unit vector never does: it slides along.
bool meetsWallSquarely(const Player& self) {
    constexpr Real reach = 3;
    return (abs(self.cannonDirX) >= 1 && blocked(self, reach * sign(self.cannonDirX), 0)) ||
           (abs(self.cannonDirY) >= 1 && blocked(self, 0, reach * sign(self.cannonDirY)));
}

bool meetsWall(const Player& self) {
    return blocked(self, 2 * sign(self.velX), 2 * sign(self.velY)) || PlayerSensorInstanceMeetingNumber(self, 2);
}

void flatten(Player& self) {
    if ((self.cannonDirX == 0) == (self.cannonDirY == 0)) return;
    // A level shot gives 0.25 across and 2 upright, thin against the wall; the overshoot then
    // swaps the two.
    const Real across = 0.25 + 1.75 * abs(self.cannonDirY), upright = 0.25 + 1.75 * abs(self.cannonDirX);
    startSquashStretch(self, {.x = across,
                              .y = upright,
                              .anchorX = self.cannonDirX,
                              .anchorY = self.cannonDirY,
                              .overshootAt = 0.5,
                              .overshootX = upright,
                              .overshootY = across});
}

// She bounces off with that share of her speed, and always a little upward.
void slam(Player& self, Real share) {
    const Real speed = self.cannonShotSpeed;

    screenShake(speed * 1.5, 30, flightAngle(self));
    globals().hitstopFrames = 18;
    playSound(snPunchDeep);
    flatten(self);
    self.noControlFrames = 5;
    PlayerFreeze();
    self.addlX = self.cannonColX * speed * share;
    // Negative is up. cannonColY becomes 0 when a level shot finds its vertical test blocked, and
    // then the lift is 0.67 of the speed whatever the share.
    self.addlY = self.cannonColY == 0 ? -0.67 * speed : self.cannonColY * speed * share;
    launchBurst(self, self.x, self.y, 3, directionOf(self.cannonColX, self.cannonColY));
    endGimmick(self);
}

// --- Running out ---

void leaveStreaks(const Player& self) {
    // cannonShotTime doubles as the clock for the trail. In a flight without a limit it stays at
    // 0, which divides by 3, so there a streak appears every step.
    if (self.cannonShotTime % 3 != 0) return;
    createEffect(self.x, self.y, self.depth + 10, sShotStreak, {.scale = 0.75, .rotation = flightAngle(self)});
}

void leaveStreaksAndRings(const Player& self) {
    leaveStreaks(self);
    if (self.cannonShotTime % 9 == 0) launchBurst(self, self.x, self.y, 1.5, flightAngle(self));
}

// Counts the flight's time, if it has a limit.
bool isOver(Player& self, bool stalled) {
    // Zero from the start means no limit, so being stalled doesn't end such a flight either. With
    // 150 frames the 150th call returns true.
    if (self.cannonShotTime <= 0) return false;
    --self.cannonShotTime;
    return self.cannonShotTime <= 0 || stalled;
}

// Her speed becomes a push that fades, so she never stops dead in the air.
void coast(Player& self) {
    self.addlX = std::exchange(self.velX, 0);
    self.addlY = std::exchange(self.velY, 0);
    endGimmick(self);
}

}  // namespace

bool startFlight(Player& self, Script<Player> gimmick, const Flight& flight) {
    if (!startGimmick(self, gimmick)) return false;
    self.opacity = 1;
    self.cannonDirX = self.cannonColX = flight.dirX;
    self.cannonDirY = flight.dirY;
    self.cannonColY = -1;
    self.cannonShotSpeed = flight.speed;
    self.cannonShotTime = flight.frames;
    self.cannonShotDecay = flight.decay;
    return true;
}

// Call it after startFlight, because the angle is read from cannonDirX and cannonDirY. The old
// aura goes first, so she has one at a time.
void giveShotAura(Player& self, Real loops) {
    destroy(self.cannonShotFX);
    fx_general& aura = effectOn(self, sShotAura, {.follow = self, .rotation = flightAngle(self)});
    aura.loopsLeft = loops;
    self.cannonShotFX = aura;
}

void PlayerGimmick_CannonShot(Player& self) {
    constexpr Real cameraLead = 6;

    beAProjectile(self, launchPose, 2, 5);
    self.grav = 0;
    self.ignoreKnockback = self.breakAttack = false;
    // Decay comes before flyOn, so even the first step is slowed: speed 20 with a decay of 0.9
    // flies at 18, then 16.2.
    self.cannonShotSpeed *= self.cannonShotDecay;
    faceAlong(self, self.cannonDirX);
    flyOn(self);
    aimStrike(self);
    strikeInPassing(self, sHitMaskBody, 15, 10, 20);
    camera().tempOffsetX = self.velX * cameraLead;
    camera().tempOffsetY = self.cannonDirY * abs(self.velY) * cameraLead;

    findRebound(self);
    if (meetsWallSquarely(self)) {
        slam(self, 0.67);
    } else if (CheckGrounded(self)) {
        endGimmick(self);
    }
    leaveStreaks(self);
    if (isOver(self, self.cannonShotSpeed <= self.walkSpeed)) endGimmick(self);
}
NAME_SCRIPT(PlayerGimmick_CannonShot, "CANNONSHOT");

void PlayerGimmick_RailCannonShot(Player& self) {
    beAProjectile(self, ballPose, 5, 5);
    faceAlong(self, self.cannonDirX);
    atLeast(self.recoveryFrames, 2);
    self.cannonShotDecay = 1;
    flyOn(self);
    self.addlX = self.addlY = 0;
    hang(self, 5);

    // The body mask must lie along the flight while it strikes; afterwards she is upright again.
    self.rotation = directionOf(sign(self.velX), sign(self.velY));
    smashInPassing(self, sHitMaskBody);
    self.rotation = 0;
    if (self.cannonShotFX) self.cannonShotFX->loopsLeft = 2;
    camera().tempOffsetX = self.cannonDirX * 240;
    camera().tempOffsetY = self.cannonDirY * 160;
    camera().ignoreLookaheadFrames = 2;

    findRebound(self);
    if (meetsWall(self)) {
        slam(self, 0.67);
        self.overrideSprite = self.jumpingSprite;
        return destroy(self.cannonShotFX);
    }
    PlayerCheckSetMomentum(self, 3);
    leaveStreaksAndRings(self);
    if (!isOver(self, false)) return;
    coast(self);
    destroy(self.cannonShotFX);
}
NAME_SCRIPT(PlayerGimmick_RailCannonShot, "R-CANNONSHOT");

void PlayerGimmick_GigaBounce(Player& self) {
    constexpr Real extraPush = 0.33, fullSpeedFrames = 120;

    beAProjectile(self, {sMeteorSpin_full, player_anim_jumpMAX}, 5, 2);
    atLeast(self.recoveryFrames, 2);
    flyOn(self);
    // The push adds a third on top: 20.8 becomes about 27.7 a step.
    self.addlX = extraPush * self.velX;
    self.addlY = extraPush * self.velY;
    if (self.gimmickFrames > fullSpeedFrames) self.cannonShotSpeed *= 0.975;
    smashInPassing(self, sHitMaskBurst);

    const Real cameraLead = 160 * min(1, self.cannonShotSpeed / 64);
    camera().tempOffsetX = self.cannonDirX * cameraLead;
    camera().tempOffsetY = self.cannonDirY * cameraLead;

    findRebound(self);
    if (meetsWall(self)) return slam(self, 1);
    leaveStreaksAndRings(self);
    if (isOver(self, abs(self.velX) < 2 && abs(self.velY) < 2)) coast(self);
}
NAME_SCRIPT(PlayerGimmick_GigaBounce, "GIGABOUNCE");

}  // namespace qp
