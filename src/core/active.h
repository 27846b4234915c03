#pragma once

#include "runtime/runtime.h"

namespace qp {

// The rest position and phase of ObjectFloat and its sisters.
struct Floating {
    Real floatX, floatY;
    Real floatFrames, floatRotFrames;
};

// A pulse that bends the drawn sprite out of shape and lets it spring back.
struct SquashStretch {
    Real squashStretchAmount;       // 0 is at rest, 1 the full pulse
    Real squashX = 1, squashY = 1;  // scales at the full pulse
    Real squashDirX, squashDirY;    // the side that stays put: 1 right or bottom, -1 left or top, 0 the middle
    Real squashDecay = 0.8;
    Real squashOvershootAt = 0.5;  // the amount at which it rebounds, once; 0 for never
    Real squashOvershootX, squashOvershootY;
    int squashFrames = 0;
    int squashStartFrames = 2;  // held at full for so long
};

// The root of everything that takes part in play. The camera puts these to sleep when they are far out of view.
struct class_active : Instance, Floating, SquashStretch {
    bool deactiveOverride = false;  // never put to sleep by the camera
    bool hitstopIgnore = false;     // goes on during hitstop
    bool hitStopped = false;        // its animation is parked...
    Real hitstopImgSpeed = 1;       // ...and resumes at this speed
    bool guiDraw = false;           // drawn in screen space, above the whole-screen shader
    bool init = true;               // ready to act
    bool seesThruHazards = false;
    bool enemyObst = false;  // blocks enemies like a wall

    void create() override;
};

// What runs on through a pause: the persistent holders, the transition and the menus.
struct class_system : Instance {
    // For a holder's create event: makes it persistent, or destroys it and gives false if its kind has one already.
    bool becomeHolder();
};

// An area that a room stretches over its ground from a centred 32 x 32 square. Only debug mode shows it.
struct Zone : class_active {
    Zone();
    void draw() override;
};

// The two halves of a Zone, for an area that has another parent: one for its constructor, one for its draw event.
void shapeAsZone(Instance& self);
void drawInDebugMode(const Instance& self);

// Whether this frame's advance takes the animation past its end.
bool animation_end(const Instance& self);
// Stands it where the model stands, at the model's scale and turn.
inline void takePoseOf(Instance& self, const Instance& model) {
    self.x = model.x;
    self.y = model.y;
    self.scaleX = model.scaleX;
    self.scaleY = model.scaleY;
    self.rotation = model.rotation;
}

// Bobs about the rest position. A cycle takes 2 pi times `period` calls.
void ObjectFloat(class_active& self, Real period, Real distance);
void ObjectFloatX(class_active& self, Real period, Real distance);
// Sways about the upright.
void ObjectFloatRot(class_active& self, Real period, Real degrees);
// These bob about the creation point by the real clock: across the instance's own angle, or up and down.
void ObjectFloatAngle(Instance& self, Real period, Real distance);
void ObjectFloatMove(Instance& self, Real period, Real distance);

// The shape of one pulse; see SquashStretch.
struct SquashPulse {
    Real x = 1, y = 1;
    Real anchorX, anchorY;
    Real overshootAt, overshootX, overshootY;
    Real decay = 0.8;
};
void startSquashStretch(SquashStretch& self, const SquashPulse& pulse);
// Advances the pulse. Call it once for every drawn frame.
void squashStretchSprite(SquashStretch& self, bool skipDecay = false);
void resetSquashStretch(SquashStretch& self);
// Eases toward a shape while the pulse dies away.
void simpleSquashStretch(SquashStretch& self, Real targetX, Real targetY);

}  // namespace qp
