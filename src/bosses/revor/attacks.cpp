/*
 * Runs REVOR's attacks as scripts that are called through the attack and read elapsedATKFrames to
 * see what is due. A script sets itself up on its first call, and leaves by finish, by a hand-over
 * or, for the wind, by endAttack. In the pinch phase they chain: Lightning waits for its drone and
 * goes on to Shot or Tase, and Tase goes on to Smash. The drone, ball and shockwave act by
 * themselves once they are launched.
 */
#include "art/bosses/revor.h"
#include "bosses/kit.h"
#include "bosses/revor/ball.h"
#include "bosses/revor/bolt.h"
#include "bosses/revor/drone.h"
#include "bosses/revor/revor.h"
#include "bosses/shots/shockwave.h"
#include "sound/bosses/revor.h"
#include "sound/combat.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

constexpr Real attackArmor = 20;

// Its attacks run into each other part-way, so each knows its start by its sprite, and not by the clock.
bool begin(oRevor& self, Sprite sprite, Real frame = 0) {
    // If the sprite is showing, the attack is under way. Attacks that share one, as Tase and
    // DoubleTase do, could not hand over to each other, because the second would skip its setup.
    if (self.sprite == sprite) return false;
    showAttackSprite(self, sprite, frame);
    atLeast(self.superArmor, attackArmor);
    return true;
}

// The cooldown was set when the attack began.
void finish(oRevor& self) {
    clearEnemyHitboxes(self);
    self.state = ENEMY_STATE_FREE;
    self.sprite = sRevor_idle;
    self.animSpeed = 1;
}

void glint(const oRevor& self, Real ahead, Real down, Real scale) {
    createEffect(self.x + ahead * self.facingDir, self.y + down, self.depth - 10, sChargeGlint, {.scale = scale});
}

// The jab and the smash charge alike: a whine, a glint on the weapon, a chirp, the blow.
void chargeBlow(const oRevor& self, Real glintAhead, Real glintDown, int blowFrame) {
    constexpr int whineFrame = 10, glintFrame = 25, chirpFrame = 35;
    // Cues are matched to exact frames, so a clock set past one skips it. Smash joined at 9 still
    // gets the whine at 10.
    const Real t = self.elapsedATKFrames;

    if (t == whineFrame) restartSound(snAEGPunchPrep);
    if (t == glintFrame) glint(self, glintAhead, glintDown, 2);
    if (t == chirpFrame) playSound(snAEGTele);
    if (t == blowFrame) {
        stopSound(snAEGPunchPrep);
        stopSound(snAEGTele);
        playSound(snAEGPunch);
    }
}

void armWeapon(oRevor& self, Sprite hitMask, Sprite parryMask, Real sparkX = 0, Real sparkY = 0) {
    armBlow(self, {.hitMask = hitMask,
                   .knockback = 45,
                   .deflectDamage = 20,
                   .parryMask = parryMask,
                   .parrySparkX = sparkX,
                   .parrySparkY = sparkY});
}

void breakRoad(const oRevor& self) {
    // REVOR faces left, so the left edge of its box is its front.
    const Real front = self.box().left;

    playSound(snAEGThunder);
    screenShake(20, 20, 90);
    if (!globals().optimized) {
        createEffectDebris(front, self.arenaGroundY, self.depth - 10, sDebris, 20, {1, 20, -1, -22, -5});
    }
    auto& wave =
        sendShockwave(self, front, self.arenaGroundY - 10, -1, self.inPinch() ? 1.5 : 1.25, self.inPinch() ? 5 : 4);
    wave.velY = 2;
    // Steps the wave on the frame it is made, after velY is set, so that this first step uses it.
    wave.step();
}

void fireBall(const oRevor& self) {
    stopSound(snAEGShotPrep);
    playSound(snAEGShot);
    auto& ball = spawn<oRevorBall>(self.x - 96, self.y - 16, self.depth - 10);
    // Replaces the gravity of 1 from oRevorBall::create, so the ball flies level.
    ball.grav = 0;
    ball.baseSpeed = self.inPinch() ? 4.5 : 5;
}

void launchDrone(const oRevor& self) {
    auto& drone = spawn<oRevorTaser>(self.x, self.y, self.depth - 10);
    // Copies the arena's bounds and nothing else of REVOR. The drone later throws its debris at
    // the floor height among them.
    static_cast<ArenaBox&>(drone) = self;
    if (self.inPinch()) drone.strikesLeft = 4;
    if (self.dronePost) {
        std::tie(drone.destX, drone.destY) = *self.dronePost;
    } else {
        drone.destX = drone.box().left - 64;
        drone.destY = self.arenaTopY;
    }
}

void clearField(const oRevor& self) {
    constexpr Real puffPastTheWall = 16;

    // Shots go by kind, so those that did not come from this REVOR go too.
    for (const Kind shot : {kind<oRevorTaser>, kind<oRevorLightning>, kind<oRevorBall>, kind<oVavezirovShockwave>}) {
        destroyAll(shot);
    }
    screenShake(20, 20, 0);
    playSound(snAEGAggro);
    createEffect(self.x, self.y, self.depth - 10, sShoutBlast, {.scale = 3, .scaleX = -1});
    createEffect(self.arenaRight + puffPastTheWall, self.arenaGroundY, self.depth - 20, sDashPuff, {.scale = 2});
}

void blowBack(oPlayer& pyxa) {
    pyxa.addlX = -30;
    pyxa.riding = true;
    // The wind calls this on each of its frames, which renews the two frames without control until
    // it ends.
    pyxa.noControlFrames = 2;
    atLeast(pyxa.recoveryFrames, 2);
    keepComboAlive();
    if (pyxa.elapsedATKFrames == 0) leaveAfterimage(pyxa, tints::blue, 3);
}

}  // namespace

void Revor_ATK_Tase(oRevor& self) {
    constexpr int blowFrame = 50, chainFrame = 70, endFrame = 80, smashJoinsAfter = 9;
    const Real t = self.elapsedATKFrames;

    if (begin(self, sRevor_tase)) armWeapon(self, sRevor_taseHB, sRevor_taseParry, 122, 10);
    chargeBlow(self, -128, 42, blowFrame);
    if (t == chainFrame && self.inPinch()) {
        // The jab's hitbox goes before Smash arms its own.
        destroy(self.hitbox);
        handOver(self, Revor_ATK_Smash);
        // With 9 frames of the charge counted as done, the swing at 46 comes some 37 frames after
        // the hand-over.
        self.elapsedATKFrames = smashJoinsAfter;
    } else if (t >= endFrame || animation_end(self)) {
        finish(self);
    }
}

void Revor_ATK_Smash(oRevor& self) {
    constexpr int swingFrame = 46, impactFrame = 50;
    const Real t = self.elapsedATKFrames;

    // Starts the picture where the clock stands: at t = 9 and a speed of 0.2, for instance, on
    // frame 1.8.
    if (begin(self, sRevor_smash, t * info(sRevor_smash).speed)) {
        armWeapon(self, sRevor_smashHB, sRevor_smashParry, 110, 95);
    }
    chargeBlow(self, -178, -12, swingFrame);
    if (t == impactFrame) breakRoad(self);
    if (animation_end(self)) finish(self);
}

void Revor_ATK_Shot(oRevor& self) {
    constexpr int glintFrame = 15, fireFrame = 30;

    if (begin(self, sRevor_ShootUp)) {
        // A hand-over may come with the clock running. From 0, the glint at 15 and the ball at 30
        // are counted from here.
        self.elapsedATKFrames = 0;
        stopSound(snAEGShot);
        restartSound(snAEGShotPrep);
        // A parry zone that is still attached is kept, so there are not two.
        if (!self.parryZone) CreateEnemyParryZone(self, sRevor_shotParry, false, 50, 110 * self.facingDir);
    }
    if (self.elapsedATKFrames == glintFrame) glint(self, 80, 0, 1.5);
    if (self.elapsedATKFrames == fireFrame) fireBall(self);
    if (animation_end(self)) finish(self);
}

void Revor_ATK_Lightning(oRevor& self) {
    constexpr Real tooFarToJab = 320;

    if (self.elapsedATKFrames == 0) {
        begin(self, sRevor_lightning);
        return launchDrone(self);
    }
    // The attack lasts as long as a drone is out. A spent or parried drone flies back and destroys
    // itself, which lets the script go on.
    if (any<oRevorTaser>()) return;
    if (!self.inPinch()) return finish(self);
    // A gap of 400 px leads to Shot and one of 200 to Tase, which in this phase runs on into Smash
    // without a rest.
    handOver(self, gapToPlayer(self) >= tooFarToJab ? Revor_ATK_Shot : Revor_ATK_Tase);
}

void Revor_ATK_Wind(oRevor& self) {
    constexpr int endFrame = 45;

    // Set on each frame of the wind and cleared at its end. holdCourse leaves it alone while REVOR
    // is attacking.
    self.intangible = true;
    self.sprite = self.attackSprite = self.restingSprite;
    if (self.elapsedATKFrames == 0) clearField(self);
    blowBack(player());
    if (self.elapsedATKFrames < endFrame) return;

    self.intangible = false;
    self.superArmor = self.baseArmor;
    // Makes lastAttack agree with the script in the slot. chooseAttack would otherwise take the
    // wind for a pending hand-over and run it again.
    self.lastAttack = Revor_ATK_Wind;
    self.elapsedATKFrames = 0;
    endAttack(self);
}

void Revor_ATK_DoubleTase(oRevor& self) {
    constexpr int againFrame = 135;

    if (begin(self, sRevor_tase)) {
        // Raises the armor from the 20 that begin ensures. The blow below is armed without a parry
        // mask.
        atLeast(self.superArmor, 30);
        armWeapon(self, sRevor_taseHB, {});
    }
    // Goes back to frame 3 for a second jab. The animation must still be running at 135, or finish
    // ends the attack first.
    if (self.elapsedATKFrames == againFrame) self.animFrame = 3;
    if (animation_end(self)) finish(self);
}

}  // namespace qp
