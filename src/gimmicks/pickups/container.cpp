/*
 * Gives breakable containers their common setup, their look-out for the player, their fall and
 * their ways of throwing nodes. makeContainer() belongs in a create event, while noticesPlayer(),
 * monitorMove() and flinchInPlace() each do one frame's work for the owner's step.
 */
#include "gimmicks/pickups/container.h"

#include "enemies/enemy.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/pickups/node.h"

namespace qp {
namespace {

constexpr int maxFallStep = 30;

void creepOntoObstacle(class_attackable& self, int direction) {
    // Stops at the first pixel from which the next would touch the obstacle.
    for (int i = 0; i < maxFallStep && !touching<class_enemyObst>(self, self.x, self.y + direction); ++i) {
        self.y += direction;
    }
}

}  // namespace

void makeContainer(class_attackable& self, Real HP) {
    destroy(self.hpBar);
    setHealth(self, HP);
    self.type = ENEMY_TYPE_OBJECT;
    self.attackDamage = self.weight = 0;
    self.moveScript = self.attackScript = {};
    self.deadInst = {};
}

std::optional<bool> noticesPlayer(class_attackable& self, Real range) {
    constexpr Real atHand = 32;
    constexpr int framesBetweenLooks = 15;
    if (gapToPlayer(self) <= atHand) return true;
    // An empty answer is not false: it means that no look was taken, and the caller should leave
    // things as they are.
    if (!everyNthFrame(framesBetweenLooks)) return {};
    return LineOfSight(self, player(), range, directionToPlayer(self));
}

void monitorMove(class_attackable& self) {
    if (touching<oDrillZone>(self)) return;
    if (everyNthFrame(20)) CheckGrounded(self);
    if (self.onGround) return;

    self.velY += self.grav = self.baseGrav;
    const Real drop = clamp(round(self.velY + self.addlY), -maxFallStep, maxFallStep);
    if (!CollisionCheck(self, self.x, self.y + drop)) {
        if (!touching<class_enemyObst>(self, self.x, self.y + drop)) {
            self.y += drop;
            return;
        }
        creepOntoObstacle(self, sign(drop));
    }
    // A landing at velY 12 bounces off at -6. A drop that rounds to 0, or a bump while rising,
    // ends the movement instead.
    self.velY *= drop >= 1 ? -0.5 : 0;
}

void tossNode(Real x, Real y, int depth) {
    const int velY = randomInt(-20, -5), side = choose({-1, 1});
    spillNode(x, y, depth, side * randomInt(5, 10), velY);
}

void scatterNodes(const Instance& self, int count, Real speed, Real factor, int inFront) {
    for (int i = 0; i < count; ++i) {
        // The factor is applied after the whole-number roll, so speed 10 with factor 0.5 gives up
        // to 5 in steps of a half.
        const Real velX = randomInt(-speed, speed) * factor, velY = randomInt(-speed, speed) * factor;
        spillNode(self.x, self.y, self.depth - inFront, velX, velY);
    }
}

void flinchInPlace(class_attackable& self, Real damage) {
    self.addlX = self.addlY = self.velX = self.velY = 0;
    EnemyState_Hit(self, damage, 0, 0);
}

}  // namespace qp
