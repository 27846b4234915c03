/*
 * Runs an ally who waits at her post and attacks a target enemy. Her step event picks an action
 * from hazards, her cooldown and blows the target takes, while orderRudezAllies lets a boss give
 * the order from its side. A strike warps to the target and cuts once; on a stunned target it
 * gives way to the tornado, which holds the target, lifts it and hurls it at the player. Either
 * one ends in a glide back to her post's height. The actions share active, actionScript and
 * actionFrames, and do their set-up at count 0.
 */
#include "rivals/rudez/ally.h"

#include "art/rivals/rudez/rudez.h"
#include "core/effects/trail.h"
#include "enemies/enemy.h"
#include "sound/roster/pawn.h"
#include "sound/stage.h"

namespace qp {
namespace {

constexpr ShaderColor magenta{1, 0, 1, 1};

void afterimage(const oRudez_ally& self, Real frames, Real strength) {
    fx_trail& trail = leaveAfterimage(self, magenta, frames, strength);
    trail.maxTrailAlpha /= 2;
    trail.trailAlphaCoeff /= 2;
}

// Her target while it is there to be read; none once it has gone.
class_attackable* targetOf(oRudez_ally& self) {
    auto* target = as<class_attackable>(self.targetEnemy.get());
    if (!target) self.targetEnemy = {};
    return target;
}

// A boss that reels from a blow comes out in front of Pyxa: she is drawn in front of it all the same.
void standInFront(oRudez_ally& self, const class_attackable& target) {
    // The smaller depth is in front. With an ogDepth of 10, a target at 5 puts her at 3, while a
    // target at 20 leaves her at 10.
    self.depth = min(self.ogDepth, target.depth - 2);
}

void start(oRudez_ally& self, EnemyScript action) {
    self.active = true;
    self.actionFrames = 0;
    self.actionScript = action;
}

// She has nothing to strike: she is idle, and her cooldown starts again.
void standDown(oRudez_ally& self) {
    endAllyAction(self);
    self.actionFrames = 0;
}

// The hitboxes go first so that no blow travels with her, and the count goes to 0 so that the
// glide picks a new goal.
void goHome(oRudez_ally& self) {
    clearEnemyHitboxes(self);
    self.actionFrames = 0;
    self.actionScript = NYA_ALLY_ResetPos;
    NYA_ALLY_ResetPos(self);
}

// Within this frame, halving the way each time, and then exactly onto the spot.
void warpTo(oRudez_ally& self, Real x, Real y) {
    constexpr int subSteps = 50;
    for (int i = 0; i < subSteps; ++i) {
        self.intangible = true;
        self.velX = (x - self.x) / 2;
        self.velY = (y - self.y) / 2;
        EnemyCollisionMove(self);
        // On every second pass she leaves an image that lasts longer than the one before: 4 frames
        // at pass 0, 5 at pass 2, up to 12 from pass 16 on.
        if (i % 2 == 0) afterimage(self, min(4 + i / 2, 12), 2);
    }
    self.x = x;
    self.y = y;
    self.velX = self.velY = 0;
}

// Out of the way of what threatens her, to the far side of her box, at her post's height.
void dodge(oRudez_ally& self) {
    constexpr Real inside = 96;
    // In a box from 0 to 640 with its middle at 320, she goes from 400 to 96 and from 200 to 544.
    const Real x = self.x > self.arenaMidX ? self.arenaLeft + inside : self.arenaRight - inside;
    start(self, NYA_ALLY_ResetPos);
    NYA_ALLY_ResetPos(self, x, self.yStart);
    // Set after the glide, which puts the cooldown back to its maximum; a dodge costs only a
    // quarter of it, 15 of 60 frames.
    self.allyCooldown = self.maxAllyCooldown / 4;
}

void face(oRudez_ally& self, class_attackable* target) {
    // A target straight above or below gives no side to face, so she looks to the middle of the
    // arena; standing exactly there, she keeps the facing she has.
    const Real towardX = target && target->x != self.x ? target->x : self.arenaMidX;
    if (towardX != self.x) self.facingDir = sign(towardX - self.x);
}

void glide(oRudez_ally& self, bool given, Real x, Real y) {
    constexpr int subSteps = 50, trailEvery = 4;
    constexpr Real inside = 80;

    self.facingDir = 1;
    self.sprite = sNyaBossSpin;
    self.allyCooldown = self.maxAllyCooldown;
    restartSound(snBaseDodge);
    // The goal is taken only at count 0; at other counts the point passed in is ignored and the
    // earlier goal stands. Without a given point she keeps her x and returns only to her post's
    // height.
    if (self.actionFrames == 0) {
        self.xTarg = given ? x : self.x;
        self.yTarg = given ? y : self.yStart;
        self.xTarg = clamp(self.xTarg, self.arenaLeft + inside, self.arenaRight - inside);
    }
    // The whole glide happens within one call. Each pass covers a tenth of the way across, so 100
    // pixels shrink to about 31 after 11 passes; the rest is closed by setting the position
    // outright.
    for (int i = 0; i < subSteps; ++i) {
        self.intangible = true;
        const Real dx = self.xTarg - self.x, dy = self.yTarg - self.y;
        self.velX = dx / 10;
        self.velY = dy / 15;
        EnemyCollisionMove(self);
        if (i % trailEvery == 0) afterimage(self, min(4 + i / 2, 12), 2);
        self.ignoreCollision = true;
        if (abs(dx) < 32 && dy < 2) break;
    }
    self.x = self.xTarg;
    self.y = self.yTarg;
    EnemyFreeze(self);

    self.rotation = 0;
    self.depth = self.ogDepth;
    self.sprite = sNyaBossSlide2;
    atLeast(self.allyCooldown, self.maxAllyCooldown);
    self.actionScript = {};
    self.active = false;
}

// --- The tornado ---

constexpr Real spinFrom = 10, spinTo = 54, throwFrame = 55, tornadoEnd = 67;

void spin(oRudez_ally& self, class_attackable& target, oAllyHitbox* blow, Real f) {
    constexpr Real leastStun = 2, liftFrame = 20, pullAgainFrame = 40;
    if (toInt(f) % 2 == 0) {
        // Forgetting whom it has hit lets the same hitbox strike the target again, here on every
        // even frame of the spin.
        if (blow) blow->enemiesHit.clear();
        afterimage(self, 5, 1);
    }
    // NYA_ALLY_Tornado goes home once the target's stun is gone, so the spin keeps at least 2
    // frames of it on the target.
    atLeast(target.stunTime, leastStun);
    EnemyGotoPosition(self, target.x, target.y, {.rate = 3, .minSpeed = 5, .snapDist = 32});
    if (!blow) return;
    if (f == liftFrame) {
        blow->hbType = HB_TYPE_DEFAULT;
        blow->attackKBX = 0;
        blow->attackKBY = -5;
    } else if (f == pullAgainFrame) {
        blow->hbType = HB_TYPE_PULL;
        blow->attackKBX = blow->attackKBY = 2;
    }
}

// At the end it lets go, and hurls the target at Pyxa.
void hurl(oAllyHitbox& blow) {
    constexpr Real hardest = 10.56, slowing = 5;
    const oPlayer& pyxa = player();
    const Real toward = directionBetween(blow, pyxa);
    // The push grows with the distance up to a limit: 30 pixels give 6, while 100 would give 20
    // and are held to 10.56.
    const Real length = min(hardest, distanceBetween(blow, pyxa) / slowing);
    blow.enemiesHit.clear();
    blow.hbType = HB_TYPE_DEFAULT;
    blow.attackKBX = alongX(length, toward);
    blow.attackKBY = alongY(length, toward);
}

}  // namespace

oRudez_ally::oRudez_ally() { sprite = sNyaBossSlide2; }

void oRudez_ally::create() {
    class_ally::create();
    active = true;
    opacity = 1;
    maxAllyCooldown = allyCooldown = 60;
    setEnemyArenaCoords(*this, 0, 640, 320, 456, 0, 304);
    grav = baseGrav = 0;
}

void oRudez_ally::step() {
    if (enemyFreezeCheck(*this)) return;
    if (opacity <= 0) {
        facingDir = 1;
        sprite = sNyaBossSlide2;
        return;
    }
    grav = 0;
    ignoreCollision = true;

    // A strike sets active, which skips the idle checks below. A dodge is over within its call and
    // leaves her inactive, so those checks still run in the same frame.
    if (!active && touching<class_hazard>(*this)) {
        if (allyCooldown <= 0 && targetOf(*this)) {
            start(*this, NYA_ALLY_Strike);
        } else {
            dodge(*this);
        }
    }
    if (!active) {
        if (cooldown > 0) --cooldown;
        if (cooldown <= 0) {
            start(*this, NYA_ALLY_Strike);
            cooldown = maxCooldown;
        }
    }
    if (!active && y < yStart) NYA_ALLY_ResetPos(*this, x, yStart);

    class_attackable* target = targetOf(*this);
    if (!active && target && target->hitThisFrame) {
        // The tornado needs a stunned target, so a blow that left no stun is answered with a
        // strike.
        start(*this, target->stunTime > 0 ? EnemyScript(NYA_ALLY_Tornado) : EnemyScript(NYA_ALLY_Strike));
        cooldown = maxCooldown;
    }
    face(*this, target);
    class_ally::step();
    // The exact comparison works because the glide ends by assigning the goal's height, not by
    // coming close to it.
    if (!active && y == yStart) sprite = facingDir > 0 ? sNyaBossSlide2 : sNyaBossSlide;
}
REGISTER_KIND(oRudez_ally);

void NYA_ALLY_Strike(oRudez_ally& self) {
    constexpr Real beside = 40, above = 40, warpFrame = 10, cutFrame = 20, latestEnd = 75;
    Real& f = self.actionFrames;
    class_attackable* target = targetOf(self);
    if (!target) return standDown(self);
    // Up to the cut a stunned target turns the strike into a tornado; f refers to actionFrames, so
    // zeroing it lets the tornado do its set-up.
    if (f < cutFrame && target->stunTime > 0) {
        f = 0;
        self.actionScript = NYA_ALLY_Tornado;
        return NYA_ALLY_Tornado(self);
    }

    const Real spotX = target->x + alongX(beside, self.angTo), spotY = target->y - above;
    standInFront(self, *target);
    if (f == 0) {
        // Drawn once and kept for the whole strike: 45 puts her about 28 pixels to the target's
        // right, 135 as far to its left.
        self.angTo = choose({45, 135});
        playSound(snLandMineStart);
        self.sprite = sNyaBossSlash;
    }
    if (f < warpFrame) self.animFrame = 0;
    if (f == warpFrame) {
        playSound(snWoosh);
        warpTo(self, spotX, spotY);
    }
    if (f <= cutFrame && self.x != spotX) self.facingDir = sign(spotX - self.x);
    if (f == cutFrame) {
        playSound(snBaseSlash);
        CreateAllyHitbox(self, sNyaBossSlashHB, 5 * self.facingDir, 5, false, 10, 20);
    }
    // Count 0 is left out because the sprite has only just been changed. Frame 75 ends the strike
    // if the animation has not done so by then.
    if (f > 0 && (animation_end(self) || f == latestEnd)) goHome(self);
}
NAME_SCRIPT(NYA_ALLY_Strike);

void NYA_ALLY_Tornado(oRudez_ally& self) {
    Real& f = self.actionFrames;
    self.sprite = sNyaBossTornado;
    class_attackable* target = targetOf(self);
    if (!target) return standDown(self);
    if (target->stunTime <= 0) return goHome(self);
    standInFront(self, *target);

    if (f == 0) CreateAllyHitbox(self, sNyaBossTornadoHB, 2, 2, true, 0.4, 0).hbType = HB_TYPE_PULL;
    self.facingDir = 1;
    // Looked up afresh on each call and possibly absent, which is why the spin and the throw both
    // check it.
    oAllyHitbox* blow = allyHitbox(self);
    if (f >= spinFrom && f <= spinTo) spin(self, *target, blow, f);
    if (f == throwFrame && blow) hurl(*blow);
    if (f == tornadoEnd) {
        clearEnemyHitboxes(self);
        f = -1;
        self.actionScript = NYA_ALLY_ResetPos;
        NYA_ALLY_ResetPos(self);
    }
}
NAME_SCRIPT(NYA_ALLY_Tornado);

void NYA_ALLY_ResetPos(oRudez_ally& self) { glide(self, false, 0, 0); }
void NYA_ALLY_ResetPos(oRudez_ally& self, Real x, Real y) { glide(self, true, x, y); }
// The name has two overloads; the pointer's type selects the one without a point, and the string
// registers it under its own name.
constexpr void (*resetPos)(oRudez_ally&) = NYA_ALLY_ResetPos;
NAME_SCRIPT(resetPos, "NYA_ALLY_ResetPos");

void orderRudezAllies(class_attackable& boss) {
    constexpr Real quicker = 2;
    if (!boss.hitThisFrame || boss.damageTaken != 1) return;
    const bool reeling = boss.state == ENEMY_STATE_HIT;
    for (oRudez_ally& rudez : each<oRudez_ally>()) {
        // Comes before the check for a running action, so an ally who is busy also has her
        // cooldown shortened, though she gets no new order.
        if (reeling) rudez.allyCooldown -= quicker;
        if (rudez.actionScript) continue;
        rudez.actionScript = reeling ? EnemyScript(NYA_ALLY_Tornado) : EnemyScript(NYA_ALLY_Strike);
        rudez.active = true;
        rudez.targetEnemy = boss;
    }
}

}  // namespace qp
