/*
 * Plays the warps as timelines: the scripts read gimmickFrames and act when it equals a set
 * number, so a number passed over would lose its event. On a pad she rises, vanishes in a beam,
 * and is moved to the next pad or sent to another room. beamDown is the shared ending, which shows
 * her again and frees her. The district warp has its own beam and closes with the change of room.
 * holdAloft has to run on every frame of a warp, since it only tops up short counters.
 */
#include "gimmicks/warps/hub_warp.h"

#include "art/enemies/shots.h"
#include "art/pyxa/poses.h"
#include "core/core.h"
#include "enemies/attacks/laser.h"
#include "enemies/goto.h"
#include "gimmicks/gimmick.h"
#include "sound/common.h"
#include "sound/dialogue.h"
#include "sound/enemies.h"
#include "sound/gimmicks/machines.h"
#include "sound/stage.h"
#include "stage/hub/portals.h"
#include "ui/menu/portal_menus.h"

namespace qp {
namespace {

constexpr Real hoverHeight = 96;
constexpr Real upAndDown = 90;  // the angle of every shake
constexpr Sprite risingPose = player_anim_hover, beamedAway = ptBlank;

void holdAloft(Player& self) {
    self.dodgeKeepState = self.ignoreKnockback = true;
    atLeast(self.noControlFrames, 2);
    atLeast(self.gravTimer, 2);
    self.grav = 0;
}

void liftOff(Player& self) {
    PlayerFreeze();
    self.maxoutOverride = true;
    self.gimmickSprite = risingPose;
}

// Steers her to hoverHeight above the pad's top. Within 2 of its middle she snaps to it, so that
// the beam meets her in line with the pad.
void riseAbove(Player& self, const Instance& pad) {
    PlayerGotoPosition(pad.x, pad.box().top - hoverHeight, {.rate = 10, .minSpeed = 1, .snapDist = 3, .maxSpeed = 5});
    if (abs(self.x - pad.x) <= 2) self.x = pad.x;
}

void placeAbove(Player& self, const Instance& pad) {
    self.x = pad.x;
    self.y = pad.box().top - hoverHeight;
}

fx_teleportLaser& raiseBeam(const Player& self, Real x, Real footY) {
    fx_teleportLaser& beam = createTeleportLaser(self, x, footY, sTeleportBeam);
    beam.rotation = 180;
    return beam;
}

void flashBeam(const Player& self) {
    playSound(snBoost);
    raiseBeam(self, self.x, self.box().bottom).duration = 6;
    screenShake(5, 10, upAndDown);
}

// An empty nextRoom counts as staying.
bool staysInRoom(const Player& self) { return self.nextRoom.value_or(room()) == room(); }

void setFree(Player& self) {
    self.ignoreKnockback = self.dodgeKeepState = self.maxoutOverride = false;
    self.state = PLAYER_STATE_FREE;
}

// The end of a pad's timeline.
void beamDown(Player& self, Real t) {
    constexpr int arrivalFrame = 105, endFrame = 135;
    // A warp to another room gets no arrival flash, even if this frame comes up before the room
    // has changed.
    if (t == arrivalFrame && staysInRoom(self)) flashBeam(self);
    // The flash lasts 6 frames, so she reappears while the beam still covers her.
    if (t == arrivalFrame + 5) self.gimmickSprite = risingPose;
    // Tests for this frame or later, so she is freed even if the count has run past it.
    if (t >= endFrame) setFree(self);
}

void travel(Player& self) {
    // Reading nextRoom here is sound, because staysInRoom is true when it is empty.
    if (!staysInRoom(self)) return SlideTrans(*self.nextRoom);
    // Without a nextPad she comes back down over the pad she left. PlayerGimmick_WarpPad has
    // already returned if curPad is missing.
    placeAbove(self, self.nextPad ? *self.nextPad : *self.curPad);
    PlayerFreeze();
}

// The beam has a frame in the colour of each.
int beamFrameFor(Room hub) {
    const std::optional<District> district = roomFacts(hub).district;
    return district && hubOf(*district) == hub ? static_cast<int>(*district) : 0;
}

void wakeOriginSeed(const Player& self) {
    stopMusic();
    screenFlash();
    showLayer("OGN_Sparkles");
    playSound(snOriginSeedRevive, {.gain = 0.2, .pitch = 1.4});
    createFinalUltBG({{243, 237, 248}, {197, 194, 232}, {163, 151, 211}, {131, 128, 201}}, self.depth + 100, false, 0);
}

void fireDistrictBeam(const Player& self, const Instance& portal, bool toOrigin) {
    playSound(snPunchBreak, {.pitch = toOrigin ? 0.65 : 1});
    fx_teleportLaser& beam = raiseBeam(self, portal.x, portal.box().top);
    beam.animFrame = beamFrameFor(self.nextRoom.value_or(room()));
    screenShake(20, 60, upAndDown);
    if (!toOrigin) return;

    stopSound(snOriginSeedRevive);
    playSound(snCLDStrike);
    createEffectImpactBeams(self, portal.x, portal.box().bottom + 288, 30, 20, 160, 2);
    beam.randomScale = true;
    beam.duration *= 2;
}

}  // namespace

void PlayerGimmick_WarpPad(Player& self) {
    constexpr int beamOutFrame = 24, panFrame = 75;
    const Real t = self.gimmickFrames;
    if (!self.curPad) return setFree(self);

    holdAloft(self);
    if (t == 0) {
        liftOff(self);
        playSound(snLandMineStart);
    }
    if (t < beamOutFrame) riseAbove(self, *self.curPad);
    if (t == beamOutFrame) flashBeam(self);
    if (t == beamOutFrame + 3) self.gimmickSprite = beamedAway;
    if (t == panFrame) {
        // The counter stands at 76 by the time travel runs, while t keeps 75 for the rest of this
        // call.
        ++self.gimmickFrames;
        travel(self);
    }
    beamDown(self, t);
}

void PlayerGimmick_DistrictWarp(Player& self) {
    const bool toOrigin = self.nextRoom == Room::originH;
    // The way to the origin takes longer: its beam fires at 195 and the room changes at 330, 135
    // frames later. Elsewhere these are 45 and 105, a gap of 60.
    const int beamOutFrame = toOrigin ? 195 : 45, leaveFrame = toOrigin ? 330 : 105;
    const Real t = self.gimmickFrames;
    const oGHPortalBig* portal = first<oGHPortalBig>();

    holdAloft(self);
    game().canPause = false;
    if (t == 0) {
        liftOff(self);
        // Remembers the portal nearest to her at the start, and riseAbove aims for it until the
        // beam fires.
        self.curPad = nearest<oGHPortalBig>(self.x, self.y);
        if (toOrigin) wakeOriginSeed(self);
    }
    if (t < beamOutFrame) {
        screenShake(7, 10, upAndDown);
        if (self.curPad) riseAbove(self, *self.curPad);
    }
    if (t == beamOutFrame && portal) fireDistrictBeam(self, *portal, toOrigin);
    if (t == beamOutFrame + 3) {
        if (toOrigin) screenFade(self, 0.05, colors::white, 600);
        self.gimmickSprite = beamedAway;
        self.opacity = 0;
    }
    if (t == leaveFrame) SlideTrans(self.nextRoom.value_or(room()));
}

void PlayerGimmick_DistrictReturn(Player& self) {
    holdAloft(self);
    game().canPause = false;
    // She is hidden and set in place on the first frame, then waits unseen until beamDown's
    // arrival frame.
    if (self.gimmickFrames == 0) {
        self.gimmickSprite = beamedAway;
        if (self.curPad) placeAbove(self, *self.curPad);
    }
    beamDown(self, self.gimmickFrames);
}

void PlayerWarpToDistrict(Room hub) {
    for (oMenuHubSelect& menu : each<oMenuHubSelect>()) {
        menu.menuForceInvis = true;
        PlayerButtonReset(menu);
    }
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || !startGimmick(*pyxa, PlayerGimmick_DistrictWarp)) return;
    // Must be set before the script's first call below, which picks its timings and effects by
    // nextRoom.
    pyxa->nextRoom = hub;
    PlayerGimmick_DistrictWarp(*pyxa);
}

}  // namespace qp
