// The controller's draw events: the still of a pause, and the shader over the whole picture.
#include "core/core.h"
#include "core/store.h"
#include "player/body.h"
#include "player/player.h"

namespace qp {
namespace {

// Scaling by the view's width makes the still fill the view at whatever zoom the camera has: a
// view half as wide as the screen draws it at 0.5.
void drawStill(const game_system& self, const Shader& shader) {
    ShaderScope scope(shader);
    drawSnapshot(self.pauseSprite, view().x, view().y, {.scale = view().width / screenWidth});
}

// Without a player the tint is yellow. With her, it is cyan unless dashDodge or dashCounter is
// set, and only then does hyper form turn it from yellow to red.
ShaderColor timeStopColor() {
    constexpr ShaderColor yellow{1, 0.9, 0.05, 1}, cyan{0.3, 1, 1, 1}, red{1, 0.05, 0.15, 1};
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return yellow;
    if (!pyxa->dashDodge && !pyxa->dashCounter) return cyan;
    return pyxa->hyperForm() ? red : yellow;
}

// Swells while time stands, and ebbs in its last frames.
Shader shadeTimestop(game_system& self) {
    constexpr Real rate = 0.05, ebbFrames = 5, maxKept = 0.35;
    // Just the kept value is capped, so the drawn strength settles one step above it, at 0.35 +
    // 0.05 = 0.4. Without the cap it would climb to 1, and the ebb at 0.05 a draw would start from
    // there.
    const Real strength = Approach(self.timeStopCoeff, globals().hitstopFrames > ebbFrames ? 1 : 0, rate);
    self.timeStopCoeff = min(strength, maxKept);
    return Shader::overlay(timeStopColor(), strength);
}

}  // namespace

void game_system::draw() {
    // Stands before the early return, so it counts whether or not there is a still to draw.
    countDown(globals().ioFrames);
    if (!pauseSprite) return;

    // A pause wins over a freeze when both are set. In a freeze the highlighted body is asleep and
    // does not draw itself, so it is drawn here, over the still, and keeps its own colours.
    if (paused) {
        drawStill(*this, debugMode || hideUI ? shaders::none : allowedShader(*this, shaders::dramatic));
    } else if (frozen) {
        drawStill(*this, any<player_dead>() ? Shader::overlay({0.75, 0.15, 0, 1}, 1) : shaders::freeze);
        if (highlight.alive()) drawSelf(*highlight);
    }
}

void game_system::postDraw() {
    constexpr Real tintStrength = 0.6;
    switch (globalShader) {
        case GLOBAL_SHADER_NONE: return;
        case GLOBAL_SHADER_DISTORTION: return shadeScreen(Shader::distortion(shaderFrames));
        case GLOBAL_SHADER_FALL_RETURN: return shadeScreen(shaders::fallReturn);
        case GLOBAL_SHADER_TINT: return shadeScreen(Shader::overlay(globalOverlayColor, tintStrength));
        // This shader moves timeStopCoeff as it is drawn, so the swelling and ebbing advance only
        // while this case is chosen.
        case GLOBAL_SHADER_TIMESTOP: return shadeScreen(shadeTimestop(*this));
        case GLOBAL_SHADER_DRAMATIC: return shadeScreen(shaders::dramatic);
        case GLOBAL_SHADER_DEATH: return shadeScreen(shaders::death);
        case GLOBAL_SHADER_REVIVE: return shadeScreen(shaders::revive);
    }
}

void game_system::drawScreen() {
    constexpr Real bar = screenHeight / 7.0;
    if (!frozen) return;
    drawRectangle(0, 0, screenWidth, bar, {.color = colors::black});
    drawRectangle(0, screenHeight - bar, screenWidth, screenHeight, {.color = colors::black});
}

void game_system::drawEnd() { SteamScreenshotHandler(); }

}  // namespace qp
