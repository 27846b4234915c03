// Enemies for the test room, each of which tries out one feature.
#include "art/roster/oddities/test_dummies.h"

#include "enemies/enemy.h"
#include "roster/habits.h"
#include "ui/hp_bar.h"

namespace qp {
namespace {

// Call this after the base create(). It also puts up the bar, so hpBar can be used only
// afterwards.
void poseAsRevor(class_attackable& self) {
    self.name = "REVOR";
    self.description = "Highway Ordinance";
    setHealth(self, 100);
    showMinibossBar(self);
    self.phase = BOSS_PHASE_ONE;
}

// The clock is reset along with the clip, or the new clip would start wherever the old one had got
// to.
void playClip(class_attackable& self, Sprite clip) {
    self.skelAnim = self.attackSprite = clip;
    resetSkeletalAnim(self);
}

// Stops the clock on the last frame so that the clip does not start over. Positions are in
// sixtieths of a second: 13 frames at 24 a second end at 12 * 60 / 24 = 30. skelImgFPS must not be
// 0.
void holdClipEnd(class_attackable& self) {
    const Real last = (info(self.skelAnim).frames - 1) * 60 / self.skelImgFPS;
    self.skelImgIdx = min(self.skelImgIdx, last);
    self.skelImgFrame = min(self.skelImgFrame, last);
}

// Jumps, hangs for a moment, and comes down with a kick.
void EATK_SkelTest(class_enemySkel& self) {
    constexpr int jumpFrame = 10, hangFrame = 20, lastHangFrame = 31, kickFrame = 35, endFrame = 60;
    const Real t = self.elapsedATKFrames;
    const bool hanging = during(t, hangFrame, lastHangFrame);

    if (t == 0) playClip(self, sTestSkel_jump);
    // With speed and gravity both at 0 the body stays put. Gravity is not restored until the kick
    // on frame 35, so it does not sink in the frames between.
    if (t == 0 || hanging) self.velX = self.velY = self.grav = 0;
    if (t == jumpFrame) {
        if (self.onGround) stampDust(self, 32);
        // Gravity has been off since frame 0 and has to be back for the jump to slow down.
        self.grav = self.baseGrav;
        self.velY = -32;
    }
    if (t == hangFrame) playClip(self, sTestSkel_kick_down);
    if (t == kickFrame) {
        armBlow(self, {.hitMask = sTestSkel_kickHB, .knockback = 15, .deflectDamage = 10, .hazardBox = true});
        self.grav = self.baseGrav;
        self.velX = 16 * self.facingDir;
        self.velY = 16;
    }
    if (hanging || t > kickFrame) atLeast(self.superArmor, 3);
    if (t > kickFrame) holdClipEnd(self);
    if (t == endFrame) {
        // The armour was topped up a few lines above on this same frame, so it must be cleared
        // after that. Gravity and the kick's hitbox are also put right here, before the next
        // attack.
        self.superArmor = 0;
        self.animSpeed = 1;
        self.grav = self.baseGrav;
        clearEnemyHitboxes(self);
        endAttack(self);
    }
}

}  // namespace

// Plays its clips on the skeletal clock.
struct oEnemyTestSkel : class_enemySkel {
    oEnemyTestSkel() { sprite = sTestSkel_idle; }

    void create() override {
        class_enemySkel::create();
        poseAsRevor(*this);
        hpBar->maxInitDelay = 60;
        SetEnemySprites(*this, {.running = sTestSkel_fly, .jumping = sTestSkel_jump, .hit = sTestSkel_hit});
        setArmor(*this, 5);
        setWeight(*this, 0.5);
        setAttackCooldown(*this, 19.8);
        maxStunTime = 15;
        walkSpeed = 12;
        attackScript = EATK_SkelTest;
    }
};
REGISTER_KIND(oEnemyTestSkel);

// Can be hurt only through its four weak points, each softer than the last.
struct oEnemyTestWeakpoints : class_enemy {
    oEnemyTestWeakpoints() { sprite = sTestTotem; }

    void create() override {
        class_enemy::create();
        poseAsRevor(*this);
        setWeight(*this, 0);
        // Its usual sprite serves for the knockout as well, so it looks the same throughout.
        koSprites = {sprite};
        // The body itself takes no damage, which leaves the weak points as the way to hurt it.
        damageTaken = breakResist = 0;
        attackCD = 9999;
        walkSpeed = 2;
        // Both factors rise from one spot to the next, the first from 0.25 to 4 and the second
        // from 0.25 to 1.
        CreateEnemyWeakpoint(*this, sTestTotem_spot1, 0.25, 0.25);
        CreateEnemyWeakpoint(*this, sTestTotem_spot2, 0.5, 0.5);
        CreateEnemyWeakpoint(*this, sTestTotem_spot3, 1, 0.75);
        CreateEnemyWeakpoint(*this, sTestTotem_spot4, 4, 1);
    }
};
REGISTER_KIND(oEnemyTestWeakpoints);

// Falls to any hit.
struct oEnemySHMUP_Small : class_enemy {
    oEnemySHMUP_Small() { sprite = sTestDart; }

    void create() override {
        class_enemy::create();
        // Sets HP alone and leaves maxHP as the base create() made it.
        HP = 1;
        attackSprite = {};
    }
};
REGISTER_KIND(oEnemySHMUP_Small);

}  // namespace qp
