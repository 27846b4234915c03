// The board runs by itself. She can brake and turn, jump, glide a little, and spin it as a break attack.
#include "gimmicks/vehicles/board.h"

#include "art/combat/hit_masks.h"
#include "art/pyxa/rides.h"
#include "combat/shots/jet_shots.h"
#include "core/camera/triggers.h"
#include "gimmicks/ride_kit.h"
#include "gimmicks/vehicles/icon.h"
#include "gimmicks/zones/wind.h"
#include "sound/enemies.h"
#include "ui/hud/mini_hud.h"

namespace qp {
namespace {

constexpr Pose ridePose{sBoardRide, sBoardRideMAX}, fastPose{sBoardFast, sBoardFastMAX};
constexpr Pose airPose{sBoardAir, sBoardAirMAX}, skidPose{sBoardSkid, sBoardSkidMAX};
constexpr Pose spinPose{sBoardBreak, sBoardBreakMAX};
constexpr Real topBoostSpeed = 9;

bool hasMomentum(const Player& self) { return self.momentumFrames > 0; }
bool isBoosting(const Player& self) { return self.boardBoostFrames > 0; }
Real speedOverGround(const Player& self) { return abs(self.velX + self.addlX); }

// --- Contact ---

void touchDown(Player& self) {
    // Runs on every step on the ground. The pose is only a default, which skid, spin and ram may
    // replace later in the step. boardJumpDown is cleared before PlayerRailCheck, so on the ground
    // dropFromRail runs only if that call sets it again.
    self.gimmickSprite = ridePose.of(self);
    self.boardJumps = self.boardMaxJumps;
    self.boardRampJump = self.boardJumpDown = self.boardBreakJumpDone = false;
    self.jumpBuffer = self.maxBuffer;
    self.boardSlowfallTime = self.boardSlowfallMaxTime;
    self.momentumSkidAirTime = self.momentumSkidMaxAirTime;
    PlayerRailCheck(self);
}

void dropFromRail(Player& self) {
    self.key_jump = self.key_jump_hold = self.isJumping = self.boardRampJump = false;
    self.boardJumps = self.jumpBuffer = 0;
    atLeast(self.velY, 1);
}

void countAirTime(Player& self) {
    countDown(self.jumpBuffer);
    // jumpBuffer is the grace after she leaves the ground: until it runs out she can still jump,
    // and then the jumps left are lost.
    if (self.jumpBuffer <= 0) self.boardJumps = 0;
    countDown(self.momentumSkidAirTime);
    if (self.momentumSkidAirTime <= 0) self.momentumSkid = false;
}

// --- Speed ---

Real drag(const Player& self, Real force) {
    const Real excess = self.boardSpeed - self.boardAccSpeed;
    // Just above boardAccSpeed a full 1 comes off, so the speed ends at or under it: 0.4 above
    // becomes 0.6 below.
    if (excess > 0 && excess <= 1) return -1;
    return self.onGround ? min(force, -0.1 * self.boardSpeed) : -0.025 * self.boardSpeed;
}

// It pulls up to its cruising speed, and sheds what is well above that unless a slope or momentum holds it there.
Real cruise(Player& self) {
    // A slope with a negative angle pushes in full, and one with a positive angle holds back at
    // only 0.15 of that. At -30 the force is 0.335 of baseGrav, at 30 about -0.05.
    Real force = -self.baseGrav * 0.67 * sinDeg(self.slopeAngle) * (self.slopeAngle > 0 ? 0.15 : 1);
    const bool steered = self.forceRun && (self.key_left || self.key_right);
    const bool tooFast = !hasMomentum(self) && self.slopeAngle >= 0 && abs(self.velX) > self.boardAccSpeed;

    if (self.boardSpeed < self.boardDefSpeed && !steered) {
        // Gains an eighth of the present speed, or the slope's push if that is greater, but no
        // more than the gap to boardDefSpeed, so it cannot overshoot.
        force = min(self.boardDefSpeed - self.boardSpeed, max(force, 0.125 * self.boardSpeed));
        self.decelToWalkSpeed = false;
    } else if (tooFast || (self.decelToWalkSpeed && !isBoosting(self))) {
        force = drag(self, force);
    }
    if (self.status == PLAYER_STATUS_INVINCIBLE) atLeast(force, 1);
    if (hasMomentum(self)) atLeast(force, 0);
    return force;
}

// A fifth of the speed goes each step, 4 from 20, or a tenth while she has momentum. momentumSkid
// can outlast the momentum itself, and turnRound then still rewards it.
Real skid(Player& self) {
    if (hasMomentum(self)) self.momentumSkid = true;
    self.gimmickSprite = skidPose.of(self);
    const Real size = abs(self.velX) / self.boardDefSpeed * (self.momentumSkid ? 2 : 1);
    dustAtFeet(self, sSkidDust, {.scale = size, .scaleX = -self.facingDir}, 64 * self.facingDir);
    return -self.boardSpeed * (hasMomentum(self) ? 0.1 : 0.2);
}

void turnRound(Player& self) {
    headAlong(self, self.heldX());
    self.boardSpeed = self.momentumSkid ? self.boardMaxSpeed : self.boardAccSpeed;
    playSound(snBoost);
    if (!self.momentumSkid) return;
    for (const Sprite burst : {sBoostBurst, sSpeedRing}) effectOn(self, burst, {.scaleX = self.facingDir});
    self.momentumFrames = 10;
}

// Replaces the force from cruise while she holds against her heading. The floor in roll makes a
// skid end on boardMinSpeed, and the next call turns her. Returning 0 then leaves alone the speed
// that turnRound has just set.
Real brake(Player& self, Real force) {
    if (self.heldX() == 0 || self.heldX() != -self.zeroHorzDir || isBoosting(self) || self.forceRun) {
        self.momentumSkid = false;
        return force;
    }
    force = self.onGround ? skid(self) : -0.15;
    if (self.boardSpeed > self.boardMinSpeed) return force;
    turnRound(self);
    return 0;
}

// Gives the push of a forced run's zone, which in a steering zone is all that moves her.
Real followForcedRun(Player& self, Real& force) {
    if (!self.forceRun) return 0;
    headAlong(self, 1);
    if (self.boardSpeed < self.boardDefSpeed + 2) force += 0.5 * self.heldX();

    const oForceRun* zone = touching<oForceRun>(self);
    if (!zone) return 0;
    // Holding right leaves 0.75 of the zone's push and holding left makes it 1.25: a boardAccX of
    // 8 gives -6 or -10, and -8 with neither held.
    if (!zone->boardControl) return -zone->boardAccX * (1 - 0.25 * self.heldX());
    self.boardSpeed = force = 0;
    return zone->boardAccX * self.heldX() + self.boardBoostSpeed * self.boardBoostDir;
}

void roll(Player& self) {
    Real force = brake(self, cruise(self));
    self.addlX = followForcedRun(self, force);
    // boardMaxSpeed caps the speed before the boost is added, so a boost can carry her past it.
    // The floor comes last and holds whatever the force was.
    self.boardSpeed =
        max(min(abs(self.boardSpeed + force), self.boardMaxSpeed) + self.boardBoostSpeed, self.boardMinSpeed);
    self.velX = self.zeroHorzDir * self.boardSpeed;
    if (self.forceIgnore) self.boardSpeed = self.velX = self.addlX = 0;
    self.face(self.zeroHorzDir);

    self.grav = self.baseGrav;
    if (self.onGround && self.slopeAngle < 0) {  // presses her onto the slope
        // At full speed on a slope of -45 this makes 4 + 5 + 2 = 11.
        self.grav = 4 + 5 * self.boardSpeed / self.boardMaxSpeed + 4 * abs(self.slopeAngle) / 90;
    }
}

void scrapeWall(Player& self) {
    if (self.slopeAngle > 0 || !touchesWallAhead(self)) return;
    self.velX *= 0.67;
    self.boardSpeed *= 0.67;
}

void gatherMomentum(Player& self) {
    // After a boost, decelToWalkSpeed bars new momentum, and is cleared here once her speed is
    // down to boardAccSpeed. Otherwise she needs a speed within 1 of boardMaxSpeed, the way she
    // faces.
    if (self.decelToWalkSpeed || self.velX * self.facingDir < self.boardMaxSpeed - 1) {
        if (abs(self.velX) <= self.boardAccSpeed) self.decelToWalkSpeed = false;
        return;
    }
    if (hasMomentum(self)) return atLeast(self.momentumFrames, 7);
    PlayerCheckSetMomentum(self, 12);
    if (!hasMomentum(self)) return;
    playSound(snBoost);
    effectOn(self, sBoostBurst, {.follow = self, .scaleX = self.facingDir});
}

// --- In the air ---

// Her own jump, at twice the speed.
void jump(Player& self) {
    if (self.boardJumps > 0 && self.key_jump) {
        if (self.onGround) {
            playSound(snBoost);
            raiseDustAround(self, sSkidDust, 48);
        }
        // boardJumps does the counting on the board, so jumps is set to 1 each time for
        // PlayerJumpCheck to work with.
        self.jumps = 1;
        PlayerJumpCheck(self);
        self.jumpSpeed *= 2;
        --self.boardJumps;
    } else if (self.isJumping) {
        PlayerJumpCheck(self);
    }
}

// Slows a fall to 0.45 of its speed, though to no less than baseGrav: with a baseGrav of 1, 10
// becomes 4.5 and 2 becomes 1. Each step uses up boardSlowfallTime, which touchDown refills.
// During a break it has to wait for the hop.
void glide(Player& self) {
    if (self.onGround || self.velY <= 0 || self.isJumping || self.boardSlowfallTime <= 0) return;
    if (!(self.key_up || self.key_jump_hold) || (self.boardBreak && !self.boardBreakJumpDone)) return;
    --self.boardSlowfallTime;
    self.momentumSkid = false;
    self.velY = max(0.45 * self.velY, self.baseGrav);
}

// Stages run to the right, and only that way does a slope throw her.
void launchOffSlope(Player& self) {
    if (self.onGround || self.boardRampJump || self.slopeAngle <= 15) return;
    if (speedOverGround(self) < self.boardAccSpeed) return;

    self.boardRampJump = true;
    playSound(snKBWoosh);
    // Facing right at a boardSpeed of 20 off a slope of 30, she gets a velX of 17.3, addlX 4.3,
    // velY -15 and addlY -7.5. The next roll sets velX and addlX afresh, while addlY fades by a
    // third each step.
    self.velX = self.boardSpeed * cosDeg(self.slopeAngle) * sign(self.velX);
    self.addlX = 0.25 * self.velX;
    self.grav = self.baseGrav;
    self.boardBoostFrames = self.boardBoostSpeed = 0;
    if (self.facingDir < 0) return hangBriefly(self);
    self.velY = -1.5 * self.boardSpeed * sinDeg(self.slopeAngle);
    self.addlY = self.velY / 2;
}

// --- The board break ---

void refuseBreak(Player& self) {
    playSound(snBreakStart);
    self.miniHUD->show();
    self.miniHUD->dashRestoreFrames = 0;
    createEffect(self.x, self.box().top - 16, self.depth - 10, sNoDash, {.follow = self});
}

void hop(Player& self) {
    dustAtFeet(self, sLaunchBurst, {.scale = 1.5, .rotation = 90});
    // She rises at 14.4 or more whatever she was doing: falling at 10 gives -14.4, rising at 40
    // gives -20.
    self.velY = min(self.velY / 2, -14.4);
    self.boardBreakJumpDone = true;
}

void startBoost(Player& self) {
    self.boardBoostDir = self.heldX();
    self.boardBoostSpeed = topBoostSpeed;
    self.boardBoostFrames = self.boardMaxBoostFrames;
    if (!self.forceRun) headAlong(self, self.heldX());
    if (self.onGround) createEffect(self.x, self.y, self.depth + 10, sDashBurst, {.scaleX = self.heldX()});
}

void askForBreak(Player& self) {
    if (self.boardBreak || !(self.key_heavy || self.key_dash_tap || self.key_punch)) return;
    if (!hasAllDashes(self)) return refuseBreak(self);

    self.boardJumpDown = self.isJumping = false;
    self.dashes = 0;
    if (!self.onGround && !self.boardBreakJumpDone) hop(self);
    if (self.heldX() != 0) startBoost(self);
    atLeast(self.recoveryFrames, 15);
    playSound(snKBWoosh);

    self.boardBreak = true;
    clearEnemiesHit(self);
    self.sprite = spinPose.of(self);
    self.animFrame = 0;
    self.animSpeed = 1;
}

void runDownBoost(Player& self) {
    if (!isBoosting(self)) {
        self.boardBoostSpeed = 0;  // also when a rail has cut the boost short
        return;
    }
    --self.boardBoostFrames;
    // Fades in a straight line: with half the frames left it adds 4.5, and at 0 nothing.
    self.boardBoostSpeed = topBoostSpeed * self.boardBoostFrames / self.boardMaxBoostFrames;
    atLeast(self.recoveryFrames, 7);
    leaveAfterimage(self, tints::blue, 10, moveTint);
    // Once the boost is over, this makes cruise shed the extra speed.
    if (self.boardBoostFrames > 5 && !hasMomentum(self)) self.decelToWalkSpeed = true;
}

void spin(Player& self) {
    self.breakAttack = self.boardBreak;
    if (!self.boardBreak) return;
    // Repeated on each step of the spin, so the dash cooldown is still full when it ends.
    spendAllDashes(self);
    self.gimmickSprite = self.sprite = spinPose.of(self);
    if (animation_end(self)) {
        self.boardBreak = false;
        return;
    }
    ProcessAttack(
        self, self.sprite, sBoardBreakMask,
        {.damage = 30, .knockbackX = acrossScreen(self, self.velX), .knockbackY = self.velY, .breakDamage = 200});
}

// At speed she runs down whatever is in the way.
void ram(Player& self) {
    if (!isBoosting(self) && !hasMomentum(self)) return;
    if (self.gimmickSprite == ridePose.of(self)) self.gimmickSprite = fastPose.of(self);
    if (self.boardBreak) return;
    ProcessAttack(self, self.sprite, sHitMaskMedium,
                  {.damage = 10, .knockbackX = acrossScreen(self, self.velX), .knockbackY = -5, .breakDamage = 100});
    // Forgetting the hits on every tenth step lets a target that stays in the way be hit again.
    if (everyNth(self, 10)) clearEnemiesHit(self);
}

void leadCamera(const Player& self) {
    if (touching<trigCameraFocus>(self) || touching<trigCameraFocusV>(self)) return;
    if (blocked(self, 2 * self.facingDir, 0)) return;

    const Real speed = speedOverGround(self);
    const Real rush = speed > self.boardAccSpeed && hasMomentum(self) ? min(1, speed / self.boardMaxSpeed) : 0;
    // 400 ahead at boardAccSpeed, half that at half the speed, and 512 at boardMaxSpeed with
    // momentum.
    const Real lead = 400 * min(1, speed / self.boardAccSpeed) + 112 * rush;
    camera().tempOffsetX = self.facingDir * lead * camera().currentZoom;
    camera().tempOffsetY = 0;
    camera().tempScrollSpeedCoeff = 0.5;
}

// A whirlwind for the board break to throw. Nothing does at present.
struct oBoardBreakTornado : oJetShot {
    oBoardBreakTornado() {
        sprite = sBoardTornado;
        pelletDamage = 15;
        pelletBDMG = 150;
        hbSprite = sHitMaskBurst;
        hitSound = snPunchHard;
        hsFrames = 20;
        pierceEnemies = breakShot = true;
    }

    void create() override {
        oJetShot::create();
        const oPlayer* pyxa = first<oPlayer>();
        velX = 28.8 * (pyxa ? pyxa->facingDir : 1);
    }

    void step() override {
        if (dC) scaleX = scaleY = 2;
        if (frames % 5 == 0) launchBurst(*this, x, y, 1, directionOf(velX, velY));
        oJetShot::step();
    }
};

}  // namespace

// One step of the ride. roll has to precede the other moves because it writes velX, addlX and grav
// afresh; the jump, the glide, the throw off a slope and the wall then change what it left.
// gatherMomentum reads the speed after those changes, and ram comes last so that momentum gained
// in this step already counts.
void PlayerGimmick_Board(Player& self) {
    self.ignoreKnockback = self.maxoutOverride = self.dodgeKeepState = true;
    if (self.onGround) touchDown(self);
    if (self.boardJumpDown) dropFromRail(self);
    self.addlY *= 0.67;
    if (!self.onGround) {
        self.gimmickSprite = airPose.of(self);
        // Running off an edge costs one of her jumps once the grace is over, as if she had jumped.
        if (self.jumpBuffer <= 0 && self.jumps == self.maxJumps) --self.jumps;
    }
    if (hasMomentum(self)) {
        leaveAfterimage(self, tints::green, 10, moveTint);
    } else {
        dropMomentum(self);
    }

    roll(self);
    if (!self.onGround) countAirTime(self);
    if (!self.boardJumpDown) jump(self);
    glide(self);
    askForBreak(self);
    runDownBoost(self);
    spin(self);
    leadCamera(self);
    launchOffSlope(self);
    scrapeWall(self);
    gatherMomentum(self);
    ram(self);
}
NAME_SCRIPT(PlayerGimmick_Board, "BOARD");

void PlayerGimmick_BoardStart() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || PlayerIsWarping() || PlayerIsBoarding() || pyxa->hyperForm() || pyxa->goingToCheckpoint) return;

    PlayerDashReset(*pyxa);
    PlayerAttackReset(*pyxa);
    resetSquashStretch(*pyxa);
    pyxa->comboTimer = pyxa->maxComboTime;
    // A break or a boost left over from an earlier ride would otherwise go on.
    pyxa->boardBreak = false;
    pyxa->boardBoostFrames = 0;
    if (hasMomentum(*pyxa)) {
        // 1 below the top is just enough for gatherMomentum to keep her momentum alive.
        pyxa->boardSpeed = pyxa->boardMaxSpeed - 1;
        pyxa->velX = pyxa->zeroHorzDir * pyxa->boardSpeed;
    }
    startGimmick(*pyxa, PlayerGimmick_Board);
}

void trig_boardStart::step() {
    oPlayer* pyxa = touching<oPlayer>(*this);
    if (!pyxa || PlayerIsBoarding()) return;
    if (pyxa->hyperForm()) {
        pyxa->hyperNodeTick = false;
        return;
    }
    pyxa->zeroHorzDir = boardDir;
    announceRide(*this, PlayerGimmick_Board, PlayerGimmick_BoardStart);
}

void trig_boardEnd::step() {
    oPlayer* pyxa = touching<oPlayer>(*this);
    if (!pyxa || !inGimmick(*pyxa, PlayerGimmick_Board)) return;

    // Both are put back when the function ends, so she leaves the board at the speed she came in
    // with, whatever the resets do to it.
    ScopedValue speed(pyxa->velX), fall(pyxa->velY);
    PlayerDashReset(*pyxa);
    PlayerAttackReset(*pyxa);
    endGimmick(*pyxa);
    effectOn(*pyxa, sArrival, {.follow = *pyxa});
    if (const oGimmickIcon* icon = finishIcon(*this, PlayerGimmick_Board)) seeRideOff(*icon, PlayerGimmick_Board);
}

REGISTER_KIND(trig_boardStart);
REGISTER_KIND(trig_boardEnd);
REGISTER_KIND(oBoardBreakTornado);

}  // namespace qp
