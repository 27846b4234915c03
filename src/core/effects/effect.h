#pragma once

#include "core/active.h"

namespace qp {

// A spark, a puff, a glow: plays its sprite and is gone.
struct fx_general : class_active {
    static constexpr Real forever = 1e12;  // for loopsLeft, where the maker ends it

    bool loops = false;  // plays loopsLeft times, and at least once
    Real loopsLeft;
    Real loopFrame;  // where a repeat starts
    bool forceStop = false;

    Ref<> homing;  // sticks to this
    Real homingXDiff, homingYDiff;

    bool fade = false;  // over its duration, if it does not loop
    Real maxDuration = 60, duration = 60;

    Real velX, velY;
    Real velFactor;  // 1 for steady motion; at 0 a velocity is lost at once
    Real grav;

    // The scale is size times dir, set anew in every step.
    Real xSize = 1, ySize = 1;
    Real xDir = 1, yDir = 1;
    Real scaleFactor;         // added to both sizes every frame
    bool guiCamScale = true;  // with guiDraw, it keeps its size in the room

    // Never put to sleep: one made far out of view, like the burst of a shot that ends there, would otherwise
    // stand frozen until the room ends, and be seen so when she comes by.
    fx_general() { hitstopIgnore = deactiveOverride = true; }
    void step() override;
    void draw() override;
    void drawScreen() override;
};

struct EffectStyle {
    Target follow;
    Real scale = 1;  // multiplies the next two
    Real scaleX = 1, scaleY = 1;
    Real rotation;
    Real opacity = 1;
    bool screenSpace = false;  // above everything, with its scale in screen pixels
};

// Plays a sprite once. The result is safe to tune even if the player has turned effects off.
//     createEffect(x, y, depth - 10, sHitSpark, {.follow = self, .scale = 2, .rotation = 45}).hitstopIgnore = false;
fx_general& createEffect(Real x, Real y, int depth, Sprite sprite, const EffectStyle& style = {});
// An echo of a sprite that swells and fades.
fx_general& createEffectPulse(Real x, Real y, int depth, Sprite sprite, Real xDir = 1, Real yDir = 1);
// A fan of light beams behind `self`.
void createEffectImpactBeams(const Instance& self, Real x, Real y, int count, Real fromAngle, Real toAngle,
                             Real scale = 1);
// The flash, shake and burst with which a fighter vanishes into an ultimate.
void createEffectUltTele(const Instance& self, Real x, Real y, Real angle = 0);

// The speeds that debris flies off at: whole numbers from these ranges, and x then times its factor.
struct DebrisSpread {
    Real minVelX, maxVelX, velXFactor = 1;
    Real minVelY, maxVelY;
};
// Throws pieces that each show a random frame of the sprite.
void createEffectDebris(Real x, Real y, int depth, Sprite sprite, int count, const DebrisSpread& spread);

// A ring that grows from a quarter of its size by `scaleFactor` a frame, and fades.
void createEffectShockwave(Real x, Real y, Real frames, Real size, Sprite sprite, Real opacity, Real scaleFactor);

}  // namespace qp
