// What free movement looks like: the faster and the more charged she is, the more she leaves behind.
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "core/core.h"
#include "player/looks.h"
#include "player/phases.h"

namespace qp {
namespace {

// At full REZ, by her form.
constexpr ShaderColor formTints[] = {{0.5, 1, 0, 1}, {1, 0.5, 0, 1},    {0.1, 0.5, 1, 1}, {0.67, 0.25, 0.67, 1},
                                     {1, 1, 0, 1},   {0.25, 1, 0.4, 1}, {1, 0.25, 0.1, 1}};

bool sprinting(const Player& self) { return self.carriesMomentum() && momentumIsForward(self); }

void pickRun(Player& self) {
    constexpr Pose walk{player_anim_run, player_anim_runMAX, player_anim_run_fastEX};
    constexpr Pose run{player_anim_run_fast, player_anim_run_fastMAX, player_anim_run_fastEX};
    constexpr Pose sprint{player_anim_run_fastest, player_anim_run_fastestMAX, player_anim_run_fastestEX};

    // A forced run shows the sprint at whatever speed. In hyper form the three paces share one
    // sprite, so the choice makes no difference there.
    const Pose& pace = self.forceRun || sprinting(self) ? sprint : abs(self.velX) < self.walkSpeed ? walk : run;
    self.runningSprite = pace.of(self);
    // Forward momentum short of a sprint plays the run a fifth faster. It needs the run to be
    // showing already, or another animation would be hurried.
    if (momentumIsForward(self) && !sprinting(self) && self.sprite == self.runningSprite) {
        self.animFrame += 0.2 * info(self.sprite).speed;
    }
}

// A jump curls into a spin at its top, and opens out again for the landing.
void pickJumpAndFall(Player& self) {
    constexpr Pose jump{player_anim_jump, player_anim_jumpMAX, player_anim_jump_spinEX};
    // No hyper sprite is given, so Pose falls back on the full REZ one.
    constexpr Pose spin{player_anim_jump_spin, player_anim_jumpMAX};
    constexpr Pose fall{player_anim_fall, player_anim_fallMAX, player_anim_fly_idleEX};

    // In her plain look the sprite is not chosen again in the air, so the spin, once begun, stays
    // until she lands or the check below picks another.
    if (self.onGround || self.fullRez() || self.hyperForm()) self.jumpingSprite = jump.of(self);
    const bool atTop = !self.onGround && self.velY >= 0 && self.velY < self.fallThresh;
    if (!self.hyperForm() && (atTop || self.jumpSpinFall)) {
        // Near the ground the top of a low jump goes straight to the falling pose, unless
        // jumpSpinFall holds the spin.
        self.jumpingSprite = self.closeToGround && !self.jumpSpinFall ? fall.of(self) : player_anim_jump_spin;
    }
    self.fallingSprite = (self.jumpSpinFall ? spin : fall).of(self);
}

void showDodgeTrail(const Player& self) {
    if (!self.dashDodge || self.dashCounter || !self.hitstopIgnore || !everyNth(self, 3)) return;
    const Real swing = self.dodgeTrailOsc / self.dodgeTrailMaxOsc;
    // The swing moves the tint: at 0 it is full green and blue, at 1 a little red comes in and
    // blue drops to a quarter.
    leaveAfterimage(self, {0.33 * swing, 1, 1 - 0.75 * swing, 1}, 15, 1.1);
}

// The two shortenings add up. A sprint leaves dust every 10 frames, every 8 at full REZ, and every
// 6 if she is in hyper form as well.
void kickUpDust(const Player& self) {
    Sprite dust = sprinting(self) ? sSkidDust : sDust;
    int interval = sprinting(self) ? 10 : 15;
    if (self.fullRez()) {
        dust = sDustMAX;
        interval = toInt(interval * 0.8);
    }
    if (self.hyperForm()) {
        dust = sSlideDustMAX;
        interval = toInt(interval * 0.8);
    }
    if (everyNth(self, interval)) dustAtFeet(self, dust, {.scaleX = self.facingDir});
}

void showSpeed(const Player& self) {
    // Either speed is enough, so a long fall leaves afterimages as a fast run does. A dodge has
    // its own trail and shows none of this.
    if (self.dashDodge || (abs(self.velX) < self.maxWalkSp && abs(self.velY) < self.terminalVel)) return;
    if (everyNth(self, 6) && self.dodgeCD <= 0) {
        if (self.fullRez()) {
            // The form is used directly as an index, so it must stay within 0 to 6, and a new form
            // needs a tint of its own in the table.
            leaveAfterimage(self, formTints[self.form], 8);
        } else {
            leaveAfterimage(self, {0, 0.2, 0.8, 1}, 7);
        }
    }
    if (self.onGround) kickUpDust(self);
}

void spark(const Player& self, Sprite sprite) {
    effectOn(self, sprite, {.follow = self, .scale = randomRange(0.5, 1), .rotation = randomRange(0, 180)});
}

void showCondition(const Player& self) {
    if (self.HP == 1 && everyNth(self, 10)) spark(self, sWarningSpark);
    if (self.rezPercent >= 50 && !self.fullRez() && everyNth(self, 20)) spark(self, sRezSpark);

    // Compares the sprite being shown, so the rumble stops as soon as any other pose takes over,
    // even on the ground.
    const bool standing = self.onGround && self.sprite == self.restingSprite;
    if (self.fullRez() && standing && everyNth(self, 5) && objectOnscreen(self)) screenShake(2, 15, 90);
}

}  // namespace

// pickRun compares runningSprite with the sprite now showing, so it has to see that sprite before
// a new one is put in its place.
void pickMovementSprites(Player& self) {
    pickRun(self);
    pickJumpAndFall(self);
}

void showMovementCues(Player& self) {
    showDodgeTrail(self);
    if (self.dashes <= 0 && !self.hyperForm() && everyNth(self, 15)) {
        createEffect(self.x, self.box().top, self.depth - 10, sNoDash, {.follow = self});
    }
    // The dodge trail and the sign for spent dashes show in any status; speed and condition only
    // when she has none.
    if (self.status != PLAYER_STATUS_NONE) return;
    showSpeed(self);
    showCondition(self);
}

}  // namespace qp
