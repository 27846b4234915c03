// The scenes inside the Origin Seed: Deradu's research.
#include "art/bosses/deradu/brute.h"
#include "art/bosses/deradu/fused.h"
#include "art/bosses/vavezirov.h"
#include "art/enemies/shots.h"
#include "art/fx/common.h"
#include "bosses/vavezirov/vavezirov.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "core/game_system.h"
#include "core/math.h"
#include "core/transition.h"
#include "dialogue/cast/actors.h"
#include "dialogue/cast/posing.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/attacks/laser.h"
#include "enemies/movement.h"
#include "music/tunes.h"
#include "player/doubles.h"
#include "progress/records.h"
#include "sound/bosses/vavezirov.h"
#include "sound/common.h"
#include "sound/enemies.h"
#include "sound/gimmicks/machines.h"

namespace qp {
namespace {

// --- Deradu's research ---
//
// Deradu has brought Vavezirov back to test what she has learned. He leaps at her and is thrown back, she drops into
// the Seed's light below the terrace, and rises out of it fused with it, before she flies off to its centre. The
// scene's marker is the middle of the view; Deradu falls no further than the light's surface, far below it.

struct SceneMarks {
    // Heights are measured from the marker, with y growing downwards. For a marker at y 1000 the
    // light lies at 1482.4, and she rises as far as 936.
    Real x, y;
    Real lightY() const { return y + 482.4; }
    Real riseY() const { return y - 64; }
};

SceneMarks marks() {
    const oCameraFocusCut* mark = first<oCameraFocusCut>();
    // Without a marker the scene is laid out around 0, 0.
    return mark ? SceneMarks{mark->x, mark->y} : SceneMarks{};
}

int podDepth() {
    const oOgennaPod* pod = first<oOgennaPod>();
    return pod ? pod->depth : 0;
}

// Deradu's leap off the terrace: a velocity that the scene keeps for her, eased each frame.
struct Leap {
    // Outlives the single call, because CUT_FRA_Intro_02 is run anew each frame. Its first frame
    // sets the values, and throwBackVavezirov copies them before they are eased.
    Real velX, velY;
} leap;

void beamsAround(const Instance& who, int count, Real from, Real to, Real scale = 1) {
    createEffectImpactBeams(who, who.x, who.y, count, from, to, scale);
}

void CUT_FRA_Intro_End() {
    // Makes itself the running script, so it is called again until the last box is closed and only
    // then changes rooms.
    cutsceneSetActiveScript(CUT_FRA_Intro_End);
    if (textboxIsOpen()) return;
    SlideTrans(game().rewatchingScene ? Room::sceneSelect : Room::deraduBoss);
}

void throwBackVavezirov() {
    for (oVavezirov& him : each<oVavezirov>()) {
        him.velX = leap.velX;
        him.velY = leap.velY;
        him.depth = podDepth();
        // He has to fall through the terrace, so collision is off. The fall is ended by the
        // scene's own limit at the light.
        him.ignoreCollision = him.deactiveOverride = true;
        him.onGround = false;
        // Each slot gets the same sprite, so he looks hurt whichever of them his own code picks.
        SetEnemySprites(him, {.resting = sVavezirov_hurt,
                              .mask = sVavezirov_hurt,
                              .running = sVavezirov_hurt,
                              .jumping = sVavezirov_hurt,
                              .hit = sVavezirov_hurt,
                              .ko = {sVavezirov_hurt}});
    }
}

void laserStrike(const SceneMarks& at) {
    // Chosen once per strike, outside the loop, so the beams of several pods would land on the
    // same spot.
    const Real x = at.x + randomInt(-512, 512);
    playSound(snBoost);
    for (const oOgennaPod& pod : each<oOgennaPod>()) {
        // The beam grows from where it strikes, up out of the light into the view.
        fx_teleportLaser& laser = createTeleportLaser(pod, x, at.lightY(), sTeleportBeam);
        laser.rotation = 180;
        laser.scaleX = laser.startXScale = randomRange(0.5, 1.25);
        laser.randomScale = laser.active = true;
        laser.duration = 40.2;
    }
}

void CUT_FRA_Intro_02() {
    // Frames of the scene in the order they come. The hold at 75 falls after the talk at 30 and
    // before the dark at 90, while both falls are still being worked out below.
    constexpr int talkFrame = 30, darkFrame = 90, geyserFrame = 180, laserStart = 240, laserEnd = 390;
    constexpr int appearFrame = 465, swapFrame = 495, flyFrame = 540, endFrame = 600;
    const Real t = sceneFrame(CUT_FRA_Intro_02);
    holdSceneAt(75);
    const SceneMarks at = marks();

    if (t == 0) {
        fadeSound(mDeradu2, 0, 1);
        playSound(snLDMJump);
        leap = {4, -10};
        throwBackVavezirov();
        // She takes the first step of the leap here at full speed. The easing begins on frame 1.
        for (oPlayerCutscene2& deradu : each<oPlayerCutscene2>()) {
            deradu.depth = podDepth();
            deradu.x += leap.velX;
            deradu.y += leap.velY;
        }
    }
    if (t == talkFrame) start_dialogue(cutscene(), "CUT_OGN-D2B");
    if (t >= 1 && t < darkFrame) {
        leap.velX *= 0.9;
        // Her upward speed of 10 shrinks by 0.8 a frame: it is -0.4 on frame 12 and 0.4 on frame
        // 13, where she starts to come down. The limit below keeps her at the light however long
        // the scene is held.
        leap.velY += 0.8;
        for (oPlayerCutscene2& deradu : each<oPlayerCutscene2>()) {
            deradu.x += leap.velX;
            deradu.y = min(deradu.y + leap.velY, at.lightY());
        }
    }
    if (t < darkFrame) {
        for (oVavezirov& him : each<oVavezirov>()) {
            // His own movement code carries him. The scene adds the same sideways easing as hers
            // and the same lowest point.
            EnemyCollisionMove(him);
            him.y = min(him.y, at.lightY());
            him.velX *= 0.9;
        }
    }
    // Lasts 375 frames, up to the moment she appears in her new form.
    if (t == darkFrame) darkenBackground(appearFrame - darkFrame, 0.7);
    if (during(t, darkFrame, laserEnd)) screenShake(15, 15, 90);

    if (t == geyserFrame) {
        playSound(snOriginSeedRevive);
        playSound(snPunchBreak);
        playSound(snAEGThunder);
        screenFlash();
        for (oPlayerCutscene2& deradu : each<oPlayerCutscene2>()) {
            oWaterFallOGN& geyser = spawn<oWaterFallOGN>(deradu.x, deradu.y, deradu.depth);
            geyser.duration = laserEnd - geyserFrame;
            geyser.rotation = 180;  // it bursts up out of the light where she fell
            beamsAround(deradu, 10, 50, 130, 3);
        }
    }
    // One strike on each fifth frame from 240 to 385, which makes 30.
    if (t >= laserStart && t < laserEnd && toInt(t - laserStart) % 5 == 0) laserStrike(at);
    if (during(t, 435, appearFrame - 1)) screenShake(10, 10, 90);

    for (oPlayerCutscene2& deradu : each<oPlayerCutscene2>()) {
        if (t == 450) {
            playSound(snKBWoosh);
            beamsAround(deradu, 10, 50, 130, 3);
            // She starts 160 below the light, so that she comes up through its surface. From there
            // to riseY is 706.4, or 15 steps of 48.
            deradu.y += 160;
            deradu.sprite = sDeraduP2_dash;
            deradu.rotation = -90;
            deradu.silhouette = true;
            deradu.overrideCol = ShaderColor{1, 1, 1, 1};
        }
        if (during(t, 450, appearFrame - 1)) {
            deradu.y = max(deradu.y - 48, at.riseY());
            // As long as she is short of riseY, the count is kept at 463 or less, so frame 465
            // can't show her new pose before she has arrived.
            if (deradu.y > at.riseY())
                cutscene().cutsceneFrames = min(cutscene().cutsceneFrames, Real(appearFrame - 2));
        }
        if (t == appearFrame) {
            deradu.rotation = 0;
            deradu.sprite = sDeraduP2_fall;
            playSound(snWooshBreak);
            beamsAround(deradu, 10, 0, 360);
        }
        if (t == swapFrame) beamsAround(deradu, 10, 0, 360, 2);
        // A short dip before she shoots upwards.
        if (during(t, flyFrame - 5, flyFrame - 1)) deradu.y += 10;
        if (t >= flyFrame) {
            deradu.rotation = -90;
            deradu.sprite = sDeraduP1_dash;
            deradu.y -= 64;
        }
        if (t == flyFrame) {
            playSound(snKBWoosh);
            createEffect(deradu.x, deradu.box().bottom, deradu.depth - 10, sImpact, {.scale = 4, .rotation = 90});
        }
    }
    if (t == swapFrame) {
        screenFlash();
        playSound(snAEGThunder);
        // The new sprite is put in under the flash, so the change itself isn't seen.
        setPlayerCutsceneSprite(sDeraduP2_fused);
    }
    if (t == flyFrame) screenShake(20, 20, 90);
    // The end makes itself the running script, so this function is not called again after it.
    if (t >= endFrame) CUT_FRA_Intro_End();
}

}  // namespace

void CUT_FRA_Intro_01() {
    constexpr int talkFrame = 45, vavezirovFrame = 90, secondTalkFrame = 180, endFrame = 220;
    const Real t = sceneFrame(CUT_FRA_Intro_01);
    // The scene has two talks and so two holds: 55 for the one opened at 45, and 215 for the one
    // opened at 180.
    holdSceneAt(t >= secondTalkFrame ? endFrame - 5 : talkFrame + 10);

    if (t == talkFrame) start_dialogue(cutscene(), "CUT_OGN-D1");
    if (t == vavezirovFrame) {
        for (oVavezirov& him : each<oVavezirov>()) {
            him.facingDir = -1;
            him.cutsceneActive = true;
        }
    }
    if (t == secondTalkFrame) {
        playMusic(mDeradu2);
        start_dialogue(cutscene(), "CUT_OGN-D2");
    }
    // Called directly instead of being set as the script. The next part passes its own function to
    // sceneFrame and counts from 0 again.
    if (t >= endFrame) CUT_FRA_Intro_02();
}

}  // namespace qp
