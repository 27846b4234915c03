// Areas that steer the camera while the player is in them. They undo nothing when she leaves, so a room surrounds
// each focus with unfocus areas.
#pragma once

#include "core/active.h"

namespace qp {

// The point that a focus area sends the camera to: the one inside the area, or else the nearest.
struct oCameraFocus : Zone {
    oCameraFocus() { deactiveOverride = true; }
};

// The same for scenes and for trigCamCutsceneFocus.
struct oCameraFocusCut : Zone {
    oCameraFocusCut() { deactiveOverride = true; }
};

// Where a scene frames what it shows apart from the stage.
struct oCameraFocusScene : Zone {
    oCameraFocusScene() { deactiveOverride = true; }
};

struct class_camFocus : Zone {
    class_camFocus() { opacity = 0.35; }  // faint in debug mode, so that what it frames shows through

    std::optional<Real> cameraScale;  // the zoom inside
    bool ignoreLookahead = false;     // trades the look-ahead for this fixed offset:
    Real lookaheadX, lookaheadY;
};

// Frames its marker.
struct trigCameraFocus : class_camFocus {
    bool cutsceneOverride = false;  // also works during a scene
    bool instaFocus = false;        // cuts to the marker and its zoom, rather than easing there

    void step() override;
};

// Holds the camera at its marker's height.
struct trigCameraFocusH : class_camFocus {
    bool temp = false;  // only while the player is inside

    void step() override;
};

// Holds the camera at its marker's x.
struct trigCameraFocusV : class_camFocus {
    bool temp = false;

    void step() override;
};

// Aims a fixed way off the player.
struct trigCamOffset : class_camFocus {
    void step() override;
};

// Stops the action once, to show its marker.
struct trigCamCutsceneFocus : class_camFocus {
    Real focusTime = 60;
    bool revokeControl = true;
    Real hitstopTime = 30;

    void collide() override;
};

// Gives the camera back to the player.
struct trigCameraUnfocus : Zone {
    std::optional<Real> cameraScale;
    bool cutsceneOverride = false;

    void collide() override;
};

// Keeps its place relative to the camera, and while active also its size on the screen.
struct class_cameraIgnore : Instance {
    Real camOffsetX, camOffsetY;
    Real startZoom = 1;
    Real startXScale = 1, startYScale = 1;
    bool active = false;

    void create() override;
    void step() override;
};

}  // namespace qp
