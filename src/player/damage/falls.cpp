// Pits: a fall costs one HP, and then the world stands still while she is carried back.
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "combat/attack.h"
#include "core/core.h"
#include "enemies/attacks/hitbox.h"
#include "gimmicks/gimmick.h"
#include "player/looks.h"
#include "player/phases.h"
#include "sound/common.h"
#include "stage/fall_checkpoint.h"

namespace qp {
namespace {

void dropEverything(Player& self) {
    dropMomentum(self);
    PlayerDashReset(self);
    PlayerAttackReset(self);
    endGimmick(self);
    self.attackScript = {};
    self.status = PLAYER_STATUS_NONE;
    self.boardGrinding = false;

    PlayerFreeze();
    self.gravTimer = 5;
    PlayerButtonReset(self);
    atLeast(self.noControlFrames, 5);
    self.hasControl = false;
}

// By way of a real hazard, so that shields, nodes and death all work as for any other hit.
void punishFall(Player& self) {
    const Real depthInPit = self.y;
    dropEverything(self);
    oEnemyHitbox& ground = spawn<oEnemyHitbox>(self.x, self.y, self.depth + 10);
    ground.mask = dashHB_Big;
    ground.scaleX = ground.scaleY = 10;
    ground.damage = ground.attackDamage = 1;
    ground.active = ground.hazardBox = true;
    ground.counterable = false;

    self.recoveryFrames = 0;
    self.iFrames = false;
    self.forceDamage = true;
    PlayerCheckHit(self);
    self.dashDodge = self.dashCounter = self.hitstopIgnore = self.forceDamage = false;
    destroy(ground);

    // Each PlayerDashReset lifts her a pixel. She must still be in the pit when a revive ends, so that she is carried
    // back before the last stand leaves her with one HP.
    if (self.queueRevive) self.y = depthInPit + 1;
}

void startReturn(Player& self) {
    self.goingToCheckpoint = self.ignoreCollision = true;
    self.fallCheckpointTime = self.fallCheckpointMaxTime;
    if (self.hyperForm()) globals().hitstopFrames = 15;
    camera().followLock = self.lastFallCheckpoint;
    game().globalShader = GLOBAL_SHADER_FALL_RETURN;
}

void slowCamera(Real factor, Real frames) {
    camera().tempScrollSpeedCoeff = factor;
    camera().tempScrollSpeedCoeffFrames = frames;
}

void arrive(Player& self, const Instance& checkpoint) {
    self.x = checkpoint.x;
    self.y = checkpoint.box().top;
    playSound(snPlink);
    effectOn(self, sArrival);
    self.noControlFrames = self.gravTimer = 10;
    self.goingToCheckpoint = self.ignoreCollision = false;
    self.recoveryFrames = self.maxRecovery;

    camGotoInstant(camera().xTo, camera().yTo);
    camera().followLock = {};
    slowCamera(0, 2);
    game().globalShader = GLOBAL_SHADER_NONE;
}

}  // namespace

void PlayerFellOffstage() {
    oPlayer* self = first<oPlayer>();
    if (!self || self->goingToCheckpoint || self->queueRevive || self->atGoal) return;
    self->drillDirX = 1;
    self->drillDirY = 0;
    self->ignoreKnockback = self->dodgeKeepState = false;

    if (self->state != PLAYER_STATE_HIT && !self->hyperForm()) {
        punishFall(*self);
    } else if (self->HP <= 0) {
        self->lastFallCheckpoint = {};
    } else if (self->lastFallCheckpoint) {
        startReturn(*self);
    }
}

void catchFall(Player& self) {
    if (game().roomType != ROOM_TYPE_STAGE || self.box().top <= roomHeight()) return;
    if (self.atGoal) return;  // her run-out may well carry her off the end of the stage
    if (self.cutscene || here().creditsRun) return;
    if (self.lastFallCheckpoint) return PlayerFellOffstage();

    self.HP = 0;
    self.state = PLAYER_STATE_DEAD;
    self.shielded = false;
    PlayerState_Hit(self, 999, randomRange(-10, 10), -30, self);
}

bool returnFromFall(Player& self) {
    if (!self.goingToCheckpoint || !self.lastFallCheckpoint) return false;

    self.hitstopIgnore = true;
    globals().hitstopFrames = 5;
    self.state = PLAYER_STATE_FREE;
    self.onGround = false;
    atLeast(self.noControlFrames, 2);
    atLeast(self.recoveryFrames, 5);
    PlayerButtonReset(self);
    PlayerFreeze();

    if (self.fallCheckpointTime <= 0) {
        arrive(self, *self.lastFallCheckpoint);
        return false;
    }
    slowCamera(0.1, 1);
    --self.fallCheckpointTime;
    return true;
}

void rememberFallCheckpoint(Player& self) {
    oFallCheckpoint* checkpoint = nearest<oFallCheckpoint>(self.x, self.y);
    if (!checkpoint || !objectOnscreen(*checkpoint)) return;
    const Box box = checkpoint->box();
    if (self.box().top <= box.bottom && self.x >= box.left && self.x <= box.right) self.lastFallCheckpoint = checkpoint;
}

}  // namespace qp
