/*
 * Runs a wheel that charges along the floor and can break out of a flinch with a backstep. The
 * charge script goes by the attack's frame count: it rolls back on frame 0, slows until frame 30,
 * and is then driven by roll until a wall sets wallImpact and bounce takes over. When readyCharge
 * reports a breakout, step swaps in the backstep script, and followUp hands over to the charge
 * again.
 */
#include "roster/street/chargers/wheel.h"

#include "art/roster/street/wheel.h"
#include "enemies/enemy.h"
#include "roster/street/chargers/charger.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// A low step only holds it up.
bool meetsWall(const oEnemyWheel& self) {
    constexpr Real stepHeight = 16;
    const Real ahead = self.x + self.velX;
    // A 12 px kerb blocks the first test but not the second, so roll simply tries again on the
    // next frame.
    return CollisionCheck(self, ahead, self.y) && CollisionCheck(self, ahead, self.y - stepHeight);
}

void roll(oEnemyWheel& self) {
    constexpr Real chargeSpeed = 9, rebound = 14.4;

    self.attackSprite = sWheel_charge;
    self.velX = self.facingDir * chargeSpeed;
    if (!meetsWall(self)) return;

    screenShake(10, 10);
    playSound(snPunchDeep);
    clearEnemyHitboxes(self);
    // facingDir still points at the wall, so the minus sign throws the wheel back the way it came.
    self.velX = -self.facingDir * rebound;
    self.velY = -rebound;
    self.wallImpact = true;
}

// True at the top of the bounce.
bool bounce(oEnemyWheel& self) {
    self.attackSprite = sWheel_bounce;
    self.velX *= 0.8;
    self.velY *= 0.9;
    return abs(self.velY) <= 1;
}

void EATK_wheelieCharge(oEnemyWheel& self) {
    constexpr int chargeFrame = 30, endFrame = 180;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        facePlayer(self);
        self.wallImpact = false;
        self.attackSprite = sWheel_windUp;
        playSound(snBaseDodge);
        self.velX = -self.facingDir * 4.8;
        self.velY = 0;
    } else if (t < chargeFrame) {
        self.velX *= 0.75;
    } else if (!self.wallImpact) {
        if (t == chargeFrame) {
            playSound(snWheelAtk);
            armBlow(self, {.hitMask = sWheel_chargeHB,
                           .deflectDamage = 0,
                           .parryMask = sWheel_chargeHB,
                           .parryArmor = 10,
                           .hazardBox = true});
        }
        roll(self);
    }

    // bounce runs in the frame of the impact too, so the rebound's 14.4 is already 11.52 sideways
    // and 12.96 upward when the script returns. Before an impact the && keeps it from running at
    // all.
    const bool spent = self.wallImpact && bounce(self);
    // Frame 180 also ends a charge that has met no wall, so it cannot go on forever.
    if (spent || t >= endFrame) {
        clearEnemyHitboxes(self);
        self.wallImpact = false;
        endAttack(self);
    }
}

// The pawn's backstep, but it has its weight on the first frame.
void EATK_wheelDodge(oEnemyWheel& self) {
    const bool starting = self.elapsedATKFrames == 0;
    EATK_baseEnemyDodge(self);
    // Comes after the shared dodge so that this value of grav is the one that stands on the first
    // frame.
    if (starting) self.grav = self.baseGrav;
}

}  // namespace

oEnemyWheel::oEnemyWheel() { sprite = sWheel_idle; }

void oEnemyWheel::create() {
    class_enemy::create();
    setWeight(*this, 0.75);
    walkSpeed = 6;
    aggroRange = 448;
    breakResist = 1.5;
    dodgeCD = turnaroundTime = 60;
    attackScript = EATK_wheelieCharge;
    runningSprite = jumpingSprite = sWheel_roll;
    attackSprite = sWheel_charge;
    backstepSprite = sWheel_windUp;
    hitSprite = sWheel_hit;
    koSprites = {sWheel_KO};
}

void oEnemyWheel::step() {
    if (!init || enemyFreezeCheck(*this)) return;
    if (readyCharge(*this)) {
        // State and script are both changed before the base step, so that it finds the backstep in
        // place and not the charge.
        state = ENEMY_STATE_ATTACK;
        attackScript = EATK_wheelDodge;
        intangible = true;
    }
    class_enemy::step();
}

// The charge starts on its frame 1, so it does not turn to the player again.
void oEnemyWheel::followUp() {
    attackCD = attackPrep = 0;
    // Frame 0, which otherwise clears the flag, is skipped here. Left set, it would make the
    // script bounce and end with no charge.
    wallImpact = false;
    handOver(*this, EATK_wheelieCharge);
}
REGISTER_KIND(oEnemyWheel, {.shownAs = "Donut Deputy", .district = Room::neoH, .trainingEnemy = 4});

}  // namespace qp
