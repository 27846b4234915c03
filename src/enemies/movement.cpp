/*
 * Moves enemies against terrain and answers what they can see or reach. The movers mostly set velX
 * and velY; EnemyCollisionMove then adds gravity and the push in addlX and addlY, and turns the
 * sums into one step across and one down. Each step asks blockedAt, and on contact the enemy's
 * state decides whether it stops, slows or bounces. A bounce is a fresh EnemyState_Hit that sends
 * it the other way. LineOfSight and EnemyJumpTest only probe and move nothing.
 */
#include "enemies/movement.h"

#include "art/enemies/impacts.h"
#include "core/core.h"
#include "enemies/moves.h"
#include "enemies/reactions.h"
#include "gimmicks/platforms/jump_thru.h"
#include "player/player.h"
#include "sound/common.h"

namespace qp {
namespace {

constexpr Real speedLimit = 30;
constexpr Real contactFriction = 0.9;

// Rounds away from 0 to whole pixels unless precisionMove is set, so 0.3 moves 1 and -2.4 moves
// -3. The step is then capped at 30 either way.
Real stepSize(const class_attackable& self, Real speed) {
    return clamp(self.precisionMove ? speed : sign(speed) * ceil(abs(speed)), -speedLimit, speedLimit);
}

bool collides(const class_attackable& self) { return !self.forceMovement && !self.ignoreCollision; }

void creepToContact(class_attackable& self, int dirX, int dirY) {
    constexpr int maxCreep = 96;
    for (int i = 0; i < maxCreep && !blockedAt(self, self.x + dirX, self.y + dirY); ++i) {
        self.x += dirX;
        self.y += dirY;
    }
}

// Speeds that decide a bounce are scaled down for a heavy enemy, which never flies fast.
Real bounceSpeed(const class_attackable& self, Real speed) { return speed * min(1, self.weight); }

// A weight of 0 rules bounces out. At weight 0.5 a step of 3.5 is enough, while at 1 or more it
// takes 7.
bool canBounce(const class_attackable& self, Real step) {
    return self.weight > 0 && abs(step) >= bounceSpeed(self, 7) && !self.disableBounce &&
           self.hitBounces < self.hitMaxBounces;
}

Real bounceDamage(Real knockback) { return min(ceil(abs(knockback) / 6), 2); }

Real bounceHitstun(Real step, Real hard, Real harder) { return abs(step) >= harder ? 17 : abs(step) >= hard ? 10 : 5; }

// A broken guard's stun ends just below 0, and from then on bounces no longer daze it.
void daze(class_attackable& self, Real frames) {
    if (self.stunTime >= 0) atLeast(self.stunTime, frames);
}

// Flattens it against what it hit, and lets it spring out the other way.
void splat(class_attackable& self, Real force, int dirX, int dirY) {
    const Real strength = clamp(force, 1, 1.25);
    const Real flat = 0.65 * max(abs(1 - strength), 0.5), wide = 1.35 * strength;
    const Real x = dirX ? flat : wide, y = dirX ? wide : flat;
    startSquashStretch(self, {x, y, dirX, dirY, 0.4, y, x, 0.75});
}

void bounceOffWall(class_attackable& self, Real step) {
    constexpr Real rebound = 1.33, pop = 4, leastStun = 7;
    const int dir = sign(step);

    self.critLevel = CRIT_LEVEL_ENV;
    self.flashTime = ceil(2 * abs(self.knockbackX));
    self.knockbackY = 0;
    ++self.hitBounces;
    // With a bounceCoeff of 0.5, a step of 12 is sent back as -7.98 across and -2 down, which is
    // upwards.
    EnemyState_Hit(self, bounceDamage(self.knockbackX), rebound * step * -self.bounceCoeff, pop * -self.bounceCoeff);
    restartSound(snPunchDeep);

    daze(self, leastStun);
    atLeast(self.attackCD, 0.67 * self.maxAttackCD);
    self.velY = 0;
    self.grav = 0.05 * self.baseGrav;
    self.hitstunFrames = bounceHitstun(step, bounceSpeed(self, 12), bounceSpeed(self, 20));
    showWallImpact(self, dir, 0);
    splat(self, abs(step) / (12 * self.weight), dir, 0);
}

void bounceOffFloor(class_attackable& self, Real step) {
    constexpr Real spikeBonus = 0.15, leastStun = 10;
    const int dir = sign(step);

    self.critLevel = CRIT_LEVEL_ENV;
    self.flashTime = ceil(abs(self.knockbackY));
    // Only a landing earns the bonus, but a ceiling uses up the flag as well. A step of 20 adds 3,
    // so it rebounds as if from 23.
    const Real bonus = dir > 0 && !self.bounceBonusGiven ? spikeBonus * step : 0;
    self.bounceBonusGiven = true;
    ++self.hitBounces;
    // Merely falling back from a launch is no bounce.
    if (dir != sign(self.knockbackY)) return;

    showWallImpact(self, 0, dir);
    EnemyState_Hit(self, bounceDamage(self.knockbackY), self.knockbackX, (step + bonus) * -self.bounceCoeff);
    restartSound(snPunchDeep);
    daze(self, max(leastStun, 0.5 * self.maxStunTime));
    self.hitstunFrames = bounceHitstun(step, 16, 24);
    splat(self, abs(step) / 16, 0, dir);
}

bool shiesFromHazard(class_attackable& self, Real step) {
    if (self.hazardImmune || self.intangible || self.state == ENEMY_STATE_HIT) return false;
    // Facing right, a step of 3 tests x + 19, so it stops well short of the hazard. Moving
    // backwards it tests just the step itself: -3 tests x - 3.
    const Real lookAhead = sign(step) == -self.facingDir ? 0 : 16 * self.facingDir;
    return touching<class_Ehazard>(self, self.x + step + lookAhead, self.y);
}

void moveAcross(class_attackable& self, Real step) {
    const bool wall = collides(self) && blockedAt(self, self.x + step, self.y);
    if (wall) {
        creepToContact(self, sign(step), 0);
        self.x -= sign(step);
    }
    const bool hazard = !self.forceMovement && shiesFromHazard(self, step);

    if (!wall && !hazard) {
        self.x += step;
    } else if (self.state == ENEMY_STATE_FREE) {
        self.velX = 0;
        if (self.disableBounce) self.addlX = 0;
    } else if (self.state == ENEMY_STATE_ATTACK && hazard) {
        self.velX /= 2;
    } else if (self.state == ENEMY_STATE_HIT) {
        if (canBounce(self, step)) bounceOffWall(self, step);
    } else {
        self.velX = 0;
        self.addlX *= contactFriction;
        self.knockbackX *= contactFriction;
    }
}

void moveDown(class_attackable& self, Real step) {
    if (!collides(self) || !blockedAt(self, self.x, self.y + step)) {
        self.y += step;
        return;
    }

    creepToContact(self, 0, sign(step));
    if (self.state == ENEMY_STATE_HIT) {
        // At weight 1, with bounces left, a step under 7 is slowed by friction, one from 7 to
        // under 10 is neither slowed nor bounced, and one of 10 or more bounces if the knockback
        // is at least 5.
        if (!canBounce(self, step)) {
            self.addlY *= contactFriction;
            self.knockbackY *= contactFriction;
        } else if (abs(step) >= 10 && abs(self.knockbackY) >= 5) {
            bounceOffFloor(self, step);
        }
    }
    // Without this, gravity would pile up in velY while it stands. The rebound is not lost, as it
    // went to EnemyState_Hit as knockback.
    self.velY = 0;
}

// Places the body 10 pixels past its leading edge, plus the reach, and calls it a ledge if it
// meets nothing there. Terrain is sought 16 pixels lower, so a shallow step down does not turn it
// round.
bool ledgeAhead(class_attackable& self, Real reach) {
    const Box box = self.box();
    const Real ahead = (reach < 0 || self.facingDir < 0 ? box.left - 10 : box.right + 10) + reach;
    return !touching<class_enemyObst>(self, ahead, self.y + 4) && !CollisionCheck(self, ahead, self.y + 16);
}

void backAwayFromWall(class_attackable& self) {
    constexpr Real elbowRoom = 10.56;
    constexpr int maxPush = 32;
    // The enemy has turned already, so the wall is behind it. The count ends the loop where a
    // narrow gap never gives enough room.
    for (int i = 0; i < maxPush && blockedAt(self, self.x - self.facingDir * elbowRoom, self.y); ++i) {
        self.x += self.facingDir;
    }
}

void walk(class_attackable& self) {
    // From rest it starts at half speed and gains a quarter per frame. With walkSpeed 1 that is
    // 0.5, 0.625, 0.78, 0.98 and 1.22, after which EMOV_Base takes a tenth off whenever it is
    // above 1.
    if (abs(self.velX) < 0.5 * self.walkSpeed) {
        self.velX = 0.5 * self.walkSpeed * self.facingDir;
    } else if (abs(self.velX) < self.walkSpeed) {
        self.velX *= 1.25;
    }

    const Real reach = self.velX + self.facingDir;
    if (reach == 0) return;
    const bool wall = sign(self.velX) != -self.facingDir && blockedAt(self, self.x + reach, self.y);
    if (!wall && !(self.avoidsLedges && ledgeAhead(self, reach))) return;

    self.facingDir = -self.facingDir;
    self.velX = 0;
    if (wall) backAwayFromWall(self);
    self.turnaroundTime = self.maxTurnTime;
    self.restFrames = shortRest;
}

}  // namespace

bool blockedAt(class_attackable& self, Real x, Real y) {
    // A one-way platform turns solid for her sake, and then holds up only what comes down onto it: an enemy that is
    // already inside one, carried there by a move of its own, passes on through instead of hanging in it for good.
    std::vector<oJumpThru*> passing = allTouching<oJumpThru>(self);
    // Only those that are solid now are remembered, or the restoring loop would turn others solid
    // too.
    std::erase_if(passing, [](const oJumpThru* ledge) { return !ledge->solid; });
    for (oJumpThru* ledge : passing) ledge->solid = false;
    const bool blocked = CollisionCheck(self, x, y) || touching<class_enemyObst>(self, x, y);
    // Has to run before any way out, or the ledge would stay open for everybody else.
    for (oJumpThru* ledge : passing) ledge->solid = true;
    return blocked;
}

void showWallImpact(const Instance& self, int dirX, int dirY) {
    const Box box = self.box();
    const Real x = dirX > 0 ? box.right : dirX < 0 ? box.left : self.x;
    const Real y = dirY > 0 ? box.bottom : dirY < 0 ? box.top : self.y;
    createEffect(x, y, self.depth, sWallImpact, {.rotation = dirY < 0 ? 180 : 90 * dirX});
}

void EnemyCollisionMove(class_attackable& self) {
    if (inHitstop() || self.freezeStun) return;
    self.velY += self.grav;
    // An attack may have swapped the mask, as EnemyAttack_Slash does, and walls are to be tested
    // with the usual one.
    self.mask = self.maskSprite;

    // Both steps are fixed first, as a bounce off a wall changes the push.
    const Real across = stepSize(self, self.velX + self.addlX), down = stepSize(self, self.velY + self.addlY);
    moveAcross(self, across);
    moveDown(self, down);
}

void EMOV_Base(class_attackable& self) {
    --self.turnaroundTime;
    if (abs(self.velX) > self.walkSpeed) self.velX *= 0.9;
    if (self.onGround) {
        walk(self);
    } else if (everyNthFrame(3)) {
        CheckGrounded(self);
    }
}

void EMOV_FlyDrone(SwingingEnemy& self) {
    constexpr Real clearance = 96, maxStray = 40, homingBoost = 5;
    const Real pace = self.state == ENEMY_STATE_ATTACK ? 0.5 : 1;

    // An attack halves both this clock and the speed, so a swing takes twice as long and asks for
    // the same distance.
    self.oscFrames += pace;
    // With a maxOsc of 30 the first swing runs 30 frames one way and later ones 60, which keeps
    // the starting height in the middle.
    if (self.oscFrames >= self.maxOsc) {
        self.forceDir = -self.forceDir;
        self.oscFrames = 0;
        // Only the first swing starts from the middle.
        if (!std::exchange(self.firstOsc, true)) self.maxOsc *= 2;
    }

    if (objectOnscreen(self)) {
        if (LineOfSight(self, {}, clearance, -90 * self.forceDir)) self.velY = pace * self.walkSpeed * self.forceDir;
    } else if (abs(self.y - self.yStart) > maxStray) {
        self.forceDir = sign(self.yStart - self.y);
        self.oscFrames = 0;
        self.velY = homingBoost * pace * self.walkSpeed * self.forceDir;
    }
}

void EMOV_Drone(SwingingEnemy& self) {
    if (++self.oscFrames >= self.maxOsc) {
        self.forceDir = -self.forceDir;
        self.oscFrames %= self.maxOsc;
    }
    self.velX = self.walkSpeed * self.forceDir;
}

bool LineOfSight(class_active& self, Target target, Real range, Real angle) {
    if (!objectIsVisible(self)) return false;
    const bool seeking = bool(target);
    if (seeking && gapBetween(self, *target) > range) return false;

    // A range of 100 starts 16 pixels out and takes up to 7 tests, at lengths 0, 16 and so on to
    // 96. Short ranges get finer strides.
    const Real offset = range < 32 ? 0 : 16;
    const Real stride = range <= 32 ? 1 : range <= 64 ? 2 : range <= 320 ? 16 : 32;
    const auto rayX = [&](Real length) { return self.x + alongX(offset + length, angle); };
    const auto rayY = [&](Real length) { return self.y + alongY(offset + length, angle); };

    // What lies nearer has been found clear, so each stride tests only its own piece of the ray.
    for (Real length = 0; length < range; length += stride) {
        const Real from = max(length - stride, 0);
        const Probe piece = Probe::line(rayX(from), rayY(from), rayX(length), rayY(length)).except(self);
        if (seeking && touching(target, piece)) return true;
        if (CollisionCheck(piece) || (!self.seesThruHazards && touching<class_Ehazard>(piece))) return false;
    }
    return !seeking;
}

// Plays the jump through on local copies, so the enemy stays put. Each frame adds the fall and
// then gravity to it: from -6 with 0.5, the height goes -6, -11.5, -16.5.
bool EnemyJumpTest(class_attackable& self, int steps) {
    constexpr Real headroom = 64, nearPlayer = 96;
    const oPlayer* pyxa = first<oPlayer>();
    const Real stride = self.walkSpeed * self.facingDir;

    Real x = self.x, y = self.y, fall = self.jumpSpeed;
    for (int i = 0; i < steps; ++i) {
        x += stride;
        y += fall;
        fall += self.grav;
        const bool meetsSolid = CollisionCheck(self, x, y);
        // Something solid above the start, but less than 64 pixels up, blocks the leap; higher up
        // it may count as a landing.
        if (meetsSolid && y < self.y && self.y - y < headroom) return false;
        const bool arrives = meetsSolid || (pyxa && gapBetween(*pyxa, x, y) <= nearPlayer);
        // Meeting something is not enough: there must also be ground a pixel below the spot one
        // stride back.
        if (arrives && CollisionCheck(self, x - stride, y + 1)) return true;
    }
    return false;
}

}  // namespace qp
