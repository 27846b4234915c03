// The one function that carries her through the level: across first, then up or down.
#include "art/fx/common.h"
#include "core/core.h"
#include "enemies/attackable.h"
#include "player/phases.h"

namespace qp {
namespace {

// The farthest she goes along one axis in a single call, and also the limit given to each creep up
// to a surface.
constexpr int maxStep = 30;

void addGravity(Player& self) {
    constexpr Real apexSpeed = 4;

    // While a timed weightlessness lasts, the ground is not looked for here either.
    if (self.grav == 0 && self.gravTimer > 0) return;
    if (!self.onGround) {
        // May change closeToGround, which the next line reads, so the order matters. Close to the
        // ground she gets full gravity and no floating at the top.
        if (!self.closeToGround) CheckGrounded(self);
        const bool atApex = self.state == PLAYER_STATE_FREE && !self.closeToGround && self.jumpBuffer <= 0 &&
                            self.velY >= 0 && self.velY < apexSpeed;
        self.velY += atApex ? self.grav / 2 : self.grav;
    }
    // Pulls her down over a crest.
    if (self.onGround && !self.isJumping && !blocked(self, 0, 1)) self.velY += (self.forceRun ? 4 : 2) * self.grav;
}

Real stepOf(const Player& self, Real speed) {
    return self.precisionMove ? clamp(speed, -maxStep, maxStep) : pixelStep(speed);
}

// The part of a step along the surface that goes across.
Real acrossSlope(const Player& self, Real step) {
    constexpr Real levelAngle = 5;

    // The surface underfoot goes before the ceiling. On a slope of 30 degrees a step of 10 goes
    // about 8.7 across, and moveAcross finds the height.
    if (!highInAir(self) && abs(self.slopeAngle) > levelAngle) return step * cosDeg(self.slopeAngle);
    if (!self.onGround && abs(self.ceilAngle) > levelAngle) return step * cosDeg(self.ceilAngle);
    return step;
}

void showSpeedStreak(const Player& self, Real stepX, Real stepY) {
    if (self.state == PLAYER_STATE_DASH || self.state == PLAYER_STATE_ATTACK) return;
    if (self.gravTimer > 0 || !everyNth(self, 12)) return;
    if (abs(stepX) <= 1.15 * self.walkSpeed && abs(stepY) <= 1.15 * self.terminalVel) return;
    createEffect(self.x, self.y, self.depth - 20, sPuff,
                 {.scale = max(abs(stepX), abs(stepY)) >= maxStep ? 1 : 0.5, .rotation = directionOf(stepX, stepY)});
}

// How far up a step or a slope, or down under a corner that her head has caught, she must go to get past.
int findWayPast(const Player& self, Real step) {
    constexpr int duckLimit = 32;
    // The faster she goes, the higher the step she can climb: 40 pixels for a step of 16, and 57.5
    // for the longest step of 30.
    const Real climbLimit = 20 + 40 * min(abs(step) / 32, 1);

    int up = 0, down = 0;
    if (!highInAir(self) || self.slopeAngle != 0) {
        while (up <= climbLimit && blocked(self, step, -up)) ++up;
    }
    if (!self.onGround && self.slopeAngle == 0) {
        while (down <= duckLimit && blocked(self, step, down - 2)) ++down;
    }
    // Negative is up. Near the ground but not on it both searches can run, and their difference
    // need not be a free place, which is why moveAcross tests it again.
    return down - up;
}

void stopAtWall(Player& self, int direction) {
    self.addlX *= 0.75;
    // Speed is halved on each contact instead of lost at once, so a brief touch costs little. 8
    // becomes 4, then 2, and then 1, which is cut to 0.
    self.velX *= 0.5;
    if (abs(self.addlX) <= 1) self.addlX = 0;
    if (abs(self.velX) <= 1) self.velX = 0;

    // Whole pixels come first, so that creeping by single pixels ends flush with the wall, but
    // only if the rounded place is free.
    if (!self.precisionMove && !CollisionCheck(self, round(self.x), self.y)) self.x = round(self.x);
    creep(self.x, direction, maxStep, [&] { return !blocked(self, direction, 0); });
    if (blocked(self, 0, 0)) self.x -= direction;
}

void moveAcross(Player& self, Real step) {
    if (!self.ignoreCollision && blocked(self, step, 0)) {
        const int shift = findWayPast(self, step);
        if (shift == 0 || blocked(self, step, shift)) return stopAtWall(self, sign(step));
        self.y += shift;
    }
    self.x += step;
}

void stopAtFloorOrCeiling(Player& self, int direction) {
    if (!self.precisionMove && !CollisionCheck(self, self.x, round(self.y))) self.y = round(self.y);
    creep(self.y, direction, maxStep, [&] { return !blocked(self, 0, direction); });
    damp(self.addlY, 0.5);
    damp(self.velY, 0.25);
    // Only once she is at her final height, or the ground would be judged from above it.
    if (direction > 0) CheckGrounded(self);
}

// The solid enemy that a vertical step comes to rest against, if any. One that she is level with, or would sink into,
// lets her through from now on.
class_enemy* findEnemyFooting(const Player& self, Real step) {
    if (self.breakAttack || self.state == PLAYER_STATE_DASH || self.state == PLAYER_STATE_HIT) return nullptr;
    // Already inside an enemy she is not held by it, so she can get out again.
    if (touching<class_enemy>(self)) return nullptr;

    // The halfway row catches an enemy that a long step would leap over. The first row that meets
    // one decides.
    for (const Real row : {self.y + step, self.y + step / 2}) {
        class_enemy* enemy = touching<class_enemy>(self, self.x, row);
        if (!enemy) continue;
        const Box box = enemy->box();
        // A moving enemy gets a margin of 2 pixels, so that its own movement into her is not at
        // once taken for sinking. The change to eSolid is made on the enemy and outlasts this
        // call.
        const int margin = enemy->velY + enemy->addlY == 0 ? 0 : 2;
        const bool sinks =
            pointInRect(self.x, row, box.left + margin, box.top + margin, box.right - margin, box.bottom - margin);
        if (enemy->y <= self.y || sinks) enemy->eSolid = false;
        return enemy->eSolid ? enemy : nullptr;
    }
    return nullptr;
}

Real wholePixels(Real speed) { return speed - frac(speed); }

void rideEnemy(Player& self, const class_enemy& enemy, int direction) {
    creep(self.y, direction, maxStep, [&] { return !overlaps({self, self.x, self.y + direction}, enemy); });
    if (blocked(self, 0, 0)) self.y -= direction;

    const Real lift = enemy.velY + enemy.addlY;
    const bool onTop = self.y < enemy.y;
    const bool steady = enemy.state != ENEMY_STATE_HIT && enemy.stunTime <= 0;
    // Only an enemy moving against her step lifts her, such as one rising at 3 while she comes
    // down, which gives addlY -3. One that sinks does not pull her along.
    const bool lifted = onTop && steady && !self.isJumping && lift != 0 && sign(lift) == -direction;
    const bool carried = onTop && enemy.velX != 0 && enemy.restFrames <= 0;

    self.addlY = lifted ? wholePixels(lift) : 0;
    damp(self.velY, 0.25);
    if (carried) self.addlX = wholePixels(enemy.velX + enemy.addlX);
    // Read by the wind, which adds its push to addlX and addlY while this is set instead of
    // replacing them.
    self.riding = lifted || carried;
}

void moveUpOrDown(Player& self, Real step) {
    // Cleared each time and set again only by rideEnemy, so stepping off needs no handling of its
    // own.
    self.riding = false;
    if (!self.ignoreCollision) {
        if (blocked(self, 0, step)) return stopAtFloorOrCeiling(self, sign(step));
        if (const class_enemy* enemy = findEnemyFooting(self, step)) return rideEnemy(self, *enemy, sign(step));
    }
    self.y += step;
}

}  // namespace

// Rounds away from zero, so the slightest speed moves a whole pixel: 2.1 gives 3, -2.1 gives -3
// and 45 gives 30.
Real pixelStep(Real speed) { return sign(speed) * min(ceil(abs(speed)), maxStep); }

void PlayerCollisionMove(Player& self) {
    // Her tilt is for show, so collisions are tested upright and the rotation is put back on
    // return.
    ScopedValue upright(self.rotation, 0);
    self.mask = self.maskSprite;

    // Without this a last rise of -0.3 would be rounded to a full pixel upwards.
    if (self.velY > -1 && self.velY < 0) self.velY = 0;
    addGravity(self);

    const Real stepX = acrossSlope(self, stepOf(self, self.velX + self.addlX));
    const Real stepY = stepOf(self, self.velY + self.addlY);
    showSpeedStreak(self, stepX, stepY);
    // Across goes first because it may lift or lower her along a slope, and the vertical step must
    // be tested from there.
    moveAcross(self, stepX);
    moveUpOrDown(self, stepY);
}

}  // namespace qp
