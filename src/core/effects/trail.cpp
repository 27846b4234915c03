/*
 * Copies an instance's pose and frame into a fading fx_trail, which keepUpWith then adapts if the
 * source is the player, choosing its drawing pass and whether hitstop holds it. draw and
 * drawScreen test guiDraw in opposite ways, so an afterimage shows in one of them only.
 * fx_layeredTrail works apart from this, ageing and drawing the blobs in its own list.
 */
#include "core/effects/trail.h"

#include "core/core.h"
#include "player/body.h"
#include "player/player.h"

namespace qp {
namespace {

bool isTinted(const fx_trail& self) { return self.shader.type == Shader::Type::overlay; }

// Swings between cyan and green.
ShaderColor dodgeColor(const Player& pyxa) {
    const Real green = pyxa.dodgeTrailOsc / pyxa.dodgeTrailMaxOsc;
    return {lerp(0, 0.33, green), 1, lerp(1, 0.25, green), 1};
}

// While time stands, her afterimages stand too, and trace her whole path above the tint.
void keepUpWith(fx_trail& self, const Player& pyxa) {
    // With no tint to rise above, they stay behind her.
    self.guiDraw = pyxa.timeStopped || (pyxa.hitstopIgnore && screenIsShaded());
    // step returns during hitstop unless this is set, so clearing it in stopped time is what holds
    // the afterimage.
    self.hitstopIgnore = pyxa.hitstopIgnore && !pyxa.timeStopped;
    if (pyxa.timeStopped && isTinted(self)) self.shader.color = dodgeColor(pyxa);
    if (globals().optimized) self.shader = shaders::none;
}

void drawTrail(const fx_trail& self) {
    // Only a tinted afterimage passes guiDraw on, so only that kind can keep its shader under a
    // whole-screen one.
    if (isTinted(self)) return shadeSprite(self, self.shader, self.guiDraw);
    shadeSprite(self, any<player_dead>() ? shaders::death : self.shader);
}

}  // namespace

void fx_trail::step() {
    if (inHitstop() && !hitstopIgnore) return;
    --linger;
    // With the defaults, linger 9 of 10 gives 0.9, capped at 0.55; from linger 5 it falls evenly,
    // 0.5, 0.4 and so on to 0.
    opacity = min(2 * ratio(linger, maxLinger) * trailAlphaCoeff, maxTrailAlpha);
    x += velX;
    y += velY;
    if (linger <= 0) destroy(*this);
}

void fx_trail::draw() {
    if (!guiDraw) drawTrail(*this);
}

void fx_trail::drawScreen() {
    if (!guiDraw || !objectOnscreen(*this)) return;
    ScreenPose pose(*this);
    drawTrail(*this);
}

fx_trail& createTrail(const Instance& source, const Shader& shader, Real frames, Real driftX, Real driftY) {
    const oPlayer* pyxa = as<oPlayer>(source);
    if (!pyxa && globals().optimized) return suppressed<fx_trail>();

    fx_trail& trail = spawn<fx_trail>(source.x, source.y, source.depth + 10);
    takePoseOf(trail, source);
    trail.sprite = source.sprite;
    trail.animFrame = source.animFrame;
    trail.animSpeed = 0;
    trail.shader = shader ? shader : currentShader();
    trail.velX = driftX;
    trail.velY = driftY;
    if (frames > 2) trail.maxLinger = trail.linger = frames;
    // Comes after the shader is set, because it may recolour or remove it.
    if (pyxa) keepUpWith(trail, *pyxa);
    return trail;
}

void createEffectBullet(const Instance& self) {
    createTrail(self, shaders::bleach, 3);
    createTrail(self, Shader::overlay({0.5, 0.5, 0.5, 0.5}, 1), 10);
}

void fx_layeredTrail::step() {
    constexpr Real shrink = 0.9995;
    if (playIsHalted()) return;
    std::erase_if(spriteList,
                  [](const layeredTrailStruct& blob) { return blob.idx > info(blob.topSprite).frames - 1; });
    for (layeredTrailStruct& blob : spriteList) {
        // At the default duration of 120, idx stands still for 119 steps, then grows by imgSpeed a
        // step.
        if (--blob.duration <= 0) blob.idx += blob.imgSpeed;
        blob.sc *= shrink;
    }
}

void fx_layeredTrail::draw() {
    using Blob = layeredTrailStruct;
    for (Sprite Blob::*layer : {&Blob::botSprite, &Blob::midSprite, &Blob::topSprite}) {
        // Walks backwards, so within a layer the front of the list ends up on top.
        std::for_each(spriteList.rbegin(), spriteList.rend(), [&](const Blob& blob) {
            drawSprite(blob.*layer, blob.idx, blob.xx, blob.yy, {.scale = blob.sc, .rotation = blob.ang});
        });
    }
}

}  // namespace qp
