/*
 * Runs a projectile in two phases, chosen each frame by initDelay. While gathering, it stands
 * still, grows and keeps turning towards the player; the last such frame fixes the heading for the
 * flight. In flight it looks for an enemy while on screen and uses up cleanupTime while off it.
 */
#include "gimmicks/bumpers/dash_ball.h"

#include "art/gimmicks/bumpers.h"
#include "dialogue/cutscene.h"
#include "enemies/enemy.h"

namespace qp {
namespace {

void gather(oDashBall& self) {
    constexpr int squeezeFrames = 10;
    // Grows from 0 through 0.15, 0.225 and 0.3375 to the cap of 0.5; the floor of 0.1 gets it
    // started.
    self.size = min(max(self.size, 0.1) * 1.5, self.maxSize);
    --self.initDelay;
    self.rotation = self.motionDir = directionToPlayer(self);
    // Narrows it over the last frames: 0.45 at 9 left, 0 at 0.
    if (self.initDelay < squeezeFrames) self.scaleX = self.size - 0.5 * (1 - ratio(self.initDelay, squeezeFrames));
    if (self.initDelay > 0) return;
    playSound(snBoost);
    createEffect(self.x, self.y, self.depth - 10, sBumperBurst, {.rotation = self.motionDir});
}

bool isTarget(const class_enemy& enemy) {
    return !isIntangible(enemy) && enemy.state != ENEMY_STATE_DEAD && enemy.HP > 0;
}

void strike(oDashBall& self, Player& pyxa) {
    for (class_enemy* enemy : allTouching<class_enemy>(self)) {
        // An enemy is noted before the sight test, so one that fails it is not tried again.
        if (!isTarget(*enemy) || !noteOnce(self.enemiesHit, *enemy)) continue;
        // Sight is measured from the player, not from the ball.
        if (!LineOfSight(pyxa, enemy, distanceBetween(pyxa, *enemy) + 32, directionBetween(pyxa, *enemy))) continue;
        createExplosionSpecial(self, self.x, self.y, sExplosion,
                               {.size = 3, .damageEnemy = true, .eDamage = 3, .breakDamage = 10});
        return destroy(self);
    }
}

}  // namespace

oDashBall::oDashBall() { sprite = sDashBall; }

void oDashBall::create() {
    class_hazard::create();
    attackDamage = damage = size = 0;
    scaleX = scaleY = size;
}

void oDashBall::step() {
    if (cutscene().cutsceneActive) return destroy(*this);
    // Cleared first, so the ball stays put while play is halted or it is gathering.
    motionSpeed = 0;
    if (playIsHalted()) return;
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return destroy(*this);

    scaleX = scaleY = size;
    if (initDelay > 0) return gather(*this);

    size = maxSize;
    motionSpeed = maxSpeed;
    scaleX = 1.5;
    if (objectOnscreen(*this)) return strike(*this, *pyxa);
    // From 3, two frames out of view leave -1, and the third destroys it. Coming back into view
    // does not refill it.
    if (cleanupTime <= 0) return destroy(*this);
    cleanupTime -= 2;
}

REGISTER_KIND(oDashBall);

}  // namespace qp
