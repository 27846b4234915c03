// What the fused fighter strikes with: a punch that she closes in for, a homing dive that goes off where it lands, and
// a drop kick that raises spikes along the floor. Her slide and her spinning kick are never chosen.
#include "art/bosses/deradu/fused.h"
#include "art/fx/common.h"
#include "bosses/deradu/fused.h"
#include "bosses/kit.h"
#include "core/camera/camera.h"
#include "core/effects/trail.h"
#include "enemies/attacks/explosion.h"
#include "enemies/attacks/telegraph.h"
#include "rivals/soma/ground_spike.h"
#include "sound/bosses/deradu.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/roster/pawn.h"
#include "sound/stage.h"

namespace qp {
namespace {

void afterimageEvery(const oDeraduP2& self, int frames, ShaderColor color) {
    if (everyNthFrame(frames)) leaveAfterimage(self, color, 20);
}

// Each attack that sets grav to 0 relies on this to put baseGrav back. The velocity is left alone,
// so she keeps whatever motion the attack ended with. A caller that wants another state must set
// it after this call, because the state becomes free here.
void finish(oDeraduP2& self) {
    self.grav = self.baseGrav;
    clearEnemyHitboxes(self);
    self.state = ENEMY_STATE_FREE;
    self.attackCD = self.maxAttackCD;
}

}  // namespace

// She closes in during frames 0 to 9, coasts to a stop until frame 24, strikes on 25, then waits
// for the animation to run out.
void FRA2_ATK_Punch(oDeraduP2& self) {
    constexpr Real closeEnd = 10, strikeFrame = 25, endFrame = 120, inFront = 128;
    const Real t = self.elapsedATKFrames;
    if (t == 0) {
        self.grav = self.velY = 0;
        facePlayer(self);
        showAttackSprite(self, sDeraduP2_punch);
        playSound(snBaseAggro);
    }
    if (t < closeEnd) {
        holdFrame(self, 0);
        facePlayer(self);
        // The goal lies 128 short of Pyxa on the side she comes from: with Pyxa at 500 it is 372
        // when she faces right and 628 when she faces left. Facing is renewed first, so the goal
        // changes sides with her.
        EnemyGotoPosition(self, self.playerX - inFront * self.facingDir, self.playerY, {10, 5, 7});
    }
    if (t < strikeFrame) {
        self.velX *= 0.9;
        // Motion against her facing dies much faster than motion forward: facing right at -10, she
        // drops to -9 and then to -2.7 within one frame.
        if (sign(self.velX) == -self.facingDir) self.velX *= 0.3;
        afterimageEvery(self, 3, tints::orange);
    }
    if (t == strikeFrame) {
        self.velX = 0;
        self.animFrame = 6;
        playSound(snPunchHard);
        armBlow(self, {.hitMask = sDeraduP2_punchHB,
                       .knockback = 10,
                       .deflectDamage = 0,
                       .parryMask = sDeraduP2_punchHB,
                       .parryArmor = 120});
    }
    // The animation may only end the attack after the strike frame, so a sprite that ran out early
    // cannot cancel the blow. Frame 120 is the limit if it does not end.
    if (t >= endFrame || (t > strikeFrame && attackAnimationEnded(self))) finish(self);
}

void FRA2_ATK_Homing(oDeraduP2& self) {
    constexpr Real lockFrame = 30, strikeFrame = 60, strikeEnd = 81, endFrame = 111;
    constexpr Real rise = 64, inset = 32, reached = 27.2;
    // A reference, because a parry or a landing moves the timer on to strikeEnd. The block for
    // that frame then runs in the same call, and the recovery lasts 30 frames however short the
    // dive was.
    Real& t = self.elapsedATKFrames;
    if (t == 0) {
        showAttackSprite(self, sDeraduP2_homing);
        EnemyFreeze(self);
        // Up is negative, so from 400 she rises toward 336. The goal is fixed once here; taken
        // anew each frame, it would climb with her.
        self.yTarg = self.y - rise;
    }
    if (t < lockFrame) EnemyGotoPosition(self, self.x, self.yTarg, {20, 1, 2});
    if (t == lockFrame) {
        playSound(snHitWarning);
        // It follows her until the dive, when it goes.
        CreateDangerTarget(self, player().x, player().y, sDeraduP2_reticle, strikeFrame - lockFrame, player());
    }
    if (t == strikeFrame) {
        playSound(snDash);
        // The aim is taken once, so Pyxa can move out from under the dive. The min keeps the goal
        // at least 32 above the floor: with the ground at 600 and Pyxa at 590 it is 568, but with
        // Pyxa at 400 it stays 400.
        self.xTarg = clamp(player().x, self.arenaLeft + inset, self.arenaRight - inset);
        self.yTarg = min(self.arenaGroundY - inset, self.playerY);
        armBlow(self,
                {.hitMask = sDeraduP2_homingHB, .parryMask = sDeraduP2_homingHB, .parryArmor = 40, .hazardBox = true});
        createEffect(self.x, self.y, self.depth - 10, sBoostBurst,
                     {.scale = 4, .rotation = directionBetween(self.x, self.y, self.xTarg, self.yTarg)});
    }
    if (t >= strikeFrame && t < strikeEnd) {
        EnemyGotoPosition(self, self.xTarg, self.yTarg, {3, 20, 32});
        leaveAfterimage(self, tints::yellow, 20);
        // The parry is tested before the arrival, so a dive parried on the very frame it lands
        // makes no explosion. The flag is cleared as it is used.
        if (self.parriedThisFrame) {
            self.parriedThisFrame = false;
            t = strikeEnd;
        } else if (distanceBetween(self.x, self.y, self.xTarg, self.yTarg) <= reached || t == strikeEnd - 1) {
            // Reached within 27.2 of the goal, or on frame 80 wherever she is, so an unparried
            // dive goes off even if she was held up on the way.
            playSound(snDeraduExplosion);
            oExplosion& blast =
                createExplosion(self, self.x, self.y, sDeraduP2_homingBlast,
                                {.size = 0.67, .damagePlayer = true, .boomSound = Sound{}, .breakDamage = 0});
            blast.inactiveFrame = 4;
            playSound(snAEGThunder);
            screenShake(10, 10);
            t = strikeEnd;
        }
    }
    if (t == strikeEnd) {
        // A parried dive leaves its node all the same.
        createStarNode(self, self.xTarg, self.arenaGroundY, self.arenaGroundY, 30);
        becomeIntangible(self, 5);
        clearEnemyHitboxes(self);
        showAttackSprite(self, sDeraduP2_jump);
        self.grav = self.baseGrav;
        // She springs back from the blast, up and away from her facing. The braking below starts a
        // frame later, so the first frame keeps the full 20.
        self.velX = -20 * self.facingDir;
        self.velY = -10;
    }
    if (t > strikeEnd) brake(self.velX, 0.925);
    if (t >= endFrame) finish(self);
}

void FRA2_ATK_Dropkick(oDeraduP2& self) {
    constexpr Real heldUntil = 22, strikeFrame = 25, endFrame = 150, ahead = 96;
    // A reference, so that the landing can push the timer to endFrame and finish the attack in the
    // same call. Without a landing, the kick gives up at frame 150.
    Real& t = self.elapsedATKFrames;
    if (t == 0) {
        showAttackSprite(self, sDeraduP2_dropkick);
        self.onGround = false;
        self.grav = 0;
        facePlayer(self);
        // A fall is stopped at once, while a rise is kept and braked over the next frames: 12
        // becomes 0, but -12 stays.
        self.velY = min(self.velY, 0);
        // The landing code runs only while this is false. Left true from the last kick, it would
        // stop this one from raising spikes, and she would wait for frame 150.
        self.landed = false;
    }
    if (t < strikeFrame) {
        brake(self.velX, 0.67);
        brake(self.velY, 0.67);
        if (t < heldUntil) holdFrame(self, 6);
    }
    if (t == strikeFrame) {
        self.animFrame = 8;
        armBlow(self, {.hitMask = sDeraduP2_kickHB, .knockback = 10, .parryMask = sDeraduP2_kickHB, .parryArmor = 100});
        playSound(snBaseSlash);
        self.velX = 0;
        self.velY = 24;
        self.grav = self.baseGrav;
        return;
    }
    if (t > strikeFrame && !self.onGround) {
        afterimageEvery(self, 3, tints::orange);
        // If the animation runs out before she touches down, it is set back to frame 12 to cover
        // the rest of the fall.
        if (attackAnimationEnded(self)) self.animFrame = 12;
    }
    // The exchange comes last in the test, so the flag is set only on real contact with the floor,
    // and spike, node and shake come once per kick.
    if (t > strikeFrame && self.onGround && !std::exchange(self.landed, true)) {
        const Real spikeX = self.x + ahead * self.facingDir;
        leaveStarNode(self, withinArena(self, spikeX), self.arenaGroundY - 64);
        playSound(snAEGThunder);
        screenShake(10, 10);
        oSomaSpike2& spike = spawn<oSomaSpike2>(spikeX, self.arenaGroundY, self.depth + 1);
        spike.scaleX = 1.25;
        spike.scaleY = 1.5;
        spike.createDelay = 1;  // the next link follows at once, the rest at the chain's own pace
        spike.createDirX = spike.soundDirX = self.facingDir;
        createEffect(self.x, self.box().bottom, self.depth - 1, sPuff, {.scale = 3, .rotation = 90});
        // The rebound outlives the attack, since finish does not touch velY: she goes free while
        // rising.
        self.velY = -15;
        t = endFrame;
    }
    if (t >= endFrame) finish(self);
}

void FRA2_ATK_Slide(oDeraduP2& self) {
    constexpr Real slideFrame = 15, nodeFrame = 35, endFrame = 60, speed = 37.5;
    const Real t = self.elapsedATKFrames;
    if (t == 0) {
        showAttackSprite(self, sDeraduP2_slide);
        facePlayer(self);
        holdFrame(self, 0);
    }
    if (t == slideFrame) {
        self.velX = speed * self.facingDir;
        playSound(snBoost);
        armBlow(self,
                {.hitMask = sDeraduP2_slideHB, .parryMask = sDeraduP2_slideHB, .parryArmor = 40, .hazardBox = true});
    }
    if (t > slideFrame) {
        self.velX *= 0.925;
        if (everyNthFrame(2)) kickUpDust(self, self.facingDir);
    }
    if (t == nodeFrame) leaveStarNode(self, withinArena(self, self.x), self.arenaGroundY - 64);
    if (t < endFrame) return;
    // Done ahead of the draw because the punch branch does not pass through finish.
    clearEnemyHitboxes(self);
    if (Chance(0.67)) {
        finish(self);
        // This has to follow finish, which would set the state back to free. The zeroed
        // actionFrames makes the jump run its launch frame.
        self.state = ENEMY_STATE_ACTION;
        self.actionScript = FRA2_ACT_Jump;
        self.actionFrames = 0;
    } else if (Chance(0.5)) {
        handOver(self, FRA2_ATK_Punch);
    } else {
        finish(self);
        self.state = ENEMY_STATE_ACTION;
        self.actionScript = FRA2_ACT_Skid;
        self.actionFrames = 0;
    }
}

void FRA2_ATK_Spinkick(oDeraduP2& self) {
    constexpr Real kickFrame = 12, fallFrom = 30, endFrame = 120, speed = 9, farther = 1.67;
    const Real t = self.elapsedATKFrames;
    if (t == 0) {
        showAttackSprite(self, sDeraduP2_spinkick);
        facePlayer(self);
        hover(self);
    }
    if (t == kickFrame) {
        playSound(snBaseSlash);
        armBlow(self, {.hitMask = sDeraduP2_spinkickHB, .parryMask = sDeraduP2_spinkickHB, .parryArmor = 20});
        // The speed is chosen once, at the kick: 9 within attackRange, about 15 beyond it.
        self.velX = speed * self.facingDir * (self.playerDist > self.attackRange ? farther : 1);
    }
    if (t >= fallFrom) self.grav = self.baseGrav;
    if (t >= endFrame || (t > kickFrame && attackAnimationEnded(self))) finish(self);
}

NAME_SCRIPT(FRA2_ATK_Punch);
NAME_SCRIPT(FRA2_ATK_Homing);
NAME_SCRIPT(FRA2_ATK_Dropkick);
NAME_SCRIPT(FRA2_ATK_Slide);
NAME_SCRIPT(FRA2_ATK_Spinkick);

}  // namespace qp
