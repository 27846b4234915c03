/*
 * Carries the player out of a hub from platforms she stands still on while holding Up; the origin
 * portal takes her on touch. Pads and the big portal share awaitPassenger, which returns her on
 * the frame she may go. A pad then writes its way out into the player, while the big portal and
 * the origin portal count activeTimer down as she rises and open a menu when it ends. The old pad
 * keeps its own charge and warp timers and changes the room itself.
 */
#include "stage/hub/portals.h"

#include "art/core/basics.h"
#include "art/pyxa/poses.h"
#include "art/stage/portals.h"
#include "core/core.h"
#include "dialogue/textbox.h"
#include "enemies/goto.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/warps/hub_warp.h"
#include "progress/records.h"
#include "sound/common.h"
#include "stage/hub/district.h"
#include "stage/wiring/wire.h"
#include "ui/menu/portal_menus.h"

namespace qp {
namespace {

constexpr Glide rise{.rate = 10, .minSpeed = 1, .snapDist = 4, .maxSpeed = 10};
constexpr Glide descent{.rate = 20, .minSpeed = 1, .snapDist = 1, .maxSpeed = 4};
constexpr Real speedLineFrames = 30;

// The player if she is on the platform, which then lights up.
oPlayer* passengerOf(Instance& platform) {
    // She stands on top without overlapping the platform, so the test is made 8 higher. Its
    // result, 0 or 1, is also the animation frame.
    oPlayer* pyxa = touching<oPlayer>(platform, platform.x, platform.y - 8);
    platform.animFrame = pyxa != nullptr;
    return pyxa;
}

bool standsStill(const oPlayer& pyxa) {
    return pyxa.state == PLAYER_STATE_FREE && abs(pyxa.velX + pyxa.addlX) < 1 && pyxa.velY >= 0 && !pyxa.key_left &&
           !pyxa.key_right;
}

void keepOnlyUp(oPlayer& pyxa) {
    PlayerButtonReset(pyxa);
    pyxa.key_up = true;
}

void turnAwayForRudez(HubPortal& self, oPlayer& pyxa) {
    playSoundIfIdle(snHit);
    screenShake(20, 20);
    PlayerButtonReset(pyxa);
    start_dialogue(self, "DIA_HUB-NYA");
    pyxa.noControlFrames = 15;
}

// One frame of an idle portal. Gives the player if she uses it now.
oPlayer* awaitPassenger(HubPortal& self) {
    oPlayer* pyxa = passengerOf(self);
    self.drawArrow = pyxa && pyxa->onGround && standsStill(*pyxa);
    if (!self.drawArrow) return nullptr;
    pyxa->restrictTapJump = true;
    if (!pyxa->key_up) return nullptr;

    keepOnlyUp(*pyxa);
    if (inRoom(Room::globalH) && RudezBattleRequired()) {
        turnAwayForRudez(self, *pyxa);
        return nullptr;
    }
    self.drawArrow = false;
    return pyxa;
}

// False if the pad leads within its room, but to no other pad.
bool findWayOut(oGHPortal& self) {
    // An empty destination differs from the room too. A pad that has found its partner once, and
    // had its destination reset below, therefore returns here on later uses with nextPad still
    // set.
    if (self.destination != room()) return true;
    const oButtonWire* wire = touching<oButtonWire>(self);
    // The search is made from the wire and leaves this pad out, since it touches the wire as well.
    self.nextPad = wire ? touching<oGHPortal>(Probe(*wire).except(self)) : nullptr;
    if (!self.nextPad) return false;
    debugLog("next portal found");
    self.destination.reset();
    return true;
}

void liftUp(oPlayer& pyxa, Sprite pose) {
    darkenBackground(600, 0.67);
    startGimmick(pyxa, PlayerGimmick_GenericFreezeState);
    pyxa.sprite = pyxa.gimmickSprite = pose;
    pyxa.onGround = false;
}

// While a portal has her, the scenery stays dark and the pause menu shut.
void holdScene() {
    // Topped up on each held frame and not set once for good, so pausing comes back soon after the
    // last call.
    game().antiPauseFrames = max(game().antiPauseFrames, 2);
    for (fxBgDarken& dark : each<fxBgDarken>()) atLeast(dark.duration, 120);
}

// Takes a frame off the rise, and says whether that was its last.
bool riseTo(Real& timer, Real x, Real y) {
    PlayerGotoPosition(x, y, rise);
    return --timer <= 0;
}

void setDown(oGHPortalBig& self, oPlayer& pyxa) {
    // From 19.8, endDelay is above zero for 20 calls, which lower her; the next call sets her
    // free.
    if (self.endDelay > 0) {
        --self.endDelay;
        return PlayerGotoPosition(self.x, self.box().top - 32, descent);
    }
    cancelBGDarken();
    pyxa.state = PLAYER_STATE_FREE;
    pyxa.grav = pyxa.baseGrav;
    self.active = false;
}

}  // namespace

void HubPortal::draw() {
    drawSelf(*this, Shader::paletteSwap(sPortalPalette, palette));
    const oPlayer* pyxa = first<oPlayer>();
    if (drawArrow && pyxa) drawSprite(sCursor, 0, pyxa->x, pyxa->box().top - 32, {.rotation = 90});
}

oGHPortal::oGHPortal() { sprite = sWarpPad; }

void oGHPortal::create() {
    HubPortal::create();
    palette = static_cast<int>(currentDistrict());
}

void oGHPortal::step() {
    if (gameIsPaused()) return;
    if (active) {
        animFrame = 0;  // she has gone from it
        // The pad takes nobody for these 45 frames, so the same press cannot start a second warp.
        active = --activeTimer > 0;
        return;
    }
    oPlayer* pyxa = awaitPassenger(*this);
    if (!pyxa || !findWayOut(*this)) return;

    active = true;
    activeTimer = 45;
    startGimmick(*pyxa, PlayerGimmick_WarpPad);
    pyxa->onGround = false;
    pyxa->curPad = *this;
    pyxa->nextPad = nextPad;
    pyxa->nextRoom = destination;
}

oGHPortalBig::oGHPortalBig() { sprite = sHubPortal; }

void oGHPortalBig::step() {
    if (gameIsPaused()) return;
    if (oPlayer* passenger = active ? nullptr : awaitPassenger(*this)) {
        liftUp(*passenger, player_anim_gimmick);
        active = true;
        activeTimer = 30;
        endDelay = 19.8;
    }
    oPlayer* pyxa = first<oPlayer>();
    if (!active || !pyxa) return;

    animFrame = 0;
    if (abs(pyxa->x - x) <= 2) pyxa->x = x;
    atLeast(pyxa->noControlFrames, 2);
    holdScene();
    // An open menu keeps her up, and only a finished rise with no menu left lowers her. On the
    // 30th frame the menu is spawned below, after both checks, so the next step finds it instead
    // of setting her down.
    if (activeTimer <= 0 && any<oMenuHubSelect>()) return;
    if (activeTimer <= 0) return setDown(*this, *pyxa);
    if (riseTo(activeTimer, x, box().top - 96) && !any<oMenuHubSelect>()) {
        spawn<oMenuHubSelect>(x, y);
        createEffectSpeedLines(*this, speedLineFrames, true);
    }
}

oOGNPortal::oOGNPortal() {
    sprite = sOriginPortal;
    deactiveOverride = true;
}

void oOGNPortal::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || gameIsPaused()) return;
    if (!active && overlaps(*this, *pyxa)) {
        liftUp(*pyxa, player_anim_jump_spin);
        active = true;
        activeTimer = 15;
    }
    if (!active) return;

    pyxa->x = x;
    holdScene();
    for (fxSpeedLines& lines : each<fxSpeedLines>()) lines.forceFrames = speedLineFrames;
    // The menu comes on the 15th frame. After that activeTimer is 0 and this is skipped, while
    // active stays set and she is still held at x.
    if (activeTimer > 0 && riseTo(activeTimer, x, y) && !any<oMenuOGNSelect>()) {
        spawn<oMenuOGNSelect>(x, y);
        createEffectSpeedLines(*this, speedLineFrames, true);
    }
}

oGHPortalOLD::oGHPortalOLD() { sprite = sWarpPad; }

void oGHPortalOLD::step() {
    constexpr int chargeFrames = 9, warpFrames = 60;
    oPlayer* pyxa = passengerOf(*this);

    if (warpTimer) {
        if (*warpTimer <= 0) return SlideTrans(destination);
        --*warpTimer;
        for (oPlayer& held : each<oPlayer>()) held.velX = held.velY = 0;
        screenShake(10, 10, 90);
    } else if (pyxa && standsStill(*pyxa) && pyxa->key_up) {
        keepOnlyUp(*pyxa);
        screenShake(5, 20, 90);
        // Up must be held for 9 steps in a row, as a miss puts holdTime back to 0. The ninth fills
        // warpTimer with 60 and gives the same 60 to noControlFrames; the count then takes 60
        // steps, and the step after it changes the room.
        if (++holdTime >= chargeFrames) pyxa->noControlFrames = warpTimer.emplace(warpFrames);
    } else {
        holdTime = 0;
    }
}

REGISTER_KIND(oGHPortal);
REGISTER_KIND(oGHPortalBig);
REGISTER_KIND(oOGNPortal);
REGISTER_KIND(oGHPortalOLD);

}  // namespace qp
