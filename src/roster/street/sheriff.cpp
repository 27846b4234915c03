/*
 * Runs a standing sniper whose shot lands on a marked place and not along a line of fire. The
 * attack script is one timeline over elapsedATKFrames: raise the rifle, show the mark, follow the
 * player, lock, fire and lower. The script shares targetX, targetY and the mark in fx with its
 * helpers. The mark is an object of its own, so firing, leaving the attack state and clean-up each
 * remove it.
 */
#include "roster/street/sheriff.h"

#include "art/fx/common.h"
#include "art/roster/shots.h"
#include "art/roster/street/sheriff.h"
#include "bosses/shots/snipe_blast.h"
#include "enemies/enemy.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

void raiseRifle(oEnemySheriff& self) {
    self.velX = 0;
    hover(self);
    facePlayer(self);
    showAttackSprite(self, sSheriff_aim);
    playSound(snWooshBreak, {.pitch = 1.5});
}

void putUpMark(oEnemySheriff& self) {
    playSound(snBASMissileLock);
    self.fx = createEffect(self.targetX, self.targetY, player().depth - 10, sTargetMark);
    self.fx->loops = true;
    self.fx->loopsLeft = 999;
}

void trackPlayer(oEnemySheriff& self) {
    self.targetX = player().x;
    self.targetY = player().y;
    // Tracking starts at frame 0, ten frames before there is a mark to move.
    if (!self.fx) return;
    self.fx->x = self.targetX;
    self.fx->y = self.targetY;
}

void fire(oEnemySheriff& self) {
    constexpr Real recoil = 16, barrel = 64;

    destroy(self.fx);
    // The target was last updated at frame 51, so a player who has moved since then is not
    // followed.
    spawn<oZiduzivSnipeBlast>(self.targetX, self.targetY, player().depth - 10);
    playSound(snAEGThunder);
    screenShake(10, 10);
    self.velX = -self.facingDir * recoil;

    const Real muzzleX = self.x + self.facingDir * barrel;
    createEffect(muzzleX, self.y, self.depth - 10, sMuzzleFlash, {.scaleX = self.facingDir});
    createEffect(muzzleX, self.box().bottom, self.depth - 10, sSkidDust, {.scaleX = self.facingDir});
}

void EATK_SheriffSnipe(oEnemySheriff& self) {
    // From the lock to the shot is the player's time to get off the mark.
    constexpr int markFrame = 10, lockFrame = 52, fireFrame = 60, lowerFrame = 75, endFrame = 85;
    constexpr int levelImage = 4;
    const Real t = self.elapsedATKFrames;

    if (t == 0) raiseRifle(self);
    if (t >= markFrame && t < lowerFrame) {
        atLeast(self.animFrame, levelImage);
        loopFrames(self, levelImage, self.frameCount() - 1);
    }
    if (t == markFrame) putUpMark(self);
    // Comes after putUpMark, so a new mark is moved to the player's current place on the frame it
    // appears.
    if (t < lockFrame) trackPlayer(self);
    if (t == fireFrame) fire(self);
    brake(self.velX, 0.6);

    if (t == lowerFrame) {
        self.animFrame = levelImage;
        // Plays the raising images backward from the level one to lower the rifle.
        self.animSpeed = -1;
    }
    if (t >= endFrame) {
        endAttack(self);
        // Undoes the hover from raiseRifle.
        self.grav = self.baseGrav;
        self.animSpeed = 1;
    }
}

}  // namespace

oEnemySheriff::oEnemySheriff() { sprite = sSheriff_idle; }

void oEnemySheriff::create() {
    class_enemy::create();
    setHealth(*this, 15);
    setAttackCooldown(*this, 45);
    keepOwnDepth(*this);
    SetEnemySprites(*this, {.jumping = sSheriff_jump, .hit = sSheriff_hit, .ko = {sSheriff_hit}});
    aggroRange = 3072;
    maxStunTime = 75;
    hazardImmune = true;
    walkSpeed = 0;
    moveScript = {};
    attackScript = EATK_SheriffSnipe;
}

void oEnemySheriff::step() {
    if (enemyMustWait(*this)) return;
    if (state != ENEMY_STATE_ATTACK) {
        animSpeed = 1;
        // An attack cut short never reaches fire, so its mark is removed here, and the reversed
        // animation speed is put right above.
        destroy(fx);
    }
    class_enemy::step();
}

void oEnemySheriff::cleanUp() {
    class_enemy::cleanUp();
    destroy(fx);
}
REGISTER_KIND(oEnemySheriff, {.shownAs = "The Heater", .district = Room::fireH, .trainingEnemy = 8});

}  // namespace qp
