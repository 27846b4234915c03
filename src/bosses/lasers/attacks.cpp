// The laser machines' attacks.
#include "art/bosses/lasers.h"
#include "bosses/kit.h"
#include "bosses/lasers/lasers.h"
#include "bosses/shots/boss_laser.h"
#include "sound/rides.h"
#include "sound/roster/districts.h"
#include "sound/roster/street.h"
#include "sound/stage.h"

namespace qp {
namespace {

// The marks and the size of a beam: the machine's huge one, or a pod's thin one.
struct BeamTimes {
    // Frames are counted on elapsedATKFrames and must rise in this order, since the warning lasts
    // beamFrame - warnFrame: 75 - 10 = 65 frames for the machine, 40 - 1 = 39 for a pod.
    int warnFrame, beamFrame, endFrame;
    Real warnWidth, thickness;
    bool shakes;
};
constexpr BeamTimes machineBeam{10, 75, 120, 294, 1, true}, podBeam{1, 40, 85, 64, 0.2, false};

void rest(class_attackable& self) {
    self.state = ENEMY_STATE_FREE;
    self.sprite = self.restingSprite;
}

}  // namespace

void EATK_BigLaser(oLaserBoss& self) {
    constexpr Real reach = 1536, shakeFrom = 37;
    const BeamTimes& times = self.config == 0 ? machineBeam : podBeam;
    const Real t = self.elapsedATKFrames;
    if (!any<oPlayer>()) return rest(self);
    const Real muzzle = self.box().left;

    if (t == 0) {
        showAttackSprite(self, self.attackSprite);
        playSound(snLandMineStart, {.pitch = 0.9});
        playSound(snAEGShotPrep, {.pitch = 0.8});
    }
    // The rectangle follows the machine and runs out on the very frame the beam appears.
    if (t == times.warnFrame) {
        CreateDangerRectFollow(self, muzzle, self.y, reach, times.warnWidth, 180, times.beamFrame - times.warnFrame, {},
                               self);
    }
    if (times.shakes && t > shakeFrom) screenShake(20, 20, 90);
    if (t == times.beamFrame) {
        createEffectImpactBeams(self, self.x, self.y, 10, 110, 250);
        auto& beam = spawn<oBossLaser>(muzzle, self.y, self.depth - 10);
        // The scale is multiplied, not set, so a pod's beam is a fifth as thick as whatever the
        // beam spawns with.
        beam.rotation = -90;
        beam.scaleX *= times.thickness;
        restartSound(snAEGThunder, {.pitch = 0.75});
    }
    if (t >= times.endFrame) rest(self);
}

// Runs on frame marks up to the shot, then on the animation: the saw grows as an effect, is
// swapped for a bullet, and the attack ends when the sprite has played out.
void EATK_BigLaser2(oLaserBoss2& self) {
    constexpr int growFrame = 20, closeUntil = 60, fireFrame = 75, holdUntil = 99;
    constexpr Real reach = 1536, warnWidth = 294 * 0.8, below = 64, shakeFrom = 37;
    constexpr Real startScale = 0.1, growth = 0.075, fullScale = 2.5, jitter = 0.1;
    constexpr Real sawSpeed = 25, sawSize = 3.5;
    constexpr int loopFrom = 9, loopTo = 13;
    constexpr Glide overHer{.rate = 10, .minSpeed = 2, .snapDist = 5};
    const Real t = self.elapsedATKFrames;
    if (!any<oPlayer>()) return rest(self);

    if (t == 0) {
        showAttackSprite(self, self.attackSprite);
        playSound(snDRLAggro2, {.pitch = 0.8});
    }
    if (t == growFrame) {
        fx_general& saw = createEffect(self.x, self.box().bottom + below, self.depth - 5, sLaserBoss2_saw,
                                       {.follow = self, .scale = startScale});
        saw.loops = true;
        saw.loopsLeft = fx_general::forever;
        // Held in fx so that the machine's step can destroy it once the state is no longer attack;
        // a broken-off attack thus leaves no saw hanging.
        self.fx = saw;
        CreateDangerRectFollow(self, self.x, self.box().bottom, reach, warnWidth, 270, fireFrame - growFrame, self, {});
    }
    if (t > growFrame && self.fx) {
        fx_general& saw = *self.fx;
        // From 0.1 at 0.075 a frame it takes about 32 frames to reach 2.5, well before the shot.
        // The jitter comes after the cap, so the size can flicker up to 2.6.
        saw.xSize = saw.ySize = min(saw.xSize + growth, fullScale) + randomRange(-jitter, jitter);
    }
    if (t < closeUntil) {
        // The height is put back after the glide, so that only x follows her. It stops at frame
        // 60, which leaves 15 frames to step aside before the saw falls.
        const Real height = self.y;
        EnemyGotoPosition(self, player().x, height, overHer);
        self.y = height;
    }
    if (t > shakeFrom) screenShake(20, 20, 90);
    if (t == fireFrame) {
        destroy(self.fx);
        oBullet& saw =
            ShootBullet_NoCollide(self, self.x, self.box().bottom + below, sLaserBoss2_saw, 270, sawSpeed, sawSize);
        saw.destroyOnContact = false;
        stopSound(snAEGShotPrep);
        playSound(snCannon, {.pitch = 0.8});
        playSound(snDRLJump, {.pitch = 0.75});
    }
    // Until frame 99 the sprite loops from 9 to 13; then it is moved on to at least 13, so that
    // the rest can play and end the attack.
    if (t < holdUntil) {
        if (self.animFrame >= loopTo) self.animFrame = loopFrom;
    } else if (t == holdUntil) {
        atLeast(self.animFrame, loopTo);
    }
    if (t > fireFrame && attackAnimationEnded(self)) rest(self);
}

}  // namespace qp
