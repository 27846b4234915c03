#pragma once

#include "runtime/runtime.h"

namespace qp {

// Below 1 is closer. The view is 1280 x 720 times currentZoom.
struct CameraZoom {
    static constexpr Real defaultZoom = 0.5;

    Real zoom = 1;  // what currentZoom eases toward
    Real currentZoom = 1;
    Real minZoom = 0.25, maxZoom = 2;
    Real zoomCoeff = 1;  // the signed rate of that easing

    // The dramatic zoom.
    bool forceZoom = false;
    Target forceZoomTarget;
    Real forceZoomScale = 0.25;
    Real forceZoomTime;
    Real forceZoomCD;
    Real oldZoom = 1;
};

// What the camera looks at.
struct CameraAim {
    Target follow;                    // the player's kind, until someone says otherwise
    Target followLock;                // overrides everything else while it exists
    Target followH, followV;          // a band: the player is followed, but y (H) or x (V) is held on this
    Target followHTemp, followVTemp;  // the same for this frame only
    Real followOffX, followOffY;
    Real tempOffsetX, tempOffsetY;  // for this frame only
    Real debugOffsetX, debugOffsetY;
    Real xTo, yTo;  // the outcome

    bool ignoreLookahead = false;
    Real ignoreLookaheadFrames;

    // Looking up and down while standing still.
    static constexpr int maxVertTimer = 12;
    int cameraVertTimer = maxVertTimer;
    Real cameraVertOff;

    // A scene's focus point. A time of -10 or less holds it until it is cleared.
    static constexpr Real holdForever = -10;
    bool cutsceneActive = false;
    Real cutFocusX, cutFocusY;
    Real cutResetTime = holdForever;
    Real cutScrollSpeed = 1;
};

// The camera chases a point that chases the aim. All of these are divisors: more is slower.
struct CameraSmoothing {
    static constexpr Real baseScrollTime = 10;

    Real xCur, yCur;
    Real smoothingTime = 5;
    Real scrollTime = baseScrollTime;
    Real scrollTimeCoeff = 1;
    Real tempScrollSpeedCoeff;  // unless 0, scales both stages for a few frames
    Real tempScrollSpeedCoeffFrames;
};

struct CameraShake {
    Real shakeMag, shakeRem, shakeLen;
    std::optional<Real> shakeAngle;  // without one it jitters along the diagonal
};

// A room's one camera. Its position is the middle of the view. It also puts what is far out of view to sleep.
struct oCamera : Instance, CameraZoom, CameraAim, CameraSmoothing, CameraShake {
    Real view_w_half = 640, view_h_half = 360;
    Real camVX, camVY;  // how far it moved in its last step
    bool culling = true;
    bool camSnapOverride = false;  // stays where it was placed when the room starts
    int frames = 0;

    void create() override;
    void roomStart() override;
    void keyEvents() override;
    void step() override;
};

// Safe in a room that has none: what is written then goes nowhere.
oCamera& camera();

// An angle of 90 shakes up and down. A weaker shake in the same direction never interrupts a stronger one.
void screenShake(Real magnitude, Real frames, std::optional<Real> angle = {});
// Snaps onto a target at half the zoom, unless it did so less than a second ago.
void dramaticZoom(Real frames, const Target& target);
// Knocks the zoom off its mark; the easing brings it back.
void screenPulse(Real amount);

// Puts the camera, its aim and both smoothing stages on a point.
void camGotoInstant(Real x, Real y);
// Cuts to the stored checkpoint, at the usual zoom.
void camGotoCheckpoint();
void camSetZoom(Real zoom);
// Glides to a point and holds it for so many frames. A greater `slowness` is a slower glide.
void camCutsceneFocus(Real x, Real y, Real holdFrames, Real slowness);
void camCutsceneTime(Real holdFrames);
// Takes back every change to look-ahead, offsets and smoothing.
void camResetLookahead();

// Whether its box is in view, give or take its own size.
bool objectOnscreen(const Instance& self, Real extraMargin = 0);
// Asked of the one who looks or strikes, not of its target: an invisible boss can be hit.
inline bool objectIsVisible(const Instance& self) { return self.visible && self.opacity > 0; }

// From the room to screen space.
Real ConvertToGUI_X(Real x);
Real ConvertToGUI_Y(Real y);

// While it lives, an instance has the position and scale that draw it in screen space just where it is in the room:
//     void drawScreen() override { if (guiDraw) { ScreenPose pose(*this); drawSelf(*this); } }
class [[nodiscard]] ScreenPose {
public:
    explicit ScreenPose(Instance& self);

private:
    ScopedValue<Real> x_, y_, scaleX_, scaleY_;
};

}  // namespace qp
