/*
 * Runs a heavy enemy with two sets of numbers, one for each side of losing its shield, and the
 * wave its swing throws afterwards. Each step writes the set that applies before
 * class_enemy::step, so a value changed elsewhere lasts only until the next step. With the shield
 * up it blocks a near player in front of it, and a stun or a parry knocks the shield off for good.
 * Both halves share one attack script, which looks at shielded to choose armor, wave and recovery.
 */
#include "roster/street/riot_knight.h"

#include "art/enemies/impacts.h"
#include "art/roster/street/riot_knight.h"
#include "enemies/enemy.h"
#include "sound/roster/pawn.h"
#include "sound/roster/street.h"

namespace qp {

// What the swing sends ahead once the shield is gone. It passes through walls, and lasts as long as its animation.
struct oRiotWave : class_hazard, class_projHazard {
    // The speed is kept here because motionSpeed is zeroed at the start of each step, which holds
    // the wave still while play is halted.
    Real baseSpeed = 8;
    int frames = 0;

    oRiotWave() {
        sprite = sRiotWave;
        mask = sRiotWaveHB;
    }

    void create() override {
        class_hazard::create();
        intangible = counterable = true;
    }

    void step() override {
        constexpr int fullSpeedFrames = 20;
        motionSpeed = 0;
        if (playIsHalted()) return;

        state = ENEMY_STATE_ATTACK;
        attackPrep = 0;
        scaleX = size;
        // Facing left, the rotation turns the sprite half round, and the negative height sets it
        // upright again.
        scaleY = size * facingDir;
        rotation = motionDir = facingAngle(*this);
        // Full speed lasts 20 frames, then a twentieth goes each frame: 8, 7.6, 7.22.
        if (++frames > fullSpeedFrames) baseSpeed *= 0.95;
        motionSpeed = baseSpeed;
        if (!objectOnscreen(*this) || animation_end(*this)) destroy(*this);
    }
};

namespace {

void EATK_AdvSlash(oEnemyRiot& self) {
    constexpr int warningFrame = 20, strikeFrame = 30;
    const Real t = self.elapsedATKFrames;

    // Unshielded, baseArmor is the 20 that fightUnshielded sets.
    atLeast(self.superArmor, self.shielded ? 5 : self.baseArmor);
    self.attackDamage = 0;
    self.velX *= 0.9 * 0.75;
    self.animSpeed = 1;

    if (t == 0) {
        playSound(snBaseDodge);
        showAttackSprite(self, self.attackSprite);
        armBlow(self, {.hitMask = sEnemyAdv_slashHB,
                       .knockback = 20,
                       .parryMask = sEnemyAdv_slashParry,
                       .parryArmor = 20,
                       .parrySparkX = 40});
    }
    if (t == warningFrame) playSound(snAEGTele);
    if (t == strikeFrame) {
        playSound(snWooshBreak);
        if (!self.shielded) {
            spawn<oRiotWave>(self.x, self.y, self.depth).facingDir = self.facingDir;
            playSound(snBaseSlash);
        }
    }

    if (attackAnimationEnded(self)) {
        ScopedValue keptArmor(self.superArmor);
        endAttackAndRest(self);
        self.turnaroundTime = self.maxTurnTime;
        if (self.shielded) self.moveCD = self.maxMoveCD;
    }
}

// A player who has only just slipped past it still counts as in front.
bool coversPlayer(const oEnemyRiot& self) {
    constexpr Real overlap = 42.56;
    // Facing right at x 100, a player at 70 gives 12.56 and counts as in front, while one at 50
    // gives -7.44 and does not.
    return self.facingDir == sign(player().x + self.facingDir * overlap - self.x);
}

void standAs(oEnemyRiot& self, Sprite stance) { self.restingSprite = self.runningSprite = self.jumpingSprite = stance; }

void reelFromParry(oEnemyRiot& self) {
    // A stun outranks the parry, so a stunned knight stays in its flinch.
    if (!self.parriedThisFrame || self.stunTime) return;
    self.state = ENEMY_STATE_FREE;
    self.sprite = self.restingSprite;
    self.parriedThisFrame = false;
}

void loseShield(oEnemyRiot& self) {
    constexpr Real knockbackFactor = 10, flingSpeed = 20;
    // Nothing here raises the shield again. The unshielded numbers come with the next step, as
    // this one has already taken the shielded branch.
    self.shielded = self.blocking = false;
    reelFromParry(self);

    auto& shield = spawn<enemy_dead>(self.x, self.y, self.depth - 10);
    shield.sprite = sEnemyAdv_shield;
    shield.collides = shield.damaging = false;
    const bool knocked = self.knockbackX != 0 || self.knockbackY != 0;
    const Real away = directionBetween(player(), self);
    // The shield flies along with the blow's knockback at ten times its strength. Without any, it
    // is flung straight away from the player at 20.
    shield.velX = knocked ? knockbackFactor * self.knockbackX : alongX(flingSpeed, away);
    shield.velY = knocked ? knockbackFactor * self.knockbackY : alongY(flingSpeed, away);
}

void block(oEnemyRiot& self) {
    // The exchange gives back the old value, so spark and sound come only as a block begins.
    // fightShielded clears blocking between blocks.
    if (!std::exchange(self.blocking, true)) {
        createEffect(self.x + 32 * self.facingDir, self.y, self.depth - 10, sGuardSpark,
                     {.follow = self, .scale = 1.25});
        playSound(snBlock);
    }
    standAs(self, sEnemyAdv_block);
    self.breakForceExposed = false;
    self.superArmor = 10;
    // Overrides the 0.5 that fightShielded has just set, so this must come after it.
    self.damageTaken = 0;
}

void fightShielded(oEnemyRiot& self) {
    self.maxStunTime = 120;
    self.damageTaken = self.breakResist = 0.5;
    standAs(self, self.maskSprite = sEnemyAdv_idleShielded);
    self.attackSprite = sEnemyAdv_slashShielded;

    // Tested ahead of the block, so that a stun or a parry costs the shield even with the player
    // in front and near.
    if (self.stunTime || self.parriedThisFrame) return loseShield(self);

    const bool free = self.state == ENEMY_STATE_FREE;
    // With an aggroRange of 128 the shield goes up within 179.2 pixels.
    if (free && coversPlayer(self) && gapToPlayer(self) <= 1.4 * self.aggroRange) return block(self);
    self.blocking = false;
    // Standing free with the player behind it or too far off, it is open to a break. In mid-swing
    // it keeps the lower resistance from above.
    if (free) {
        self.breakResist = 1;
        self.breakExposed = self.breakForceExposed = true;
    }
    // Takes away the extra armor that block gave, down to baseArmor at most.
    self.superArmor = min(self.superArmor, self.baseArmor);
}

void fightUnshielded(oEnemyRiot& self) {
    reelFromParry(self);
    standAs(self, self.maskSprite = sEnemyAdv_idle);
    self.attackSprite = sEnemyAdv_slash;

    self.damageTaken = self.breakResist = 1;
    self.breakForceExposed = false;
    self.baseArmor = 20;
    self.maxStunTime = 40.2;
    self.baseKnockback = 0.2;
    if (!self.stunTime) self.weight = self.baseKnockback;

    self.aggroRange = 384;
    self.maxAttackCD = 30;
    self.maxTurnTime = 15;
    self.walkSpeed = self.maxWalkSp = 4;
    self.moveCD = 0;
    // Timers started under the longer shielded limits are cut to the new ones, so a turn with 120
    // frames left needs only 15.
    self.attackCD = min(self.attackCD, self.maxAttackCD);
    self.turnaroundTime = min(self.turnaroundTime, self.maxTurnTime);
}

void catchBreath(oEnemyRiot& self) {
    if (!coversPlayer(self)) {
        // The cooldown cannot run below 10 at this point while the player is behind it, which
        // holds the swing back until it has turned.
        atLeast(self.attackCD, 10);
    } else if (self.moveCD) {
        // With the player in front, this and the decrement below take off 6 a frame, so a pause of
        // 120 lasts 20 frames instead of 120.
        self.moveCD -= 5;
    }
    self.walkSpeed = self.moveCD ? 0 : self.maxWalkSp;
    if (self.moveCD) --self.moveCD;
}

}  // namespace

oEnemyRiot::oEnemyRiot() { sprite = sEnemyAdv_idleShielded; }

void oEnemyRiot::create() {
    class_enemy::create();
    name = "riot knight";
    setHealth(*this, 80);
    setWeight(*this, 0.1);
    setGravity(*this, 1);
    setAttackCooldown(*this, 48);
    keepOwnDepth(*this);
    showMinibossBar(*this);
    aggroRange = 128;
    walkSpeed = maxWalkSp = 1;
    maxTurnTime = 120;
    turnaroundTime = 0;
    breakMaxExposeTime = 45;
    attackScript = EATK_AdvSlash;
    hitSprite = sEnemyAdv_hit;
    koSprite = sEnemyAdv_KO;
}

void oEnemyRiot::step() {
    if (enemyMustWait(*this)) return;
    disarmUnlessAttacking(*this);
    // Must come before the two fight functions: fightUnshielded overwrites walkSpeed and moveCD,
    // so the knight no longer pauses once the shield is gone.
    catchBreath(*this);
    if (shielded) {
        fightShielded(*this);
    } else {
        fightUnshielded(*this);
    }
    if (state == ENEMY_STATE_FREE) eSolid = true;

    class_enemy::step();
    attackDamage = 0;
}
REGISTER_KIND(oEnemyRiot, {.shownAs = "Riot Knight", .district = Room::neoH, .trainingEnemy = 9});

}  // namespace qp
