// Running and falling under direct control. `move` is the direction she is being steered in: -1, 0 or 1.
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "core/core.h"
#include "player/looks.h"
#include "player/phases.h"
#include "runtime/input.h"
#include "sound/common.h"
#include "stage/zones/restraints.h"

namespace qp {
namespace {

// Turns one frame of input into her speed while she is under direct control. PlayerState_Free
// settles leftover momentum, lets steer choose a direction, then gives special moves, jumps,
// dashes and attacks their chance. A direction that is left goes to drive, which turns, walks or
// runs her by her present speed; without one, coast brakes her. The steps talk through flags and
// counters on the player, such as storedMomentum and decelToWalkSpeed, so their order matters:
// what steering sets, driving reads in the same frame. PlayerCheckSetMomentum then stores speed
// for later frames.
bool opposes(int move, Real direction) { return move != 0 && move == -sign(direction); }

// Does nothing while either squeak still sounds, so callers may ask on every frame.
void squeak() {
    if (soundIsPlaying(snSqueak1) || soundIsPlaying(snSqueak2)) return;
    playSound(choose({snSqueak1, snSqueak2}), {.gain = 0.25, .pitch = randomRange(0.95, 1.05)});
}

void showBoost(const Player& self) {
    effectOn(self, sBoostBurst, {.follow = self, .scaleX = self.facingDir});
    playSound(snBoost);
}

// --- Momentum and turning round ---

void keepMomentumBooks(Player& self) {
    // Lifts the order to slow to a walk while momentum lasts. This runs before steer, so
    // holdCourseInAir can give that order again in the same frame.
    if (self.momentumFrames > 0) {
        self.decelToWalkSpeed = false;
        countDown(self.momentumTurnFrames);
        return;
    }
    if (self.status != PLAYER_STATUS_INVINCIBLE && !self.hyperForm()) self.accelToRunSpeed = false;
    self.storedMomentum = 0;
    self.momentumTurnFrames = 0;
}

// Keeps the amount and takes the sign from her facing: -9 becomes 9 when she faces right.
void aimMomentumForward(Player& self) { self.storedMomentum = abs(self.storedMomentum) * self.facingDir; }

// Fires her off the way she now faces.
void burstForward(Player& self, Real speed) {
    // Stored momentum and speed both take their sign from facingDir, so she must be turned before
    // this is called.
    aimMomentumForward(self);
    self.velX = speed * self.facingDir;
    screenShake(15, 10, 180);
    showBoost(self);
    effectOn(self, sSpeedRing, {.scaleX = self.facingDir});
}

// Needs footing, or a jumpBuffer still running, which a jump sets to 0.
void startSkid(Player& self, int move) {
    const bool hasFooting = self.onGround || self.jumpBuffer > 0;
    if (!hasFooting || self.momentumSkid || !self.carriesMomentum() || self.decelIgnoreTime > 0) return;
    if (!opposes(move, self.velX)) return;
    self.momentumSkid = true;
    self.momentumSkidAirTime = 0;
    // She faces the new way at once while velX still carries her the old way. From here on, input
    // that agrees with her facing means going through with the turn.
    self.face(move);
    dustAtFeet(self, sSkidDust, {.scaleX = move});
}

// Runs after startSkid: a skid begun this frame has already turned her to face the input, so the
// same push cannot also spend the air turn.
void turnInAir(Player& self, int move) {
    if (self.momentumAirTurn && self.momentumFrames > 0 && opposes(move, self.facingDir)) {
        self.face(move);
        burstForward(self, self.runSpeed + 2);
        self.momentumAirTurn = self.momentumSkid = false;
    }
    countDown(self.momentumAirTurnFrames);
    if (self.momentumAirTurnFrames <= 0) self.momentumAirTurn = false;
}

void skid(Player& self, int move) {
    constexpr Real grip = 0.9;

    if (!self.momentumSkid) return endSkid(self);
    self.onWall = false;
    // Holds at least 3 momentum frames while she still slides, so that the momentum does not run
    // out halfway through the skid.
    if (self.velX != 0) atLeast(self.momentumFrames, 3);
    self.velX *= grip;

    // The grip bites twice in the air: a speed of 10 drops to 8.1 here but to 9 on the ground. Too
    // many airborne frames end the skid and cost her the momentum; touching ground starts that
    // count afresh.
    if (!self.onGround) {
        self.velX *= grip;
        if (++self.momentumSkidAirTime < self.momentumSkidMaxAirTime) return;
        endSkid(self);
        return dropMomentum(self);
    }

    self.momentumSkidAirTime = 0;
    // The skid ends here with a burst if she still holds the new way, and with a plain stop if she
    // has let go.
    if (abs(self.velX) < 0.25) {
        self.velX = 0;
        self.momentumSkid = false;
        if (move == self.facingDir) {
            burstForward(self, self.runSpeed + 4);
            dustAtFeet(self, sSkidDust, {.scaleX = move});
        }
    }
    // Facing was turned when the skid began, so input against it points along the old course: she
    // has changed her mind and the skid is called off.
    if (opposes(move, self.facingDir)) self.momentumSkid = false;
}

// A slip of the thumb must not cost a fast jump its speed, so for a moment reversed input steers her on.
int holdCourseInAir(Player& self, int move) {
    // Any frame that is not a reversal in a fast jump refills the grace time, so each slip gets
    // the full allowance.
    if (self.onGround || self.momentumSkid || !self.carriesMomentum() || !opposes(move, self.facingDir)) {
        self.facingDir = self.horzDir;
        self.momentumAirCancelTime = self.momentumAirCancelMaxTime;
        return move;
    }
    // Taken once, as the frames are cleared. It gives this frame the old direction even if no
    // grace time is left.
    if (self.momentumTurnFrames > 0) {
        move = self.facingDir;
        aimMomentumForward(self);
        self.momentumTurnFrames = 0;
    }
    // With 3 left, three reversed frames still steer her on and the fourth lets the reversal
    // through.
    if (self.momentumAirCancelTime > 0) {
        --self.momentumAirCancelTime;
        return self.facingDir;
    }
    // Makes run brake her past the running speed, down to a walk.
    self.decelToWalkSpeed = true;
    return move;
}

// Gives the direction that she really goes by.
int steer(Player& self) {
    const int move = self.heldX();
    if (self.hyperForm() && move != 0 && move == sign(self.velX) && abs(self.velX) < self.runSpeed) {
        self.accelToRunSpeed = true;
    }
    // Counted before startSkid, which refuses to begin while this time lasts; pushing against her
    // travel so brings the skid nearer.
    if (opposes(move, self.velX)) countDown(self.decelIgnoreTime);

    startSkid(self, move);
    turnInAir(self, move);
    skid(self, move);
    return holdCourseInAir(self, move);
}

// --- Other things to do than run ---

void takeFlight(Player& self) {
    // The endless status needs no hyperFlight flag, since PlayerState_FreeHyper flies on the
    // status alone.
    if (!self.hyperForm() || self.status == PLAYER_STATUS_HYPER || self.hyperFlight) return;
    // Asked before the jump check, so the press that spends her last jump still finds one here and
    // does not start flight as well.
    if (self.jumps > 0 || !highInAir(self) || !self.key_jump || self.key_tapjump) return;
    if (touching<zoneFlightDisable>(self)) return;
    self.hyperFlight = true;
    playSound(snAEGThunder);
}

// True if a special move has taken over. A jump, a dash or an attack lets the frame go on, and the last of them wins.
bool takeOrders(Player& self) {
    constexpr Real momentumDamage = 9;

    self.momentumBonus = self.carriesMomentum() && self.velX != 0 ? momentumDamage : 0;
    ResonanceBreakerCheck(self);
    // The state is read after ResonanceBreakerCheck, so a change made there ends the frame too.
    // Each check is skipped once an earlier one has taken over.
    if (self.state == PLAYER_STATE_GIMMICK || DownJumpCheck(self) || MirrorJumpCheck(self)) return true;
    PlayerJumpCheck(self);
    PlayerDashCheck(self);
    PlayerAttackCheck(self);
    return false;
}

// --- Her speed ---

// Gravity along the ground: negative uphill.
Real slopePull(const Player& self) { return self.onGround ? -self.baseGrav * sinDeg(self.slopeAngle) : 0; }

// What she feels of it. Hills are kinder than they should be.
Real slopeForce(const Player& self) {
    const Real speed = abs(self.velX);
    Real force = slopePull(self);
    if (force < 0) {
        const bool unstoppable =
            self.status == PLAYER_STATUS_INVINCIBLE || (self.carriesMomentum() && momentumIsForward(self));
        // A slow climb costs nothing, so a hill cannot hold her back while she gets going.
        if (unstoppable || speed <= self.walkSpeed - 2) return 0;
        // With momentum, an uphill pull of -0.2 becomes -0.0375. The factor 0.5 for fullRez and 4
        // for speed then make it -0.075.
        force *= self.momentumFrames > 0 ? 0.75 * 0.25 : 0.75;
    }
    force *= self.fullRez() ? 0.5 : 0.25;
    return speed >= self.walkSpeed + 1 ? force * 4 : force;
}

// How far she could rise where she stands, up to the height of a step.
Real headroom(const Player& self, int step) {
    // A free spot a whole step up settles it; otherwise free pixels are counted, so a ceiling 6
    // pixels above gives 6.
    if (!blocked(self, 0, -step)) return step;
    Real rise = 0;
    creep(rise, 1, step, [&] { return !blocked(self, 0, -(rise + 1)); });
    return rise;
}

// Something in her way that she cannot step onto. A low ceiling, over her or ahead, is not in her way.
bool wallAhead(const Player& self, int move) {
    constexpr int step = 16;
    if (self.onGround) {
        // Probed level and again raised by the headroom. Raising her by the full step would make a
        // low ceiling over her count as a wall.
        const Real ahead = move * self.walkSpeed;
        return self.slopeAngle == 0 && blocked(self, ahead, 0) && blocked(self, ahead, -headroom(self, step));
    }
    return !self.closeToGround && self.ceilAngle == 0 && blocked(self, move * 4, 0);
}

bool feetOnPlainGround(const Player& self) { return self.onGround && !self.onRail && !self.overrideSprite; }

// Hands the stored speed back in one go and empties the store, so it cannot be paid out twice.
// Pushing the other way on the ground wears the momentum down by a frame each time.
void restoreMomentum(Player& self, int move) {
    if (self.momentumFrames <= 0 || abs(self.storedMomentum) <= self.walkSpeed) return;
    if (sign(self.storedMomentum) == move) {
        self.velX = std::exchange(self.storedMomentum, 0);
    } else if (self.onGround) {
        --self.momentumFrames;
    }
}

// Also starts her from rest, where the sign of velX is 0 and matches no direction. With a
// decelRate of 0.9, a speed of 4 pushed left becomes 3.1 on the ground and 2.99 in the air.
void turnOrStart(Player& self, int move) {
    if (self.onGround) {
        self.velX = self.velX * self.decelRate + 0.5 * move;
    } else {
        self.velX = self.velX * min(0.935, self.decelRate + 0.05) + 0.75 * move;
    }
}

void speedUpToWalk(Player& self, int move, Real force) {
    if (sign(self.velX) == move) {
        // A tenth of the walk per frame, so about ten level frames from rest to full walk.
        self.velX += (self.walkSpeed / 10 + force) * move;
    } else {
        // Nothing may brake her just now, so she turns on the spot.
        self.velX = move * self.walkSpeed * (!self.onGround ? 0.25 : self.fullRez() ? 0.75 : 0.5);
        // Where addlX would cancel the start, she gets more and it gets less: 3 against -4 becomes
        // 4.5 against -1.32.
        if (opposes(move, self.addlX) && abs(self.addlX) >= abs(self.velX)) {
            self.velX *= 1.5;
            self.addlX *= 0.33;
        }
    }
    if (abs(self.velX) < self.walkSpeed) return;
    // Landing exactly on the walking speed makes drive choose run on the next frame, so this dust
    // shows once per start.
    self.velX = self.walkSpeed * sign(self.velX);
    if (self.onGround) dustAtFeet(self, sDust, {.scaleX = move});
}

void speedUpToRun(Player& self, int move, Real force) {
    // Without accelToRunSpeed the slope alone changes her speed, so on level ground she stays at
    // her walk.
    self.velX += (force + (self.accelToRunSpeed ? self.runSpeed / 10 : 0)) * move;
    // Once she is as fast as the store, it has nothing left to give. Compared before the clamp, as
    // the store may exceed the run by up to 3.
    if (abs(self.velX) >= abs(self.storedMomentum)) self.storedMomentum = 0;
    self.velX = clamp(self.velX, -self.runSpeed, self.runSpeed);
}

void shedExcessSpeed(Player& self, Real startSpeed) {
    if (self.decelIgnoreTime <= 0) self.velX *= self.onGround ? 0.9 : 0.95;
    if (abs(self.velX) <= self.walkSpeed) self.decelToWalkSpeed = false;
    // The braking must not overshoot the run.
    if (startSpeed > self.runSpeed && abs(self.velX) < self.runSpeed && !self.decelToWalkSpeed) {
        // With a run of 10, braking from 10.5 gives 9.45, which is put back to 10.
        self.velX = self.runSpeed * sign(self.velX);
        self.accelToRunSpeed = false;
    }
}

void run(Player& self, int move, Real force, Real startSpeed) {
    const Real speed = abs(self.velX);
    const bool downhill = self.onGround && self.slopeAngle * sign(self.grindSpeed) < 0;
    // Faster and steeper means heavier: at full run on 45 degrees this is 1 + 4 + 1 = 6. capFall
    // takes the excess away once she is off the ground.
    if (downhill) self.grav = 1 + 4 * speed / self.runSpeed + 2 * abs(self.slopeAngle) / 90;

    // At exactly the run she still counts as below it when climbing, or the hill could not slow
    // her.
    const bool belowTop =
        speed < self.runSpeed || (speed == self.runSpeed && (force < 0 || sign(self.storedMomentum) == move));
    if (self.onGround && !self.decelToWalkSpeed && belowTop) {
        speedUpToRun(self, move, force);
    } else if (speed > (self.decelToWalkSpeed ? self.walkSpeed : self.runSpeed)) {
        shedExcessSpeed(self, startSpeed);
    }
    // However steep the hill, a driven run does not sink below the walk.
    if (abs(self.velX) < self.walkSpeed) self.velX = self.walkSpeed * move;

    // Compares with the speed at the start of the frame: going from 9.7 to a run of 10 counts,
    // staying at 10 does not.
    const auto crossed = [&](Real mark) { return startSpeed < mark && abs(self.velX) >= mark; };
    if (crossed(self.walkSpeed)) {
        createEffect(self.x + 16 * move, self.y, self.depth - 10, sPuff, {.scale = 0.5, .scaleX = move});
    }
    if (crossed(self.runSpeed) && !self.forceRun) effectOn(self, sSpeedRing, {.scaleX = move});
}

void drive(Player& self, int move, Real force, Real startSpeed) {
    // Must come first, since it may turn velX round and so change which branch below applies.
    restoreMomentum(self, move);
    if (feetOnPlainGround(self) && !self.forceRun && opposes(move, self.velX) && abs(self.velX) >= self.walkSpeed / 2) {
        squeak();
    }

    // While decelIgnoreTime lasts, opposed input skips the gradual turn and goes straight to the
    // walk or run branch.
    if (sign(self.velX) != move && self.decelIgnoreTime <= 0) {
        turnOrStart(self, move);
    } else if (abs(self.velX) < self.walkSpeed) {
        speedUpToWalk(self, move, force);
    } else {
        run(self, move, force, startSpeed);
    }
}

void raiseSlideDust(const Player& self) {
    if (!everyNth(self, self.key_down ? 8 : 3) || abs(self.velX) <= 2 || self.forceRun) return;
    const int way = sign(self.velX);
    // With a walk of 6 and a speed of 6.8 this is 1 + 6 / 4 = 2.5.
    const Real height = 1 + floor(abs(self.velX)) / (self.walkSpeed / 1.5);
    const Real leadingEdge = way > 0 ? self.box().right : self.box().left;
    dustAtFeet(self, sSlideDust, {.scaleX = way, .scaleY = height}, leadingEdge - self.x + 32 * way);
    if (height >= 1.2 && !self.hyperForm() && !self.key_down) squeak();
}

// She cannot stand up in a low gap, so it shoots her through, and back out of a dead end.
void slideThroughGap(Player& self) {
    if (blocked(self, self.facingDir, 0)) self.face(-self.facingDir);
    self.velX = 9.9 * self.facingDir;
    // Renewed on each call, which keeps her input from steering until she has left the gap.
    self.noControlFrames = self.recoveryFrames = 2;
}

void brakeOnGround(Player& self) {
    raiseSlideDust(self);
    if (self.inCranny) {
        slideThroughGap(self);
    } else if (!self.momentumSkid && self.decelIgnoreTime <= 0) {
        const bool crouchSliding = self.key_down && abs(self.velX) >= 2;
        // Downhill keeps more of a crouching slide and uphill less: a pull of 0.5 gives 0.96, one
        // of -0.5 gives 0.92.
        self.velX *= crouchSliding ? 0.94 + 0.04 * slopePull(self) : self.decelRate;
    }
    self.restingSprite = skin_pyxa;
}

void coast(Player& self) {
    if (!self.onGround && self.grindResetTime <= 0 && self.decelIgnoreTime <= 0) self.velX *= 0.95;
    if (feetOnPlainGround(self)) brakeOnGround(self);
    // Multiplying alone would never bring her to rest. A forced run keeps a speed of 1, because at
    // 0 coast would no longer be called.
    if (abs(self.velX) < 1) self.velX = self.forceRun ? sign(self.velX) : 0;

    const bool mayStop = !self.onRail && !self.forceRun && !self.momentumSkid && self.decelIgnoreTime <= 0;
    if (self.onGround && self.atLedge && mayStop) self.velX *= 0.2;
}

void leadCamera(const Player& self) {
    constexpr Real lead = 64;

    if (self.forceRun || abs(self.velX) < self.runSpeed - 2) return;
    const Real climb = self.slopeAngle * self.facingDir * sign(self.velX);
    camera().tempOffsetX = alongX(lead, climb) * sign(self.velX);
    camera().tempOffsetY = alongY(lead * 0.33, climb);
}

void capFall(Player& self) {
    self.velY = min(self.velY, self.terminalVel);
    if (!self.onGround) self.grav = min(self.grav, self.baseGrav);
}

void storeMomentum(Player& self) {
    constexpr Real steepDescent = -10;

    const bool hadMomentum = self.momentumFrames > 0;
    // A forced run builds no new momentum unless the slope is below -10, but may renew what she
    // has.
    if (self.decelToWalkSpeed || (self.forceRun && !hadMomentum && self.slopeAngle >= steepDescent)) return;
    PlayerCheckSetMomentum(self, 12);
    if (!hadMomentum && self.momentumFrames > 0) showBoost(self);
}

}  // namespace

void PlayerState_Free(Player& self) {
    const bool inControl = self.noControlFrames <= 0;
    // Taken before skids, bursts and orders touch velX, so run can tell which speeds this frame
    // has crossed.
    const Real startSpeed = abs(self.velX);

    keepMomentumBooks(self);
    int move = steer(self);
    pickMovementSprites(self);
    if (self.onGround && self.forceRun && self.gravTimer <= 0) {
        self.grav = self.slopeAngle < 0 ? min(abs(self.velX), 10) : self.baseGrav;
    }
    takeFlight(self);
    if (inControl && takeOrders(self)) return;

    // Measured after the orders, as a jump has by then taken her off the ground and the slope no
    // longer pulls.
    const Real force = slopeForce(self);
    // Reads the frames anew instead of using inControl, since dropping through a platform may just
    // have set them.
    if (self.noControlFrames > 0 || wallAhead(self, move)) move = 0;
    if (game().devBuild && keyHeld(Key::Shift)) {
        // Pixel by pixel, for looking into a collision.
        self.velX = move;
        self.addlX = self.addlY = 0;
    } else if (move != 0 && !self.momentumSkid) {
        drive(self, move, force, startSpeed);
    } else if (self.velX != 0) {
        coast(self);
    }
    capFall(self);

    showMovementCues(self);
    leadCamera(self);
    if (inControl && move == 0 && abs(self.velX) <= 1) countDown(self.momentumFrames);
    // The limit serves one frame: reading it puts it back to -1.
    if (self.tempTerminalVel > 0) self.velY = min(self.velY, std::exchange(self.tempTerminalVel, -1));
    if (move != 0) storeMomentum(self);
}

void PlayerCheckSetMomentum(Player& self, Real frames) {
    if (self.hyperFlight || self.status == PLAYER_STATUS_HYPER) {
        self.momentumBonus = 0;
        return dropMomentum(self);
    }
    if (inRoom(Room::zevuvBattle1, Room::finalBattle)) return;

    const Real speed = abs(self.velX);
    // A speed no higher than the store changes nothing, so the best one is kept and its frames are
    // not renewed.
    if (speed < self.runSpeed - 3 || speed <= abs(self.storedMomentum) || touching<zoneMomentumCancel>(self)) return;
    atLeast(self.momentumFrames, frames);
    // With a run of 10, a speed of 12 is stored as 12 and one of 15 as 13.
    self.storedMomentum = min(speed, self.runSpeed + 3) * sign(self.velX);
}

}  // namespace qp
