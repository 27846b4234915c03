#include "art/roster/phospha/yoyo.h"

#include "enemies/enemy.h"
#include "roster/habits.h"
#include "sound/roster/pawn.h"

namespace qp {

// Dobbin Wedge: hops into range and throws a saw on a string.
struct oEnemyYoyo : class_enemy {
    static constexpr Real maxMoveCD = 8;
    Real moveCD = maxMoveCD;  // until it may hop again

    oEnemyYoyo() { sprite = sYoyo_idle; }
    void create() override;
    void step() override;
};
REGISTER_KIND(oEnemyYoyo, {.shownAs = "Dobbin Wedge", .district = Room::groundH, .trainingEnemy = 2});

namespace {

// Toward the player, farther if she is out of the saw's reach, and backward if she is too close for it.
void hop(oEnemyYoyo& self) {
    constexpr Real hopSpeed = 8, lift = -7, tooClose = 64;
    const Real across = abs(player().x - self.x);
    const Real stride = across < tooClose ? -0.75 : across > 1.25 * self.attackRange ? 1.25 : 1;

    self.onGround = false;
    stampDust(self, 64);
    facePlayer(self);
    self.velX = hopSpeed * self.facingDir * stride;
    self.velY = lift;
    self.moveCD = oEnemyYoyo::maxMoveCD;
}

void EMOV_YoyoSaw(oEnemyYoyo& self) {
    self.runningSprite = sYoyo_run;
    if (!any<oPlayer>()) return;

    if (self.moveCD > 0) {
        --self.moveCD;
    } else if (self.onGround && self.attackCD > 2 && playerInSight(self)) {
        hop(self);
    }
}

// Draws the saw back, lets it spin at the end of its string, and reels it in.
void EATK_YoyoSaw(class_enemy& self) {
    constexpr int throwFrame = 15, whizzFrame = 20;
    constexpr int drawnBack = 3, parryEnds = 15, recovery = 19;  // of sYoyo_saw
    const Real t = self.elapsedATKFrames;

    if (std::exchange(self.parriedThisFrame, false)) atLeast(self.animFrame, recovery);
    if (t == 0) {
        self.velX = 0;
        atLeast(self.velY, 0);
        showAttackSprite(self, sYoyo_saw);
        armBlow(self, {.hitMask = sYoyo_sawHB, .deflectDamage = 0, .parryMask = sYoyo_sawHB, .parryArmor = 5});
        self.parryZone->transferDamage = false;
    }
    if (t < throwFrame) holdFrame(self, drawnBack);
    if (self.animFrame >= parryEnds) destroy(std::exchange(self.parryZone, {}));
    if (t == whizzFrame) playSound(snBaseDodge);

    if (t > 0 && attackAnimationEnded(self)) {
        clearEnemyHitboxes(self);
        endAttack(self);
    }
}

}  // namespace

void oEnemyYoyo::create() {
    class_enemy::create();
    name = "Dobbin Wedge";
    keepOwnDepth(*this);
    setHealth(*this, 25);
    setGravity(*this, 1);
    setAttackCooldown(*this, 75);
    setHitLook(*this, sYoyo_hit);
    jumpingSprite = sYoyo_jump;
    maxStunTime = 60;
    aggroRange = 480;
    attackRange = 224;
    attackScript = EATK_YoyoSaw;
    moveScript = EMOV_YoyoSaw;
}

void oEnemyYoyo::step() {
    if (enemyMustWait(*this)) return;
    if (!onGround) atLeast(attackCD, 1);
    class_enemy::step();
    parriedThisFrame = false;
}

}  // namespace qp
