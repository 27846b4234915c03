// VAZADEROZ's attacks. In its pinch they run into each other, a leap across taking one from wall to wall.
#include "art/bosses/vazaderoz.h"
#include "art/fx/common.h"
#include "bosses/kit.h"
#include "bosses/vazaderoz/vazaderoz.h"
#include "sound/bosses/bastion.h"
#include "sound/bosses/vazaderoz.h"
#include "sound/common.h"
#include "sound/roster/districts.h"
#include "sound/roster/pawn.h"
#include "sound/stage.h"

namespace qp {
namespace {

// Drives the boss's attacks as scripts that read elapsedATKFrames as their clock and act on fixed
// frames of it. A script that is done either frees the boss through finish or hands over through
// continueWith, which runs the next script at once from a chosen frame. lastAttack carries the
// chain: in the pinch a sweep or a wall of beams leads into a leap, and land reads lastAttack to
// return to that move, leaving DRL_ATK_Jump there to mark the second pass. While it clings to a
// wall the boss takes its position from that wall, so moving the wall moves the boss.
constexpr Real beamStretch = 6.190476;  // one beam spans the shaft
constexpr Real wallKnockback = 10, wallDeflect = 10;

// The leap calls this again each frame once its wind-up is over, so deactiveTimer keeps being set
// back to 10 until the leap ends.
void openBothWalls() {
    for (oDrillWall& wall : each<oDrillWall>()) {
        wall.active = true;
        wall.deactiveTimer = 10;
    }
}

void faceIn(oDrillBoss& self) {
    if (self.currentWall) self.facingDir = self.currentWall->side();
}

// Rides its wall, turned level and into the shaft.
void rideWall(oDrillBoss& self) {
    self.rotation = 0;
    // The lock comes before the facing, because it may change currentWall, which faceIn reads.
    DrillLockToWall(self);
    faceIn(self);
}

// Goes on with another of its moves from that frame, within this one.
void continueWith(oDrillBoss& self, void (*next)(oDrillBoss&), Real frame) {
    self.attackScript = next;
    self.state = ENEMY_STATE_ATTACK;
    self.elapsedATKFrames = frame;
    // The next move has now had its step for this frame, so a caller must do nothing more after
    // this.
    next(self);
}

// Ends an attack without starting another. The animation speed goes back to 1 because some attacks
// end by playing their sprite backwards.
void finish(oDrillBoss& self) {
    clearEnemyHitboxes(self);
    self.state = ENEMY_STATE_FREE;
    self.sprite = self.restingSprite;
    self.animSpeed = 1;
}

// Where the line from it through her meets the other wall, within the other wall's slots.
void aimOtherWall(oDrillBoss& self) {
    oDrillWall& other = self.otherWall();
    const Real toPlayer = directionBetween(self, player());
    // Screen y grows downwards while the angle grows upwards, hence the minus. From a boss at
    // height 432 with her 300 across and 160 up, a wall 600 across gets 432 - 600 * 160 / 300 =
    // 112.
    const Real height = self.y - (other.x - self.x) * sinDeg(toPlayer) / cosDeg(toPlayer);
    // The aim is renewed each frame, so the move has to start afresh from where the wall stands
    // now.
    other.yOld = other.y;
    other.yTo = clamp(height, other.yPosList.front(), other.yPosList.back());
    other.aimSpeed = 5;
}

// Arms the flight and fixes its course from the rotation held at this moment. The leap is not
// steered afterwards.
void launch(oDrillBoss& self) {
    constexpr Real speed = 21.44, pinchSpeed = 25.6;
    const Real along = self.inPinch() ? pinchSpeed : speed;

    resetSquashStretch(self);
    armBlow(self, {.hitMask = sDrillBoss_flyHB,
                   .knockback = wallKnockback,
                   .deflectDamage = wallDeflect,
                   .parryMask = sDrillBoss_flyParry,
                   .parryArmor = 50,
                   .hazardBox = true});
    // Kept apart from velX and velY, which DrillLockToWall has just zeroed. DRL_ATK_Jump copies
    // them over on each later frame of the flight.
    self.jumpSpdX = along * cosDeg(self.rotation);
    self.jumpSpdY = -along * sinDeg(self.rotation);
    self.attackSprite = self.sprite = sDrillBoss_fly;
    playSound(snBoost);
    playSound(snKBWoosh);
    playSound(snDRLJump);
    if (self.currentWall) {
        createEffect(self.currentWall->x, self.currentWall->y, self.depth - 10, sDrillBoss_launch,
                     {.follow = self.currentWall.get(), .scaleY = self.scaleY, .rotation = self.rotation});
    }
}

// It has reached the other wall when it would touch that even a frame or two back along its way.
bool hasLanded(const oDrillBoss& self) {
    const auto* wall = touching<oDrillWall>(self, self.x - self.jumpSpdX, self.y - 2 * self.jumpSpdY);
    // No lock runs during the flight, so currentWall is still the wall it left, and touching that
    // one does not count as landing.
    return wall && wall == &self.otherWall();
}

// Decides what follows a leap: the second half of a sweep or of a wall of beams, another leap, or
// getting stuck.
void land(oDrillBoss& self) {
    if (self.currentWall) self.currentWall->active = false;
    clearEnemyHitboxes(self);
    const EnemyScript chain = self.lastAttack;
    if (chain == EnemyScript(DRL_ATK_Giant)) {
        // Tells DRL_ATK_Giant that this is its second sweep. Entering at frame 30 skips its frame
        // 0, which would send the walls to the top, and starts with the warning.
        self.lastAttack = DRL_ATK_Jump;
        return continueWith(self, DRL_ATK_Giant, 30);
    }
    if (chain == EnemyScript(DRL_ATK_WallShot)) {
        self.lastAttack = DRL_ATK_Jump;
        // Frame 0 is wanted here, since the second wall of beams first moves both walls to a new
        // common slot.
        return continueWith(self, DRL_ATK_WallShot, 0);
    }
    if (!self.inPinch() || self.jumps <= 0) {
        self.velX = self.velY = 0;
        self.jumps = self.maxJumps;
        return continueWith(self, DRL_ACT_Stuck, 0);
    }
    // With maxJumps at 2 this gives three leaps: jumps goes 2, 1, 0, and the third landing falls
    // into DRL_ACT_Stuck above.
    --self.jumps;
    // Starting at 1 passes over the frame 0 steps of the next leap. The wall shift that belongs
    // there is done below.
    self.elapsedATKFrames = 1;
    self.attackSprite = self.sprite = sDrillBoss_aim;
    self.rotation = 0;
    DRL_ACT_ShiftWall(self);
    // Makes the wall just reached the current one. The next frame aims before it locks, so without
    // this it would steer the wall the boss is standing on.
    DrillLockToWall(self);
}

// Drops a rock down each of `count` different columns.
void dropRocks(oDrillBoss& self, int count) {
    constexpr Real aboveTop = 128;
    std::vector<Real> columns(self.nodePosArray.begin(), self.nodePosArray.end());
    // A used column is erased, so one volley never puts two rocks in the same column. A count
    // above the number of columns stops when they run out.
    for (int i = 0; i < count && !columns.empty(); ++i) {
        const auto pick = columns.begin() + randomInt(0, static_cast<int>(columns.size()) - 1);
        spawn<oDrillROCK>(*pick, self.arenaTopY - aboveTop, self.depth - 10);
        columns.erase(pick);
    }
}

}  // namespace

void DRL_ACT_ShiftWall(oDrillBoss& self, bool together) {
    // Both walls try this slot first, and a wall already standing there draws again until it gets
    // another. With together there is no second draw, so the walls may stay where they are.
    const int common = randomInt(0, 3);
    for (oDrillWall* wall : {self.leftWall.get(), self.rightWall.get()}) {
        if (!wall) continue;
        int slot = common;
        while (!together && slot == wall->yPosIdx) slot = randomInt(0, 3);
        wall->moveTo(slot, wall->baseAimSpeed);
    }
}

// Clings to its wall and turns towards the other until leapFrame, launches, then flies straight
// until hasLanded. A leap that follows a sweep or a wall of beams enters at frame 30, so in the
// pinch it launches 30 frames later.
void DRL_ATK_Jump(oDrillBoss& self) {
    constexpr int chirpFrame = 3;
    const int leapFrame = self.inPinch() ? 60 : 75;
    const Real t = self.elapsedATKFrames;

    // Outside the pinch maxJumps is 1 and jumps is refilled on landing, so a leap there has the
    // wind-up first. In the pinch there is none.
    const bool windsUp = !self.inPinch() && self.jumps == self.maxJumps;
    if (windsUp && t == 0 && self.attackSprite != sDrillBoss_windUp && self.attackSprite != sDrillBoss_aim) {
        showAttackSprite(self, sDrillBoss_windUp);
        playSound(snDRLAggro2);
    }
    self.sprite = self.attackSprite;
    faceIn(self);
    if (t == 0) self.jumpSpdX = self.jumpSpdY = 0;
    if (t == leapFrame - 5 && self.currentWall) {
        // Starts five frames before the launch, anchored on the side of the wall behind it. launch
        // resets it.
        const Real away = -self.currentWall->side();
        startSquashStretch(self, {.x = 0.25, .y = 1.25, .anchorX = away, .decay = 0.75});
    }

    if (windsUp && self.attackSprite == sDrillBoss_windUp) {
        // Holds the clock at 0 while the wind-up plays, so its length does not eat into the aiming
        // time. When it ends, the code runs on with t still 0 and does the frame 0 steps below.
        self.elapsedATKFrames = 0;
        DrillLockToWall(self);
        if (self.shownFrame() == chirpFrame && !soundIsPlaying(snLandMineStart)) playSound(snLandMineStart);
        if (!animation_end(self)) return;
        showAttackSprite(self, sDrillBoss_aim);
    }
    openBothWalls();

    // The aim stops ten frames before the launch, at frame 50 of 60 in the pinch and 65 of 75
    // otherwise, which leaves her time to get off the line. A chained leap has another lastAttack
    // and heads for the other wall where it already stands.
    if (self.lastAttack == EnemyScript(DRL_ATK_Jump) && t < leapFrame - 10) {
        if (t == 0) {
            // This settles the slot of the wall it rides. The other wall's target is overwritten
            // at once by aimOtherWall.
            DRL_ACT_ShiftWall(self);
            DrillLockToWall(self);
            showAttackSprite(self, sDrillBoss_aim);
        }
        aimOtherWall(self);
    }

    if (t <= leapFrame) DrillLockToWall(self);
    const oDrillWall& other = self.otherWall();
    // The rotation alone points the drill from here on, so the facing set by faceIn must not
    // mirror it as well.
    self.facingDir = 1;
    if (t <= leapFrame) self.rotation = directionBetween(self.x, self.y, other.x, other.y);
    const Real angle = wrapAngle(self.rotation);
    // Past a quarter turn the sprite would hang upside down, so it is flipped. A level leap from
    // the right wall has angle 180 and gets -size.
    self.scaleY = angle > 90 && angle < 270 ? -self.size : self.size;

    if (t == leapFrame) launch(self);
    if (t <= leapFrame) return;
    self.velX = self.jumpSpdX;
    self.velY = self.jumpSpdY;
    if (hasLanded(self)) land(self);
}

// Keeps the drill turning in the wall until pullFrame, then plays the same sprite backwards to
// pull it out. In the pinch the spikes come back next; otherwise the boss is free.
void DRL_ACT_Stuck(oDrillBoss& self) {
    constexpr int drilledInFrom = 2;
    const int pullFrame = self.inPinch() ? 135 : 75;
    const Real t = self.elapsedATKFrames;

    DRL_ACT_DeactivateSpikes();
    DrillLockToWall(self);
    faceIn(self);
    if (t == 0) {
        showAttackSprite(self, sDrillBoss_drillIn, drilledInFrom);
        self.rotation = 0;
        if (self.currentWall) self.currentWall->active = true;
    }
    self.sprite = self.attackSprite;
    // Loops from the frame where the drill is already in. The test on animSpeed keeps the backward
    // play out of this.
    if (self.animSpeed > 0 && animation_end(self)) self.animFrame = drilledInFrom;
    if (t == pullFrame) {
        self.animFrame = drilledInFrom;
        self.animSpeed = -1;
    }
    if (t <= pullFrame || self.animSpeed > 0 || self.animFrame > 0.5) return;

    self.animSpeed = 1;
    self.animFrame = 0;
    clearEnemyHitboxes(self);
    if (self.inPinch()) return continueWith(self, DRL_ACT_ActivateSpikes, 0);
    finish(self);
    self.elapsedATKFrames = 0;
    self.velX = self.velY = 0;
}

// Both walls go to the top, and from sweepFrame they travel to the bottom over 45 frames with the
// boss riding one. That ends on frame 120, which is the pinch's endFrame, so the leap follows
// directly; outside the pinch 30 more frames pass.
void DRL_ATK_Giant(oDrillBoss& self) {
    constexpr int teleFrame = 30, sweepFrame = 75;
    const int endFrame = self.inPinch() ? 120 : 150;
    const bool secondSweep = self.inPinch() && self.lastAttack == EnemyScript(DRL_ATK_Jump);
    const Real t = self.elapsedATKFrames;

    rideWall(self);
    if (self.currentWall) self.currentWall->active = true;
    self.sprite = self.attackSprite;
    if (t == 0) {
        self.attackSprite = self.sprite = self.restingSprite;
        for (oDrillWall& wall : each<oDrillWall>()) wall.moveTo(0, wall.aimSpeed);
    }
    if (t == teleFrame) {
        if (self.inPinch()) {
            // Leaves spikes on the ridden wall alone. The second sweep enters on this very frame,
            // so the spikes change sides with the boss.
            for (oDrillWall& wall : each<oDrillWall>()) wall.spikesActive = &wall == self.currentWall.get();
        }
        showAttackSprite(self, sDrillBoss_tele);
        playSound(snBaseDodge);
        playSound(snLandMineStart);
    }
    if (t > teleFrame && t < sweepFrame) loopFrames(self, 1, self.frameCount() - 1 - 0.01);
    if (t == sweepFrame) {
        showAttackSprite(self, sDrillBoss_giant);
        playSound(snDRLAggro2);
        // Stopped at endFrame. If the attack is cut short, DrillStep stops it once the state is no
        // longer an attack.
        playSoundIfIdle(snJetBeam3, {.loop = true});
        armBlow(self, {.hitMask = sDrillBoss_giantHB,
                       .knockback = wallKnockback,
                       .deflectDamage = wallDeflect,
                       .hazardBox = true});
        // After the first sweep both walls are at the bottom, so the leap between crosses level
        // and the second sweep goes back up.
        for (oDrillWall& wall : each<oDrillWall>()) wall.moveTo(secondSweep ? 0 : 3, 45);
    }
    if (t < endFrame) return;

    stopSound(snJetBeam3);
    clearEnemyHitboxes(self);
    if (self.inPinch() && !secondSweep) {
        self.attackSprite = self.sprite = sDrillBoss_aim;
        return continueWith(self, DRL_ATK_Jump, 30);
    }
    for (oDrillWall& wall : each<oDrillWall>()) wall.aimSpeed = wall.baseAimSpeed;
    finish(self);
    // Replaces the DRL_ATK_Jump that land left as the mark of a second sweep.
    self.lastAttack = DRL_ATK_Giant;
    if (self.inPinch()) continueWith(self, DRL_ACT_ActivateSpikes, 0);
}

// Brings both walls to one slot, then fires from the strips above and below the ridden wall's
// opening. In the pinch it leaps across and fires once more from the other side.
void DRL_ATK_WallShot(oDrillBoss& self) {
    constexpr int chargeFrame = 30, hurtFrame = 90, endFrame = 120;
    constexpr Real offStrip = 9;
    const Real t = self.elapsedATKFrames;

    rideWall(self);
    if (t == 0) {
        DRL_ACT_DeactivateSpikes();
        DRL_ACT_ShiftWall(self, true);
        DrillLockToWall(self);
        self.attackSprite = self.sprite = self.restingSprite;
        if (self.currentWall) self.currentWall->active = true;
    }
    if (t == chargeFrame && self.currentWall) {
        oDrillWall& wall = *self.currentWall;
        playSound(snBASShotCharge);
        showAttackSprite(self, sDrillBoss_tele);
        for (class_hazard* strip : {wall.topSpikeWall.get(), wall.botSpikeWall.get()}) {
            if (!strip) continue;
            // In front of its strip, and behind her.
            const int depth = max(strip->depth - 10, player().depth + 1);
            // A beam warns for its delay of 60 frames, so one spawned on frame 30 comes due on
            // hurtFrame, 90. These numbers have to change together. The offset starts it slightly
            // outside the strip, away from the shaft.
            auto& beam = spawn<oDrillWallShot>(strip->x - offStrip * sign(wall.scaleX), strip->y, depth);
            beam.scaleX = beamStretch * sign(wall.scaleX);
            beam.scaleY = strip->scaleY;
        }
        wall.spikesActive = false;
    }
    if (t > chargeFrame && t < hurtFrame) loopFrames(self, 1, self.frameCount() - 1 - 0.01);
    if (t == hurtFrame) {
        stopSound(snBASShotCharge);
        playSound(snAEGThunder);
        screenShake(5, 5);
        self.attackSprite = self.sprite = self.restingSprite;
    }
    if (t < endFrame) return;

    if (!self.inPinch() || self.lastAttack == EnemyScript(DRL_ATK_Jump)) {
        finish(self);
        if (!self.inPinch()) return;
        // Clears the DRL_ATK_Jump that marked the second firing.
        self.lastAttack = {};
        return continueWith(self, DRL_ACT_ActivateSpikes, 0);
    }
    clearEnemyHitboxes(self);
    self.attackSprite = self.sprite = sDrillBoss_aim;
    continueWith(self, DRL_ATK_Jump, 30);
}

// Stays where it locked on frame 0 and drills until endFrame, then pulls out backwards and is
// freed once the sprite is almost at its first frame.
void DRL_ATK_Rocks(oDrillBoss& self) {
    constexpr int firstVolley = 48, volleyEvery = 24, endFrame = 240, drilledInFrom = 2;
    constexpr Real columnTop = 32, warnFrames = 60, drillTip = 96;
    const Real t = self.elapsedATKFrames;

    self.rotation = 0;
    screenShake(10, 10, 90);
    if (t == 0) {
        playSound(snBaseDodge);
        playSound(snDRLAggro2);
        DrillLockToWall(self);
        showAttackSprite(self, sDrillBoss_drillIn);
        faceIn(self);
        if (self.currentWall) self.currentWall->active = true;
        // Each column is marked from the top of the shaft to its floor, so she sees where the rocks will come.
        for (const Real column : self.nodePosArray) {
            CreateDangerLine(self, column, self.arenaTopY + columnTop, column, self.arenaGroundY, warnFrames);
        }
    }
    self.sprite = self.attackSprite;
    const int frame = static_cast<int>(t.value());
    if (frame >= 10 && frame <= 230 && frame % 10 == 0) {
        const Real from = self.x + self.facingDir * (drillTip - 32);
        createEffectDebris(from, self.y, player().depth, sDebris, randomInt(1, 5),
                           {3, 23, static_cast<Real>(self.facingDir), -10, 10});
    }
    // Nothing in this attack stops the loop. DrillStep does, when the state is no longer an attack
    // or the game is frozen.
    if (frame >= 10 && t < endFrame) playSoundIfIdle(snDRLDrillLoop, {.loop = true});
    if (self.animSpeed > 0 && animation_end(self)) self.animFrame = drilledInFrom;
    // Volleys fall on frames 48, 72 and so on up to 240, nine in all: 18 rocks, or 27 in the
    // pinch. With five columns, each volley leaves three free, or two in the pinch.
    if (frame >= firstVolley && frame % volleyEvery == 0) dropRocks(self, self.inPinch() ? 3 : 2);
    if (t == endFrame) {
        // It cannot be touched while it pulls out; the flag is cleared again just before finish.
        becomeIntangible(self, 5);
        self.animFrame = drilledInFrom;
        self.animSpeed = -1;
        playSound(snBaseDodge);
    }
    if (t <= endFrame || self.animFrame > 0.5) return;
    self.intangible = false;
    finish(self);
}

}  // namespace qp
