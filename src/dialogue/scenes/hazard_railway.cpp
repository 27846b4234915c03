// Hazard Railway: where the train stops, and BASTION bursts out of its wagon and leaves her among the falling rock.
#include <algorithm>
#include <limits>

#include "art/fx/common.h"
#include "bosses/bastion/clone.h"
#include "core/camera/triggers.h"
#include "core/core.h"
#include "core/transition.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/wind.h"
#include "player/input.h"
#include "player/player.h"
#include "sound/bosses/bastion.h"
#include "sound/common.h"
#include "stage/props/bastion_hold.h"
#include "stage/zones/zones.h"

namespace qp {
namespace {

// Where the rock comes down while BASTION pounds its way out, and where it leaves her.
constexpr Box rockfall{.left = 72987, .top = 1254, .right = 74121, .bottom = 1557};
constexpr Real retreatX = 73792;
constexpr Real landingX = 75297, landingY = -180;

// One stage of the shaking. The stages must stand in rising order of their end frame, because the
// first one that has not ended is used.
struct Rumble {
    Real until;  // the band lasts below this frame
    int impactEvery;
    Real shake, shakeFrames;
};
// It builds up to the moment the wagon gives way.
constexpr Rumble rumbles[] = {
    {27, 15, 2, 10}, {72, 10, 5, 7}, {126, 7, 10, 5}, {std::numeric_limits<double>::infinity(), 3, 20, 10}};

// The point is random within the rockfall, whatever the position of the instance passed in; that
// one just supplies the depth, so the hit is drawn in front of it.
void impact(const Instance& above) {
    createEffect(randomRange(rockfall.left, rockfall.right), randomRange(rockfall.top, rockfall.bottom),
                 above.depth - 1, sImpact);
    playSound(snPunchDeep);
}

// Runs as the script of the white fade, for both the full scene and the skip. It therefore undoes
// whatever state she may have been in, such as flight, changed gravity or a flipped scale, instead
// of relying on how far the scene got.
void CUT_HX1_End() {
    constexpr int showers = 5, piecesEach = 6;
    constexpr Real showerAbove = 144;
    playSound(snAEGThunder);
    cutscene().cutsceneScript = {};
    cutsceneDeactivate();

    for (oPlayer& pyxa : each<oPlayer>()) {
        pyxa.noControlFrames = 20;
        pyxa.x = landingX;
        pyxa.y = landingY;
        pyxa.hyperFlight = false;
        pyxa.gravTimer = 0;
        pyxa.status = PLAYER_STATUS_NONE;
        pyxa.state = PLAYER_STATE_FREE;
        pyxa.face(1);
        pyxa.zeroHorzDir = 1;
        pyxa.scaleX = 1;
        pyxa.grav = pyxa.baseGrav;
        PlayerButtonReset(pyxa);
        // Thirty pieces in five showers fall behind her, measured from the landing place set
        // above: between x = 74657 and 75169.
        for (int shower = 0; shower < showers; ++shower) {
            createEffectDebris(pyxa.x - randomRange(128, 640), pyxa.y - showerAbove, pyxa.depth - 1, sDebris,
                               piecesEach, {-3, 3, 1, 0, 6});
        }

        oCamera& eye = camera();
        eye.zoom = 1;
        eye.follow = kind<oPlayer>;
        eye.followH = eye.followV = {};
        // The jump needs her new position, so it follows the move.
        camGotoInstant(pyxa.x, pyxa.y);
    }
}

void fadeToLanding(Real speed) {
    constexpr Real hold = 10;
    screenFade(cutscene(), speed, colors::white, hold).fadeScript = CUT_HX1_End;
}

void CUT_HX1_Skip() {
    fadeToLanding(0.15);
    // Clearing the step ends the rumble and its timed fade, and clearing the skip keeps a second
    // press from starting another fade.
    cutscene().cutsceneScript = cutscene().skipScript = {};
}

void CUT_HX1_0() {
    constexpr Real breakoutFrame = 105, fadeFrame = 180;
    const Real t = sceneFrame(CUT_HX1_0, CUT_HX1_Skip);
    // The call above hands over the skip on every frame, so it has to be cleared after that call
    // and on each frame from here on, not just once.
    if (t >= fadeFrame) cutscene().skipScript = {};  // the fade is on its way, and a second would land her twice

    // The last stage has no end, so the search finds one for every frame. At t = 30 the first
    // stage is over, the second applies, and 30 divides by 10, so a rock hits. At 27 the second
    // already applies, but nothing falls.
    const Rumble& band = *std::ranges::find_if(rumbles, [&](const Rumble& r) { return t < r.until; });
    if (t % band.impactEvery == 0) {
        for (oPlayer& pyxa : each<oPlayer>()) impact(pyxa);
    }
    screenShake(band.shake, band.shakeFrames);

    // Falls in the third stage, before the shaking peaks at 126. BASTION takes its height from the
    // wagon but its x from a fixed place.
    if (t == breakoutFrame) {
        playSound(snBASAggro);
        for (oBastionHoldProp& hold : each<oBastionHoldProp>()) {
            spawn<oBastionRetreat>(retreatX, hold.y, hold.depth - 1);
            hold.animFrame = oBastionHoldProp::burstFrame;
        }
    }
    // Tested for equality so that one fade is started, while the rumble goes on until the fade's
    // script clears the step.
    if (t == fadeFrame) fadeToLanding(0.1);
}

// The camera comes off her and frames the wagon, twice as wide as it was.
void frameTheHold(const oBastionHoldProp& hold) {
    // The focus takes over the position of the cut marker, which is then removed, so a second
    // wagon would find a different marker or none.
    oCameraFocus* focus = nearest<oCameraFocus>(hold.x, hold.y);
    if (oCameraFocusCut* mark = nearest<oCameraFocusCut>(hold.x, hold.y)) {
        if (focus) {
            focus->x = mark->x;
            focus->y = mark->y;
        }
        destroy(*mark);
    }
    if (trigCameraFocus* area = nearest<trigCameraFocus>(hold.x, hold.y)) {
        area->cutsceneOverride = true;
        // The doubling builds on the present size, so this must run once for each wagon; a second
        // run would make the area four times as wide.
        area->scaleX *= 2;
        area->scaleY *= 2;
        area->cameraScale = 1;
    }
    camera().zoom = 1;
}

}  // namespace

// Once the scrolling ground is hidden, two unseen zones laid over her take its place: one drives
// her on at walking speed and the other takes away control. Their width and height are scale
// factors, not pixels.
void HX1_StopGroundScroll() {
    constexpr Real runWidth = 90, runHeight = 160;
    constexpr int behind = 20;
    showLayer("GroundScroll", false);
    for (oPlayer& pyxa : each<oPlayer>()) {
        pyxa.noControlFrames = 10;
        oForceRun& run = spawn<oForceRun>(pyxa.x, pyxa.y, pyxa.depth + behind);
        run.visible = false;
        run.strengthX = pyxa.walkSpeed;
        run.grindAccX = 3 * pyxa.walkSpeed;
        run.scaleX = runWidth;
        run.scaleY = runHeight;
        zoneControlDisable& still = spawn<zoneControlDisable>(pyxa.x, pyxa.y, pyxa.depth + behind);
        still.visible = false;
        still.scaleX = runWidth;
        still.scaleY = runHeight;
    }
}

void CUT_HX1_Start() {
    game_cutscene& runner = cutscene();
    runner.cutsceneFrames = 0;
    runner.cutsceneActive = true;
    runner.skipScript = CUT_HX1_Skip;
    runner.cutsceneScript = CUT_HX1_0;
    PlayerResetHyperFlight();
    for (const oBastionHoldProp& hold : each<oBastionHoldProp>()) frameTheHold(hold);
    // Runs the first frame at once, after the count is zeroed and the camera is set, so the first
    // rock hits at frame 0.
    CUT_HX1_0();
}

}  // namespace qp
