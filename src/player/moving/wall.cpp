// On a wall: running up it, sliding down it and jumping off it. She faces it, and `forceDir` is its side.
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "combat/selection.h"
#include "core/core.h"
#include "gimmicks/platforms/slick.h"
#include "gimmicks/zones/wind.h"
#include "player/looks.h"
#include "player/phases.h"
#include "sound/common.h"

namespace qp {
namespace {

// Handles one frame of holding a wall, or of the flight after jumping off it. The cling state
// restores her gravity and jump values, tests that the wall is still there, then goes through
// starting a run, damping, movement, tiring, attacking, sliding and jumping in that order, and
// stops early when she leaves the wall. The steps pass results on through her fields, mainly
// `wallRun`, `onWall`, `clingTimer` and `velY`, in which negative is up. The flight state wears
// down the push in `addlX` until she takes hold of a wall or flies on with her own speed.
constexpr Real wallReach = 4;
constexpr Real loosenedGrip = 45;  // below this much `clingTimer`, down lets her slide

// Whether the wall goes on, that far above her.
bool wallAt(const Player& self, Real height) { return blocked(self, wallReach * self.forceDir, -height); }
bool holdsToward(const Player& self) { return self.heldX() == self.forceDir; }
bool holdsAway(const Player& self) { return self.heldX() == -self.forceDir; }

// A slick with `slickOverride` counts as ordinary wall here, in keeping with gripAt(), which lets
// her cling to it.
bool wallIsSlick(const Player& self) {
    const class_slick* slick = touching<class_slick>(self, self.x + wallReach * self.forceDir, self.y);
    return slick && slick->solid && !slick->slickOverride;
}

void endWallRun(Player& self) { self.wallRun = self.wallRunGround = false; }

void letGo(Player& self) {
    // moveAlongWall() may have set gravity to 0 earlier in this same frame, so it has to be put
    // back on the way out.
    self.grav = self.baseGrav;
    endWallRun(self);
    self.state = PLAYER_STATE_FREE;
}

// A wall is as good as the ground.
void catchBreath(Player& self) {
    // Refilled on every frame of such a run: while `wallRunMomentumFrames` is above 0, runUpWall()
    // does not brake for slick walls or overhangs, and pressOnUpward() skips its gentler slowdown.
    if (self.wallRun && holdsMomentum(self)) {
        atLeast(self.momentumFrames, 12);
        atLeast(self.wallRunMomentumFrames, 5);
    } else {
        self.wallRunMomentumFrames = 0;
    }
    self.grav = self.baseGrav;
    self.gravTimer = 0;
    self.hoverJumpDone = self.jumpAttackDone = false;
    self.dAirBoost = true;
}

// --- Running up ---

void startWallRun(Player& self) {
    // The timer starts full and loses at least 1 a frame outside a run, so this holds for about
    // the first six frames of a cling, and fewer if she holds away.
    const bool justArrived = self.clingTimer >= self.maxClingTimer - 5;
    if (self.velY > 7 || !justArrived || blocked(self, -16 * self.facingDir, -96)) return;
    self.hasControl = true;

    const Real across = self.velX + self.addlX, down = self.velY + self.addlY;
    const Real threshold = self.walkSpeed * 0.33;
    // Sideways speed is not required if she isn't falling fast. At a `walkSpeed` of 6, `threshold`
    // is 1.98, and she starts with no sideways speed as long as `down` is below 5.94.
    const bool willing = !self.wallRun && holdsToward(self) && (abs(across) >= threshold || down < 3 * threshold);
    if (!willing && !(self.forceRun && sign(across) == self.forceDir)) return;

    // With `maxWalkSp` 4 and `velX` 12 the climb is 12, the largest of the three. A wall too low
    // for both probes cuts it to 8.04, and a `runSpeed` of 10 would cap the full 12 at 10.
    Real climb = max(1.75 * self.maxWalkSp, abs(self.velX), 0.67 * max(abs(across), abs(down)));
    if (!self.wallRunGround && !(wallAt(self, 16) && wallAt(self, 32))) climb *= 0.67;
    self.velY = -min(climb, self.runSpeed);
    self.wallRun = true;
    // A forced run keeps its sideways speed, because pressOnUpward() takes the climbing speed from
    // it and runUpWall() reads its sign.
    if (!self.forceRun) {
        self.velX = 0;
        self.addlX *= 0.9;
        self.addlY *= 0.9;
    }
}

void absorbImpact(Player& self, bool slick) {
    if (self.forceRun && !slick) {
        self.onWall = self.wallRun = true;
        self.clingTimer = self.maxClingTimer;
        camera().tempOffsetY = -32 * camera().currentZoom;
    } else if (!self.wallRun) {
        self.velX *= 0.75;
    }
    self.addlX *= 0.85;
    self.addlY *= 0.85;
    if (!self.wallRun && self.clingTimer > 0 && self.addlY < -2 && everyNth(self, 2)) {
        leaveAfterimage(self, tints::blue, 5);
    }
}

void hopOverTop(Player& self, Real velY) {
    self.velY = velY;
    self.velX = 4 * self.forceDir;
}

// The first case that fits wins: a forced run climbs at least as fast as its sideways speed, a
// wall that ends within 48 px is hopped over, and otherwise she slows by 15% a frame while fast,
// or by 7.5% once slower or if she ran up from the ground.
void pressOnUpward(Player& self) {
    if (self.forceRun) {
        self.velY = min(-abs(self.velX + self.addlX), self.velY);
    } else if (!wallAt(self, 48)) {
        // Up is negative, so min() picks the faster rise. With `walkSpeed` 6 and `velY` -3, she
        // hops at -3 if the wall still reaches 32 px, and at -4.2 if it doesn't.
        hopOverTop(self, wallAt(self, 32) ? min(0.8 * self.velY, -0.5 * self.walkSpeed)
                                          : min(self.velY, -0.7 * self.walkSpeed));
    } else if (abs(self.velY) >= self.walkSpeed && !self.wallRunGround) {
        self.velY *= 0.85;
    } else if (self.wallRunMomentumFrames <= 0) {
        self.velY *= 0.925;
    }
}

void runUpWall(Player& self, bool slick) {
    if (self.wallRunMomentumFrames <= 0 && (slick || blocked(self, -wallReach * self.heldX(), -16))) {
        self.velY *= 0.75;
        // A small downward speed is what ends the run below. Holding toward a wall that goes on, 1
        // becomes 0.925 in pressOnUpward() and 1.025 after the 0.1 is added, which passes the test
        // for 1.
        if (self.velY > -1) self.velY = 1;
    }

    if (holdsToward(self) || (self.forceRun && sign(self.velX + self.addlX) == self.forceDir)) {
        pressOnUpward(self);
    } else if (!wallAt(self, 40)) {
        hopOverTop(self, min(0.8 * self.velY, -0.67 * self.walkSpeed));
    } else if (self.velY < 0) {
        self.velY *= 0.75;
    }

    if (self.velY >= 0) self.velY += 0.1;
    if (self.velY >= 1) {
        // Half a timer leaves her some grip, yet is too little for startWallRun() to take her as
        // just arrived, provided that the maximum is above 10.
        self.clingTimer = self.maxClingTimer / 2;
        endWallRun(self);
    }
}

// --- Holding on ---

void moveAlongWall(Player& self, bool slick) {
    if (self.clingTimer > 0) {
        if (self.wallRun) {
            runUpWall(self, slick);
        } else if (self.velY > -0.5) {
            self.velY = min(self.velY + self.baseGrav / 4, self.terminalVel / 6);
        } else {
            self.velY *= 0.7;
        }
    }
    // Her speed along the wall is set by hand above, so gravity must not add to it. Once the grip
    // is gone, slideOff() turns gravity on again later in the frame.
    self.grav = 0;
    if (!self.wallRun) --self.clingTimer;
}

// She lingers at the foot of a hanging wall.
void slowAtWallFoot(Player& self) {
    // The height is negated twice on its way to the probe, so this looks for wall beside the place
    // she is about to slide down to. If there is some, she isn't at the foot yet.
    if (self.wallRun || self.clingTimer >= loosenedGrip || self.velY < 0 || wallAt(self, -self.velY)) return;
    if (touchingSolid({self, self.x, self.y + self.velY}) || blocked(self, 0, -32)) return;
    self.velY = self.velY <= 1 ? 1 : self.velY / 2;
}

void tire(Player& self) {
    // This comes on top of the 1 that moveAlongWall() takes, so holding away costs 3 a frame, or 8
    // with a run's momentum.
    if (holdsAway(self)) self.clingTimer -= self.carriesMomentum() ? 7 : 2;
    if (self.key_down && self.clingTimer < loosenedGrip) self.clingTimer -= 5;
}

// Where a zone says so, the wall is a floor that she walks up and down.
void walkOnWall(Player& self) {
    const oForceRun* zone = touching<oForceRun>(self);
    if (!self.onWall || !zone || !zone->forceWallRun) return;
    self.wallRun = true;
    self.clingTimer = self.maxClingTimer;
    // Toward and up win over away and down when both are held. With none of them held she stands
    // still on the wall.
    const int way = holdsToward(self) || self.key_up ? -1 : holdsAway(self) || self.key_down ? 1 : 0;
    self.velY = way * self.walkSpeed;
}

bool attackOffWall(Player& self) {
    if (!self.key_punch && !self.key_heavy) return false;
    self.velX = -self.forceDir;
    // She turns before the check, so that an attack starts facing away from the wall. If none
    // starts, the next frame of the cling turns her to the wall again.
    self.face(-self.forceDir);
    self.queueAttack = true;
    PlayerAttackCheck(self);
    if (self.state != PLAYER_STATE_ATTACK) return false;
    endWallRun(self);
    PlayerAttackDirCheck(self);
    return true;
}

void slideOff(Player& self) {
    const bool slipping = self.clingTimer <= 0 || (self.key_down && self.clingTimer < loosenedGrip);
    if (self.wallRun || !self.onWall || !slipping) return;
    self.grav = self.baseGrav;
    self.velY = clamp(1.1 * self.velY, 1, self.terminalVel / 4);
}

// --- Jumping off ---

// Out of a wall run, a jump near the top vaults over it, and one further down gains more height.
void aimVault(Player& self) {
    // The tests add up. With a strength of 10 and a slow climb she arrives here with `velY` -10
    // and a push of 12 away. A wall past 104 px makes that -13 and 13.8 away; one ending between
    // 72 and 104 gives -13.65 and 17.25 toward it; between 53.44 and 72, -10.5 and 15; lower
    // still, -6.3 and 12.75.
    if (!wallAt(self, 104)) {
        self.addlX = 1.5 * self.wallJumpStrength * self.forceDir;
        self.velY *= 1.05;
    }
    if (!wallAt(self, 53.44)) {
        self.addlX *= 0.85;
        self.velY *= 0.6;
    }
    if (wallAt(self, 72)) {
        self.addlX *= 1.15;
        self.velY *= 1.3;
    }
}

void jumpOffWall(Player& self) {
    const int away = -self.forceDir;
    if (self.momentumFrames > 0 || self.storedMomentum != 0) {
        atLeast(self.momentumFrames, 30);
        self.storedMomentum = abs(self.storedMomentum) * away;
    }

    self.wallJumpBuffer = 0;
    self.velY = min(self.velY, -self.wallJumpStrength);
    self.addlX = 1.2 * self.wallJumpStrength * away;
    // This has to come before endWallRun(), which clears the flag it tests, and after the plain
    // jump is set, since it scales those values.
    if (self.wallRun && holdsToward(self)) aimVault(self);
    endWallRun(self);
    if (self.forceRun) {
        self.addlX *= 1.5;
        self.recoveryFrames = 5;
        self.velX = 0;
    }

    self.face(away);
    self.noControlFrames = 2;
    self.state = PLAYER_STATE_WALLJUMP;
    leaveAfterimage(self, tints::leap, 10);
    restartSound(snJump);
    effectOn(self, sPuff, {.scale = 0.5, .rotation = directionOf(self.addlX, self.velY)});
}

void flyFromWall(Player& self) {
    self.slopeAngle = 0;
    self.jumpBuffer = 0;
    if (self.storedMomentum != 0) {
        ++self.momentumFrames;  // the flight is free
        atLeast(self.recoveryFrames, 10);
    } else {
        self.decelToWalkSpeed = true;
    }
    self.jumpingSprite = Pose{player_anim_jump_spin, self.jumpingSprite, player_anim_jump_spinEX}.of(self);
    if (const int way = sign(self.velX + self.addlX)) self.face(way);
    self.grav = self.baseGrav / 2;
    // WallJumpCheck() started this cooldown when she took hold. Clearing it keeps mayCling() from
    // refusing the next wall on that account.
    self.clingCD = 0;
    leaveAfterimage(self, tints::cyan, 5);
}

// A zone that runs her the way she flies takes over at once.
bool joinForcedRun(Player& self) {
    const oForceRun* zone = touching<oForceRun>(self);
    if (!zone || sign(zone->strengthX) != sign(self.addlX)) return false;
    self.runningAtWall = self.wallRunGround = self.onWall = false;
    PlayerOnWallCeilCheck(self);
    WallJumpCheck(self);
    // The two checks may have put her on a wall, and that state has to stand. Only if they left
    // her in the wall jump does she go free.
    if (self.state == PLAYER_STATE_WALLJUMP) self.state = PLAYER_STATE_FREE;
    return true;
}

// What is left of the push becomes her own speed.
void endWallJump(Player& self) {
    self.velX += std::exchange(self.addlX, 0);
    self.velY += 0.75 * std::exchange(self.addlY, 0);
    self.grav = self.baseGrav;
    self.jumps = self.maxJumps - 1;
    self.state = PLAYER_STATE_FREE;
    self.wallJumpTime = 0;
}

}  // namespace

void PlayerState_Cling(Player& self) {
    catchBreath(self);
    if (self.wallRunGround) {
        self.onGround = self.runningAtWall = false;
        shuffleToWall(self, self.forceDir);
    }
    if (self.key_dash_tap && self.dashes > 0) {
        PlayerDashCheck(self);
        if (self.state == PLAYER_STATE_DASH) return endWallRun(self);
    }

    if (self.forceDir == 0) self.forceDir = self.facingDir;
    self.face(self.forceDir);
    if (!wallAt(self, 0)) {
        self.clingTimer = 0;
        return letGo(self);
    }

    const bool slick = wallIsSlick(self);
    // Must come before absorbImpact(), since it works out the climb from the speed she arrived
    // with, and that is damped there.
    startWallRun(self);
    absorbImpact(self, slick);
    if (self.onGround) return letGo(self);

    if (self.onWall) moveAlongWall(self, slick);
    slowAtWallFoot(self);
    if (self.forceRun) {
        walkOnWall(self);
    } else {
        tire(self);
    }
    if (attackOffWall(self)) return;
    slideOff(self);

    if (self.isJumping || !self.onWall) return letGo(self);
    if (self.key_jump || self.wallJumpBuffer > 0) jumpOffWall(self);
}

void PlayerState_WallJump(Player& self) {
    constexpr Real clingFrame = 19.8, longestFlight = 180;

    flyFromWall(self);
    if (DownJumpCheck(self) || MirrorJumpCheck(self) || joinForcedRun(self)) return;

    if (self.wallJumpTime > clingFrame && abs(self.addlX) <= 4) {
        PlayerOnWallCeilCheck(self);
        WallJumpCheck(self);
        if (self.state != PLAYER_STATE_WALLJUMP) return;
    }
    if (!self.onWall) {
        // With `walkSpeed` 4 the limit is 8: a push of 12, losing 7.5% a frame, is 8.13 after five
        // frames and 7.52 after six, when the flight ends.
        if (abs(self.addlX) <= 2 * self.walkSpeed || self.wallJumpTime >= longestFlight) {
            endWallJump(self);
        } else {
            self.queueAttack |= self.key_punch;
            PlayerAttackCheck(self);
            PlayerDashCheck(self);
        }
    }

    ++self.wallJumpTime;
    self.addlX *= 0.925;
    if (self.velY < 0) self.velY *= 0.89;
}

}  // namespace qp
