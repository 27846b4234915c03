/*
 * Draws health, meter and dashes as single instances laid over the HUD. In each step they copy the
 * HUD's place, scale and visibility, but their values come straight from the player and not from
 * the HUD's mirror.
 */
#include "ui/hud/loose_pieces.h"

#include "art/ui/hud.h"
#include "player/player.h"
#include "ui/hud/hud.h"

namespace qp {
namespace {

void rideOnHUD(Instance& self) {
    const oHUD* hud = first<oHUD>();
    // A piece removes itself once the HUD or the player is gone, so it needs no other clean-up.
    if (!hud || !any<oPlayer>()) return destroy(self);
    self.x = hud->x;
    self.y = hud->y;
    self.scaleX = hud->scaleX;
    self.scaleY = hud->scaleY;
    self.visible = hud->visible;
}

// The first match wins, so invincibility hides the shield's tint and a full meter hides the
// warning. At one health the red shows on every other frame.
Shader healthOverlay(const Player& pyxa) {
    if (pyxa.status == PLAYER_STATUS_INVINCIBLE) return Shader::overlay({1, 0.5, 1, 1}, 1);
    if (pyxa.shielded && pyxa.state != PLAYER_STATE_HIT) return Shader::overlay({0, 1, 1, 1}, 1);
    if (pyxa.fullRez()) return Shader::overlay({0.25, 1, 0, 1}, 1);
    if (pyxa.HP == 1 && pyxa.frames % 2 == 0) return Shader::overlay({1, 0, 0, 1}, 1);
    return {};
}

// One frame for each unit, and nothing for none.
void drawUnits(const Instance& self, Sprite gauge, Real units) {
    // Above the last frame the gauge stays full: 5 units on a gauge of 4 frames give frame 3.
    if (units >= 1) drawSprite(gauge, min(units, info(gauge).frames) - 1, self.x, self.y, styleOf(self));
}

}  // namespace

void oPlayerGUI_Health::step() { rideOnHUD(*this); }
void oPlayerGUI_REZ::step() { rideOnHUD(*this); }
void oPlayerGUI_Dash::step() { rideOnHUD(*this); }

void oPlayerGUI_Health::drawScreen() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    ShaderScope mood(healthOverlay(*pyxa));
    drawUnits(*this, player_gui_hp, pyxa->HP);
}

void oPlayerGUI_REZ::drawScreen() {
    // A fifth of the meter is one unit, so nothing shows below 20 percent and 100 percent gives
    // frame 4.
    if (const oPlayer* pyxa = first<oPlayer>()) drawUnits(*this, player_gui_rezSteps, pyxa->rezPercent / 20);
}

void oPlayerGUI_Dash::drawScreen() {
    if (const oPlayer* pyxa = first<oPlayer>()) drawUnits(*this, player_gui_dash, pyxa->dashes);
}

}  // namespace qp
