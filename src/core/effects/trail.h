#pragma once

#include "core/active.h"

namespace qp {

// An afterimage.
struct fx_trail : class_active {
    Shader shader;
    Real velX, velY;
    Real maxLinger = 10, linger = 10;
    Real maxTrailAlpha = 0.55;
    Real trailAlphaCoeff = 0.5;
    bool timestopCleanupOverride = false;  // outlasts the sweep when a dodge turns into a counter

    // Left behind out of view, it would sleep and never fade: one that is so short-lived is never put to sleep.
    fx_trail() { deactiveOverride = true; }
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// Leaves an afterimage behind an instance; 2 frames or fewer mean 10. With no shader it takes the one in effect.
// The result is safe to tune even if low-effects mode made none.
//     createTrail(self, Shader::overlay({1, 0.5, 0, 1}, 0.9), 20);
fx_trail& createTrail(const Instance& source, const Shader& shader, Real frames, Real driftX = 0, Real driftY = 0);

// The colours of afterimages.
namespace tints {
inline constexpr ShaderColor cyan{0, 1, 1, 1}, blue{0, 0.5, 1, 1}, green{0.25, 1, 0, 1}, yellow{1, 1, 0, 1};
inline constexpr ShaderColor orange{1, 0.5, 0, 1};
inline constexpr ShaderColor leap{0.5, 1.5, 2, 1}, hyper{1, 0.25, 0, 1};  // her leaps, her hyper form
inline constexpr ShaderColor windUp{0, 0.25, 1, 1};                       // an enemy's wind-up or dodge
}  // namespace tints

// An afterimage in one colour: at a strength of 1 it is wholly that colour.
inline fx_trail& leaveAfterimage(const Instance& self, ShaderColor color, Real frames, Real strength = 1) {
    return createTrail(self, Shader::overlay(color, strength), frames);
}
// The streak behind a shot.
void createEffectBullet(const Instance& self);

// One blob of a layered trail. It holds its first frame for a while, then plays out.
struct layeredTrailStruct {
    Real xx, yy;
    Sprite topSprite, midSprite, botSprite;
    Real ang;
    Real idx;
    Real imgSpeed = 0.4;
    Real duration = 120;
    Real sc = 1;
};

// Blobs drawn in three passes, so that they merge into one outlined shape.
struct fx_layeredTrail : class_active {
    std::vector<layeredTrailStruct> spriteList;

    fx_layeredTrail() { deactiveOverride = true; }
    void step() override;
    void draw() override;
};

}  // namespace qp
