/*
 * Throws the player along a ring's direction, in a way that suits what she is doing. A ring's step
 * decides whether she has set it off, BoostRingGo checks the cooldown, and boost picks the throw
 * by her current ride. On no ride, fling puts her into a dash and normally into
 * PlayerGimmick_BoostRing, which flies her on dashDirX, dashDirY and dashSpeed until she is slow,
 * grounded or at a bumper. The plain ring reads its direction from its angle, while the other two
 * wait for a dash and keep the direction they were given.
 */
#include "gimmicks/launchers/boost_ring.h"

#include "art/combat/hit_masks.h"
#include "art/gimmicks/rings.h"
#include "gimmicks/bumpers/bumper.h"
#include "gimmicks/launchers/flight.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/ride_kit.h"
#include "gimmicks/zones/dash_zone.h"
#include "sound/rides.h"

namespace qp {
namespace {

// --- The throw, by what she is doing ---

void snapToMiddle(const oBoostRing& self, Player& pyxa) {
    // The start point and not the ring's present place, so that its bobbing does not shift the
    // course she leaves on.
    pyxa.x = self.xStart;
    pyxa.y = self.yStart;
}

void boostBoard(const oBoostRing& self, Player& pyxa) {
    PlayerButtonReset(pyxa);
    PlayerRestoreDashes(pyxa.maxDashes);
    atLeast(pyxa.noControlFrames, 4);
    stopDead(pyxa);
    snapToMiddle(self, pyxa);
    // Board speed is given back below only by a ring that points sideways, so one that points
    // straight up or down ends her run along the ground.
    pyxa.grav = pyxa.boardSpeed = pyxa.boardJumps = 0;
    pyxa.gravTimer = 15;
    pyxa.boardGrinding = pyxa.boardRampJump = pyxa.boardBreakJumpDone = pyxa.boardBreak = false;
    pyxa.gimmickScript = PlayerGimmick_Board;  // or a ring over a rail would take the board from under her
    pyxa.boardSlowfallTime = pyxa.boardSlowfallMaxTime;

    if (self.xDir != 0) {
        pyxa.boardBoostFrames = pyxa.boardMaxBoostFrames;
        pyxa.boardSpeed = pyxa.boardMaxSpeed;
        pyxa.boardBoostDir = pyxa.zeroHorzDir = self.xDir;
        pyxa.boardJumpDown = pyxa.momentumSkid = false;
    }
    if (self.yDir != 0) {
        pyxa.addlY = abs(pyxa.boardMaxSpeed + pyxa.boardBoostSpeed) * 0.67 * self.yDir;
        // Upward the speed counts twice, once in addlY and once in velY. If the two board speeds
        // add up to 30, each gets 20.1 upward. Downward only addlY is set.
        if (self.yDir < 0) pyxa.velY = pyxa.addlY;
    } else {
        // A level ring gives a small hop, and holds off gravity for less time than the 15 set
        // above.
        pyxa.velY = -2;
        pyxa.gravTimer = 7;
    }
    if (pyxa.momentumFrames <= 0) pyxa.decelToWalkSpeed = true;
}

bool isInFlight(const Player& pyxa) {
    return inGimmick(pyxa, PlayerGimmick_CannonShot) || inGimmick(pyxa, PlayerGimmick_RailCannonShot) ||
           inGimmick(pyxa, PlayerGimmick_GigaBounce);
}

void turnFlight(const oBoostRing& self, Player& pyxa) {
    PlayerFreeze();
    pyxa.cannonDirX = self.xDir;
    pyxa.cannonDirY = self.yDir;
    pyxa.cannonShotTime = 300;
    hang(pyxa, 10);
    snapToMiddle(self, pyxa);
    if (inGimmick(pyxa, PlayerGimmick_RailCannonShot) && pyxa.cannonShotFX) {
        // The effect was turned for the old course, so it has to follow the new one.
        pyxa.cannonShotFX->rotation = directionOf(self.xDir, self.yDir);
    }
    // The other two flights keep the speed they had.
    if (inGimmick(pyxa, PlayerGimmick_GigaBounce)) atLeast(pyxa.cannonShotSpeed, 15);
}

void boostDrill(const oBoostRing& self, Player& pyxa) {
    PlayerButtonReset(pyxa);
    pyxa.noControlFrames = 10;
    raiseHitstop(5);
    pyxa.drillZeroSpeed = pyxa.drillBoostCharge = false;
    pyxa.drillBoostCD = pyxa.drillBoostMaxCD;
    // The direction and the one it is heading for are set together, so the drill has no turn left
    // to make.
    pyxa.drillDirX = pyxa.drillDirXTo = self.xDir;
    pyxa.drillDirY = pyxa.drillDirYTo = self.yDir;
    // The flag is read and cleared in one go, so the lift is given once. A level ring then aims at
    // -0.2 and a downward one at 0.8. Straight up becomes -2, while a diagonal upward stays at -1.
    if (std::exchange(pyxa.drillJump, false)) {  // out in the air it needs some lift
        if (self.yDir >= 0) pyxa.drillDirY -= 0.2;
        if (self.yDir < 0 && self.xDir == 0) pyxa.drillDirY -= 1;
    }
    pyxa.drillBoostFrames = pyxa.drillMaxBoostFrames;
    pyxa.drillBreak = true;
    screenShake(30, 15);
    for (const Sprite mask : {sHitMaskBurst, sHitMaskDrill}) {
        ProcessAttack(pyxa, pyxa.sprite, mask,
                      {.damage = 20, .knockbackX = 10 * self.xDir, .knockbackY = 10 * self.yDir, .breakDamage = 100});
    }
    snapToMiddle(self, pyxa);
    // Runs the drill's own step right away with the new direction, from the middle of the ring.
    PlayerGimmick_Drill(pyxa);
}

void startBoostDash(const oBoostRing& self, Player& pyxa) {
    constexpr Real push = 10.56;

    pyxa.state = PLAYER_STATE_DASH;
    pyxa.jumpAttackDone = pyxa.hoverJumpDone = pyxa.dashCounter = false;
    pyxa.superDash = pyxa.committedDash = pyxa.dashTrails = false;
    pyxa.dashDamage = pyxa.velX = pyxa.velY = 0;
    pyxa.windIgnoreFrames = 7;
    pyxa.noControlFrames = 5;
    pyxa.jumpingSprite = ballPose.plain;
    pyxa.comboTimer = pyxa.maxComboTime;
    hang(pyxa, 30);
    pyxa.dashDirX = self.xDir;
    pyxa.dashDirY = self.yDir;
    // PlayerGimmick_BoostRing zeroes this push as soon as it runs, so it lasts only where fling
    // leaves her in a plain dash.
    pyxa.addlX = push * self.xDir;
    pyxa.addlY = push * self.yDir;
    faceAlong(pyxa, self.xDir);
    pyxa.dashCD = pyxa.maxDashCD;
}

void fling(const oBoostRing& self, Player& pyxa) {
    if (pyxa.momentumFrames > 0) {
        atLeast(pyxa.momentumFrames, 12);
        pyxa.decelToWalkSpeed = false;
        PlayerCheckSetMomentum(pyxa, 15);
    }
    pyxa.momentumSkid = false;
    PlayerButtonReset(pyxa);
    PlayerAttackReset(pyxa);
    raiseHitstop(5);
    screenShake(5, 5);
    PlayerRestoreDashes(pyxa.maxDashes);
    startBoostDash(self, pyxa);

    if (!touching<oDashzone>(pyxa)) {  // only a dash gets through one
        // Ends the ordinary dash that startBoostDash has set up, since the script started here
        // does the flying from now on. Inside a dash zone this is skipped and the dash goes on.
        pyxa.dashFrames = pyxa.jumpBuffer = 0;
        pyxa.dashSpeed = 0.8 * pyxa.maxDashSpeed;
        pyxa.isJumping = false;
        startGimmick(pyxa, PlayerGimmick_BoostRing);
    }
    snapToMiddle(self, pyxa);
}

// Between two rails it lasts longer, to carry her across.
void renewGrindBoost(const oBoostRing& self, Player& pyxa) {
    const bool crossing = self.xDir != 0 && !pyxa.onGround;

    // The direction comes from headAlong, so the speed itself must not be negative.
    pyxa.grindSpeed = abs(pyxa.grindSpeed);
    headAlong(pyxa, self.xDir);
    snapToMiddle(self, pyxa);
    pyxa.gravTimer = 20;
    pyxa.grav = pyxa.addlY = 0;
    // A small hop over the gap, unless the ring already points up or down.
    pyxa.velY = crossing && self.yDir == 0 ? -2 : 0;
    startGrindBoost(pyxa, crossing ? 2.5 : 1);
    playSound(snRailBoost);
    atLeast(pyxa.recoveryFrames, 18);
}

// The order decides where several could apply, and a board comes first. A super jet gains speed
// but is not turned. Grinding without a running boost matches no case, so her ride is left as it
// is.
void boost(const oBoostRing& self, Player& pyxa) {
    if (PlayerIsBoarding()) {
        boostBoard(self, pyxa);
    } else if (inGimmick(pyxa, PlayerGimmick_SuperJet)) {
        pyxa.cannonShotSpeed += 4;
    } else if (isInFlight(pyxa)) {
        turnFlight(self, pyxa);
    } else if (PlayerIsDrilling()) {
        boostDrill(self, pyxa);
    } else if (pyxa.grindBoostFrames > 0) {
        renewGrindBoost(self, pyxa);
    } else if (!PlayerIsGrinding()) {
        fling(self, pyxa);
    }
}

// --- The rings that want a dash ---

void bob(oBoostRing& self) { ObjectFloat(self, 20, 5); }

// Gives the player if she is dashing through.
oPlayer* awaitDash(oBoostRing& self) {
    bob(self);
    if (self.boostCD > 0) createTrail(self, currentShader(), 5);
    // The rings that use this replace the base step without calling it, so their cooldown has to
    // run down here.
    countDown(self.boostCD);
    oPlayer* pyxa = touching<oPlayer>(self);
    return pyxa && pyxa->state == PLAYER_STATE_DASH ? pyxa : nullptr;
}

bool hasRoomToward(const Player& pyxa, Real dirX, Real dirY) {
    // No motion on the axis counts as no room, which is why a purely level dash does not set off
    // oBoostRingV.
    return (dirX != 0 || dirY != 0) && !blocked(pyxa, 10 * sign(dirX), 10 * sign(dirY));
}

// --- The flight ---

void flyAlongDash(Player& self) {
    self.velX = self.dashDirX * self.dashSpeed;
    self.velY = self.dashDirY * self.dashSpeed;
}

// True if she is about to hit one, which then has its turn.
bool yieldToBumper(Player& self) {
    if (!touching<oBumper>(self) && !touching<oBumper>(self, self.x + self.velX, self.y + self.velY)) return false;
    // Capped at the speed where a flight would end anyway. The move below still uses the old
    // velocity, so she covers the whole distance to the bumper before flyAlongDash applies the
    // lower speed.
    self.dashSpeed = min(self.dashSpeed, self.walkSpeed - 2);
    PlayerCollisionMove(self);
    flyAlongDash(self);
    return true;
}

}  // namespace

oBoostRing::oBoostRing() { sprite = sBoostRing; }

void oBoostRing::create() {
    class_active::create();
    deactiveOverride = !inRoom(Room::originSeed);
}

void oBoostRing::step() {
    // The ring neither shows itself nor reacts until its first few steps have passed.
    if (initFrames > 0) return countDown(initFrames);
    visible = objectOnscreen(*this);
    bob(*this);
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || gameIsPaused()) return;

    xDir = headingOf(rotation).x;
    yDir = headingOf(rotation).y;
    sprite = boostCD > 0 ? sBoostRing_active : sBoostRing;
    countDown(boostCD);
    // A ring inside a wall has its cooldown refilled in each step, so it stays shut until it has
    // been clear of the wall for the full time.
    if (CollisionCheck(*this, x, y)) boostCD = maxBoostCD;
    if (overlaps(*this, *pyxa) && !pyxa->goingToCheckpoint) BoostRingGo(*this);
}

void oBoostRingV::step() {
    oPlayer* pyxa = awaitDash(*this);
    if (!pyxa || !hasRoomToward(*pyxa, 0, pyxa->dashDirY)) return;
    BoostRingGo(*this);
    // Comes after the throw, because fling writes the ring's xDir into it.
    pyxa->dashDirX = 0;
}

void oBoostRingD::step() {
    oPlayer* pyxa = awaitDash(*this);
    if (!pyxa || !(hasRoomToward(*pyxa, pyxa->dashDirX, 0) || hasRoomToward(*pyxa, 0, pyxa->dashDirY))) return;

    const int rise = -sign(scaleX);  // of its diagonal, going right
    // With a positive scaleX, rise is -1. A dash to the right becomes (1, -1), up and right, and a
    // dash straight down becomes (-1, 1), down and left.
    pyxa->dashDirX = pyxa->dashDirX != 0 ? sign(pyxa->dashDirX) : sign(pyxa->dashDirY) * rise;
    pyxa->dashDirY = pyxa->dashDirX * rise;
    BoostRingGo(*this);
}

REGISTER_KIND(oBoostRing);
REGISTER_KIND(oBoostRingV);
REGISTER_KIND(oBoostRingD);

void BoostRingGo(oBoostRing& self) {
    constexpr Real burstBehind = 32 / 3.0;

    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || self.boostCD > 0 || PlayerIsWarping()) return;
    boost(self, *pyxa);

    launchBurst(self, self.x - burstBehind * self.xDir, self.y - burstBehind * self.yDir, 3, self.rotation);
    stopSound(snDash);
    restartSound(snBoost);
    // Without this she would be thrown again in the next step, as she is still in the ring.
    self.boostCD = 15;
}

void PlayerGimmick_BoostRing(Player& self) {
    self.grav = self.addlX = self.addlY = 0;
    flyAlongDash(self);
    if (self.gimmickFrames == 0) PlayerCollisionMove(self);
    // The velocity is worked out anew in each step, so this does not pile up: at frame 8 the climb
    // is slower by 2.
    if (self.dashDirY < 0) self.velY += self.gimmickFrames * 0.25;
    atLeast(self.recoveryFrames, 15);

    const Real leastX = keepMomentumAlive(self) ? self.runSpeed : self.walkSpeed - 2;
    const Real leastY = self.dashDirY > 0 ? self.terminalVel : self.walkSpeed - 2;
    // Takes effect in the next step, as the velocity is already set. Nine steps bring the speed
    // down to about half.
    self.dashSpeed *= 0.925;
    const bool bumped = yieldToBumper(self);

    self.gimmickSprite = ballPose.of(self);
    faceAlong(self, self.dashDirX);
    leaveAfterimage(self, tints::cyan, 5);
    if (blocked(self, self.velX, self.velY)) self.dashSpeed *= 0.87;

    // Both axes must be slow. Falling counts as slow up to terminal speed, so a downward flight
    // passes into a normal fall.
    const bool spent = abs(self.velX) <= leastX && abs(self.velY) <= leastY;
    if (!spent && !CheckGrounded(self) && !bumped) return;
    endGimmick(self);
    self.dashSpeed = 0;
    atLeast(self.gravTimer, 20);
    // The flight zeroes gravity in each step, so it has to be given back here.
    self.grav = self.baseGrav;
}

}  // namespace qp
