/*
 * Makes two ghosts that leave their spot to attack and then glide back, and a separate wisp that
 * trails the player. Spirit::step holds the cycle the ghosts share: while free, haunt counts down
 * the lingering time and then takes the ghost home, and in any other state that time is filled up
 * again. The two kinds add only their numbers, looks and attack script in create. Their scripts
 * share stalk for the approach and startAttack and finishAttack for the ends, and go by the same
 * frame clock.
 */
#include "art/roster/tritium/spirits.h"

#include "art/roster/shots.h"
#include "enemies/enemy.h"
#include "roster/habits.h"
#include "roster/shots/fly_gun_shot.h"
#include "sound/roster/districts.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"
#include "sound/stage.h"

namespace qp {

// The ghost of a street enemy. It haunts one spot, sallies out to attack, lingers, and glides back out of reach.
struct Spirit : class_enemy {
    Real cooldown, maxCooldown;  // how long it lingers
    // When this is false, the attack cooldown may run out during the lingering, so the ghost can
    // strike again without going home first.
    bool restsWhileLingering = false;
    Sound homeChime;

    void create() override;
    void step() override;
};

// The spirit pawn: homes in on the player and lunges with a slash.
struct oEnemyMeleeT : Spirit {
    oEnemyMeleeT() { sprite = sMeleeT_idle; }
    void create() override;
};
REGISTER_KIND(oEnemyMeleeT, {.shownAs = "Soul Protopawn", .district = Room::waterH, .trainingEnemy = 2});

// The spirit gunner: takes up a place beside the player and fires one fast shot.
struct oEnemyRangedT : Spirit {
    oEnemyRangedT() { sprite = sRangedT_idle; }
    void create() override;
};
REGISTER_KIND(oEnemyRangedT, {.shownAs = "Rookzero", .district = Room::waterH, .trainingEnemy = 3});

// A will-o'-the-wisp, for rooms to place. It follows the player in spurts, then flies straight on.
struct oEnemyRangedT_projectile : class_hazard {
    static constexpr Real maxOscFrames = 15;
    Real timer = 75;  // of following
    Real baseSpeed = 5;
    Real oscFrames;

    oEnemyRangedT_projectile() { sprite = sSpiritOrb; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oEnemyRangedT_projectile);

namespace {

constexpr int lastWindUpFrame = 3, firstStrikeFrame = 4;  // of both attack sprites

// Called on every frame, this keeps the cooldown at 5 or more and so puts off the next attack.
void holdFire(Spirit& self) { atLeast(self.attackCD, 5); }

void haunt(Spirit& self) {
    if (self.cooldown > 0) {
        --self.cooldown;
        if (self.restsWhileLingering) holdFire(self);
        return;
    }

    const bool away = !isAt(self, self.xStart, self.yStart);
    // On its way home it cannot be hit and passes through walls. Because away is worked out before
    // the move, both are lifted on the frame after it arrives.
    self.intangible = self.ignoreCollision = away;
    if (away || !playerInSight(self)) holdFire(self);
    if (!away) return;

    leaveAfterimage(self, tints::cyan, 5);
    EnemyGotoPosition(self, self.xStart, self.yStart, {3, 2, 4, 14});
    if (isAt(self, self.xStart, self.yStart)) playSound(self.homeChime);
}

void stalk(Spirit& self, Real distance) {
    // Aims for a point on the near side of the player: facing right with the player at 1000, a
    // distance of 64 gives 936. It relies on startAttack having turned the ghost first.
    EnemyGotoPosition(self, player().x - distance * self.facingDir, player().y, {10, 2, 4, 14});
    leaveAfterimage(self, tints::cyan, 4);
}

void startAttack(Spirit& self, Sprite sprite, Sound cue) {
    facePlayer(self);
    showAttackSprite(self, sprite);
    playSound(cue);
    self.grav = 0;
}

void finishAttack(Spirit& self) {
    clearEnemyHitboxes(self);
    endAttack(self);
    self.cooldown = self.maxCooldown;
}

void EATK_TritiumMelee(Spirit& self) {
    constexpr int strikeFrame = 35, lungeFrame = 40, coastEnds = 55;
    constexpr Real lungeSpeed = 32;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        startAttack(self, sMeleeT_slash, snSpiritAggro);
        armBlow(self, {.hitMask = sMeleeT_slashHB, .deflectDamage = 0});
    }
    // It follows for 35 frames, then stops steering five frames before the lunge, which leaves the
    // player time to get away.
    if (t < strikeFrame) {
        loopFrames(self, 0, lastWindUpFrame);
        stalk(self, 64);
    } else {
        atLeast(self.animFrame, firstStrikeFrame);
    }

    if (t == lungeFrame) {
        playSound(snBaseSlash, {.pitch = randomRange(0.67, 0.9)});
        self.velX = lungeSpeed * self.facingDir;
    } else if (t > lungeFrame && t < coastEnds) {
        brake(self.velX, 0.8);
        leaveAfterimage(self, tints::yellow, 4);
    }
    // The end hangs on the animation, not the clock. The loop over the wind-up frames keeps the
    // animation from running out before the strike.
    if (attackAnimationEnded(self)) {
        self.velX = 0;
        finishAttack(self);
    }
}

void fire(Spirit& self) {
    constexpr Real muzzle = 32, recoil = 10;
    const Real x = self.x + muzzle * self.facingDir;

    stopSound(snAEGShotPrep);
    playSound(snAGNBallLaunch, {.gain = 0.5, .pitch = randomRange(1.25, 1.6)});
    fireFlyGunShot(self, x, self.y, facingAngle(self));
    createEffect(x, self.y, self.depth - 10, sMuzzleFlash, {.follow = self, .scaleX = self.facingDir});
    self.velX = -recoil * self.facingDir;
    self.animFrame = firstStrikeFrame;
}

void EATK_TritiumRanged(Spirit& self) {
    constexpr int lastStalkFrame = 32, shotFrame = 45, endFrame = 75;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        startAttack(self, sRangedT_shoot, snSpiritTelegraph);
        restartSound(snAEGShotPrep, {.gain = 0.67});
    }
    if (t < shotFrame) loopFrames(self, 0, lastWindUpFrame);
    // The aim is settled after frame 32, so the player has 12 frames to leave the line of fire
    // before the shot at 45.
    if (t <= lastStalkFrame) stalk(self, 128);
    if (t == shotFrame) fire(self);
    if (t > shotFrame) brake(self.velX, 0.7);
    // Frame 75 is the latest end; a shorter animation ends it sooner, but not before the shot.
    if (t == endFrame || (t >= shotFrame && attackAnimationEnded(self))) finishAttack(self);
}

}  // namespace

void Spirit::create() {
    class_enemy::create();
    makeAirborne(*this);
    aggroRange = 1024;
}

void Spirit::step() {
    if (enemyMustWait(*this)) return;

    fallWhenStruck(*this);
    if (state == ENEMY_STATE_FREE) {
        haunt(*this);
    } else {
        // Filled up during attacks and hits alike, so the ghost lingers for its full time once it
        // is free again.
        cooldown = maxCooldown;
    }
    class_enemy::step();
}

void oEnemyMeleeT::create() {
    // The shared set-up comes first, so that the values below are the ones that stand.
    Spirit::create();
    setHealth(*this, 25);
    setAttackCooldown(*this, 15);
    setHitLook(*this, sMeleeT_hit);
    cooldown = maxCooldown = 15;
    restsWhileLingering = true;
    homeChime = snLandMineStart;
    attackScript = EATK_TritiumMelee;
}

void oEnemyRangedT::create() {
    Spirit::create();
    setHealth(*this, 15);
    setHitLook(*this, sRangedT_hit);
    cooldown = maxCooldown = 30;
    attackScript = EATK_TritiumRanged;
}

void oEnemyRangedT_projectile::create() {
    class_hazard::create();
    intangible = counterable = true;
    size = 0.5;
}

void oEnemyRangedT_projectile::step() {
    if (enemyMustWait(*this)) {
        // Stopped outright, or it would drift on at its last speed during the wait.
        motionSpeed = 0;
        return;
    }

    const bool inView = objectOnscreen(*this);
    if (timer > 0) {
        // Out of view the timer drops by 3, so following lasts 25 frames there instead of 75.
        // Either way it meets a multiple of 5, and takes aim again, on every fifth frame.
        if (timer % 5 == 0) motionDir = directionToPlayer(*this);
        // The speed swells and fades between 0 and 5, once in about 47 frames. At oscFrames 15 it
        // is 5 times the sine of 1, about 4.2.
        motionSpeed = abs(sinRad(oscFrames / maxOscFrames)) * baseSpeed;
        timer -= inView ? 1 : 3;
        ++oscFrames;
    } else {
        // Growth by a tenth could never lift it from zero, where a wait or the end of a spurt may
        // have left it. From 1 it takes 17 frames to pass 5, and is then set to exactly that.
        if (motionSpeed == 0) motionSpeed = 1;
        motionSpeed = motionSpeed < baseSpeed ? 1.1 * motionSpeed : baseSpeed;
        if (!inView) destroy(*this);
    }
    rotation = motionDir;
    // Stretches with speed, from 0.5 at rest to 1.5 at full speed.
    scaleX = size + motionSpeed / baseSpeed;
    scaleY = size;
}

}  // namespace qp
