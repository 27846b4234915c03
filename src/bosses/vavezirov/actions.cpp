// How Vavezirov arrives, gets about and recovers.
#include "art/bosses/vavezirov.h"
#include "bosses/kit.h"
#include "bosses/vavezirov/vavezirov.h"
#include "sound/bosses/vavezirov.h"
#include "sound/roster/pawn.h"

namespace qp {
namespace {

// The blink sprite is a crouch up to this frame, from which he rises.
constexpr Real risingFrame = 3;

// The puffs are placed by his feet, so he has to be dropped to the floor before they are measured.
// In a cutscene the landing leaves her standing.
void land(oVavezirov& self) {
    self.visible = true;
    self.opacity = 1;
    dropToFloor(self);
    showActionSprite(self, sVavezirov_blink);

    playSound(snLDMLand);
    playSound(snAEGThunder);
    screenShake(40, 20, 90);
    const Real width = info(self.restingSprite).width, feet = self.box().bottom;
    createEffect(self.x - width / 2, feet, self.depth - 10, sDashPuff, {.scale = 2});
    createEffect(self.x + width / 3, feet, self.depth - 10, sDashPuff, {.scale = 2, .scaleX = -1});
    if (!self.cutscene) knockPlayerUp();
}

// Closer than 160 he dashes away while still facing her: facing right, that is a velX of -20, or
// -30 once enraged.
void startLunge(oVavezirov& self) {
    constexpr Real tooClose = 160;
    const bool backwards = self.playerDist < tooClose;

    facePlayer(self);
    self.velX = (self.enraged() ? 30 : 20) * (backwards ? -self.facingDir : self.facingDir);
    self.runningSprite = backwards ? sVavezirov_dashB : sVavezirov_dashF;
    showActionSprite(self, self.runningSprite);
    playSound(snBaseDodge);
}

void takeOff(oVavezirov& self) {
    constexpr Real headroom = 20;

    facePlayer(self);
    // With less than 20 free above him he gets no lift. He is then still grounded, and
    // LDMACT_Jump() goes straight on to touchDown().
    if (!CollisionCheck(self, self.x, self.y - headroom)) {
        self.velX = 10 * self.facingDir;
        self.velY = -20;
    }
    if (Chance(0.75)) playSound(snLDMJump);
    playSound(snLDMJump2);
}

// It leaves actionCD spent, so his next action follows at once.
void touchDown(oVavezirov& self) {
    constexpr Real landedFrame = 4;

    // Skipping ahead to the landed frame also makes sure that the sound plays once, though this
    // runs on every grounded frame.
    if (self.animFrame < landedFrame) {
        self.animFrame = landedFrame;
        playSound(snLDMLand);
    }
    self.velX /= 2;
    if (!animation_end(self)) return;
    showActionSprite(self, self.restingSprite);
    self.state = ENEMY_STATE_FREE;
}

void skid(oVavezirov& self) {
    constexpr Real elbowRoom = 32;

    if (abs(self.velX)) leaveAfterimage(self, tints::cyan, 5);
    self.velX *= 0.9;
    // Looks five frames ahead and a little more: at a speed of 27 that is 167. A wall within it
    // cuts his speed to a tenth, well before he hits it.
    const Real ahead = 5 * self.velX + elbowRoom * sign(self.velX);
    if (CollisionCheck(self, self.x + ahead, self.y)) self.velX *= 0.1;
}

}  // namespace

// He stays hidden until he lands at frame 15, crouches until blinkFrame, rises, and holds his last
// frame until endFrame. A retry halves the wait, to 60 frames.
void LDMACT_Enter(oVavezirov& self) {
    constexpr int wooshFrame = 10, landFrame = 15;
    const bool retry = game().cutsceneSkip;
    const int blinkFrame = retry ? 35 : 70, endFrame = retry ? 60 : 120;
    const Real t = self.actionFrames;

    if (t == 0) {
        self.visible = false;
        self.opacity = 0;
    }
    if (t == wooshFrame) playSound(snWooshBreak2);
    if (t == landFrame) land(self);
    if (t > landFrame && t < blinkFrame) holdFrame(self, risingFrame - 1);
    if (t == blinkFrame) {
        playSound(snLDMPunchPrep);
        showActionSprite(self, sVavezirov_blink, risingFrame);
    }
    if (t < endFrame) return holdLastFrame(self);
    if (!animation_end(self)) return;

    // The reset goes before the next move starts, so that it cannot undo it. In a cutscene nothing
    // follows, and the scene keeps control.
    VavezirovActionReset(self);
    if (self.cutscene) return;
    // The full roar of 240 frames is for a first meeting. On a retry, or when enraged, he opens
    // with the shout, which takes 60.
    self.enraged() || retry ? startAttack(self, LDMATK_Shout) : startAction(self, LDMACT_INTRO);
}

void LDMACT_INTRO(oVavezirov& self) {
    constexpr int screamFrame = 25, blastPeriod = 10, endFrame = 240;
    const Real t = self.actionFrames;

    self.lastAction = {};
    if (!objectOnscreen(self) || !self.onGround) return;
    if (self.actionSprite != sVavezirov_roar) {
        showActionSprite(self, sVavezirov_roar);
        playSound(snBaseDodge);
        return;
    }

    // Emptied on each frame of the roar, so blows landed during it bring him no nearer to a break.
    self.breakPercent = 0;
    keepComboAlive();
    player().rezMaxedTimeDecay = 0;
    if (self.enraged()) leaveAfterimage(self, tints::cyan, 5);
    if (loopLastTwoFrames(self)) screenShake(12, 15);

    if (t == screamFrame) playSound(snLDMScream);
    // Blasts come at 25, 35, 45 and so on, up to 235.
    if (t >= screamFrame && (t - screamFrame) % blastPeriod == 0) showShoutBlast(self);
    if (t > screamFrame) blowPlayerAway(self, 12);
    if (t >= endFrame) VavezirovActionReset(self);
}

void LDMACT_Walk(oVavezirov& self) {
    if (self.actionFrames == 0) {
        startLunge(self);
    } else {
        self.velX /= self.enraged() ? 1.2 : 1.35;
    }

    // Keeps him creeping at 1 or more until the animation ends. A speed of 0 stays 0, as its sign
    // is 0.
    self.velX = sign(self.velX) * max(abs(self.velX), 1);
    if (CollisionCheck(self, self.x + 2 * self.velX, self.y)) self.velX *= 0.1;
    // After the line that holds him at 1, only the wall check can bring him below it, so this is
    // where a wall stops him: 3 becomes 2.5 when enraged, then 0.25, then 0.
    if (abs(self.velX) < 1) self.velX = 0;

    if (!animation_end(self)) return;
    self.velX = 0;
    showActionSprite(self, self.restingSprite);
    endAction(self);
    if (self.enraged()) self.actionCD /= 2;
}

void LDMACT_Jump(oVavezirov& self) {
    constexpr Real airborneFrame = 2;
    constexpr int impatientFrame = 20, giveUpFrame = 90;
    const Real t = self.actionFrames;

    self.solid = false;
    if (self.actionSprite != sVavezirov_jump) {
        showActionSprite(self, sVavezirov_jump);
        facePlayer(self);
    }
    if (self.animFrame < airborneFrame) {
        // The clock starts when he leaves the ground.
        self.velX = self.velY = 0;
        // Set to -1 so that the count stands at 0 on the next call, which takeOff() waits for.
        self.actionFrames = -1;
        return;
    }

    if (t == 0) takeOff(self);
    // He may still touch the ground on the frame he leaps; the upward speed keeps that from
    // counting as a landing.
    if (CheckGrounded(self) && self.velY >= 0) {
        touchDown(self);
    } else {
        loopFrames(self, airborneFrame, airborneFrame + 1);
        if (t >= impatientFrame && self.velY < -3 && self.attackCD > 0) self.attackCD -= 2;
    }
    // Ends the jump even if he has not come down by then.
    if (t >= giveUpFrame) endAction(self);
}

// He lies in the hurt sprite for 60 frames, then rises with the blink sprite, and the reset comes
// at 90. His break meter is held empty throughout.
void LDMACT_Dodge(oVavezirov& self) {
    constexpr int riseFrame = 60, endFrame = 90;
    constexpr Real leapSpeed = 30;
    const Real t = self.actionFrames;

    self.breakPercent = 0;
    if (t < riseFrame) {
        showActionSprite(self, sVavezirov_hurt, risingFrame);
    } else {
        showActionSprite(self, sVavezirov_blink, clamp(self.animFrame, risingFrame, 6));
    }

    if (t == 0) {
        facePlayer(self);
        // He leaps back from her only from the phase switch on; before that he recovers where he
        // is.
        if (self.phase >= BOSS_PHASE_SWITCH) self.velX = -leapSpeed * self.facingDir;
    } else {
        skid(self);
    }
    if (t == riseFrame) playSound(snLDMPunchPrep);
    if (t < endFrame) return;

    self.superArmor = self.baseArmor;
    VavezirovActionReset(self);
    if (self.enraged()) startAttack(self, LDMATK_Shout);
    if (self.phase == BOSS_PHASE_SWITCH) startAction(self, LDMACT_INTRO);
}

}  // namespace qp
