/*
 * Runs a missile that cruises on the level, checks now and then for a player in sight, and then
 * turns into a guided shot. step picks the behaviour by state, and class_enemy::step follows it.
 * The attack goes by elapsedATKFrames: it halts, fires its engine at 15, steers from then on, can
 * go off from 41 and does so at 120 at the latest. It ends by destroying itself in the blast.
 */
#include "art/fx/common.h"
#include "art/roster/street/missiles.h"
#include "enemies/enemy.h"
#include "player/hurtbox.h"

namespace qp {

// Drifts along upright until it sees the player. Then it stops, lights its engine and goes for her.
struct oEnemyMissile : class_enemy {
    Real timer = 300;  // runs while it attacks off screen

    oEnemyMissile() { sprite = sHomingMissile_idle; }
    void create() override;
    void step() override;
    void draw() override { drawSelf(*this); }
};

namespace {

void explodeAt(oEnemyMissile& self, Real x, Real y) {
    createExplosion(self, x, y, sExplosion, {.size = 2.5, .damagePlayer = true});
    destroy(self);
}

// Solid ground is tested two pixels ahead along the heading, obstacles and hazards one pixel
// ahead, so it goes off just before it would stop against them.
bool hasCrashed(const oEnemyMissile& self) {
    const int dirX = sign(self.velX), dirY = sign(self.velY);
    const Probe ahead(self, self.x + dirX, self.y + dirY);
    return CollisionCheck(self, self.x + 2 * dirX, self.y + 2 * dirY) || touching<class_enemyObst>(ahead) ||
           touching<class_Ehazard>(ahead);
}

void thrust(oEnemyMissile& self) {
    constexpr Real speed = 11;
    self.velX = alongX(speed, self.rotation);
    self.velY = alongY(speed, self.rotation);
}

// It takes its first bearing only on frame 20, so it always sets off to the right.
void home(oEnemyMissile& self) {
    constexpr int bearingPeriod = 5;
    // Between bearings it flies straight for 5 frames, 55 pixels at speed 11, so it answers a
    // sidestep late.
    if (self.elapsedATKFrames % bearingPeriod == 0) self.rotation = directionToPlayer(self);
    thrust(self);
    self.facingDir = self.rotation >= 90 && self.rotation < 270 ? -1 : 1;
    // Stepping back two frames keeps the end of the animation looping for the rest of the flight.
    if (animation_end(self)) self.animFrame = self.frameCount() - 2;
}

void EATK_homingMissile(oEnemyMissile& self) {
    constexpr int launchFrame = 15, armedFrame = 41, lastFrame = 120;

    self.superArmor = 0.5;
    if (startAttackAnimation(self, sHomingMissile_attack)) self.velX = self.velY = 0;
    const Real t = self.elapsedATKFrames;

    if (t == launchFrame) {
        thrust(self);
        createEffect(self.x, self.y, self.depth + 10, sBoostBurst, {.scaleX = -self.facingDir});
    }
    if (t > launchFrame) home(self);
    // Until frame 41 neither a wall nor the player sets it off.
    if (t < armedFrame) return;

    if (t >= lastFrame || hasCrashed(self)) {
        explodeAt(self, self.x + self.velX, self.y + self.velY);
    } else if (touching<oHurtbox>(self) && !player().iFrames) {
        explodeAt(self, player().x, player().y);
    }
}

void reel(oEnemyMissile& self) {
    self.sprite = self.hitSprite;
    self.velX = self.velY = self.flashTime = 0;
    // Each step keeps four fifths of the knockback: 10, 8, 6.4.
    self.knockbackX *= 0.8;
    self.knockbackY *= 0.8;
}

void cruise(oEnemyMissile& self) {
    self.superArmor = self.rotation = self.velY = 0;
    self.sprite = self.restingSprite;
    self.velX = self.walkSpeed * self.facingDir;
    if (!everyNthFrame(10) || !any<oPlayer>() || gapToPlayer(self) > self.aggroRange) return;

    // It turns to a player in range even when something blocks its view. Only real sight starts
    // the attack, and then at once; otherwise the cooldown is filled up again.
    facePlayer(self);
    const bool sighted = facesPlayer(self) && playerInSight(self);
    self.attackCD = sighted ? 0 : self.maxAttackCD;
    if (sighted) self.state = ENEMY_STATE_ATTACK;
}

}  // namespace

void oEnemyMissile::create() {
    class_enemy::create();
    setHealth(*this, 3);
    setWeight(*this, 0.25);
    setGravity(*this, 0);
    setAttackCooldown(*this, 105);
    maxStunTime = 60;
    walkSpeed = 3;
    moveScript = {};
    attackScript = EATK_homingMissile;
    attackSprite = sHomingMissile_attack;
    hitSprite = sHomingMissile_hit;
    koSprite = sHomingMissile_KO;
}

void oEnemyMissile::step() {
    constexpr Real offscreenAgeing = 3;
    if (enemyFreezeCheck(*this)) return;

    if (state == ENEMY_STATE_ATTACK) {
        // At 3 a frame, the 300 last for 100 frames of attacking out of view, and they are never
        // refilled.
        if (!objectOnscreen(*this)) timer -= offscreenAgeing;
    } else if (state == ENEMY_STATE_HIT) {
        reel(*this);
    } else {
        cruise(*this);
    }
    if (timer <= 0) return destroy(*this);

    class_enemy::step();
    scaleX = size;
}
REGISTER_KIND(oEnemyMissile);

}  // namespace qp
