/*
 * Drives a flier that turns to a player in range and fires one shot when it has her in its line of
 * sight. The sighting in lookAhead zeroes attackCD, which step otherwise refills each frame, and
 * aggroCD spaces the sightings. The attack script fires at the end of its animation and then frees
 * the enemy itself.
 */
#include "roster/street/flyers/firefly.h"

#include "art/roster/street/firefly.h"
#include "enemies/enemy.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// Also what its cooldown is held at: only a sighting starts an attack.
constexpr Real reloadFrames = 30;

void EATK_flyDroneFire(oEnemyFlyDrone& self) {
    self.velX = 0;
    if (startAttackAnimation(self, sFirefly_fire)) restartSound(snBaseAggro);

    if (animation_end(self)) {
        playSound(snBaseShot);
        ShootBullet(self, self.x + drawnWidth(self) / 3, self.y, sFirefly_projectile, facingAngle(self), 9, 1);
        self.state = ENEMY_STATE_FREE;
        self.sprite = self.restingSprite;
        // aggroCD is what makes the pause between shots, as step refills attackCD in any case.
        self.attackCD = self.aggroCD = reloadFrames;
        self.attackPrep = self.superArmor = 0;
    }
    // Called from the attack as well, so that the flier's movement script goes on running while it
    // fires.
    EMOV_FlyDrone(self);
}

void lookAhead(oEnemyFlyDrone& self) {
    constexpr Real wellInView = -32;
    if (gapToPlayer(self) <= self.aggroRange) facePlayer(self);

    if (self.aggroCD <= 0 && objectOnscreen(self, wellInView) && facesPlayer(self) &&
        LineOfSight(self, player(), self.aggroRange, facingAngle(self))) {
        self.attackCD = 0;
        // Bars a second sighting for 60 frames. A shot that is fired replaces what is left with
        // 30.
        self.aggroCD = 60;
    }
}

}  // namespace

oEnemyFlyDrone::oEnemyFlyDrone() { sprite = sFirefly_idle; }

void oEnemyFlyDrone::create() {
    class_enemy::create();
    name = "firefly";
    setHealth(*this, 4);
    setWeight(*this, 0.33);
    setGravity(*this, 0);
    setAttackCooldown(*this, reloadFrames);
    walkSpeed = 1;
    maxOsc = 60;
    forceDir = choose({-1, 1});
    moveScript = EMOV_FlyDrone;
    attackScript = EATK_flyDroneFire;
    koSprite = hitSprite = sFirefly_hit;
}

void oEnemyFlyDrone::step() {
    constexpr Real homingSpeed = 10;

    velX = 0;
    hover(*this);
    // Only a free flier out of view is brought back to its starting height, so the quick
    // correction of 10 px a frame is not seen.
    if (state == ENEMY_STATE_FREE && !objectOnscreen(*this) && abs(y - yStart) > 2) {
        velY = homingSpeed * sign(yStart - y);
    }

    // Has to come before lookAhead, whose 0 it would otherwise overwrite, and no attack would
    // start.
    attackCD = reloadFrames;
    if (state != ENEMY_STATE_ATTACK && any<oPlayer>()) lookAhead(*this);
    countDown(aggroCD);
    class_enemy::step();
}
REGISTER_KIND(oEnemyFlyDrone, {.shownAs = "Firefly", .district = Room::neoH, .trainingEnemy = 5});

}  // namespace qp
