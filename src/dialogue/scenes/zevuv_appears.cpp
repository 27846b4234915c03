// At the Seed's centre, after Deradu: she leaves, the Seed gives Ogenna her body back, and, for one who holds an
// A-shard, Zevuv's staves come for Pyxa. She turns every one of them away, Ogenna slips off to the tunnels, and Zevuv
// steps in himself, showers her with resonance until her meter is full, and waits for her on his bridge.
#include "art/bosses/zevuv/zevuv.h"
#include "art/dialogue/cast.h"
#include "art/dialogue/splashes.h"
#include "art/enemies/shots.h"
#include "art/fx/common.h"
#include "art/pyxa/moves.h"
#include "art/pyxa/poses.h"
#include "bosses/zevuv/zevuv.h"
#include "combat/moves.h"
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "core/game_system.h"
#include "core/math.h"
#include "core/transition.h"
#include "dialogue/cast/actors.h"
#include "dialogue/cast/npc.h"
#include "dialogue/cast/posing.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/attacks/laser.h"
#include "enemies/goto.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/pickups/node.h"
#include "music/tunes.h"
#include "player/doubles.h"
#include "player/player.h"
#include "progress/records.h"
#include "sound/bosses/zevuv.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/enemies.h"
#include "sound/gimmicks/machines.h"
#include "sound/rides.h"
#include "sound/stage.h"

namespace qp {
namespace {

// A timed cutscene in linked steps, each of which reads its own frame count and fires its events
// when the count meets a fixed frame. A step hands over by calling the next once its end frame is
// reached: CUT_VDH_Intro_01, then 02, then CUT_VDH_UnlockCheck, which either leaves for another
// room or goes on to 03, 04 and CUT_VDH_Intro_End. Because most events test for an exact frame,
// code that moves the count must not jump over one. The actors are looked up afresh on each call
// and may be absent, while the looping tune is kept in bgm from the first step to the second.
constexpr ShaderColor cyan{0, 1, 1, 1}, green{0.2, 1, 0, 1};
constexpr Real lakeBelowMark = 96;  // where the figure comes to stand, and the pod dips no lower

// A plain copy of a position; it stays at 0, 0 when there is nothing to copy from.
struct Mark {
    Real x = 0, y = 0;
};

Mark centre() {
    // With no oCameraFocusCut in the room this gives the origin, and the callers use that without
    // a check, so the pod, Ogenna's descent and the big staves would all be placed round 0, 0.
    const oCameraFocusCut* mark = first<oCameraFocusCut>();
    return mark ? Mark{mark->x, mark->y} : Mark{};
}

// Her picture for the scene: the sprite, and the same for her moves and gimmicks, so that nothing else shows.
void pose(oPlayer& pyxa, Sprite sprite, std::optional<Real> frame = {}) {
    // All four fields change together, so a later pose has to go through here as well; setting one
    // of them alone leaves the other three on the old picture.
    pyxa.sprite = pyxa.gimmickSprite = pyxa.attackSprite = pyxa.overrideSprite = sprite;
    // Without a frame the animation keeps its present position, which suits running loops; the
    // strike poses pass one in order to stand on a chosen picture.
    if (frame) pyxa.animFrame = *frame;
}

void cyanTrail(const oPlayer& pyxa) { leaveAfterimage(pyxa, cyan, 5); }

// Dashes at the staff a step at a time, as close as thirty steps bring her.
void dashTo(oPlayer& pyxa, const Instance& staff) {
    constexpr int steps = 30;
    // The whole loop runs within one call, so she covers the distance in a single frame and only
    // the afterimages show the path. It ends early once her x equals the staff's; y is not part of
    // the test.
    for (int step = 0; step < steps && pyxa.x != staff.x; ++step) {
        cyanTrail(pyxa);
        // The call names no player, so pyxa has to be the one it moves, or the loop's test on her
        // x would never be met early.
        PlayerGotoPosition(staff.x, staff.y, {.rate = 5, .minSpeed = 10, .snapDist = 15, .maxSpeed = 30});
    }
}

void parryFlash(const Instance& at, Real angle) {
    createEffect(at.x, at.y, at.depth - 10, sDodgeFlash, {.scale = 2, .rotation = angle});
}

oPlayerCutscene2* figure() { return first<oPlayerCutscene2>(); }
oZevuv_Cutscene* zevuvDouble() { return first<oZevuv_Cutscene>(); }

// --- Deradu leaves, and the Seed gives something back ---

Voice bgm;

void CUT_VDH_Intro_01B() {
    for (oNPC_Deradu& deradu : each<oNPC_Deradu>()) {
        // Sound and beam come before the destroy, since the beam is placed from her position.
        playSound(snBoost);
        createTeleportLaser(deradu, deradu.x, deradu.y, sTeleportBeam);
        deradu.visible = false;
        destroy(deradu);
    }
}

void CUT_VDH_Intro_01C() {
    for (oNPC_Deradu& deradu : each<oNPC_Deradu>()) deradu.sprite = sDeraduDown2;
}
REGISTER_COMMAND(CUT_VDH_Intro_01C);

void raiseTheFalls(oOgennaPod& pod) {
    // Started at frame 175, these 235 frames run to 410, just ahead of frame 415, when Ogenna is
    // made visible.
    constexpr Real fallFrames = 235;
    screenFlash();
    playSound(snAEGThunder);
    createEffectImpactBeams(pod, pod.x, pod.y, 15, 50, 130, 4);
    playSound(snOriginSeedRevive);
    oWaterFallOGN& falls = spawn<oWaterFallOGN>(pod.x, pod.y, pod.depth - 1);
    falls.duration = fallFrames;
    falls.rotation = 180;  // it rises out of the lake where the pod dips into it
    createEffectSpeedLines(pod, fallFrames, true).forceVert = true;
}

void CUT_VDH_Intro_02();
void CUT_VDH_Intro_04();

}  // namespace

void CUT_VDH_Intro_01() {
    constexpr int talkFrame = 30, heldAt = 50, leaveFrame = 60, dipFrame = 100, darkFrame = 160, fallsFrame = 175,
                  showFrame = 415, descentFrom = 430, descentTo = 475, revealFrame = 475, endFrame = 535;
    constexpr Real dip = 480, descent = 3.2;
    // The count is read once here; the descent below writes to the runner's own counter, so a
    // change made there does not alter t for the rest of this call.
    const Real t = sceneFrame(CUT_VDH_Intro_01);
    const Mark at = centre();
    if (t == talkFrame) start_dialogue(cutscene(), "CUT_OGN-D3");
    holdSceneAt(heldAt);
    for (oOgennaPod& pod : each<oOgennaPod>()) {
        if (t == leaveFrame) {
            pod.followPlayer = false;
            pod.xTo = at.x;
        }
        // The smaller y wins, which keeps the pod from sinking past the lake level. With the pod
        // at y 100 and the mark at 400, 580 is cut to 496.
        if (t == dipFrame) pod.yTo = min(pod.y + dip, at.y + lakeBelowMark);
        if (t == fallsFrame) raiseTheFalls(pod);
    }
    if (t == leaveFrame) CUT_VDH_Intro_01B();
    if (t == darkFrame) darkenBackground(475, 0.7);
    if (t >= darkFrame && t < fallsFrame) screenShake(10, 10, 90);

    oPlayerCutscene2* ogenna = figure();
    if (ogenna && t == showFrame) {
        ogenna->face(-1);
        ogenna->visible = true;
        // Any copy already playing is stopped first, so that the voice kept in bgm is the one that
        // CUT_VDH_Intro_02 later fades and stops.
        stopSound(mTutorial);
        bgm = playSound(mTutorial, {.loop = true});
    }
    if (ogenna && t >= descentFrom && t < descentTo) {
        // The min stops her exactly on the lake level, and the next line relies on that to tell
        // that she has arrived.
        ogenna->y = min(ogenna->y + descent, at.y + lakeBelowMark);
        // Until she is down, the count is pulled back to 465 at most, so the reveal at 475 waits
        // for her however high she starts. Frames 430 to 465 give 36 steps of 3.2, or 115.2; a
        // longer way down is made up while the count is held.
        if (ogenna->y < at.y + lakeBelowMark) cutscene().cutsceneFrames = min(t, descentTo - 10);
    }
    if (ogenna && t == revealFrame) {
        screenFlash();
        playSound(snLandMineStart);
        createEffectImpactBeams(*ogenna, ogenna->x, ogenna->y, 10, 0, 360);
        // The silhouette is dropped under the flash, so the change of look is covered.
        ogenna->silhouette = false;
    }
    if (t >= endFrame) CUT_VDH_Intro_02();
}

namespace {

void runToOgenna(oPlayer& pyxa, const oPlayerCutscene2& ogenna, Real t) {
    constexpr Real arrivedFrame = 71;
    pose(pyxa, player_anim_run_fast);
    if (!overlaps(pyxa, ogenna)) {
        // The target takes her own y, so she runs level and only x closes in.
        PlayerGotoPosition(ogenna.x, pyxa.y, {.rate = 5, .minSpeed = 2, .snapDist = 4, .maxSpeed = 30});
    } else {
        // On contact the count moves up to 71, the last frame of the run, so the splash at 72
        // follows without a wait. The max keeps it from ever going backwards.
        cutscene().cutsceneFrames = max(t, arrivedFrame);
    }
}

void CUT_VDH_Intro_02() {
    constexpr int talkFrame = 30, runFrom = 60, runTo = 72, splashFrame = 72, secondTalkFrame = 87, quietFrame = 177,
                  endFrame = 237;
    const Real t = sceneFrame(CUT_VDH_Intro_02);
    oPlayer& pyxa = player();
    oPlayerCutscene2* ogenna = figure();
    if (t == 0 && ogenna) camera().follow = *ogenna;
    if (t == talkFrame) start_dialogue(cutscene(), "CUT_OGN-D4");
    // There are two talks and so two hold frames: 50 comes after the talk at 30 and before the run
    // at 60, 117 after the talk at 87 and before the fade at 177.
    holdSceneAt(t <= runFrom ? 50 : 117);
    if (t == runFrom) {
        playSound(snBoost);
        createEffect(pyxa.x, pyxa.box().bottom, pyxa.depth - 1, sDust, {.scaleX = 2 * pyxa.facingDir, .scaleY = 2});
        createEffect(pyxa.x, pyxa.y, pyxa.depth - 1, sBoostBurst, {.follow = pyxa});
    }
    // The run has twelve frames, 60 to 71. If she has not touched Ogenna by then, the splash still
    // comes at 72.
    if (t >= runFrom && t < runTo && ogenna) runToOgenna(pyxa, *ogenna, t);
    if (t == splashFrame) cutsceneShowSplash(sSplashOgenna, 0.2, colors::white);
    if (t == secondTalkFrame) start_dialogue(cutscene(), "CUT_OGN-D5");
    if (t == quietFrame) fadeSound(bgm, 0, 1);
    if (t >= endFrame) {
        // The fade began sixty frames earlier; the stop ends the looped voice before the scene
        // moves on.
        stopSound(bgm);
        CUT_VDH_UnlockCheck();
    }
}

// --- The staves ---

oZevuvStaffSpinScene* firstStaff() {
    for (oZevuvStaffSpinScene& staff : each<oZevuvStaffSpinScene>()) {
        if (staff.first) return &staff;
    }
    // Used when no staff carries the flag: the one closest to this fixed spot stands in. With no
    // staves at all the result can be null, so callers test it.
    return nearest<oZevuvStaffSpinScene>(3168, 480);
}

// The last in the kind's order that she has not yet dealt with.
oZevuvStaffSpinScene* nextStaff() {
    oZevuvStaffSpinScene* next = nullptr;
    for (oZevuvStaffSpinScene& staff : each<oZevuvStaffSpinScene>()) {
        // Each match replaces the one before, which is why the last one is returned. counterStaff
        // sets stunned, so the next beat finds another staff, and null means that all have been
        // dealt with.
        if (!staff.stunned) next = &staff;
    }
    return next;
}

void parryTheFirst(oPlayer& pyxa, oZevuvStaffSpinScene& staff) {
    constexpr Real stopFor = 45;
    PlayerFreeze();
    pyxa.state = PLAYER_STATE_ATTACK;
    pyxa.attackScript = ATK_Uair;
    pose(pyxa, sFlipKick, 0);
    // The kick is held on its first picture, and gravity is off, until recoverFrame, ten frames on
    // the scene's count later, sets both going again.
    pyxa.animSpeed = 0;
    pyxa.grav = pyxa.velY = 0;
    pyxa.x = staff.x;
    pyxa.y = staff.y;
    staff.parriedThisFrame = true;
    // The beams fan out over thirty degrees, fifteen to either side of the staff's deadAngle.
    createEffectImpactBeams(staff, staff.x, staff.y, 3, staff.deadAngle - 15, staff.deadAngle + 15);
    playSound(snMirrorParry);
    parryFlash(staff, 80);
    setCutsceneHitstopFrames(stopFor);
    screenShake(10, 10);
}

// Each move turns the staff away in a pose of its own.
void strikePose(oPlayer& pyxa, Script<Player> move) {
    // A move that matches none of the four leaves the dash pose that counterStaff set.
    if (move == Script<Player>{ATK_Uair}) return pose(pyxa, sFlipKick, 0);
    if (move == Script<Player>{ATK_Nair}) return pose(pyxa, sAirDrill, 0);
    if (move == Script<Player>{ATK_Fair}) return pose(pyxa, sAirSpin, 2);
    if (move == Script<Player>{ATK_Dair}) return pose(pyxa, sStomp, 2);
}

void counterStaff(oPlayer& pyxa, oZevuvStaffSpinScene& staff, const Mark& at) {
    pyxa.grav = 0;
    screenShake(10, 10);
    pyxa.attackScript = staff.attackScript;
    startGimmick(pyxa, PlayerGimmick_GenericNoControl);
    // The dash pose goes in before dashTo and the strike pose after it, as both write the same
    // sprite fields.
    pose(pyxa, player_anim_dash_air);
    // A staff exactly level with the mark's x gives no side to turn to, so she keeps the way she
    // faces.
    if (staff.x != at.x) pyxa.face(sign(staff.x - at.x));
    pyxa.horzDir = toInt(pyxa.facingDir);
    dashTo(pyxa, staff);
    strikePose(pyxa, staff.attackScript);
    pyxa.parryTriggered = true;
    pyxa.animSpeed = 0;
    playSound(snMirrorParry);
    // This takes the staff out of nextStaff's choice; without it each beat would strike the same
    // one again.
    staff.stunned = true;
    createEffectImpactBeams(staff, staff.x, staff.y, 3, staff.deadAngle - 15, staff.deadAngle + 15);
    parryFlash(staff, staff.deadAngle);
}

void landAfterTheStaves(oPlayer& pyxa) {
    constexpr Real above = 160;
    pyxa.gravTimer = 6;
    pyxa.animSpeed = 1;
    pose(pyxa, player_anim_jump_spin);
    // She is set down above the first camera focus, or, if there is none, drops from wherever the
    // last staff left her.
    if (const oCameraFocus* focus = first<oCameraFocus>()) {
        pyxa.x = focus->x;
        pyxa.y = focus->y - above;
    }
    pyxa.velX = pyxa.velY = 0;
    pyxa.state = PLAYER_STATE_FREE;
}

void counterSlot(oPlayer& pyxa, const Mark& at) {
    // With no staves in the room nothing happens at all, not even the landing.
    if (!any<oZevuvStaffSpinScene>()) return;
    if (oZevuvStaffSpinScene* staff = nextStaff()) return counterStaff(pyxa, *staff, at);
    // The landing is reached only from a beat that finds all staves stunned, so at least one beat
    // must be left over after the last of them. Further spare beats put her back above the focus
    // again.
    landAfterTheStaves(pyxa);
}

void bigStaff(Real x, bool loud) {
    constexpr Real shore = 608;
    oZevuvBigStaff& staff = spawn<oZevuvBigStaff>(x, shore, player().depth - 10);
    // The staff is spawned at the same height it is to land on; both come from shore, so they
    // change together.
    staff.landingY = shore;
    staff.active = staff.cutscene = true;
    staff.playSound = loud;
    screenShake(20, 20, 90);
}

void standOnTheShore(oPlayer& pyxa) {
    // In the air her present pose is left alone, so a kick or fall is not cut short.
    if (pyxa.onGround) pose(pyxa, skin_pyxa);
}

void CUT_VDH_Intro_03() {
    constexpr int talkFrame = 15, throwFrame = 45, rushFrame = 75, dashFrame = 95, parryFrame = 105, recoverFrame = 115,
                  standUntil = 135, scatterFrame = 135, firstSlot = 195, lastSlot = 245, standFrom = 255, standTo = 345,
                  sendOffFrame = 285, lookBackFrame = 300, firstFall = 345, secondFall = 375, talkAgainFrame = 390,
                  beamFrame = 420, goneFrame = 423, lastFall = 435, fadeFrame = 525, endFrame = 555;
    const Real t = sceneFrame(CUT_VDH_Intro_03);
    // As before, one hold frame for each talk: 40 stands before the throw at 45, 415 before
    // Ogenna's beam at 420.
    holdSceneAt(t < talkAgainFrame ? 40 : 415);
    oPlayer& pyxa = player();
    const Mark at = centre();
    oZevuvStaffSpinScene* staff = firstStaff();

    if (t == talkFrame) {
        start_dialogue(cutscene(), "CUT_OGN-D6");
        pose(pyxa, skin_pyxa);
        // This takes away Ogenna's splash, which CUT_VDH_Intro_02 put up.
        cutsceneSplashFadeOut(0.2);
    }
    if (t == throwFrame && staff) {
        playSound(snVDHThrow);
        staff->active = staff->visible = true;
        camera().follow = *staff;
    }
    if (t == rushFrame) {
        screenFlash();
        darkenBackground(30, 0.7);
        camera().follow = kind<oPlayer>;
        cyanTrail(pyxa);
        pose(pyxa, player_anim_run_fast);
        pyxa.animSpeed = 0;
        for (int step = 0; step < 3; ++step) {
            // The target is worked out again from her new x in each of the three steps, so it
            // stays 96 ahead of her and she does not slow down towards a fixed point.
            PlayerGotoPosition(pyxa.x + 96, pyxa.y, {.rate = 10, .minSpeed = 5, .snapDist = 10, .maxSpeed = 30});
        }
        // The staff is brought to rest here, so it is still in place for the dash at 95 and the
        // parry at 105.
        if (staff) staff->velX = staff->velY = 0;
    }
    if (t == dashFrame && staff) {
        createEffect(pyxa.x, pyxa.y, pyxa.depth - 1, sDashBurstEX, {.rotation = directionBetween(pyxa, *staff)});
        pose(pyxa, player_anim_dash_air);
        dashTo(pyxa, *staff);
        pose(pyxa, player_anim_fall);
    }
    if (t == parryFrame && staff) parryTheFirst(pyxa, *staff);
    if (t == recoverFrame) {
        pyxa.animSpeed = 1;
        pyxa.grav = pyxa.baseGrav;
        pyxa.parryTriggered = true;
    }
    if (t >= parryFrame && t < standUntil) standOnTheShore(pyxa);
    if (t == scatterFrame) {
        oCamera& eye = camera();
        if (const oCameraFocus* focus = first<oCameraFocus>()) eye.follow = *focus;
        eye.zoom = 1;
        for (oZevuvStaffSpinScene& each_ : each<oZevuvStaffSpinScene>()) {
            each_.baseSpeed = 15;
            each_.active = each_.visible = each_.slowdown = true;
        }
    }
    // The beats start sixty frames after the staves are set loose at 135, ten frames apart, with
    // one staff handled on each.
    if (onBeat(t, firstSlot, lastSlot, 10)) counterSlot(pyxa, at);
    if (t >= standFrom && t < standTo && pyxa.onGround) pyxa.overrideSprite = skin_pyxa;
    if (t == sendOffFrame) {
        screenFlash();
        playSound(snPunchBreak);
        playSound(snKBWoosh);
        for (oZevuvStaffSpinScene& each_ : each<oZevuvStaffSpinScene>()) each_.parriedThisFrame = true;
    }
    if (t == lookBackFrame) {
        if (oPlayerCutscene2* ogenna = figure()) camera().follow = *ogenna;
        camera().zoom = 0.5;
    }
    if (t == firstFall || t == secondFall) {
        // The pairs close in on the mark: 288 to each side, then 144, and the last staff at frame
        // 435 falls on the mark itself.
        const Real aside = t == firstFall ? 288 : 144;
        bigStaff(at.x - aside, true);
        // Only one staff of a pair is loud, so the two land with one sound.
        bigStaff(at.x + aside, false);
    }
    if (t == talkAgainFrame) start_dialogue(cutscene(), "CUT_VDH-D2");
    if (oPlayerCutscene2* ogenna = figure()) {
        if (t == beamFrame) {
            playSound(snPunchBreak);
            createTeleportLaser(*ogenna, ogenna->x, ogenna->y, sTeleportBeam);
        }
        // She vanishes three frames after the beam starts, so the beam hides the moment; his own
        // exit at frames 540 and 543 is timed alike.
        if (t == goneFrame) ogenna->visible = false;
    }
    if (t == lastFall) {
        startGimmick(pyxa, PlayerGimmick_GenericNoControl);
        pose(pyxa, player_anim_crouch);
        bigStaff(at.x, true);
    }
    if (t == fadeFrame) {
        for (oZevuvBigStaff& each_ : each<oZevuvBigStaff>()) each_.endDelay = 0;
    }
    if (t >= endFrame) CUT_VDH_Intro_04();
}

// --- He steps in ---

void CUT_VDH_Intro_End() {
    cutsceneSetActiveScript(CUT_VDH_Intro_End);
    // While a box is open nothing happens, and this stays the active step. A scene watched again
    // ends in the scene menu, and otherwise the fight's room follows.
    if (!textboxIsOpen()) SlideTrans(game().rewatchingScene ? Room::sceneSelect : Room::zevuvBattle1);
}

void blinkAt(const oZevuv_Cutscene& him) {
    createTeleportLaser(him, him.x, him.y, sZevuvBeam);
    screenShake(10, 10);
    playSound(snZevuvCounter);
}

void showerWithNodes(oPlayer& pyxa) {
    constexpr Real reach = 857.6, mostRez = 95;
    // The nodes start from a random point on a circle of radius 857.6 round her, so they come in
    // from changing sides.
    const Real angle = randomRange(0, 360);
    GenerateNodes(pyxa, pyxa.x + alongX(reach, angle), pyxa.y + alongY(reach, angle), 2);
    // The cap of 95 keeps the meter short of full during the shower, so the jump to 100 at
    // giftFrame is what fills it.
    pyxa.rezPercent = min(pyxa.rezPercent + 1, mostRez);
}

void dashOff(oPlayer& pyxa, bool first) {
    constexpr Real speed = 32, ahead = 96;
    leaveAfterimage(pyxa, green, 5, 2);
    pyxa.velX = speed;
    pyxa.velY = 0;
    pyxa.overrideSprite = player_anim_run_fastest;
    // She is moved twice per call, so the dash covers more ground than her speed of 32 gives in
    // one move.
    for (int move = 0; move < 2; ++move) PlayerCollisionMove(pyxa);
    // The trail and the movement repeat on each frame of the dash; the sound, shake and bursts
    // belong to its first frame alone.
    if (!first) return;
    playSound(snRailBoost);
    screenShake(10, 10);
    createEffect(pyxa.x + ahead, pyxa.y, pyxa.depth - 1, sBoostBurst);
    createEffect(pyxa.x, pyxa.y, pyxa.depth - 1, sBoostBurst, {.scale = 3});
    createEffect(pyxa.x, pyxa.box().bottom, pyxa.depth - 1, sDust, {.scale = 2});
}

void CUT_VDH_Intro_04() {
    constexpr int lookFrame = 15, shakeFrom = 16, shakeTo = 136, pullFrame = 130, roarFrame = 75, arriveFrame = 135,
                  showFrame = 139, staffFrame = 210, splashFrame = 255, talkFrame = 345, splashOutFrame = 375,
                  throwFrame = 405, showerTo = 481, giftFrame = 495, secondTalkFrame = 510, blinkFrame = 540,
                  goneFrame = 543, dashFrame = 585, endFrame = 660;
    const Real t = sceneFrame(CUT_VDH_Intro_04);
    // The hold at 370 comes before the splash fades at 375, the one at 535 before he blinks away
    // at 540, so each talk has its own stopping point.
    holdSceneAt(t > secondTalkFrame ? 535 : 370);
    oPlayer& pyxa = player();
    oZevuv_Cutscene* him = zevuvDouble();

    if (t == 0) {
        pose(pyxa, player_anim_skid);
        // The meter is emptied first, so the shower can be seen to fill it.
        pyxa.rezPercent = 0;
    }
    if (t == lookFrame) {
        if (const oCameraFocusScene* focus = first<oCameraFocusScene>()) camera().follow = *focus;
        darkenBackground(130, 0.7);
    }
    if (t >= shakeFrom && t < shakeTo) screenShake(10, 10, 90);
    if (t == pullFrame) camera().currentZoom -= 0.05;
    if (t == roarFrame) playSound(snVDHWave);
    if (him && t == arriveFrame) {
        playMusic(mZevuvAppears);
        setZevuvCutsceneSprite(sZevuvCrossArms_black);
        blinkAt(*him);
    }
    if (him && t == showFrame) him->visible = true;
    if (him && t == staffFrame) {
        setZevuvCutsceneSprite(sZevuvCrossArms_staff);
        createEffect(him->x, him->y, him->depth - 1, sModeChange, {.follow = *him, .scale = 2, .rotation = 90});
        playSound(snWooshBreak);
        screenFlash();
        screenShake(10, 10);
    }
    if (t == splashFrame) cutsceneShowSplash(sSplashZevuv, 0.05, colors::black);
    if (t == talkFrame) start_dialogue(cutscene(), "CUT_VDH1-D2B");
    if (t == splashOutFrame) cutsceneSplashFadeOut(0.2);
    if (him && t == throwFrame) {
        setZevuvCutsceneSprite(sZevuvStaffThrow);
        him->loopFrame = 10;
    }
    // Every second frame from 405 up to 479 sends nodes, 38 times in all, which by itself adds 38
    // to the meter.
    if (t >= throwFrame && t < showerTo && toInt(t - throwFrame) % 2 == 0) showerWithNodes(pyxa);
    // This runs on through the rest of the step. It stands before the gift, so at frame 495 the
    // attack state set below is the one that remains.
    if (t > throwFrame) PlayerComboFreeze(pyxa);
    if (t == giftFrame) {
        if (him) {
            setZevuvCutsceneSprite(sZevuvCrossArms_staff);
            him->loopFrame = 0;
        }
        pyxa.rezPercent = 100;
        pyxa.state = PLAYER_STATE_ATTACK;
        pyxa.attackScript = BATK_Maxout;
        // The count of the attack's frames is reset, so the move starts from its beginning.
        pyxa.elapsedATKFrames = 0;
    }
    if (t == secondTalkFrame) start_dialogue(cutscene(), "CUT_VDH1-D2C");
    if (him && t == blinkFrame) blinkAt(*him);
    if (him && t == goneFrame) him->visible = false;
    if (t >= dashFrame) dashOff(pyxa, t == dashFrame);
    if (t >= endFrame) CUT_VDH_Intro_End();
}

}  // namespace

// The gate: she goes on only with the fight against him open to her; otherwise the Seed asks her for an A-shard.
void CUT_VDH_UnlockCheck() {
    // This makes the gate the active step, so it can be tried again while a box is still open; the
    // choice below is made only once the box has closed.
    cutsceneSetActiveScript(CUT_VDH_UnlockCheck);
    holdSceneAt(5);
    if (textboxIsOpen()) return;
    if (checkZevuvBattleUnlocked()) return CUT_VDH_Intro_03();
    SlideTrans(Room::getMoreShards);
}
REGISTER_COMMAND(CUT_VDH_UnlockCheck);

}  // namespace qp
