/*
 * Moves a block that is built as an enemy but is shoved instead of hurt. Its step turns a fresh
 * hit into a shove, adds any spring, then either slides by knockback while in the hit state or
 * rides by addlX and addlY, and lastly carries the player and moves. Hits do not use it up: it
 * goes when an invincible player comes near, in a kill zone or below the room.
 */
#include "stage/props/crate.h"

#include "art/stage/props.h"
#include "core/core.h"
#include "enemies/ko.h"
#include "enemies/movement.h"
#include "enemies/reactions.h"
#include "gimmicks/launchers/spring.h"
#include "gimmicks/zones/conveyor.h"
#include "player/player.h"
#include "stage/hazards/lava.h"
#include "stage/pits.h"

namespace qp {
namespace {

// Serves both as a direction and as a speed. y grows downward, so {0, -1} is up.
struct Push {
    Real x, y;
};

Push directionOfMove(const oPlayer& pyxa) {
    if (pyxa.attackDirection == ATTACK_DIR_UP) return {0, -1};
    if (pyxa.attackDirection != ATTACK_DIR_DOWN) return {pyxa.facingDir, 0};
    // A sweep along the ground pulls it toward her.
    return pyxa.onGround && !pyxa.breakAttack ? Push{-pyxa.facingDir, 0} : Push{0, 1};
}

void takeShove(oFCrate& self, const oPlayer& pyxa) {
    constexpr Real leastSpeed = 3.2, breakAttackBonus = 1.1;
    // During her attack the direction comes from her move, and otherwise from the signs of the
    // knockback. A knockback of 2 under a break attack facing left becomes 3.2 * -1 * 1.1 = -3.52;
    // an axis with push 0 ends at 0.
    const bool byMove = pyxa.state == PLAYER_STATE_ATTACK;
    const Push push = byMove ? directionOfMove(pyxa) : Push{sign(self.knockbackX), sign(self.knockbackY)};
    const Real strength = byMove && pyxa.breakAttack ? breakAttackBonus : 1;
    self.knockbackX = max(leastSpeed, abs(self.knockbackX)) * push.x * strength;
    self.knockbackY = max(leastSpeed, abs(self.knockbackY)) * push.y * strength;
}

// How the belt under it moves. Nothing if there is none.
std::optional<Push> beltUnder(const oFCrate& self) {
    const oConveyorBelt* belt = touching<oConveyorBelt>(self, self.x, self.y + 4);
    if (!belt) return {};
    return Push{belt->beltSpeed * belt->xDir, belt->beltSpeed * belt->yDir};
}

void bounceOffSpring(oFCrate& self) {
    oSpring* spring = touching<oSpring>(self);
    if (!spring || spring->active) return;
    spring->fire();
    self.addlX += spring->strength * spring->xDir * self.weight;
    self.addlY += spring->strength * spring->yDir * self.weight;
    // slide moves it by its knockback, so during a hit the launch must replace that too.
    if (self.state != ENEMY_STATE_HIT) return;
    self.knockbackX = self.addlX;
    self.knockbackY = self.addlY;
}

// With the belt it goes at least as fast as the belt; against it, it never gains on the belt.
Real knockbackOnBelt(Real knockback, Real belt) {
    // On a belt of 3, 2 becomes 3 and 5 stays 5, while -2 becomes 1 and -8 becomes -3. A knockback
    // of 0 stays 0, so the belt does not stir up the axis that slide has cleared.
    if (belt == 0 || knockback == 0) return knockback;
    if (sign(knockback) == sign(belt)) return sign(belt) * max(abs(knockback), abs(belt));
    return clamp(knockback + belt, -abs(belt), abs(belt));
}

void slide(oFCrate& self) {
    self.bounceBonusGiven = true;
    keepKnockbackToOneAxis(self);

    const Real nextY = self.y + self.velY + self.knockbackY;
    const bool intoPlayer = self.knockbackY < 0 && touching<oPlayer>(self, self.x, nextY);
    if (intoPlayer || CollisionCheck(self, self.x, nextY)) self.knockbackY = 0;
    if (const std::optional<Push> belt = beltUnder(self)) {
        self.knockbackX = knockbackOnBelt(self.knockbackX, belt->x);
        self.knockbackY = knockbackOnBelt(self.knockbackY, belt->y);
    }
    EnemyState_Hit(self, 0, self.knockbackX, self.knockbackY);
    --self.flashTime;
}

void ride(oFCrate& self) {
    constexpr Real friction = 0.8;
    const oFCrate* below = touching<oFCrate>(self, self.x, self.y + 2);
    const Push unbelted = below ? Push{below->addlX, below->addlY} : Push{self.addlX * friction, self.addlY * friction};
    // A belt comes first, then the crate below, whose push is copied so that a stack moves
    // together. With neither, an addlX of 10 fades to 8, then 6.4.
    const Push push = beltUnder(self).value_or(unbelted);
    self.addlX = push.x;
    self.addlY = push.y;
    self.grav = self.baseGrav;
}

bool isLost(const oFCrate& self) {
    return self.box().top > roomHeight() || (!self.killImmune && touching<oKillZone>(self));
}

void carry(const oFCrate& self, oPlayer& pyxa) {
    if (!pyxa.onGround || !overlaps({pyxa, pyxa.x, pyxa.y + 5}, self)) return;
    // A blocked crate must not carry her on, or she would slide off its top.
    if (CollisionCheck(self, self.x + self.addlX, self.y)) return;
    if (!CollisionCheck(pyxa, pyxa.x + self.addlX, pyxa.y)) pyxa.x += self.addlX;
}

}  // namespace

oFCrate::oFCrate() {
    sprite = sPushCrate;
    deactiveOverride = true;
}

void oFCrate::create() {
    class_attackable::create();
    destroy(hpBar);
    weight = 0.67;
    maxHP = 5;
    HP = 50;
    superArmor = maxStunTime = 0;
    breakResist = 0.01;
    moveScript = attackScript = {};
    hazardImmune = disableBounce = hitDashOverride = true;
    koSprites = {sPushCrate_broken};
}

void oFCrate::step() {
    constexpr Real smashDistance = 64;
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || inHitstop()) return;

    // Refilled in each step, so that hits shove it without wearing it out.
    HP = 50'000;
    breakPercent = 0;
    if (pyxa->status == PLAYER_STATUS_INVINCIBLE && gapBetween(*this, *pyxa) <= smashDistance) {
        EnemyState_Dead(*this, knockbackX, knockbackY);
        return;
    }

    // Reading the flag clears it, so that one hit shoves once.
    if (std::exchange(hitThisFrame, false)) takeShove(*this, *pyxa);
    bounceOffSpring(*this);
    if (state == ENEMY_STATE_HIT) {
        slide(*this);
    } else {
        ride(*this);
        if (isLost(*this)) return destroy(*this);
    }

    if (addlX != 0) facingDir = sign(addlX);
    carry(*this, *pyxa);
    if (velY > 0 && touching<oLavaFall>(*this)) velY /= 2;
    solid = !overlaps(*this, *pyxa);
    EnemyCollisionMove(*this);
}

void oFCrate::draw() {
    drawSelf(*this);
    class_attackable::draw();
}

REGISTER_KIND(oFCrate);

void keepKnockbackToOneAxis(class_attackable& self) {
    // A tie goes sideways. (5, -3) becomes (5, 0) and (0.2, -0.4) becomes (0, -1), but (0, 0)
    // stays at rest because its sign is 0.
    const bool sideways = abs(self.knockbackX) >= abs(self.knockbackY);
    Real& kept = sideways ? self.knockbackX : self.knockbackY;
    kept = sign(kept) * max(abs(kept), 1);
    (sideways ? self.knockbackY : self.knockbackX) = 0;
}

}  // namespace qp
