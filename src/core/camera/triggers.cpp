/*
 * While the player touches an area, its step or collide writes the camera's follow targets, zoom
 * or look-ahead offset. The areas share that one camera, so where two write the same field in a
 * frame, the later one wins. The three focus areas pass through engage, which applies zoom and
 * offset and finds the marker, and then differ only in which targets they set. class_cameraIgnore
 * works the other way round: it reads the camera and moves itself.
 */
#include "core/camera/triggers.h"

#include "core/core.h"
#include "dialogue/cast/npc.h"
#include "dialogue/cutscene.h"
#include "player/player.h"

namespace qp {
namespace {

bool mayAct(bool cutsceneOverride) { return cutsceneOverride || !cutsceneIsActive(); }

template <class Marker>
Marker* markerOf(const Instance& area) {
    Marker* inside = touching<Marker>(area);
    return inside ? inside : nearest<Marker>(area.x, area.y);
}

void offsetAim(const class_camFocus& area) {
    oCamera& eye = camera();
    eye.ignoreLookahead = true;
    // updateSuppression counts down before it tests, so the frames have to outlast that count.
    // Every step inside the area renews them, and they run out soon after she leaves.
    eye.ignoreLookaheadFrames = 3;
    eye.tempOffsetX = area.lookaheadX;
    eye.tempOffsetY = area.lookaheadY;
}

// If the player is in the area and the camera is free, applies the area's zoom and offset and gives its marker.
oCameraFocus* engage(const class_camFocus& area) {
    if (!touching<oPlayer>(area) || !camera().followLock.empty()) return nullptr;
    if (area.ignoreLookahead) offsetAim(area);
    if (area.cameraScale) camSetZoom(*area.cameraScale);
    // Zoom and offset are applied by now, so they take effect even if there is no marker and the
    // caller stops.
    return markerOf<oCameraFocus>(area);
}

}  // namespace

void trigCameraFocus::step() {
    // mayAct is asked before engage, because engage already changes the camera.
    const oCameraFocus* marker = mayAct(cutsceneOverride) ? engage(*this) : nullptr;
    if (!marker) return;
    oCamera& eye = camera();
    // A cut happens as the area takes the camera over; while it holds it, the camera stays on the mark anyway.
    if (instaFocus && eye.follow != Target(*marker)) {
        eye.currentZoom = eye.zoom;
        camGotoInstant(marker->x, marker->y);
    }
    eye.follow = eye.followH = eye.followV = marker;
}

void trigCameraFocusH::step() {
    const oCameraFocus* marker = engage(*this);
    if (!marker) return;
    oCamera& eye = camera();
    eye.follow = kind<oPlayer>;
    (temp ? eye.followHTemp : eye.followH) = marker;
    // A lasting band drops the one on the other axis, so the two do not add up to a fixed point. A
    // temporary band leaves the lasting ones alone.
    if (!temp) eye.followV = eye.followVTemp = {};
}

void trigCameraFocusV::step() {
    const oCameraFocus* marker = engage(*this);
    if (!marker) return;
    oCamera& eye = camera();
    eye.follow = kind<oPlayer>;
    (temp ? eye.followVTemp : eye.followV) = marker;
    if (!temp) eye.followH = eye.followHTemp = {};
}

void trigCamOffset::step() {
    if (touching<oPlayer>(*this)) offsetAim(*this);
}

void trigCamCutsceneFocus::collide() {
    constexpr Real slowGlide = 3, heldShare = 0.8;
    oPlayer* pyxa = touching<oPlayer>(*this);
    if (!pyxa) return;
    if (const auto* marker = markerOf<oCameraFocusCut>(*this)) {
        camCutsceneFocus(marker->x, marker->y, focusTime, slowGlide);
    }
    // With a focusTime of 60 she is without control for 48 frames and gets it back before the hold
    // is over.
    if (revokeControl) pyxa->noControlFrames = heldShare * focusTime;
    globals().hitstopFrames = hitstopTime;
    // Without this, the focus would start again on each frame that she touches the area.
    destroy(*this);
}

void trigCameraUnfocus::collide() {
    if (!touching<oPlayer>(*this) || !mayAct(cutsceneOverride) || backerRoomIsWhitedOut()) return;

    oCamera& eye = camera();
    eye.follow = kind<oPlayer>;
    eye.followH = eye.followV = {};
    // Only the target is set, so the view eases to this zoom instead of jumping.
    if (cameraScale) eye.zoom = *cameraScale;
}

void class_cameraIgnore::create() {
    const oCamera& eye = camera();
    camOffsetX = x - eye.x;
    camOffsetY = y - eye.y;
    startZoom = eye.currentZoom;
}

void class_cameraIgnore::step() {
    const oCamera* eye = first<oCamera>();
    if (!eye) return;
    // If the zoom goes from 1 to 2, the view covers twice as much of the room, so doubling offset
    // and scale keeps place and size on the screen.
    const Real growth = active ? eye->currentZoom / startZoom : 1;
    x = eye->x + camOffsetX * growth;
    y = eye->y + camOffsetY * growth;
    if (active) {
        scaleX = startXScale * growth;
        scaleY = startYScale * growth;
    }
}

REGISTER_KIND(oCameraFocus);
REGISTER_KIND(oCameraFocusCut);
REGISTER_KIND(oCameraFocusScene);
REGISTER_KIND(trigCameraFocus);
REGISTER_KIND(trigCameraFocusH);
REGISTER_KIND(trigCameraFocusV);
REGISTER_KIND(trigCamOffset);
REGISTER_KIND(trigCamCutsceneFocus);
REGISTER_KIND(trigCameraUnfocus);
REGISTER_KIND(class_cameraIgnore);

}  // namespace qp
