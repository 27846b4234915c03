/*
 * Runs a hopping enemy that explodes in the air, and a separate bouncing bomb. The bomber's step
 * adjusts its attack cooldown and gravity and then hands over to the base step, while its hops and
 * its blast live in the two scripts set in create. The scripts share velX, velY and grav with the
 * step, so gravity is put back from more than one place. The bomb has no scripts: its own step
 * does the falling, the bouncing and the countdown, and ends in burst, which destroys it.
 */
#include "art/roster/hexane/bomber.h"

#include "enemies/enemy.h"
#include "roster/habits.h"
#include "roster/shots/mortar_ball.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {

// A boiler on legs: hops closer, leaps, and blows off in mid-air.
struct oEnemyBomber : class_enemy {
    static constexpr Real maxCooldown = 15;
    Real cooldown = maxCooldown;  // on the ground, until the next hop

    oEnemyBomber() { sprite = sBomber_idle; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oEnemyBomber, {.shownAs = "Blast Baller", .district = Room::fireH, .trainingEnemy = 2});

// A bomb that bounces along, and bursts into two mortar balls.
struct oEnemyBomber_bomb : class_hazard {
    Real baseSpeed = 7;
    Real timer = 120;  // once this has run out, it stops bouncing

    oEnemyBomber_bomb() { sprite = sBomber_bomb; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oEnemyBomber_bomb);

namespace {

constexpr Real bomberGravity = 1.25;

void EMOV_Bomber(oEnemyBomber& self) {
    constexpr Real lift = -9.6;
    if (!self.onGround) return;

    brake(self.velX, 0.5);
    // Counts only on the ground, after braking, so the hop comes on the fifteenth grounded call
    // when it starts from 15.
    if (--self.cooldown > 0) return;

    const Real gap = gapToPlayer(self);
    if (gap < self.aggroRange) facePlayer(self);
    // Out of range it still hops, but straight up, and without turning to the player.
    self.velX = gap > self.aggroRange ? 0 : self.facingDir * self.walkSpeed;
    self.velY = lift;
    self.onGround = false;
    self.cooldown = oEnemyBomber::maxCooldown;
}

void hangInTheAir(class_enemy& self) {
    self.velX = 0;
    if (self.velY < 0) {
        // While it still rises, each call takes a twentieth off its speed, so -10 becomes -9.5.
        // Once it no longer rises it hovers until the attack ends.
        self.velY *= 0.95;
    } else {
        hover(self);
    }
}

// The blast stays where it is, whatever becomes of the bomber.
void blowOff(class_enemy& self) {
    EnemyFreeze(self);
    createEffect(self.x, self.y, self.depth + 10, sBomber_fireball, {.scaleX = self.facingDir}).hitstopIgnore = false;
    oEnemyHitbox& blast = armBlow(self, {.hitMask = sBomber_fireballHB, .deflectDamage = 0});
    blast.followAttacker = false;
    blast.ignoreState = true;
    self.hitbox = {};
    playSound(snAEGThunder);
    screenShake(3, 10);
}

void EATK_Bomber(class_enemy& self) {
    constexpr int swellFrame = 15, whistleFrame = 25, blastFrame = 40, endFrame = 81;
    constexpr Real leapSpeed = 16;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        self.attackSprite = sBomber_leap;
        self.velX = self.addlX = 0;
        self.velY = -leapSpeed;
        self.grav = bomberGravity;
    }
    if (t == swellFrame) self.attackSprite = sBomber_blast;
    if (t > swellFrame) hangInTheAir(self);
    if (t == whistleFrame) playSound(snBaseAttackPrep);
    if (t == blastFrame) blowOff(self);
    if (t >= blastFrame) holdLastFrame(self);
    if (t == endFrame) {
        self.grav = bomberGravity;
        endAttack(self);
    }
}

// --- The bomb ---

constexpr Real bounceCost = 2;

void bounceOffFloor(oEnemyBomber_bomb& self) {
    constexpr int maxDrop = 33;
    if (self.velY <= 0 || !CollisionCheck(self, self.x, self.y + self.velY)) return;

    // Closes the gap to the floor pixel by pixel before the speed is turned round, so that the
    // bounce starts from the surface and not from above it. The limit of 33 keeps the loop finite.
    for (int i = 0; i < maxDrop && !CollisionCheck(self, self.x, self.y + 1); ++i) ++self.y;
    if (self.timer > 0) {
        self.velY = -self.velY;
        // Comes on top of the 1 that each step takes: ten bounces cost 20, so a timer of 120 runs
        // out after 100 steps.
        self.timer -= bounceCost;
        restartSound(snShotBounce);
    } else {
        self.velY = 0;
    }
}

void burst(oEnemyBomber_bomb& self) {
    scatterMortarBalls(self, 7);
    createExplosion(self, self.x, self.y, sExplosion,
                    {.size = 2, .damagePlayer = true, .eDamage = 0, .boomSound = Sound{}, .breakDamage = 0});
    destroy(self);
}

}  // namespace

void oEnemyBomber::create() {
    class_enemy::create();
    setHealth(*this, 30);
    setGravity(*this, bomberGravity);
    setAttackCooldown(*this, 75);
    setHitLook(*this, sBomber_hit);
    jumpingSprite = sBomber_leap;
    walkSpeed = 6;
    attackScript = EATK_Bomber;
    moveScript = EMOV_Bomber;
}

void oEnemyBomber::step() {
    constexpr Real pointBlank = 96, hurry = 4;
    if (enemyMustWait(*this)) return;

    if (!onGround) atLeast(attackCD, 3);
    const Real gap = gapToPlayer(*this);
    if (gap > aggroRange) {
        atLeast(attackCD, 5);
    } else if (gap <= pointBlank && player().y >= box().top) {
        attackCD -= hurry;
    }
    // EATK_Bomber gives gravity back only on its end frame, so this restores it when the attack
    // was broken off earlier.
    if (state != ENEMY_STATE_ATTACK) grav = bomberGravity;
    class_enemy::step();
}

void oEnemyBomber_bomb::create() {
    class_hazard::create();
    intangible = counterable = true;
    state = ENEMY_STATE_ATTACK;
    attackPrep = 0;
    grav = 1;
}

void oEnemyBomber_bomb::step() {
    // Zeroed before the early return, so that a halted bomb is not left with a speed. It is set
    // afresh on each step that plays.
    motionSpeed = 0;
    if (playIsHalted()) return;

    motionSpeed = baseSpeed;
    velY += grav;
    rotation += motionDir >= 90 && motionDir < 270 ? -5 : 5;
    // Lying still, it has a velY of 0 that gravity makes 1, which passes. A faster fall does not
    // count as landed, even close to the floor.
    onGround = velY < 2 && CheckGrounded(*this);

    bounceOffFloor(*this);
    if (CollisionCheck(*this, x + baseSpeed, y)) {
        motionDir = wrapAngle(motionDir + 180);
        timer -= bounceCost;
    }
    y += velY;
    if (everyNthFrame(5)) leaveAfterimage(*this, tints::yellow, 5);
    --timer;

    // When the timer runs out in the air, it waits for the ground before it bursts. This must stay
    // the last act of the step, since burst destroys the bomb.
    if (!objectOnscreen(*this) || (onGround && timer <= 0) || touching<oPlayer>(*this)) burst(*this);
}

}  // namespace qp
