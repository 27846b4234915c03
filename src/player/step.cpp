// The order of her frame.
#include "art/fx/common.h"
#include "combat/attack.h"
#include "core/core.h"
#include "core/effects/player_effects.h"
#include "dialogue/cutscene.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/wind.h"
#include "player/phases.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// Comes before the hitstop check, so the cheats hold even in frames that she sits out.
void applyCheats(Player& self) {
    if (self.debugGodMode) {
        self.iFrames = true;
        self.recoveryFrames = self.maxRecovery;
        self.dashes = self.maxDashes;
        self.HP = self.maxHP;
        self.jumps = self.maxJumps;
    }
    if (self.debugCamHoming && game().debugMode) {
        self.state = PLAYER_STATE_FREE;
        // applyControlLock uses up this single frame later in the same step, so control comes back
        // as soon as the homing stops.
        self.noControlFrames = 1;
        self.recoveryFrames = self.maxRecovery;
        self.x = camera().x;
        self.y = camera().y;
        PlayerFreeze();
    }
}

// False if she must wait. A counter outside stopped time gets only the last few frames of each hitstop.
bool passHitstop(Player& self) {
    const Real hitstop = globals().hitstopFrames;
    // Of a hitstop of 10 she sits out the frames from 10 down to 5 and moves again from 4 on.
    // hitstopIgnore or dashDodge lets her through all of it.
    if (hitstop > 4 && !self.hitstopIgnore && !self.dashDodge) return false;

    if (hitstop != 0 && self.hitstopIgnore) {
        // Moving while the others stand still, she gets recovery for at least as long as the stop
        // has left, up to maxRecovery.
        atLeast(self.recoveryFrames, min(hitstop, self.maxRecovery));
        if (screenIsShaded()) self.guiDraw = true;
    } else if (!self.dashCounter) {
        self.guiDraw = false;
    }
    return true;
}

// PlayerStep calls this only outside hitstop. Invincibility keeps its hitstopIgnore, and
// timeStopped makes sure that the level timer is released once, not on every ordinary frame. A
// cutscene keeps the time-stop shader if it is on.
void resumeTime(Player& self) {
    if (self.status != PLAYER_STATUS_INVINCIBLE) self.hitstopIgnore = false;
    if (self.timeStopped) {
        freezeLevelTimer(false);
        atLeast(self.recoveryFrames, 15);
        self.timeStopped = self.dashDodge = false;
    }
    if (cutscene().cutsceneActive) return;
    if (game().globalShader == GLOBAL_SHADER_TIMESTOP) game().globalShader = GLOBAL_SHADER_NONE;
}

// The control lock blanks her buttons only later, in PlayerStepChecks, so noControlFrames has to
// be tested here as well.
void turnToInput(Player& self) {
    const bool midBlow = self.state == PLAYER_STATE_ATTACK && inHitstop();
    if (self.heldX() != 0 && self.noControlFrames <= 0 && !midBlow && !self.momentumSkid) self.horzDir = self.heldX();
}

// Called on both sides of runState, since the state may itself change these flags. Without
// hitstopIgnore, passHitstop would hold her back in the very hitstop she is meant to act in.
void stayAwakeInStoppedTime(Player& self) {
    if (self.timeStopped && !self.dashDodge && !self.dashCounter) self.hitstopIgnore = true;
}

// A rail request is turned into the gimmick state with the grind script, so from the next frame on
// she is run as in any other gimmick.
void PlayerState_Grind(Player& self) {
    self.state = PLAYER_STATE_GIMMICK;
    self.gimmickScript = PlayerGimmick_Grind;
    PlayerState_Gimmick(self);
}

void runState(Player& self) {
    switch (self.state) {
        case PLAYER_STATE_FREE:
            if (self.status == PLAYER_STATUS_HYPER || self.hyperFlight) return PlayerState_FreeHyper(self);
            return PlayerState_Free(self);
        case PLAYER_STATE_WALLJUMP: return PlayerState_WallJump(self);
        case PLAYER_STATE_CLING: return PlayerState_Cling(self);
        case PLAYER_STATE_SLIDE: return PlayerState_Slide(self);
        case PLAYER_STATE_DASH:
            // During a counter she stays in the dash state, but the dash itself stands still.
            if (!self.dashCounter) PlayerState_Dash(self);
            return;
        case PLAYER_STATE_ATTACK: return PlayerState_Attack(self);
        case PLAYER_STATE_CHARGE: return PlayerState_Charge(self);
        case PLAYER_STATE_RAILREQ: return PlayerState_Grind(self);
        case PLAYER_STATE_GIMMICK: return PlayerState_Gimmick(self);
        // The hit state is run again with the values stored on her, not with fresh ones from
        // PlayerCheckHit.
        case PLAYER_STATE_HIT: return PlayerState_Hit(self, self.damageTaken, self.addlX, self.addlY, self.otherInst);
        case PLAYER_STATE_DEAD: return PlayerState_Dead(self, self.otherInst);
        case PLAYER_STATE_REVIVE: return PlayerState_Revive(self);
    }
}

// forceRun outlives the zone that set it until she has control again and touches neither wind nor
// a force-run zone.
void followForcedRun(Player& self) {
    if (self.hasControl && !touching<oWind>(self) && !touching<oForceRun>(self)) self.forceRun = false;
    if (!self.forceRun) return;

    if (self.velX != 0) self.face(sign(self.velX));
    // Comes second so that in flight the forced direction wins over the direction she is moving
    // in.
    if (self.hyperFlight && self.forceDir != 0) self.face(self.forceDir);
    if (everyNth(self, 3) && self.onGround && abs(self.velX + self.addlX) >= self.walkSpeed) {
        // The dust takes her present depth and she goes one further. PlayerStepChecks puts her
        // depth back to ogDepth, so this does not add up over the run.
        createEffect(self.x, self.box().bottom, self.depth++, sSlideDust,
                     {.scaleX = -self.facingDir, .scaleY = randomRange(0.8, 1.2)});
    }
}

void meetHazards(Player& self) {
    if (!any<oPlayer>() || self.state == PLAYER_STATE_HIT) return;
    followForcedRun(self);
    PlayerCheckHit(self);
    // Kept through a hit, and dropped once a check leaves her out of the hit state.
    if (self.state != PLAYER_STATE_HIT) self.ignoreKnockback = false;
}

// A dash has moved her already.
void move(Player& self) {
    const bool hyperWind = self.hyperWindFrames != 0;
    // Hyper wind reaches her even in a dash or a counter, which ordinary wind does not.
    if (hyperWind || (self.state != PLAYER_STATE_DASH && !self.dashCounter)) PlayerWindCheck(self);
    if (self.state == PLAYER_STATE_DASH) return;

    if (self.velX != 0 || self.velY != 0 || self.addlX != 0 || self.addlY != 0) {
        PlayerCollisionMove(self);
    } else {
        // At a standstill the collision move is skipped and gravity is only added up. With grav
        // 0.3, velY is 0.3 after this frame, and the next one goes through PlayerCollisionMove.
        self.velY += self.grav;
    }
    if (self.state == PLAYER_STATE_FREE && self.onGround) self.grav = min(self.grav, self.baseGrav);
}

void feelSurroundings(Player& self) {
    PlayerOnWallCeilCheck(self);
    // The second check is for a free fall with no sideways speed, and only if the first found no
    // wall.
    if (!self.onWall && highInAir(self) && self.state == PLAYER_STATE_FREE && self.velX + self.addlX == 0) {
        PlayerOnWallCeilCheck(self, true);
    }
    if (!self.dashCounter && !self.ignoreGrindRail) PlayerRailCheck(self);
    // PlayerStep has dealt with a zero direction by now. A scale of 0 would leave her without
    // width, and the sensors are adjusted after it.
    self.scaleX = self.horzDir;
    PlayerAdjustColSensors(self);
}

void endFrame(Player& self) {
    if (abs(self.velX) <= self.walkSpeed) self.decelToWalkSpeed = false;
    self.ignoreGrindRail = self.dodgeKeepState = self.attackHitThisFrame = false;
    // Back to the resting value, so a move that wants its own hitstop has to ask for it in the
    // frame it strikes.
    self.forceHSFrames = -1;
    if (self.hasControl) self.overrideSprite = {};
    countDown(self.forceIgnoreFrames);
    if (self.forceIgnoreFrames <= 0) self.forceIgnore = false;
    keepRezFloor(self);
    carryFlightAura(self);

    // Leave to turn in the air lapses for good as soon as one of these fails or she leaves the
    // free state; it is not kept for later.
    const bool mayTurn = self.momentumFrames > 0 && self.momentumAirTurnFrames > 0 && !self.decelToWalkSpeed;
    if (!mayTurn || self.state != PLAYER_STATE_FREE) {
        self.momentumAirTurn = false;
        self.momentumAirTurnFrames = 0;
    }
}

}  // namespace

void carryFlightAura(const Player& self) {
    for (fxHyperFlightAura& aura : each<fxHyperFlightAura>()) {
        aura.x = self.x;
        aura.y = self.y + aura.offY;
    }
}

void PlayerStep(Player& self) {
    // Death comes before the hitstop check, so it goes on while all else is stopped.
    if (self.state == PLAYER_STATE_DEAD) return PlayerState_Dead(self, self.otherInst);
    applyCheats(self);
    if (!passHitstop(self)) return;
    if (!inHitstop()) resumeTime(self);

    PlayerInputCheck(self);
    turnToInput(self);
    if (!self.skipStepChecks) PlayerStepChecks(self);
    // The calls before each of these tests can destroy her, and nothing after them may touch her
    // then.
    if (self.isDestroyed()) return;

    self.visible = true;
    stayAwakeInStoppedTime(self);
    runState(self);
    if (self.isDestroyed()) return;
    stayAwakeInStoppedTime(self);

    // The status follows the state, so what it pins, such as HP, gravity or the state itself, wins
    // over what the state has just set. It comes before the move, which then uses those values.
    runStatus(self);
    meetHazards(self);
    if (self.isDestroyed()) return;

    move(self);
    if (self.horzDir == 0 || self.facingDir == 0) self.face(1);
    if (self.state != PLAYER_STATE_ATTACK && self.state != PLAYER_STATE_REVIVE) PlayerAnims(self);
    feelSurroundings(self);
    endFrame(self);
}

}  // namespace qp
