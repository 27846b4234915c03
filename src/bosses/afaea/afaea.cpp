// AFAEA runs on the plain enemy step, with a few lines of its own in front of it: it neither waits for an arena nor has
// a KO sequence, and goes down as any enemy does.
#include "bosses/afaea/afaea.h"

#include "art/bosses/afaea.h"
#include "art/enemies/shots.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "core/rooms.h"
#include "sound/common.h"
#include "sound/roster/street.h"
#include "sound/stage.h"

namespace qp {
namespace {

constexpr Real warnFrame = 10, raiseFrame = 20;

// The warning glint over its shoulder, before either attack.
void warn(oAFAEA& self) {
    constexpr Real back = 16, up = 32;
    playSound(snLandMineStart);
    createEffect(self.x - self.facingDir * back, self.y - up, self.depth - 10, sWarningSpark,
                 {.follow = self, .scale = 1.5, .rotation = 90});
}

// --- The shot ---

struct ShotTimes {
    Real firstBurst, endFrame;
};
constexpr ShotTimes calm{50, 90}, riled{30, 70};
constexpr int burstsPerVolley = 6;
constexpr Real burstGap = 4;

void burst(oAFAEA& self) {
    constexpr Real speed = 12, size = 0.67;
    screenShake(5, 10, 180);
    playSound(snBASShot);
    const int f = self.facingDir;
    createEffect(self.x + f * 72, self.y - 52, self.depth - 10, sHitSpark, {.scaleX = 1.5 * f, .scaleY = 1.5});
    for (const auto& [ahead, up] : {std::pair{64, 64}, {72, 52}, {64, 40}}) {
        ShootBullet_NoCollide(self, self.x + f * ahead, self.y - up, sBullet, facingAngle(self), speed, size);
    }
    ++self.bursts;
}

// --- The punch ---

constexpr Real lungeFrame = 40, recoveryFrame = 55, punchEndFrame = 65;

void lunge(oAFAEA& self) {
    constexpr Real lungeSpeed = 40, parryArmor = 40;
    self.sprite = self.facing(sAFAEA_punchR, sAFAEA_punchL);
    showAttackSprite(self, self.sprite);
    playSound(snWooshBreak2);
    armBlow(self, {.hitMask = sAFAEA_punchHB,
                   .knockback = 10,
                   .deflectDamage = 0,
                   .parryMask = sAFAEA_punchParry,
                   .parryArmor = parryArmor,
                   .hazardBox = true});
    createEffect(self.x, self.box().bottom, self.depth - 1, sDust, {.scaleX = 2.0 * self.facingDir, .scaleY = 2});
    self.velX = self.facingDir * lungeSpeed;
}

// Whether or not the punch was parried, it leaves one star node.
void recover(oAFAEA& self) {
    constexpr Real nodeUp = 32;
    self.recovered = true;
    clearEnemyHitboxes(self);
    createStarNode(self, self.x, self.y - nodeUp, self.y);
    const bool backward = self.facingDir < 0 || self.velX * self.facingDir < 0;
    showAttackSprite(self, backward ? sAFAEA_recoverBack : sAFAEA_recover);
}

}  // namespace

oAFAEA::oAFAEA() { sprite = sAFAEA_standL; }

void oAFAEA::create() {
    class_enemy::create();
    BossInit(*this);  // which keeps the depth it was placed at, behind Pyxa

    name = "Sheriff AFAEA";
    SetEnemySprites(*this, {.resting = sAFAEA_standL,
                            .running = sAFAEA_standL,
                            .jumping = sAFAEA_standL,
                            .hit = sAFAEA_hurt,
                            .ko = {sAFAEA_KO}});
    breakExposed = breakForceExposed = true;
    setHealth(*this, 120);
    breakResist = 0.4;
    attackCD = 75;
    maxStunTime = 30;
    baseGrav = 1;
    grav = 10;
    deadOverride = false;
    aggroRange = 1024;
    moveScript = actionScript = {};
    attackScript = AFA_ATK_Shot;
    lastAttack = {};
    // Elsewhere the room gives it its box.
    if (here().sandbox) setEnemyArenaCoords(*this, 368, 944, 656, 448, 0, 0);
}

void oAFAEA::step() {
    constexpr Real riledCooldown = 45, heavy = 10, freePick = 0.25;
    if (enemyMustWait(*this)) return;

    if (iFrames > 0) {
        --iFrames;
        intangible = true;
    } else {
        intangible = false;
    }
    if (state != ENEMY_STATE_ATTACK) damageTaken = 1;
    if (state == ENEMY_STATE_FREE) restingSprite = runningSprite = jumpingSprite = facing(sAFAEA_standR, sAFAEA_standL);

    if (HP > 0) {
        if (lowHP()) {
            maxAttackCD = riledCooldown;
            attackCD = min(attackCD, riledCooldown);
        }
        if (state == ENEMY_STATE_FREE && attackIsDue(*this)) {
            const EnemyScript other =
                lastAttack == EnemyScript(AFA_ATK_Shot) ? EnemyScript(AFA_ATK_Punch) : EnemyScript(AFA_ATK_Shot);
            lastAttack = Chance(freePick) ? choose({EnemyScript(AFA_ATK_Shot), EnemyScript(AFA_ATK_Punch)}) : other;
            startAttack(*this, lastAttack);
        }
    }
    // Heavy while it attacks: the free state gives it back its own gravity.
    if (state != ENEMY_STATE_HIT && stunTime <= 0) grav = heavy;
    class_enemy::step();
    // Its lunge, and a parry's recoil, stop at the ends of its box, which would otherwise leave the arena open.
    if (!isDestroyed() && hasBox(*this) && HP > 0) {
        const Real kept = withinArena(*this, x);
        if (kept != x) velX = 0;
        x = kept;
    }
}

REGISTER_KIND(oAFAEA, {.shownAs = "Sheriff AFAEA", .district = Room::fireH, .trainingEnemy = 9});

// Each burst comes at its mark or on the first frame after it, and only once. From half health on the marks come
// sooner, also in the middle of a volley, so a mark may already lie behind it: then the volley goes on from where it
// is, a burst every four frames, and ends once all six are out and its end has come.
void AFA_ATK_Shot(oAFAEA& self) {
    const ShotTimes& times = self.lowHP() ? riled : calm;
    const Real t = self.elapsedATKFrames;
    if (t == 0) {
        EnemyFreeze(self);
        facePlayer(self);
        showAttackSprite(self, self.facing(sAFAEA_shotWindR, sAFAEA_shotWindL));
        self.bursts = 0;
    }
    if (t == warnFrame) warn(self);
    if (t == raiseFrame) showAttackSprite(self, self.facing(sAFAEA_aimR, sAFAEA_aimL));

    const Real due = times.firstBurst + burstGap * self.bursts;
    const bool spaced = self.bursts == 0 || t >= self.lastBurst + burstGap;
    if (self.bursts < burstsPerVolley && t >= due && spaced) {
        burst(self);
        self.lastBurst = t;
    }
    if (self.bursts == burstsPerVolley && t >= times.endFrame) endAttack(self);
}

void AFA_ATK_Punch(oAFAEA& self) {
    constexpr Real slows = 0.85, riledSlows = 0.925, slowsInRecovery = 0.6, recoil = 48;
    Real t = self.elapsedATKFrames;
    if (t == 0) {
        facePlayer(self);
        showAttackSprite(self, self.facing(sAFAEA_punchWindR, sAFAEA_punchWindL));
        self.recovered = false;
    }
    if (t == warnFrame) warn(self);
    if (t == raiseFrame) showAttackSprite(self, self.facing(sAFAEA_punchReadyR, sAFAEA_punchReadyL));
    if (t == lungeFrame) lunge(self);

    if (t > lungeFrame) {
        brake(self.velX, self.lowHP() ? riledSlows : slows);
        if (t >= recoveryFrame) brake(self.velX, slowsInRecovery);
        if (everyNthFrame(2)) leaveAfterimage(self, {0, 1, 1, 1}, 10);
    }
    // A parry ends the lunge at once: it reels back into its recovery.
    if (std::exchange(self.parriedThisFrame, false) && !self.recovered) {
        self.elapsedATKFrames = t = recoveryFrame;
        self.velX = -self.facingDir * recoil;
    }
    if (!self.recovered && t >= recoveryFrame) recover(self);
    if (t >= punchEndFrame) endAttack(self);
}

}  // namespace qp
