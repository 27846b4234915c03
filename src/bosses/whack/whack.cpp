// Master Whack runs on the plain enemy step, with a few lines of its own in front of it: it neither waits for an arena
// nor has a KO sequence, and dies as any enemy does, only flying off twice as fast.
#include "bosses/whack/whack.h"

#include "art/bosses/whack.h"
#include "bosses/kit.h"
#include "bosses/shots/shockwave.h"
#include "core/effects/trail.h"
#include "sound/bosses/whack.h"
#include "sound/common.h"
#include "sound/stage.h"

namespace qp {
namespace {

// The smash's marks, which come sooner from half health on.
struct SmashTimes {
    Real flipFrame, atkStartFrame, atkFrame, endFrame;  // the leap, the hang, the slam, and its latest end
    Real leapSpeed, waveSize;
};
constexpr SmashTimes calm{24, 43, 55, 145, -25, 1.33}, riled{17, 32, 40, 130, -35.2, 2};

const SmashTimes& smashTimes(const oWhack& self) { return self.lowHP() ? riled : calm; }

// From half health on it hops and attacks sooner, at once: the running cooldowns are cut short too.
void riseToLowHP(oWhack& self) {
    constexpr Real attackCD = 75, moveCD = 15;
    if (!self.lowHP()) return;
    self.maxAttackCD = attackCD;
    self.maxMoveCD = moveCD;
    self.attackCD = min(self.attackCD, self.maxAttackCD);
    self.moveCD = min(self.moveCD, self.maxMoveCD);
}

// Forward or backward, by where it is going against where it faces.
void pickHopSprites(oWhack& self) {
    const Sprite hop = self.velX * self.facingDir < 0 ? sWhack_hopB : sWhack_hopF;
    const bool moving = self.velX != 0 || !self.onGround;
    if (moving) self.jumpingSprite = hop;
    self.runningSprite = self.lowHP() && moving ? hop : self.restingSprite;
}

// The animation goes back to `to` once it reaches `at`.
void wrapFrames(Instance& self, Real to, Real at) {
    if (self.animFrame >= at) self.animFrame = to;
}

void dustAt(const oWhack& self, Real x) { createEffect(x, self.box().bottom, self.depth - 1, sDust, {.scale = 2}); }

// --- The smash, stage by stage ---

void windUp(oWhack& self) {
    brake(self.velX, 0.6);
    self.breakResist = 0.75;
    wrapFrames(self, 1, 5);
}

void leap(oWhack& self, const SmashTimes& times) {
    self.leapt = true;
    self.breakResist = 0.2;
    self.grav = 0;
    self.velY = times.leapSpeed;
}

// Over her, with its own rise slowing.
void homeIn(oWhack& self) {
    constexpr Glide closeIn{.rate = 5, .minSpeed = 5, .snapDist = 6};
    self.grav = 0;
    const Real rise = self.velY;
    EnemyGotoPosition(self, player().x, self.y, closeIn);
    self.velY = rise;
    brake(self.velY, 0.9);
    wrapFrames(self, 7, 11);
}

void hang(oWhack& self) {
    self.hung = true;
    atLeast(self.animFrame, 11);
    EnemyFreeze(self);
    playSound(snLandMineStart);
}

void armSmash(oWhack& self) {
    armBlow(self, {.hitMask = sWhack_smashHB, .knockback = 10, .deflectDamage = 0, .parryMask = sWhack_smashHB});
}

void slam(oWhack& self) {
    constexpr Real dropSpeed = 10;
    self.slammed = true;
    armSmash(self);
    playSound(snBombDrop);
    self.grav = self.baseGrav;
    self.velY = dropSpeed;
}

// A parry throws it up again, to come down once more.
void fall(oWhack& self) {
    constexpr Real thrownUp = -21.44;
    if (game().frames % 3 == 0) leaveAfterimage(self, {1, 1, 0, 1}, 10);
    if (std::exchange(self.parriedThisFrame, false)) {
        self.velY = thrownUp;
        armSmash(self);
    }
    wrapFrames(self, 13, 15);
}

void land(oWhack& self, const SmashTimes& times) {
    constexpr Real waveSpeed = 4;
    self.attackDone = true;
    EnemyFreeze(self);
    self.grav = self.baseGrav;
    atLeast(self.animFrame, 15);
    playSound(snAEGThunder);
    screenShake(10, 10, 90);

    const Box body = self.box();
    dustAt(self, body.left);
    dustAt(self, body.right);
    sendShockwave(self, body.left, body.bottom, -1, times.waveSize, waveSpeed);
    sendShockwave(self, body.right, body.bottom, 1, times.waveSize, waveSpeed);
}

}  // namespace

oWhack::oWhack() { sprite = sWhack_idle; }

void oWhack::create() {
    class_enemy::create();
    BossInit(*this);  // which keeps the depth it was placed at, behind her

    name = "Master Whack";
    description = EnemyIdentity{}.description;
    deadOverride = false;
    eSolid = false;
    setHealth(*this, 150);
    breakResist = 0.1;
    setWeight(*this, 0);
    SetEnemySprites(*this, {.resting = sWhack_idle, .jumping = sWhack_hopF, .hit = sWhack_hurt, .ko = {sWhack_KO}});
    setAttackCooldown(*this, 90);
    setArmor(*this, 10);
    moveScript = WHK_ACT_Move;
    attackScript = WHK_ATK_Smash;
    setGravity(*this, 1);
    maxStunTime = 90;
    attackDamage = 0;
    aggroRange = 960;
    breakExposed = breakForceExposed = true;
}

void oWhack::step() {
    constexpr Real standsAfterAttack = 60;
    if (enemyMustWait(*this)) return;

    if (state != ENEMY_STATE_DEAD) {
        riseToLowHP(*this);
        moveScript = attackCD <= standsAfterAttack ? EnemyScript(WHK_ACT_Move) : EnemyScript{};
        if (onGround && state == ENEMY_STATE_FREE) brake(velX, 0.75);
        if (!onGround) atLeast(attackCD, 2);  // so that an attack only starts on the ground
        if (forceDir != 0 && state != ENEMY_STATE_HIT) facingDir = forceDir;
        if (state != ENEMY_STATE_ATTACK && state != ENEMY_STATE_HIT) {
            breakResist = 0.1;
            pickHopSprites(*this);
        }
    }
    // Its KO body flies twice as fast. The enemy step makes the body in the frame that it goes down.
    const bool goesDown = state == ENEMY_STATE_DEAD || (HP <= 0 && overkillTime <= 0);
    if (goesDown) {
        for (Real* push : {&knockbackX, &knockbackY, &overkillKBX, &overkillKBY}) *push *= 2;
    }
    class_enemy::step();
}

REGISTER_KIND(oWhack, {.shownAs = "Master Whack", .district = Room::groundH});

void WHK_ACT_Move(oWhack& self) {
    constexpr Real hopSpeed = 4, hopRise = -7, tooClose = 96, farOff = 448, dustOut = 64;
    if (self.moveCD > 0) return void(--self.moveCD);
    if (!self.onGround || self.attackCD <= 4) return;

    for (const int side : {-1, 1}) dustAt(self, self.x + side * dustOut);
    facePlayer(self);
    self.forceDir = self.facingDir;
    const Real gap = gapToPlayer(self);
    const Real factor = gap < tooClose ? -0.75 : gap > farOff ? 1 : choose({1.0, -0.75});
    self.velX = hopSpeed * self.facingDir * factor;
    self.velY = hopRise;
    self.moveCD = self.maxMoveCD;
}

// Each stage begins at its mark or on the first frame after it, and only once. From half health on the marks come
// sooner, also in the middle of a smash, so a mark may already lie behind it: then it comes at once.
void WHK_ATK_Smash(oWhack& self) {
    const SmashTimes& times = smashTimes(self);
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        showAttackSprite(self, sWhack_smash);
        self.attackDone = self.leapt = self.hung = self.slammed = false;
        self.velY = 0;
    }
    if (!self.leapt && t >= times.flipFrame) leap(self, times);
    if (!self.hung && t >= times.atkStartFrame) hang(self);
    if (!self.slammed && t >= times.atkFrame) slam(self);

    if (!self.leapt) {
        windUp(self);
    } else if (!self.hung) {
        homeIn(self);
    } else if (!self.slammed) {
        hover(self);
        wrapFrames(self, 13, 15);
    } else if (!self.attackDone) {
        if (self.onGround) {
            land(self, times);
        } else {
            fall(self);
        }
    }

    const bool settled = self.attackDone && self.onGround && attackAnimationEnded(self);
    if (t >= times.endFrame || settled) {
        clearEnemyHitboxes(self);
        endAttack(self);
    }
}

}  // namespace qp
