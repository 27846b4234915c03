// Once a move has done damage, input may cut it short. Presses that come a little early are kept until it may.
#include "combat/move_kit.h"
#include "combat/selection.h"

namespace qp {
namespace {

constexpr int bufferFrames = 10;

// The spin and the mirror have their own uses for the jump key.
bool mayJumpOut(const Player& self) {
    return self.jumps > 0 && self.attackScript != SPATK_MeteorSpin && self.attackScript != SPATK_OrbitalMirror;
}

bool tryDashCancel(Player& self) {
    if (!self.key_dash_tap || self.dashes <= 0 || self.elapsedATKFrames < 1) return false;
    if (self.attackScript == SPATK_MeteorSpin) return false;

    PlayerDashCheck(self);
    // PlayerDashCheck may refuse the dash, and only the state shows it. The buffers are kept in
    // that case.
    if (self.state != PLAYER_STATE_DASH) return false;
    PlayerButtonReset(self);
    resetPlayerQueues(self);
    leaveAfterimage(self, tints::leap, 7, moveTint);
    return true;
}

bool inBufferWindow(const Player& self) {
    // With ATKCancelFrame at 20, frames 10 to 19 lie in the window; on frame 20 nothing is left to
    // wait for and the cancels are tried.
    const Real framesToGo = self.ATKCancelFrame - self.elapsedATKFrames;
    return framesToGo > 0 && framesToGo <= bufferFrames;
}

void bufferInput(Player& self) {
    if (self.key_jump && mayJumpOut(self)) {
        self.queueJump = true;
    } else if (self.key_punch || pressesHeavy(self)) {
        self.queueAttack = true;
        self.queueAtkDir = PlayerAttackDirCheck(self);
        // Out of a dodge any attack press counts as heavy, at no cost in dashes. Otherwise a heavy
        // press is kept as such only if the dashes cover batkCost.
        if (self.dashDodge || (pressesHeavy(self) && self.dashes >= self.batkCost)) self.queueHeavy = true;
    }
}

bool tryJumpCancel(Player& self) {
    if (!mayJumpOut(self) || !(self.key_jump || self.queueJump)) return false;
    // The move is torn down before the jump, so that the reset cannot overwrite what PlayerJump
    // sets.
    PlayerAttackReset(self);
    PlayerButtonReset(self);
    leaveAfterimage(self, tints::green, 5, moveTint);
    PlayerJump(self);
    resetPlayerQueues(self);
    return true;
}

void cancelInto(Player& self, const MoveChoice& next) {
    const bool hyper = self.hyperForm();

    resetAttackStaling(self);
    if (!hyper) {
        fx_trail& trail = leaveAfterimage(self, {0.25, 0.5, 1, 1}, 5, moveTint);
        trail.opacity = min(trail.opacity, 0.4);
    }
    // Wipes the script and the break flag, so the next move's fields can only be set after it.
    CancelAttack(self);

    self.attackScript = self.lastAttack = next.move;
    self.breakAttack = next.isBreak;
    if (next.isBreak && !self.dashDodge && !hyper) self.dashes -= self.batkCost;
    self.seriesTimer = self.maxSeriesTimer;
    if (hyper) closeSeries(self);  // EX moves do not chain
    PlayerAttackVarsFromScript(self);

    // A break move out of a dodge becomes a counter, which is why no dashes were taken for it
    // above.
    if (self.dashDodge && self.breakAttack) {
        playCounterSound();
        beginCounter(self);
    }
}

void tryMoveCancel(Player& self) {
    if (!self.key_punch && !pressesHeavy(self) && !self.queueAttack && !self.queueHeavy) return;

    const MoveChoice next = previewMove(self);
    // A move cannot cancel into itself, except a break move outside the hyper form.
    if (next.move && (next.move != self.lastAttack || (next.isBreak && !self.hyperForm()))) {
        cancelInto(self, next);
    } else {
        // Drops the refused press, or it would be tried again on each following frame.
        resetPlayerQueues(self);
    }
}

}  // namespace

void PlayerChainAttackCheck(Player& self) {
    if (self.attackCanceled) {
        self.attackCanceled = self.attackCanceledThisFrame = false;
        return;
    }
    if (!self.hasControl || self.noControlFrames > 0 || self.cancelOverride) return;

    PlayerInputCheck(self);
    // Tried before the buffer window is looked at, so a dash can cut in while other presses are
    // still only being kept.
    if (tryDashCancel(self)) return;
    if (!self.series && self.seriesTimer <= 0) return resetPlayerQueues(self);
    if (inBufferWindow(self)) return bufferInput(self);
    if (!tryJumpCancel(self) && !MirrorJumpCheck(self)) tryMoveCancel(self);
}

}  // namespace qp
