// The phantom dash: for a second after a hit, a neutral dash with both charges flies her just past that enemy.
#include "art/fx/common.h"
#include "combat/attack.h"
#include "core/core.h"
#include "enemies/movement.h"
#include "enemies/step.h"
#include "gimmicks/gimmick.h"
#include "player/looks.h"
#include "player/markers.h"
#include "player/phases.h"
#include "sound/common.h"

namespace qp {
namespace {

bool canBeReached(const class_attackable& target) { return !target.intangible && target.visible; }

// A target that is already reeling waits for her. True if this one does.
bool pinIfReeling(class_attackable& target) {
    if (target.stunTime <= 0 && target.state != ENEMY_STATE_HIT && target.state != ENEMY_STATE_HITDASH) return false;
    if (target.state == ENEMY_STATE_DEAD) return false;
    // homeIn repeats this on every frame of the flight, so the target cannot recover before she
    // gets there.
    atLeast(target.flashTime, 30);
    EnemyFreeze(target);
    return true;
}

// Aims 96 pixels beyond the target along the dash direction. For a target at (500, 200) and a
// direction of (0.6, 0.8) that is (557.6, 276.8). Each axis is tested separately from where she
// stands, and a blocked one falls back to the target's own coordinate.
void setCourse(Player& self, class_attackable& target) {
    constexpr Real overshoot = 96;

    self.dashTargetX = target.x + overshoot * self.dashDirX;
    self.dashTargetY = target.y + overshoot * self.dashDirY;
    if (CollisionCheck(self, self.dashTargetX, self.y)) self.dashTargetX = target.x;
    if (CollisionCheck(self, self.x, self.dashTargetY)) self.dashTargetY = target.y;
    self.dashTargetAngle = directionBetween(self.x, self.y, self.dashTargetX, self.dashTargetY);
    self.dashTargetDist = distanceBetween(self.x, self.y, self.dashTargetX, self.dashTargetY);

    playSound(snWooshBreak);
    effectOn(self, sDashBurst, {.rotation = self.dashTargetAngle});
    // The hit is used up: another phantom dash needs a new one.
    self.lastEnemyHit = {};
}

void homeIn(Player& self) {
    constexpr Real snapDistance = 60, longestFlight = 30;

    // The target may vanish on the way. The course is stored in coordinates, so she finishes the
    // flight without it.
    if (class_attackable* target = self.dashTarget.get()) {
        if (const int side = sign(target->x - self.x)) self.face(side);
        pinIfReeling(*target);
    }
    self.dashDamage = self.addlX = self.addlY = self.grav = 0;

    const Real left = distanceBetween(self.x, self.y, self.dashTargetX, self.dashTargetY);
    if (left > snapDistance && self.dashFrames < longestFlight) {
        // Taken from the length of the whole course, so the speed stays the same throughout: 100
        // pixels give 20 a frame, and 150 or more give 30.
        const Real speed = min(30, self.dashTargetDist / 5);
        self.velX = alongX(speed, self.dashTargetAngle);
        self.velY = alongY(speed, self.dashTargetAngle);
        return PlayerCollisionMove(self);
    }
    // One move covers only half of that distance.
    for (int move = 0; move < 2; ++move) {
        self.velX = self.dashTargetX - self.x;
        self.velY = self.dashTargetY - self.y;
        PlayerCollisionMove(self);
    }
    // No velocity is the sign of arrival that flyPhantomDash looks for.
    self.velX = self.velY = 0;
}

void arrive(Player& self) {
    // Must come before PlayerDashReset, which forgets the target.
    if (class_attackable* target = self.dashTarget.get()) pinIfReeling(*target);
    PlayerDashReset(self);
    PlayerFreeze();
    // Set outright, replacing the longer or shorter hang that PlayerDashReset chose.
    self.gravTimer = 10;
    self.state = PLAYER_STATE_FREE;
    self.seriesTimer = self.maxSeriesTimer;
    self.lastEnemyHit = {};
    // Reading the input at once lets an attack follow in the frame she arrives.
    PlayerInputCheck(self);
    PlayerAttackCheck(self);
}

}  // namespace

void phantomDashTarget(class_attackable& target) {
    const oPlayer* self = first<oPlayer>();
    if (!self || !self->canHomingDash || self->hyperForm() || !target.exists()) return;

    // There is one reticle for all targets: a new hit moves the existing one over and restarts its
    // time.
    oPhantomDashReticle* reticle = first<oPhantomDashReticle>();
    if (!reticle) reticle = &spawn<oPhantomDashReticle>(self->x, self->y, self->depth - 10);
    reticle->active = true;
    reticle->timer = reticle->maxTimer;
    reticle->enemyToTarget = target;
}

// Changes nothing about her until every test has passed, so on false startDash carries on with the
// plain dash it had already aimed. On true the direction is a unit vector at any angle, and all
// charges are spent.
bool choosePhantomDash(Player& self) {
    constexpr Real range = 1280;

    class_attackable* target = self.lastEnemyHit.get();
    if (self.hyperForm() || !self.canHomingDash || self.dashes < self.maxDashes) return false;
    if (!any<oPhantomDashReticle>() || !target || !canBeReached(*target) || !objectOnscreen(*target)) return false;
    const Real angle = directionBetween(self, *target);
    if (distanceBetween(self, *target) >= range || !LineOfSight(self, *target, range, angle)) return false;

    self.dashDirX = alongX(1, angle);
    self.dashDirY = alongY(1, angle);
    self.dashTarget = *target;
    self.dashTargetAngle = angle;
    self.committedDash = true;
    self.dashes = 0;
    atLeast(self.recoveryFrames, 5);

    // HITDASH is one of the states pinIfReeling accepts, so the target can still be held after its
    // stunTime has run out.
    if (pinIfReeling(*target)) target->state = ENEMY_STATE_HITDASH;
    target->flashTime += 20;
    effectOn(self, sPhantomBurst);
    return true;
}

// The first frame sets the course and later ones follow it. If the target is gone before the
// course is set, the dash ends on the spot.
void flyPhantomDash(Player& self) {
    self.dashCD = self.maxDashCD;
    if (self.dashFrames > 0) {
        // Keeps the count past the last frame that inDodgeWindow accepts. It is therefore not an
        // exact count of frames flown.
        atLeast(self.dashFrames, self.maxDodgeFrame + 1);
    } else if (self.dashTarget) {
        setCourse(self, *self.dashTarget);
    } else {
        return arrive(self);
    }

    if (self.committedDash) homeIn(self);
    self.onGround = self.onWall = false;
    // Either homeIn has finished or a collision has taken all her speed.
    if (self.velX == 0 && self.velY == 0) return arrive(self);

    if (self.dashTrails && self.state == PLAYER_STATE_DASH) {
        leaveAfterimage(self, {1, 0, 1, 1}, 10, 4);
        // A second move in the same frame, after the one in homeIn. showDashStart, which would
        // turn dashTrails off, is skipped for a homing dash.
        PlayerCollisionMove(self);
    }
    ++self.dashFrames;
}

oPhantomDashReticle::oPhantomDashReticle() { sprite = sPhantomReticle; }

void oPhantomDashReticle::create() {
    guiX = ConvertToGUI_X(x);
    guiY = ConvertToGUI_Y(y);
    if (PlayerIsHyper()) destroy(*this);
}

void oPhantomDashReticle::step() {
    constexpr Real rate = 8, snapDistance = 32;

    depth = 0;
    if (!active || gameIsPaused()) return;
    const oPlayer* pyxa = first<oPlayer>();
    const class_attackable* target = enemyToTarget.get();
    if (!pyxa || !target) return destroy(*this);

    const bool free = pyxa->state == PLAYER_STATE_FREE || pyxa->state == PLAYER_STATE_ATTACK;
    // Dim while she is busy, short of a charge or unable to reach the target. Range and line of
    // sight are not considered here.
    opacity = free && pyxa->dashes >= pyxa->maxDashes && canBeReached(*target) ? 1 : 0.25;
    // Closes an eighth of the gap each frame, 10 pixels out of 80, and locks on once within 32.
    // Without the snap it would trail behind a moving target.
    x += (target->x - x) / rate;
    y += (target->y - y) / rate;
    if (gapBetween(*this, *target) < snapDistance) {
        x = target->x;
        y = target->y;
    }
    guiX = ConvertToGUI_X(x);
    guiY = ConvertToGUI_Y(y);
    rotation += 2;
    if (--timer <= 0) destroy(*this);
}

void oPhantomDashReticle::drawScreen() {
    if (active) drawSprite(sprite, animFrame, guiX, guiY, {.scale = 2, .rotation = rotation, .opacity = opacity});
}

void oPhantomDashReticle::onDestroy() {
    createEffect(x, y, depth, sPhantomBurst, {.scale = scaleX / 2, .rotation = rotation}).fade = true;
}

}  // namespace qp
