// Drawing an instance through a shader. Two rules leave it plain: a whole-screen shader, unless `overScreenShader`
// is passed, and low-effects mode, for everyone but the player.
#pragma once

#include "runtime/runtime.h"

namespace qp {

// The game's stock looks, for sprites, afterimages and the whole screen.
namespace shaders {
inline constexpr Shader none{};
inline constexpr Shader tint = Shader::overlay({0.25, 1, 1, 1}, 0.9);  // Shader::overlay gives any other colour
inline constexpr Shader fallReturn = Shader::graded(grades::faded);
inline constexpr Shader bleach = Shader::graded(grades::bleached);
inline constexpr Shader charge = Shader::graded(grades::electric);
inline constexpr Shader dramatic = Shader::graded(grades::dramatic);
inline constexpr Shader death = Shader::graded(grades::crimson);
inline constexpr Shader rose = Shader::graded(grades::rose);
inline constexpr Shader revive = Shader::graded(grades::golden);
inline constexpr Shader freeze = Shader::graded(grades::icy);
inline constexpr Shader emerald = Shader::graded(grades::emerald);
}  // namespace shaders

// The shader if the rules allow it, or else none. For a ShaderScope around drawing of your own.
Shader allowedShader(const Instance& self, const Shader& shader, bool overScreenShader = false);
inline Shader shadeSetOverlay(const Instance& self, ShaderColor color, Real strength, bool overScreenShader = false) {
    return allowedShader(self, Shader::overlay(color, strength), overScreenShader);
}
inline Shader shadeSetHardOverlay(const Instance& self, ShaderColor color, bool overScreenShader = false) {
    return allowedShader(self, Shader::hardOverlay(color), overScreenShader);
}

// These draw the instance.
void shadeSprite(const Instance& self, const Shader& shader, bool overScreenShader = false);
void shadeOverlay(const Instance& self, ShaderColor color, Real strength, bool overScreenShader = false);
void shadeHardOverlay(const Instance& self, ShaderColor color, bool overScreenShader = false);
// Tints it even in low-effects mode.
void shadeSpriteTTone(const Instance& self, ShaderColor color, Real strength);
// An outline is an aid to seeing, so low-effects mode keeps it.
void outlineSprite(const Instance& self, ShaderColor color = {0, 1, 1, 1}, bool overScreenShader = false);

}  // namespace qp
