// The scenes of the tunnels under the city, and of the way up to the Origin Seed.
#include "art/dialogue/cast.h"
#include "art/dialogue/props.h"
#include "art/pyxa/poses.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "dialogue/cast/actors.h"
#include "dialogue/cast/npc.h"
#include "dialogue/commands.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/attacks/laser.h"
#include "gimmicks/zones/wind.h"
#include "player/player.h"
#include "progress/records.h"
#include "sound/common.h"
#include "sound/dialogue.h"
#include "sound/enemies.h"
#include "stage/hub/door.h"

namespace qp {
namespace {

// --- A talk beside Rudez, in the hub itself ---

void talkInHub(Script<> step, int talkFrame, std::string_view key) {
    constexpr Real pyxaX = 2144, pyxaY = 1760, rudezX = 2368, rudezY = 1776;
    const Real t = sceneFrame(step);
    Player& pyxa = player();
    pyxa.x = pyxaX;
    pyxa.y = pyxaY;
    destroyAll<oNPC_Ogenna>();  // in these scenes she is still in her pod
    for (oNPC_Rudez& rudez : each<oNPC_Rudez>()) {
        rudez.scaleX = -1;
        rudez.x = rudezX;
        rudez.y = rudezY;
    }

    if (t == 0) {
        camGotoInstant(pyxa.x, pyxa.y);
        spawn<oOgennaPod>(pyxa.x - 32 * pyxa.facingDir, pyxa.y, pyxa.depth);
    }
    if (t == talkFrame) start_dialogue(cutscene(), key);
    if (t < talkFrame + 6 || textboxIsOpen()) return;
    cutsceneDeactivate();
    // Watched again from the scene menu, it ends back there.
    if (game().rewatchingScene) SlideTrans(Room::sceneSelect);
}

// --- The bridge ---

void CUT_HUB_Intro_03() { talkInHub(CUT_HUB_Intro_03, 90, "CUT_HUB1-D3"); }

void CUT_HUB_Intro_02() {
    cutsceneSetActiveScript(CUT_HUB_Intro_02);
    if (textboxIsOpen()) return;
    // Watched again, the crossing is the whole of it.
    if (game().rewatchingScene) return SlideTrans(Room::sceneSelect);
    game().roomStartScriptChecked = true;
    game().roomStartScript = CUT_HUB_Intro_03;
    game().roomStartScriptTarget = Room::globalH;
    SlideTrans(Room::globalH);
}

template <class Person>
void sendPodTo(Real offset) {
    const Person* person = first<Person>();
    for (oOgennaPod& pod : each<oOgennaPod>()) {
        pod.followPlayer = false;
        if (person) pod.xTo = person->x + offset;
    }
}

void CUT_HUB_Intro_Pod() { sendPodTo<oNPC_Rudez>(-48); }
REGISTER_COMMAND(CUT_HUB_Intro_Pod);

void flareUp() {
    screenFlash();
    darkenBackground(1200, 0.8);
    playSound(snCLDStrike);
    sendPodTo<oNPC_Axis>(-160);
    for (oOgennaPod& pod : each<oOgennaPod>()) {
        createEffectPulse(pod.x, pod.y, pod.depth, pod.sprite);
        createEffectImpactBeams(pod, pod.x, pod.y, 10, 0, 360);
    }
    createEffectSpeedLines(player(), fx_general::forever, true);
    createFinalUltBG({{251, 119, 124}, {227, 79, 138}, colors::black, colors::black}, player().depth + 50, false, 0);
}

// Ogenna loses her temper.
void CUT_HUB_Intro_01B() {
    constexpr int talkFrame = 48, endFrame = 180;
    const Real t = sceneFrame(CUT_HUB_Intro_01B);
    if (t == 0) flareUp();
    if (t == talkFrame) start_dialogue(cutscene(), "CUT_HUB1-D2B");

    const bool flaring = any<oDeraduFinalUltBG>();
    player().overrideSprite = flaring ? pyxa_frozen : Sprite();
    if (flaring) screenShake(10, 10, 90);
    holdSceneAt(endFrame - 10);
    if (cutscene().cutsceneFrames >= endFrame) CUT_HUB_Intro_02();
}

// And finds it again.
void CUT_Intro_01C() {
    disableFinalUltBG();
    destroyAll<oDeraduFinalUltBG>();
    cancelBGDarken();
    destroyAll<fxSpeedLines>();
    playSound(snModeReset);
    screenFlash();
}
REGISTER_COMMAND(CUT_Intro_01C);

// She runs on the spot, so Axis comes to her at the speed of the bridge. Gives whether he is there.
bool bringAxisIn() {
    constexpr Real bridgeSpeed = 16, axisX = 352;
    bool arrived = true;
    for (oNPC_Axis& axis : each<oNPC_Axis>()) {
        axis.x = max(axis.x - bridgeSpeed, axisX);
        arrived = arrived && axis.x == axisX;
    }
    return arrived;
}

void stopOnBridge() {
    bgForceStopScroll(true);
    if (Layer* water = findLayer("Water")) water->speedX = -4;
    if (Layer* bridge = findLayer("Bridge")) bridge->speedX = 0;
    destroyAll<oWind>();
    player().velX = 7;
    player().forceRun = false;
}

// Rudez, too fast to see, crossing the tunnel from one side or the other.
void streakOverhead() {
    const oCamera& eye = camera();
    const int side = choose({-1, 1});
    playSound(snBoost);
    fx_teleportLaser& streak =
        createTeleportLaser(player(), eye.x + side * screenWidth, eye.y + randomInt(-192, -128), sRudezBeam);
    streak.maxScale = 12800;
    streak.rotation = (side > 0 ? 180 : 0) + randomInt(-3, 3) - 90;
}

void teleportGajjit(Real t) {
    if (t == 0) playSound(snPunchBreak);
    for (oNPC_Gajjit& gajjit : each<oNPC_Gajjit>()) {
        if (t == 0) createTeleportLaser(gajjit, gajjit.x, gajjit.box().bottom, sGajjitBeam);
        if (t == 3) gajjit.visible = true;
    }
}

void teleportRudez(Real t) {
    if (t == 0) {
        playSound(snPunchBreak);
        screenShake(10, 10, 90);
    }
    for (oNPC_Rudez& rudez : each<oNPC_Rudez>()) {
        if (t == 0) {
            rudez.sprite = sRudezIdle_LongHair;
            createTeleportLaser(rudez, rudez.x, rudez.box().bottom + 10, sRudezBeam);
        }
        if (t == 3) rudez.visible = true;
    }
}

// --- The Origin Seed opens ---

void CUT_HUB_OGN_Unlock_02() {
    for (oNPC_Deradu& deradu : each<oNPC_Deradu>()) {
        createTeleportLaser(deradu, deradu.x, deradu.box().bottom, sDeraduBeam);
        deradu.visible = true;
    }
}
REGISTER_COMMAND(CUT_HUB_OGN_Unlock_02);

void CUT_HUB_OGN_Unlock_03() {
    player().face(-1);
    player().addlX = 10;
    player().gimmickSprite = pyxa_frozen;
}
REGISTER_COMMAND(CUT_HUB_OGN_Unlock_03);

void CUT_HUB_OGN_Unlock_04() { player().face(1); }
REGISTER_COMMAND(CUT_HUB_OGN_Unlock_04);

// --- The camera shows the way ---

// A row may also send her straight to Rudez's bridge, while that fight is open and still to be won.
REGISTER_COMMAND(RudezBattleCheck);

// The door that the room placed first, even where the camera, far from it, has put it to sleep.
void CUT_HUB_NYA() {
    for (const Ref<>& placed : world().placed) {
        if (const oDoor* door = placed.alive() ? as<oDoor>(*placed) : nullptr) {
            return camCutsceneFocus(door->x, door->y, 150, 3);
        }
    }
}
REGISTER_COMMAND(CUT_HUB_NYA);

void CUT_OGN_HUB_01() {
    if (any<oDoor>()) camera().follow = kind<oDoor>;
}
REGISTER_COMMAND(CUT_OGN_HUB_01);

void CUT_OGN_HUB_02() {
    if (const oCameraFocus* vista = nearest<oCameraFocus>(1280, 380)) camera().follow = vista;
    camSetZoom(1);
}
REGISTER_COMMAND(CUT_OGN_HUB_02);

void CUT_OGN_HUB_03() {
    cutsceneSetActiveScript(CUT_OGN_HUB_03);
    if (textboxIsOpen()) return;
    camera().follow = kind<oPlayer>;
    camSetZoom(oCamera::defaultZoom);
    cutsceneDeactivate();
}
REGISTER_COMMAND(CUT_OGN_HUB_03);

}  // namespace

void CUT_HUB_Intro_01() {
    constexpr int firstTalk = 45, axisFrame = 60, stopFrame = 75, secondTalk = 135, gajjitFrame = 165;
    constexpr int streaksStart = 195, streaksEnd = 270, rudezFrame = 285, thirdTalk = 345, endFrame = 405;
    const Real now = sceneFrame(CUT_HUB_Intro_01);
    holdSceneAt(now > thirdTalk ? endFrame - 10 : now > secondTalk ? gajjitFrame - 5 : axisFrame - 5);
    Real& t = cutscene().cutsceneFrames;

    if (t == 0) showLayer("Blackout", false);
    if (t == firstTalk) start_dialogue(cutscene(), "CUT_HUB1-D0");
    if (during(t, axisFrame, stopFrame) && !bringAxisIn()) t = min(t, stopFrame - 2);
    if (t == stopFrame) stopOnBridge();
    if (t == secondTalk) {
        for (oNPC_Axis& axis : each<oNPC_Axis>()) axis.scaleX = -1;
        start_dialogue(cutscene(), "CUT_HUB1-D1");
    }
    teleportGajjit(t - gajjitFrame);
    if (t >= streaksStart && t < streaksEnd && (t - streaksStart) % 7 == 0) streakOverhead();
    teleportRudez(t - rudezFrame);
    if (t == thirdTalk) start_dialogue(cutscene(), "CUT_HUB1-D2");
    if (t >= endFrame) CUT_HUB_Intro_01B();
}

void CUT_HUB_OGN_Unlock_01() {
    Player& pyxa = player();
    pyxa.overrideSprite = pyxa.facingDir < 0 ? pyxa.gimmickSprite : Sprite();
    pyxa.addlX *= 0.9;
    if (abs(pyxa.addlX) < 1) pyxa.addlX = 0;
    talkInHub(CUT_HUB_OGN_Unlock_01, 60, "CUT_HUB-OGN");
}

}  // namespace qp
