/*
 * Picks between the wanted shader and shaders::none and passes the result to drawSelf, so a
 * refused shader still leaves the sprite drawn. The overlay helpers reach allowedShader through
 * shadeSprite; shadeSpriteTTone and outlineSprite test screenIsShaded themselves, which is how
 * they escape the low-effects rule.
 */
#include "core/effects/shading.h"

#include "core/game_system.h"
#include "player/player.h"

namespace qp {

Shader allowedShader(const Instance& self, const Shader& shader, bool overScreenShader) {
    // overScreenShader lifts only the first half: with optimized set, anything but an oPlayer
    // stays plain.
    const bool forbidden = (screenIsShaded() && !overScreenShader) || (globals().optimized && !is<oPlayer>(self));
    return forbidden ? shaders::none : shader;
}

void shadeSprite(const Instance& self, const Shader& shader, bool overScreenShader) {
    drawSelf(self, allowedShader(self, shader, overScreenShader));
}

void shadeOverlay(const Instance& self, ShaderColor color, Real strength, bool overScreenShader) {
    shadeSprite(self, Shader::overlay(color, strength), overScreenShader);
}

void shadeHardOverlay(const Instance& self, ShaderColor color, bool overScreenShader) {
    shadeSprite(self, Shader::hardOverlay(color), overScreenShader);
}

void shadeSpriteTTone(const Instance& self, ShaderColor color, Real strength) {
    drawSelf(self, screenIsShaded() ? shaders::none : Shader::overlay(color, strength));
}

void outlineSprite(const Instance& self, ShaderColor color, bool overScreenShader) {
    drawSelf(self, screenIsShaded() && !overScreenShader ? shaders::none : Shader::outline(color));
}

}  // namespace qp
