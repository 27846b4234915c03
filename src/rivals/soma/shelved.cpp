/*
 * Times a set of enemy moves by frame counters: the dash and the back-step read actionFrames,
 * while the two attacks read elapsedATKFrames and act when it reaches fixed values.
 * SomaActionCheck chooses between starting the dash and resetting the action cooldown. The combo
 * hands its aim from one step to the next through xTarg and yTarg, so the following phase has to
 * come before the kick. The spike wall is an object of its own once spawned and times its slide,
 * hold and retreat without the attack.
 */
#include "rivals/soma/shelved.h"

#include "art/fx/common.h"
#include "art/rivals/soma/soma.h"
#include "bosses/kit.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "dialogue/cutscene.h"
#include "rivals/soma/soma.h"
#include "sound/common.h"
#include "sound/gimmicks/machines.h"

namespace qp {
namespace {

// The front meant here is Pyxa's: her facing must equal the sign from her to Soma, at less than
// 128 apart. It reads player() unchecked, so a caller must first know that a player exists.
bool pyxaAttacksCloseInFront(const oSoma& self) {
    constexpr Real close = 128;
    const oPlayer& pyxa = player();
    return pyxa.onGround && pyxa.state == PLAYER_STATE_ATTACK && abs(pyxa.x - self.x) < close &&
           pyxa.facingDir == sign(self.x - pyxa.x);
}

// --- The combo ---

constexpr Real kickFrame = 40, drillFrame = 80, lungeFrame = 95, comboEnd = 185;

void markPyxa(oSoma& self) {
    createEffect(self.playerX, self.playerY, player().depth - 1, sWarningSpark, {.follow = player(), .scale = 2});
}

// Facing is settled first because it picks the side. With xTarg at 500 and facing 1 she appears at
// 452, 32 below the aim, whatever lay between.
void kickFromBeside(oSoma& self) {
    constexpr Real short_ = 48, below = 32;
    facePlayer(self);
    self.x = self.xTarg - short_ * self.facingDir;
    self.y = self.yTarg + below;
    showAttackSprite(self, sSoma_kicks, 2);
    CreateEnemyHitbox(self, sSoma_kicksHB, 10, false, 0);
    playSound(snWooshBreak2);
}

void drillAfter(oSoma& self) {
    facePlayer(self);
    showAttackSprite(self, sSoma_drillPunch, 2);
    CreateEnemyHitbox(self, sSoma_drillPunchHB, 10, false, 0);
    CreateEnemyParryZone(self, sSoma_drillPunchHB, false, 50);
}

// --- The spike wall ---

constexpr Real shakeEnd = 30, wallEnd = 102;

void raiseWall(oSoma& self) {
    constexpr Real above = 64, tall = 3;
    // A player exactly on the middle gives sign 0, which counts as the right side, so side is
    // never 0 and the wall's scaleX cannot collapse.
    const int side = sign(self.playerX - self.arenaMidX) < 0 ? -1 : 1;
    const Real edge = side < 0 ? self.arenaLeft : self.arenaRight;
    auto& wall = spawn<oSomaSpike>(edge, self.arenaTopY - above, self.depth + 1);
    wall.scaleX = -side;
    wall.scaleY = tall;
    createStarNode(self, edge, self.arenaGroundY, self.arenaGroundY);
}

}  // namespace

NAME_SCRIPT(SOM_ACT_Dash);
NAME_SCRIPT(SOM_ACT_Dodge);
NAME_SCRIPT(SOM_ACT_Jump);
NAME_SCRIPT(SOM_ACT_Intro);
NAME_SCRIPT(SOM_ATK_Combo);
NAME_SCRIPT(SOM_ATK_SpikeWall);

void SomaActionCheck(oSoma& self) {
    constexpr Real dodgeCooldown = 240, hurried = 5;
    // Counted before the early return, so the cooldown also runs down while she attacks or is hit.
    countDown(self.dodgeCD);
    if (self.state != ENEMY_STATE_FREE || self.actionCD > 1) return;
    if (self.onGround && self.dodgeCD <= 0 && any<oPlayer>() && player().state == PLAYER_STATE_ATTACK) {
        self.dodgeCD = dodgeCooldown;
        // Only ever shortens the wait: 45 becomes 5, but 3 stays 3.
        self.attackCD = min(self.attackCD, hurried);
        // The dash does all its moving on frame 0, so a leftover count would skip it.
        self.actionFrames = 0;
        startAction(self, SOM_ACT_Dash);
        return;
    }
    self.actionScript = {};
    self.actionCD = self.maxActionCD;
}

void SOM_ACT_Dash(oSoma& self) {
    constexpr Real distance = 5 * 32, nearEdge = 64, wallAhead = 192, restEnd = 12, longestMove = 30;
    if (self.actionFrames == 0) {
        const bool atAnEdge = self.x - self.arenaLeft < nearEdge || self.arenaRight - self.x < nearEdge;
        // Turning takes both conditions: within 64 of an arena edge, and a solid within 192 ahead.
        if (atAnEdge && solidAhead(self, wallAhead)) self.facingDir = -self.facingDir;
        // Backing off changes only the direction of travel; her facing stays as it was.
        const int way = any<oPlayer>() && pyxaAttacksCloseInFront(self) ? -self.facingDir : self.facingDir;
        playSound(snBoost);
        // All of it within this frame, in moves that a wall can stop.
        for (Real left = distance; left > 0; left -= longestMove) {
            // The 160 is spent as five moves of 30 and a last one of 10.
            self.velX = min(left, longestMove) * way;
            const Real from = self.x;
            EnemyCollisionMove(self);
            leaveAfterimage(self, oSoma::trailTint, 5);
            // An unchanged x means a wall has stopped her, and further moves would only stack
            // afterimages on the same spot.
            if (self.x == from) break;
        }
        // Otherwise the speed of the last move would carry over into the frames of rest.
        self.velX = 0;
    }
    if (self.actionFrames >= restEnd) endAction(self);
}

void SOM_ACT_Dodge(oSoma& self) {
    constexpr Real boost = 1.5, slowing = 0.925, slow = 1, longest = 12, quickAttack = 3;
    const Real frame = self.actionFrames;
    if (frame == 0) {
        EnemyFreeze(self);
        playSound(snBoost);
        facePlayer(self);
        showActionSprite(self, sSoma_runB);
        self.velX = -boost * self.walkSpeed * self.facingDir;
    }
    if (frame >= 2) self.velX *= slowing;
    leaveAfterimage(self, oSoma::trailTint, 5);
    // At a walkSpeed of 14 she starts at 21 and, if nothing else slows her, still has about 9 at
    // frame 12, so the frame limit or the animation normally ends the step.
    if ((frame > 0 && abs(self.velX) <= slow) || frame >= longest || animation_end(self)) {
        endAction(self);
        self.attackCD = min(self.attackCD, quickAttack);
    }
}

void SOM_ACT_Jump(oSoma& self) {
    constexpr Real leap = 12.8;
    self.velY = -leap;
    self.grav = self.baseGrav;
    self.onGround = false;
}

void SOM_ACT_Intro(oSoma& self) {
    if (cutscene().cutsceneActive && !game().cutsceneSkip) return;
    endAction(self);
}

void SOM_ATK_Combo(oSoma& self) {
    const Real frame = self.elapsedATKFrames;
    if (frame == 0) {
        showAttackSprite(self, sSoma_kicks, 1);
        markPyxa(self);
    }
    // The aim is last taken on frame 39, so the kick lands where Pyxa was one frame earlier.
    if (frame < kickFrame) {
        holdFrame(self, 1);
        self.xTarg = self.playerX;
        self.yTarg = self.playerY;
        facePlayer(self);
    }
    if (frame == kickFrame) kickFromBeside(self);
    if (frame == drillFrame) drillAfter(self);
    // She can still turn up to frame 94; the lunge then fixes its direction from the facing she
    // has.
    if (frame > drillFrame && frame < lungeFrame) {
        facePlayer(self);
        holdFrame(self, 3);
    }
    if (frame == lungeFrame) {
        self.velX = 32 * self.facingDir;
        playSound(snSOMDrill);
    }
    // Braking starts one frame after the lunge, which leaves that first frame its full 32.
    if (frame > lungeFrame) brake(self.velX, 0.9);
    if (frame < comboEnd) return;
    clearEnemyHitboxes(self);
    endAttack(self);
}

void SOM_ATK_SpikeWall(oSoma& self) {
    const Real frame = self.elapsedATKFrames;
    if (frame == 0) {
        EnemyFreeze(self);
        screenShake(30, shakeEnd);
    }
    if (frame == shakeEnd) raiseWall(self);
    if (frame >= wallEnd) endAttack(self);
}

oSomaSpike::oSomaSpike() { sprite = sSomaSpike; }

void oSomaSpike::create() {
    // The base runs first, so the zero damage and intangible set below have the last word.
    class_hazard::create();
    maskSprite = sSomaSpike;
    attackDamage = damage = 0;
    intangible = true;
}

void oSomaSpike::step() {
    constexpr Real out = 4;
    if (enemyFreezeCheck(*this)) return;
    // A positive animSpeed means sliding out or holding; pinning animFrame at 4 on each step is
    // what holds the wall out.
    if (animSpeed > 0 && animFrame >= out) {
        animFrame = out;
        attackDamage = damage = 1;
        // With a duration of 48, the 48th held step turns the damage off again at once, so 47
        // steps end with it on.
        if (--duration <= 0) {
            attackDamage = damage = 0;
            animSpeed = -1;
        }
    }
    // The reversed animation is the way back, and reaching its first frame removes the wall.
    if (animSpeed < 0 && animFrame <= 0) destroy(*this);
}

REGISTER_KIND(oSomaSpike);

}  // namespace qp
