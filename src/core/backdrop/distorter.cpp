/*
 * Keeps rippling pictures centred on the camera, slightly enlarged, and animates them through a
 * shader. The two kinds differ in scale: one grows with the camera's zoom, the other stays at 1.
 * Both hold still while they are inactive or the game is paused.
 */
#include "core/backdrop/distorter.h"

#include "art/backgrounds/backdrops.h"
#include "core/core.h"

namespace qp {
namespace {

void coverView(Distorter& self, Real scale) {
    constexpr Real overscan = 1.055;  // keeps the rippling edges out of sight
    constexpr int shaderPeriod = 120000;
    self.x = camera().x;
    self.y = camera().y;
    self.scaleX = self.scaleY = scale * overscan;
    self.shaderFrames = (self.shaderFrames + 1) % shaderPeriod;
}

}  // namespace

void Distorter::draw() {
    if (active) drawSelf(*this, globals().disableDistortion ? shaders::none : Shader::distortion(shaderFrames));
}

void oBGDistorter::create() {
    sprite = here().distortion ? here().distortion : sDistortTritium;
    if (isAlternateGameMode()) destroy(*this);
}

void oBGDistorter::step() {
    if (active && !gameIsPaused()) coverView(*this, camera().currentZoom);
}

void oForteBGDistorter::create() { sprite = here().forteDistortion; }

void oForteBGDistorter::step() {
    if (!active || gameIsPaused()) return;
    const oBGDistorter* other = first<oBGDistorter>();
    // Clears the flag for good: it must be switched on again after the other ends.
    active = !(other && other->active);
    if (active) coverView(*this, 1);
}

REGISTER_KIND(oBGDistorter);
REGISTER_KIND(oForteBGDistorter);

}  // namespace qp
