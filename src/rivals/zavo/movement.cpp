// How Zavo gets about between attacks, and how she arrives: short dashes at the player, a launch up from the floor, her
// hooded entrance and her landing.
#include "art/fx/common.h"
#include "art/rivals/zavo/storm.h"
#include "art/rivals/zavo/zavo.h"
#include "bosses/kit.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/effects/screen.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "enemies/attacks/laser.h"
#include "rivals/zavo/winds.h"
#include "rivals/zavo/zavo.h"
#include "sound/bosses/vavezirov.h"
#include "sound/common.h"
#include "sound/stage.h"

namespace qp {
namespace {

// Two puffs at her feet, one to each side.
void dustAtFeet(const oZavo& self, Real scale) {
    constexpr Real apart = 96;
    const Real bottom = self.box().bottom;
    createEffect(self.x - apart, bottom, self.depth - 1, sDust, {.scale = scale});
    createEffect(self.x + apart, bottom, self.depth - 1, sDust, {.scale = scale, .scaleX = -1});
}

bool shows(const oZavo& self, Sprite sprite) { return self.sprite == sprite; }

// --- The dash ---

constexpr Real dashEnd = 36;

// Distance decides the dash once, on its first frame. Within 32 px she backs off at half speed, so
// 32 becomes 16 away from the player, with the sZavo_flightB pose. Otherwise she goes forward, and
// a height gap of 128 or more adds a quarter of the speed up or down: 8 for a speed of 32.
void setOff(oZavo& self, Real speed) {
    constexpr Real tooClose = 32, stepBack = -0.5, farAbove = 128;
    facePlayer(self);
    const Real factor = self.playerDist < tooClose ? stepBack : 1;
    ++self.dashesDone;
    self.velX = speed * self.facingDir * factor;
    if (factor == 1 && abs(self.playerY - self.y) >= farAbove) self.velY = speed / 4 * sign(self.playerY - self.y);
    showActionSprite(self, factor == 1 ? sZavo_flight : sZavo_flightB);
}

// --- The rise ---

constexpr Real riseEnd = 50;

// Runs once per rise: showing the hover pose moves VYA_ACT_Rise on from its crouch branch to the
// one that slows her. Gravity is off, so the lift is worn down by that drag alone.
void launch(oZavo& self) {
    constexpr Real lift = -24;
    setGravity(self, 0);
    self.onGround = false;
    dustAtFeet(self, 2);
    EnemyFreeze(self);
    self.velY = lift;
    screenShake(20, 20, 90);
    playSound(snBoost);
    showActionSprite(self, sZavo_hover);
}

// --- The entrance ---

constexpr Real beamFrame = 10, seenFrame = 15, sinkFrom = 16, landedFrame = 70, revealFrame = 85, entranceEnd = 130;

// Called on the first frame and again with the beam, so that she is still unseen at the top until
// VYA_ACT_Intro makes her visible.
void hideAtTheTop(oZavo& self, Real top) {
    self.y = top;
    EnemyFreeze(self);
    self.opacity = 0;
    self.facingDir = -1;
    self.actionSprite = sZavo_hooded;
}

// VYA_ACT_Intro holds gravity at zero, so this is what pulls her down. From rest it takes 15 steps
// of 0.2 to reach the top speed of 3.
void comeDown(oZavo& self) {
    constexpr Real sinking = 0.2, sinkSpeed = 3;
    self.velY = min(self.velY + sinking, sinkSpeed);
}

// --- The landing ---

constexpr Real heldFrame = 1.25;  // from the end of her kneeling pose

// With ten frames the pose counts as reached from 8.75 on. The test for the animation's end
// catches one that stepped over that stretch.
bool kneels(const oZavo& self) { return self.animFrame >= self.frameCount() - heldFrame || animation_end(self); }

// Pins the pose for as long as a cutscene runs, then goes into the rise within the same step. The
// frame count has to be 0 before that call, since VYA_ACT_Rise does its set-up only on frame 0.
void heldKneeling(oZavo& self) {
    self.animFrame = self.frameCount() - heldFrame;
    if (cutsceneIsActive()) return;
    startAction(self, VYA_ACT_Rise);
    self.actionFrames = 0;
    VYA_ACT_Rise(self);
}

}  // namespace

// The push is given once by setOff; after that the speed only falls. The dash is over when both
// speeds have reached zero, or at frame 36 at the latest.
void VYA_ACT_Dash(oZavo& self) {
    constexpr Real speed = 32, harder = 1.5, near = 96, drag = 0.85, stopAt = 0.5;
    const Real frame = self.actionFrames;
    self.onGround = false;
    if (frame == 0) setOff(self, self.hardForm() ? speed * harder : speed);
    // Halves the speed on every frame spent near the player, the first included, so a dash begun
    // 60 px away sets off at 16 instead of 32. The retreat has another sprite and is left out, or
    // it would be slowed while still close.
    if (self.actionSprite == sZavo_flight && self.playerDist <= near) {
        self.velX /= 2;
        self.velY /= 2;
    }
    brake(self.velX, drag, stopAt);
    brake(self.velY, drag, stopAt);
    if ((self.velX == 0 && self.velY == 0) || frame >= dashEnd) endAction(self);
}
NAME_SCRIPT(VYA_ACT_Dash);

// Crouches, launches when the crouch animation ends, then slows to a hover. The 50 frames count
// from the start of the crouch, so a longer crouch leaves less time in the air.
void VYA_ACT_Rise(oZavo& self) {
    constexpr Real settle = 2, drag = 0.8, stopAt = 1;
    const Real frame = self.actionFrames;
    self.breakPercent = 0;
    if (frame == 0) {
        self.riseTime = false;
        self.showFlashing = false;
        showActionSprite(self, sZavo_crouch);
        playSound(snLandMineStart);
        EnemyFreeze(self);
    }
    if (shows(self, sZavo_crouch)) {
        setGravity(self, settle);
        if (animation_end(self)) launch(self);
    } else if (shows(self, sZavo_hover)) {
        self.velY *= drag;
    }
    // Drag alone would only approach zero. From a lift of 24, shrinking by a fifth each frame, the
    // speed falls under 1 on the 15th frame and is cut to nothing here.
    if (abs(self.velY) <= stopAt) self.velY = 0;
    // From here on she is handed back to free movement, with the action script cleared and neither
    // speed nor gravity left, so she stays hanging where the rise took her.
    if (frame < riseEnd) return;
    self.damageTaken = 1;
    self.actionScript = {};
    self.showFlashing = true;
    self.actionCD = self.maxActionCD;
    self.state = ENEMY_STATE_FREE;
    self.velY = self.grav = 0;
}
NAME_SCRIPT(VYA_ACT_Rise);

// A timeline on the frame count: hidden, beam, seen, sinking, landed, revealed, then on to
// VYA_ACT_Intro2. Steps tested with == run once, so a change to the count must not jump over them.
void VYA_ACT_Intro(oZavo& self) {
    constexpr Real above = 64, holdAt = 68;
    const Real frame = self.actionFrames;
    const Real top = self.arenaMidY - above;
    self.grav = 0;
    if (frame == 0) hideAtTheTop(self, top);
    if (frame == beamFrame) {
        screenFlash();
        createTeleportLaser(self, self.x, self.arenaGroundY, sZavoBeam);
        playSound(snLDMDashMove);
        screenShake(5, 5);
        createEffect(self.x, self.y, self.depth - 1, sImpact, {.scale = 3, .rotation = 90});
        hideAtTheTop(self, top);
    }
    if (frame == seenFrame) {
        self.y = top;
        self.opacity = 1;
        self.velY = 0;
    }
    if (frame >= sinkFrom && frame < landedFrame) {
        comeDown(self);
        // While she is still in the air the count is set back to 67, so it stands at 68 again on
        // the next step. The landing at 70 therefore waits for the ground, however long the way
        // down is.
        if (!self.onGround && frame >= holdAt) self.actionFrames = holdAt - 1;
    }
    if (frame == landedFrame) {
        self.velY = 0;
        self.onGround = true;
        dustAtFeet(self, 1);
    }
    if (frame == revealFrame) {
        self.actionSprite = sZavo_stand;
        createEffect(self.x, self.y, self.depth - 10, sZavoReveal, {.follow = self, .scaleX = Real(self.facingDir)});
    }
    if (frame == entranceEnd) {
        startAction(self, VYA_ACT_Intro2);
        self.actionFrames = 0;
        VYA_ACT_Intro2(self);
    }
}
NAME_SCRIPT(VYA_ACT_Intro);

// The first frame does the work; later ones only keep the standing pose. With no camera marker to
// be found, the view goes on following what it did.
void VYA_ACT_Intro2(oZavo& self) {
    self.actionSprite = sZavo_stand;
    if (self.actionFrames != 0) return;
    if (trigCameraFocus* area = touching<trigCameraFocus>(Probe::point(self.x, self.y))) area->cutsceneOverride = false;
    oCamera& view = camera();
    if (oCameraFocusCut* marker = nearest<oCameraFocusCut>(view.x, view.y)) view.follow = view.followLock = *marker;
    start_dialogue(self, "CUT_ND4-B1");
}
NAME_SCRIPT(VYA_ACT_Intro2);

void VYA_ACT_Summon(oZavo& self) {
    setGravity(self, 1);
    if (self.actionFrames == 0) {
        self.restingSprite = sZavo_hover;
        showActionSprite(self, sZavo_summon1);
    }
    // The last pose is dealt with before the test for a finished animation, because it must be
    // caught and held just short of its end.
    if (shows(self, sZavo_summon3)) {
        if (kneels(self)) heldKneeling(self);
        return;
    }
    if (!animation_end(self)) return;
    if (shows(self, sZavo_summon1)) {
        showActionSprite(self, sZavo_summon2);
    } else if (shows(self, sZavo_summon2)) {
        screenShake(20, 10, 90);
        playSound(snLDMImpact);
        if (cutscene().cutsceneActive) stopMusic();
        showActionSprite(self, sZavo_summon3);
    }
}
NAME_SCRIPT(VYA_ACT_Summon);

// Done in a single step: it wakes every vortex wall in its ultVer form and returns her to free
// movement with a full action cooldown.
void VYA_ACT_SummonP2(oZavo& self) {
    for (oZavoVortex& wall : each<oZavoVortex>()) wall.ultVer = wall.active = true;
    self.state = ENEMY_STATE_FREE;
    self.actionCD = self.maxActionCD;
}
NAME_SCRIPT(VYA_ACT_SummonP2);

}  // namespace qp
