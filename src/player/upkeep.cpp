// What is seen to every frame between reading her input and running her state.
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "combat/moves.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/wind.h"
#include "player/looks.h"
#include "player/phases.h"
#include "sound/common.h"
#include "stage/hazards/heat_zone.h"
#include "ui/hud/mini_hud.h"

namespace qp {
namespace {

// --- Where she is ---

void holdUpInCredits(Player& self) {
    if (!here().creditsRun) return;
    // Once she has dropped 48 px below her start she is put back on it, so she cannot fall out of
    // the picture.
    if (self.y >= self.yStart + 48) self.y = self.yStart;
    self.rezFactor = 1;
    if (self.hyperFormUnlock) self.hyperNodeTick = false;
    PlayerComboFreeze(self);
}

void noticeHeatAndWind(Player& self) {
    // Acts only on the frame she enters or leaves the heat, so the flash does not repeat while she
    // stands in it.
    if (const bool hot = touching<oHeatZone>(self); hot != self.inHeatZone) {
        self.inHeatZone = hot;
        screenFlash(true);
        showLayer("heatOverlay", hot);
        showLayer("heatHaze", hot);
    }

    const oWindPad* pad = touching<oWindPad>(self);
    self.inWindZone = pad;
    if (!pad) return;
    // Off the pad the last angle and strength stay as they were; inWindZone tells whether they
    // apply.
    self.windZoneAngle = pad->rotation;
    self.windZoneCoeff = pad->animSpeed;
}

// --- What other states leave behind. None of them has to tidy up, however it was cut short. ---

void clearMoveLeftovers(Player& self) {
    // Stopped time can outlast the attack, and these flags have to last with it.
    if (self.state != PLAYER_STATE_ATTACK && !self.timeStopped) {
        self.breakAttack = self.dashCounter = self.bumperAttacked = self.downJumpDash = false;
        self.downJumpDashFrames = 0;
    }
    if (self.hyperWindFrames > 0) self.windIgnoreFrames = 0;
    if (!(self.state == PLAYER_STATE_DASH && self.hyperFlight && self.hyperForm())) {
        // The reference is emptied in the same step, so no handle to the destroyed effect is left
        // behind.
        destroy(std::exchange(self.hyperDashFX, {}));
    }
}

// The leeway runs down only in plain drilling. A drill jump, a drill break or the end of the drill
// fills it up to 4 again.
void clearDrillLeftovers(Player& self) {
    const bool drilling = PlayerIsDrilling();
    if (drilling && !self.drillJump && !self.drillBreak) {
        countDown(self.drillBreakLeewayFrames);
    } else {
        self.drillBreakLeewayFrames = 4;
    }
    if (!drilling) self.drillBreak = false;
    if (!drilling || self.atGoal) stopSound(snDrillLoop);
}

void clearGimmickLeftovers(Player& self) {
    if (PlayerIsMeteorSpinning()) {
        self.downJumpGimmickPersist = true;
    } else {
        // What a meteor spin set is kept through a grind and dropped in any other case.
        if (!PlayerIsGrinding()) self.downJumpGimmickPersist = false;
        self.downJumpFall = false;
    }
    if (!inGimmick(self, PlayerGimmick_Jet)) {
        stopSound(snJetBeam1);
        stopSound(snJetBeam3);
    }
    if (!PlayerIsWarping()) {
        self.portalPrevScript = {};
        self.portalPrevState.reset();
    }
    // What follows belongs to a gimmick in progress and must not be wiped while one is running.
    if (self.state == PLAYER_STATE_GIMMICK) return;

    self.gimmickScript = {};
    self.gimmickFrames = 0;
    self.magPlatID = self.stickyPadID = {};
    self.gimmickCanDash = self.boardGrinding = self.jumpAttackImpact = false;
    self.jumpAttackTime = 0;
    self.drillMomentum = self.drillJump = self.forceDrill = false;
    self.forceDrillX = self.forceDrillY = 0;
    self.drillBoostCD = self.drillBoostMaxCD;
    countDown(self.rezChargeTime);
    destroy(std::exchange(self.rezChargeFX, {}));
}

void clearLeftovers(Player& self) {
    clearDrillLeftovers(self);
    clearGimmickLeftovers(self);
    countDown(self.nodeLuckCD);
    countDown(self.decelIgnoreTime);

    if (self.state != PLAYER_STATE_CLING) self.wallRunGround = false;
    if (!self.shielded) self.shieldFlame = false;
    if (self.state != PLAYER_STATE_FREE && !PlayerIsBoarding()) {
        endSkid(self);
        self.boardForceControl = false;
    }

    const bool dashing = self.state == PLAYER_STATE_DASH;
    // Either sign is enough: she has used up her bounces, or 30 frames or more have gone by on
    // lastBounceTime.
    const bool caughtInDashZone = self.consecutiveBounces >= self.maxConsecutiveBounces || self.lastBounceTime >= 30;
    if (!dashing) self.groundedDash = false;
    self.showArrows = self.drillBoostCharge || (dashing && caughtInDashZone);
}

// Falling onto a rail that drops away from her turns some of the fall into speed.
void addRailDropBonus(Player& self) {
    if (self.velY <= 2) return;
    const class_rail* rail = touching<class_rail>(Probe::point(self.x, self.box().bottom + 28.8));
    if (!rail) return;
    // Falling at 9 onto a rail turned by 30 gives 9 * 30 / 90 = 3. If the rail's sign matches the
    // way she faces, she loses 0.4 of that, 1.2; otherwise she gains the full 3.
    const Real bonus = abs(self.velY * rail->rotation / 90);
    self.grindSpeed += sign(rail->rotation) == self.facingDir ? -0.4 * bonus : bonus;
}

// Keeps an entry speed ready while she is not yet on a rail, so that a grind can start with it at
// once.
void prepareGrind(Player& self) {
    if (PlayerIsGrinding()) return;
    self.grindBoostSpeed = 0;
    self.grindBoostHold = self.onRail = false;
    stopSound(snGrinding);
    if (!any<class_rail>()) return;

    // While grindResetTime runs, the speed of the last grind is kept for the next rail. Turning
    // round ends that at once.
    if (sign(self.velX) != sign(self.grindSpeed)) self.grindResetTime = 0;
    if (self.grindResetTime > 0) {
        --self.grindResetTime;
    } else {
        setGrindEntrySpeed(self, self.forceRun || touching<oWind>(self), 0.88 * self.walkSpeed);
        addRailDropBonus(self);
    }
}

// --- Her input ---

void adjustJumpInput(Player& self) {
    // Where up also jumps, a door or someone to talk to has first call on the key.
    if (upMeansJump(self) && atDoorOrTalker(self)) self.key_jump = false;

    const bool atWall = self.state == PLAYER_STATE_CLING || self.state == PLAYER_STATE_WALLJUMP;
    // With jumpHold on, a held key counts as a new press every fifth frame at a wall, so she
    // climbs without letting go.
    if (atWall && self.key_jump_hold && globals().jumpHold && everyNth(self, 5)) self.key_jump = true;
}

void forbidCling(Player& self) {
    // The ban on clinging lasts no longer than the forced run that brought it.
    if (!self.forceRun) self.forceRunAntiCling = false;
    if (!self.forceRunAntiCling) return;
    self.clingTimer = 0;
    self.wallRun = self.onWall = false;
    if (self.state == PLAYER_STATE_CLING) self.state = PLAYER_STATE_FREE;
}

void applyControlLock(Player& self) {
    if (self.noControlFrames <= 0) return;
    // The buttons are cleared before the count goes down, so a value of 1 blocks exactly this
    // frame.
    PlayerButtonReset(self);
    --self.noControlFrames;
}

// --- Timers ---

void countSafety(Player& self) {
    if (self.recoveryFrames > 0) {
        self.iFrames = true;
        if (!self.hitstopIgnore) --self.recoveryFrames;
    }
    countDown(self.hyperRecoveryFrames);
    if (self.hyperRecoveryFrames <= 0) self.iFrames = false;
}

void fadePush(Player& self) {
    if (self.state != PLAYER_STATE_FREE) return;
    // On something she rides, the push is left at full strength, and it leaves an afterimage only
    // where it points the same way as her own speed.
    if (!self.riding) {
        damp(self.addlX, 0.9);
        damp(self.addlY, 0.9);
    }
    const auto pushed = [&](Real push, Real speed) { return push != 0 && (!self.riding || sign(push) == sign(speed)); };
    if (everyNth(self, 2) && !self.forceRun && (pushed(self.addlX, self.velX) || pushed(self.addlY, self.velY))) {
        leaveAfterimage(self, tints::blue, 5);
    }
}

void runTimers(Player& self) {
    if (!self.key_dash && !self.dashCharging) self.dashChargePercent = 0;
    atLeast(self.dashes, 0);
    countDown(self.deflectWaveCD);
    countSafety(self);

    if (self.state != PLAYER_STATE_HIT) self.dmgRecorded = false;
    if (self.state != PLAYER_STATE_WALLJUMP) self.wallJumpTime = 0;
    if (self.state != PLAYER_STATE_CLING) self.wallRun = false;
    countDown(self.clingCD);
    // beOrdinary may raise this again later in the frame; starting from the base lets the bonus go
    // as soon as its cause does.
    self.runSpeed = self.baseRunSpeed;
    fadePush(self);

    self.frames = game().frames;
    countDown(self.statusTimer);
    // Counted before runStatus in the same frame, so a status is cleared before it could run with
    // nothing left on its timer.
    if (self.statusTimer <= 0) self.status = PLAYER_STATUS_NONE;
}

void triggerRevive(Player& self) {
    // Has to come after runTimers, where countSafety may clear iFrames.
    if (self.queueRevive) self.iFrames = true;
    if (self.state == PLAYER_STATE_FREE || self.state == PLAYER_STATE_HIT || self.state == PLAYER_STATE_DEAD) {
        // A delayed revival waits until she is free, hit or dead, so it does not cut into whatever
        // else she was doing.
        self.dontReviveYet = false;
    }
    if (self.queueRevive && !self.cutscene && !self.goingToCheckpoint && !self.dontReviveYet) {
        self.state = PLAYER_STATE_REVIVE;
    }
}

// The float after a dash, a ledge or a gimmick.
void holdGravity(Player& self) {
    if (self.state != PLAYER_STATE_FREE || self.grav == self.baseGrav || self.gravTimer <= 0) return;
    --self.gravTimer;
    // Her vertical speed fades while gravity is held: 10 becomes 9.25, then about 8.56. Landing
    // ends the hold at once, and the base gravity returns with it.
    self.velY *= 0.925;
    if (self.onGround) self.gravTimer = 0;
    if (self.gravTimer <= 0) self.grav = self.baseGrav;
}

// Momentum outlasts any jump, dash or move.
void spendMomentum(Player& self) {
    const bool busy = self.state == PLAYER_STATE_ATTACK || self.state == PLAYER_STATE_DASH;
    // In the air the count stops at 3 and the rest is spent on the ground: 10 runs down to 3 in a
    // long jump and reaches 0 only after she lands. Attacks and dashes stop it altogether.
    if (self.momentumFrames > 0 && !busy && (self.onGround || self.momentumFrames > 3)) {
        --self.momentumFrames;
    } else if (self.state == PLAYER_STATE_CLING) {
        self.storedMomentum = 0;
    }
}

// --- Getting dashes back ---

bool inStoppedTime(const Player& self) { return self.dashDodge || self.timeStopped || self.dashCounter; }

// This is how much of dashCD goes per frame, so higher is quicker. The order matters, as some
// steps replace the rate and others add to it or scale it. Plainly it is 1.5 + 1 = 2.5, and 2.5 *
// 0.75 = 1.875 for the last missing dash at level 0. Grinding replaces the 1.5 with 2 and adds its
// 4 after the scaling: 2 + 1 + 4 = 7, or 6.25 for that last dash.
Real dashRefillRate(const Player& self) {
    const bool grinding = PlayerIsGrinding(), boarding = PlayerIsBoarding(), drilling = PlayerIsDrilling();
    if (self.hyperForm() && !self.timeStopped) return 1;
    if (self.grindBoostFrames > 0 || self.grindBoostHold) return 0;

    Real rate = 1.5;
    if (self.seriesTimer > self.maxSeriesTimer / 2) rate += self.dashes <= 0 || self.dashEffLevel >= 1 ? 2 : 1;
    if (grinding || boarding) rate = 2;
    if (drilling) rate = 5;
    if (inGimmick(self, PlayerGimmick_SuperJet)) rate = 3;
    rate += self.revived ? 9 : 1;

    if (inStoppedTime(self) && self.dashEffLevel < 2) rate = 0;
    const bool lastOneMissing = self.dashes == self.maxDashes - 1;
    if (lastOneMissing && !drilling && !self.carriesMomentum() && self.dashEffLevel == 0) rate *= 0.75;
    if (grinding) rate += 4;
    if (boarding) rate += self.onGround ? 4 : 2;
    return rate;
}

void payForStoppedTime(Player& self) {
    // Set back to full on each frame of stopped time, so the dodge starts to cool only when time
    // runs again. Below level 2 she also pays with all her dashes.
    self.dodgeCD = self.maxDodgeCD;
    if (self.dashCounter) self.dashCD = self.maxDodgeCD;
    if (self.dashEffLevel < 2) self.dashes = 0;

    // Swings back and forth between 0 and dodgeTrailMaxOsc, turning at either end.
    self.dodgeTrailOsc += self.dodgeTrailOscDir;
    if (self.dodgeTrailOsc >= self.dodgeTrailMaxOsc) self.dodgeTrailOscDir = -1;
    if (self.dodgeTrailOsc <= 0) self.dodgeTrailOscDir = 1;
}

void chargeDash(Player& self) {
    if (self.state == PLAYER_STATE_DASH || self.breakAttack || hasAllDashes(self) || self.dashCD <= 0) return;
    self.consecutiveBounces = 0;
    // Read before payForStoppedTime, which can empty her dashes, since the rate depends on how
    // many she has.
    const Real rate = dashRefillRate(self);
    if (inStoppedTime(self)) {
        payForStoppedTime(self);
    } else {
        self.dodgeTrailOsc = 0;
        self.dodgeTrailOscDir = 1;
    }
    // At a rate of 2.5, a dashCD of 60 is gone in 24 frames. refillDash picks it up later in the
    // same step.
    self.dashCD -= rate;
}

// The hyper form never runs out of dashes, so its dodge has a real cooldown.
void coolHyperDodge(Player& self) {
    // Lies below the -100 at which coolHyperDodge stops reacting, so the sound and the sign come
    // once for each cooldown.
    constexpr Real announced = -420;

    if (self.dodgeCD > 0 && !self.dashDodge && !self.dashCounter) {
        self.dodgeCD -= 1 + self.revived + (self.HP == 1) + (game().debugMode ? 6 : 0);
    }
    if (self.dodgeCD > 0 || self.dodgeCD <= -100) return;
    self.dodgeCD = announced;
    playSound(snDodgeCD);
    effectOn(self, sDodgeReady, {.follow = self});
    self.miniHUD->show();
    self.miniHUD->dodgeResFrames = 15;
}

void coolDodge(Player& self) {
    if (self.hyperForm()) {
        coolHyperDodge(self);
    } else if (self.dashes > 0) {
        // For the other forms a dash in hand means the dodge is ready. With none left the cooldown
        // is held at full, except during the dash that spent the last one, when it is not touched.
        self.dodgeCD = min(self.dodgeCD, 0);
    } else if (self.state != PLAYER_STATE_DASH) {
        self.dodgeCD = self.maxDodgeCD;
    }
}

void refillDash(Player& self) {
    // Kept full while nothing is missing, so a dash that is spent has the whole wait ahead of it.
    if (hasAllDashes(self)) self.dashCD = self.maxDashCD;
    if (self.dashCD > 0) return;
    PlayerRestoreDashes(1);
    // Starts from the full wait; whatever went below zero is dropped, and one dash at most comes
    // back per frame by this route.
    self.dashCD = self.maxDashCD;
    self.miniHUD->show();
}

// --- Ground and air ---

void refreshOnGround(Player& self) {
    self.jumps = self.maxJumps;
    // Filled again on each grounded frame. A full buffer in the air is how runCoyoteTime knows
    // that she has just left a ledge.
    self.jumpBuffer = self.maxBuffer;
    self.hoverJumpDone = self.jumpSpinFall = self.jumpAttackImpact = false;
    self.jumpAttackTime = 0;
    self.dAirBoost = true;
    if (self.state == PLAYER_STATE_DASH || self.state == PLAYER_STATE_ATTACK) self.jumpPrep = 0;
}

// Off a ledge she hangs for a moment, and can still jump as if from the ground.
void runCoyoteTime(Player& self) {
    constexpr Real hangFrames = 7;

    if (self.state != PLAYER_STATE_FREE) return;
    if (!self.isJumping && self.jumpBuffer == self.maxBuffer) {
        self.gravTimer = hangFrames;
        self.grav = 0;
        // Cancels the slight drop at the edge but leaves a real fall, faster than 2, as it is.
        if (self.velY <= 2) self.velY = min(self.velY, 0);
    }
    // Once the buffer is used up, the jump from the ground is lost: with 2 jumps and a buffer of
    // 5, she is down to 1 after five frames in the air.
    if (self.jumps == self.maxJumps && self.jumpBuffer > 0 && --self.jumpBuffer <= 0) --self.jumps;
}

void countInAir(Player& self) {
    if (self.hoverJumpDone) {
        countDown(self.hoverJumpCD);
        self.hoverJumpDone = self.hoverJumpCD > 0;
    } else {
        self.hoverJumpCD = self.hoverJumpMaxCD;
    }
    runCoyoteTime(self);
    countDown(self.wallJumpBuffer);
}

void keepJumps(Player& self) {
    // Overrules CheckGrounded, which ran earlier in the step. A landDelay of 3 keeps her airborne
    // for two frames, lets her land on the third and comes to rest at -1.
    if (self.landDelay > -1 && --self.landDelay > 0) self.onGround = false;
    if (!self.isJumping || self.hasControl) self.forceJump = false;

    if (self.onGround) {
        refreshOnGround(self);
    } else {
        countInAir(self);
    }
    if (self.isJumping) {
        // A jump empties the buffer, so neither the hang at a ledge nor the loss of a jump in
        // runCoyoteTime applies to it.
        self.jumpBuffer = 0;
    } else {
        self.jumpHangtime = 0;
    }
}

void fitMask(Player& self) {
    constexpr std::array lowPoses{player_anim_crouch,         player_anim_crouchMAX, player_anim_crouch_skid,
                                  player_anim_crouch_skidMAX, player_anim_slide,     player_anim_slideMAX};
    // Judged by the sprite she already wears, as PlayerAnims picks the new one later in the frame.
    const bool low = self.onGround && std::count(lowPoses.begin(), lowPoses.end(), self.sprite) > 0;
    self.mask = self.maskSprite = low ? skin_pyxa_shortMask : skin_pyxa;
}

}  // namespace

// The order carries meaning: leftovers go first, CheckGrounded comes before whatever reads
// onGround, and the dash wait is shortened before refillDash looks at it. An early return skips
// the remaining checks, but PlayerStep still runs her state unless she has been destroyed.
void PlayerStepChecks(Player& self) {
    holdUpInCredits(self);
    if (self.state != PLAYER_STATE_ATTACK) stopSound(snMeteorSpinLoop);
    noticeHeatAndWind(self);
    catchFall(self);
    if (self.isDestroyed()) return;

    self.depth = self.ogDepth;
    clearMoveLeftovers(self);
    if (checkHyperForm(self)) return;
    // Set only after checkHyperForm, so during that call the value from holdUpInCredits still
    // stands. From here on the type of room decides whether beHyper may burn her out.
    self.hyperNodeTick = game().roomType == ROOM_TYPE_STAGE;
    clearLeftovers(self);
    prepareGrind(self);
    adjustJumpInput(self);
    forbidCling(self);

    if (self.state == PLAYER_STATE_DEAD || self.HP <= 0) {
        game().globalShader = GLOBAL_SHADER_NONE;
        return PlayerState_Dead(self, self);
    }
    if (returnFromFall(self)) return;
    rememberFallCheckpoint(self);

    rewardParry(self);
    keepRezFloor(self);
    showHyperAura(self);
    CheckGrounded(self);
    self.atLedge = self.onGround && self.velX != 0 && !blocked(self, self.velX, 16);
    runTimers(self);
    updateRezAndCombo(self);
    triggerRevive(self);
    updateStaling(self);

    holdGravity(self);
    chargeDash(self);
    coolDodge(self);
    // A dash can be charged up only in the free state; leaving it throws the charge away.
    if (self.state != PLAYER_STATE_FREE) {
        self.dashCharging = false;
        self.dashChargePercent = 0;
    }

    // Everything above still sees this frame's input; her state will not.
    applyControlLock(self);
    refillDash(self);
    spendMomentum(self);
    keepJumps(self);
    countDown(self.noFlashFrames);
    fitMask(self);
}

}  // namespace qp
