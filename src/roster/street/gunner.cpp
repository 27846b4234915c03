/*
 * Drives a gunman who leaps away from the player, then aims and fires a single bullet. One attack
 * script covers both phases: while attackPrep is above 0 it hops back, and at 0 it shoots. A
 * flinch has its own countdown, after which the gunman breaks free. followUp enters the same
 * script with attackPrep already at 0.
 */
#include "roster/street/gunner.h"

#include "art/roster/street/gunner.h"
#include "enemies/enemy.h"
#include "gimmicks/zones/wind.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

// Where the player is forced to run, it has to hop further to keep ahead of her.
void hopBack(oEnemyGun& self) {
    constexpr Real leapSpeed = 60;
    const bool chased = touching<oForceRun>(self);
    const Real firstCount = floor(self.maxAttackCD / 2);

    self.attackPrep = min(self.attackPrep, firstCount);
    facePlayer(self);
    if (self.attackPrep == firstCount) {
        playSound(snBaseAggro);
        self.attackPrep = floor(self.maxAttackCD / 3);
        hover(self);
        self.velX = -self.facingDir * leapSpeed * (chased ? 1.75 : 1);
    } else {
        self.elapsedATKFrames = 0;
        --self.attackPrep;
        if (abs(self.velX) > 1) leaveAfterimage(self, tints::windUp, 5);
        self.velX *= chased ? 0.8 : 0.67;
    }
    if (self.attackPrep > 0) self.attackSprite = self.backstepSprite;
}

void aimAndFire(oEnemyGun& self) {
    constexpr int fireFrame = 20;
    constexpr Real recoil = 30;

    // The hop leaves the backstep sprite in place, so this difference marks the first aiming step.
    if (self.attackSprite != sEnemyGun_shot) {
        showAttackSprite(self, sEnemyGun_shot);
        self.elapsedATKFrames = 0;
        playSound(snBaseAttackPrep);
    }

    // He edges back 1 a step until frame 20, then the recoil throws him back at 30 and fades:
    // 20.1, 13.5 and so on.
    if (self.elapsedATKFrames < fireFrame) {
        self.velX = -self.facingDir;
    } else if (self.elapsedATKFrames == fireFrame) {
        playSound(snBaseShot);
        ShootBullet(self, self.x + 16 * self.facingDir, self.y - 16, sEnemyGun_bullet, facingAngle(self), 9, 1,
                    self.depth - 1);
        self.velX = -self.facingDir * recoil;
    } else {
        self.velX *= 0.67;
    }
    self.animSpeed = 1;

    if (attackAnimationEnded(self)) {
        endAttackAndRest(self);
        self.velX = 0;
        self.velY = self.baseGrav;
    }
}

// The only time that it has no armour.
void EATK_baseEnemyShot(oEnemyGun& self) {
    constexpr Real roomBehind = 16;
    const Real gap = gapToPlayer(self);
    self.superArmor = self.attackDamage = 0;

    if (self.attackPrep > 0) {
        // The player got away during the hop, so the attack is dropped. Gravity is put back by
        // hand because the hop called hover.
        if (gap > self.aggroRange) {
            self.state = ENEMY_STATE_FREE;
            self.grav = self.baseGrav;
            self.velX = 0;
            return;
        }
        hopBack(self);
    }
    // A wall within 16 pixels behind him stops the hop.
    if (CollisionCheck(self, self.x - self.facingDir * roomBehind, self.y)) self.velX = 0;
    if (gap >= self.aggroRange && facesPlayer(self)) self.attackPrep = 0;
    // Not an else: the step that counts attackPrep down to 0 starts aiming as well.
    if (self.attackPrep <= 0) aimAndFire(self);
}

// The dodge cooldown stays full during a stun and runs down in step afterwards. Only when it is
// out does && let attackCD count, so the two waits follow each other.
void struggle(oEnemyGun& self) {
    constexpr Real escapeCooldown = 75;
    if (self.stunTime) self.dodgeCD = self.maxDodgeCD;
    self.aggroCD = 0;
    if (!self.dodgeCD && !--self.attackCD) escapeFlinch(self, escapeCooldown);
}

}  // namespace

oEnemyGun::oEnemyGun() { sprite = sEnemyGun_idle; }

void oEnemyGun::create() {
    class_enemy::create();
    name = "rookman";
    setAttackCooldown(*this, 19.8);
    aggroRange = 640;
    breakResist = 3;
    attackScript = EATK_baseEnemyShot;
    hitSprite = sEnemyGun_hit;
    attackSprite = sEnemyGun_shot;
    backstepSprite = sEnemyGun_backstep;
    koSprites = {sEnemyGun_KO};
}

void oEnemyGun::step() {
    if (!init || enemyFreezeCheck(*this)) return;
    disarmUnlessAttacking(*this);
    eSolid = state == ENEMY_STATE_FREE;
    // A quarter of the 640 range, 160.
    watchForPlayer(*this, aggroRange / 4);
    if (dodgeCD && !stunTime) --dodgeCD;

    if (state == ENEMY_STATE_HIT) {
        struggle(*this);
    } else if (state != ENEMY_STATE_ATTACK && HP > 0) {
        // Restores the shot in case another script was handed over, and ends any intangibility
        // left from before.
        attackScript = EATK_baseEnemyShot;
        intangible = false;
    }

    class_enemy::step();
    attackDamage = 0;
}

// The backstep has made room already, so it skips its hop.
void oEnemyGun::followUp() {
    attackCD = attackPrep = 0;
    handOver(*this, EATK_baseEnemyShot);
}
REGISTER_KIND(oEnemyGun, {.shownAs = "Rookman", .district = Room::neoH, .trainingEnemy = 3});

}  // namespace qp
