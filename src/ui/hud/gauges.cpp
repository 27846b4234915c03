// Drawing the HUD. The frame and its gauges are layers of one size, all drawn at its centre.
#include "art/fonts.h"
#include "art/gimmicks/nodes.h"
#include "art/progress/shards.h"
#include "art/ui/digits.h"
#include "art/ui/hud.h"
#include "core/core.h"
#include "dialogue/cutscene.h"
#include "progress/title_card.h"
#include "ui/hud/debug_panel.h"
#include "ui/hud/hud.h"
#include "ui/hud/level_intro.h"
#include "ui/menu/portal_menus.h"

namespace qp {
namespace {

// The readout's x counts from the left edge of the screen, its drop from the frame's centre.
// drawCombo uses the same drop, so a change here moves the percentage and the combo together.
constexpr Real readoutX = 56, readoutDrop = 96;

// 24 frames a second.
Real glowFrame() { return game().shaderFrames / 2.5; }

// The layer's own opacity is multiplied by the HUD's, so the gauges fade together when drawScreen
// lowers it.
void drawGauge(const oHUD& self, Sprite layer, Real frame, Real opacity = 1) {
    drawSprite(layer, frame, self.x, self.y, {.opacity = self.opacity * opacity});
}

// --- Inside the frame ---

// It fills toward the tenth node, which heals.
void drawNodeGauge(const oHUD& self) {
    constexpr int lowFuel = 40;
    // Without this, zero nodes would pick frame 0, the picture for one to three nodes, since -1 %
    // 10 / 3 is 0 in whole numbers.
    if (self.nodes <= 0) return;
    if (self.hyperForm()) {
        drawGauge(self, self.nodes < lowFuel ? player_gui_nodesHyperLow : player_gui_nodesHyper, self.hyperFrames);
    } else {
        // Whole-number division gives three nodes to a frame and keeps the last for the tenth: 1
        // to 3 give 0, 4 to 6 give 1, 7 to 9 give 2 and 10 gives 3. At 11 it starts again from 0.
        drawGauge(self, player_gui_nodes, (self.nodes - 1) % 10 / 3);
    }
}

void drawNodeCount(const oHUD& self) {
    const bool empty = self.nodes <= 0;
    // An empty count blinks, ten frames hidden and ten shown.
    if (empty && self.frames / 10 % 2 == 0) return;
    // Empty has to be tested first, because 0 % 10 is 0 too and would pick the bright font meant
    // for full tens.
    const Font font = empty ? HUDFontPurple : self.nodes % 10 == 0 ? HUDFontBright : HUDFontGreen;
    drawText(fmt::format("{:02}", self.nodes), self.x - 85, self.y - 25.6,
             {.font = font, .align = Align::top, .opacity = self.opacity});
}

// The two dashes fill one bar in two halves. It is faint, so that it is not taken for a dash that is ready.
void drawDashRefill(const oHUD& self) {
    constexpr Color refilling{255, 69, 255};
    constexpr Real left = -64, top = 5, width = 192, height = 14;
    const SpriteInfo& layer = info(player_gui_dash);
    // Each dash held is worth half the bar, and the one refilling adds its finished part. With no
    // dash and half the cooldown left it is (0 + 1 - 0.5) / 2 = 0.25, or 48 of the 192 pixels;
    // with one dash it is 0.75, or 144. The inner min keeps a cooldown above its maximum from
    // giving less than the dashes already held.
    const Real filled = (self.dashes + 1 - min(1, ratio(self.dashCD, self.maxDashCD))) / 2;
    // Frame n - 1 shows n dashes, so the frame numbered by the dashes held is the picture with one
    // more. The source rectangle counts from the sprite's corner and the target from its centre,
    // hence the origin in only one of them.
    drawSpritePart(player_gui_dash, self.dashes, {layer.originX + left, layer.originY + top, width * filled, height},
                   self.x + left, self.y + top, {.tint = refilling, .opacity = self.opacity / 2});
}

void drawDashes(const oHUD& self) {
    constexpr std::array glows{player_gui_dashGlow0, player_gui_dashGlow1, player_gui_dashGlow2};
    // The refill goes first, so that the solid dashes are drawn over it.
    if (self.dashes < 2) drawDashRefill(self);
    if (self.dashes > 0) drawGauge(self, player_gui_dash, self.dashes - 1);
    // There are three glows, for none, one and two dashes. The clamp keeps a larger count inside
    // the array.
    if (self.dashEffLevel > 0) drawGauge(self, glows[clamp(self.dashes, 0, 2)], glowFrame());
}

// It wears away from the right as the full meter's time runs out.
void drawRezShield(const oHUD& self) {
    constexpr Real start = 112, length = 184;
    const SpriteInfo& layer = info(player_gui_rezShield);
    // The cut is 296 wide at 100 percent, 204 at 50 and 112 at 0, so the part left of 112 stays
    // whole. The target is the sprite's top-left corner, which is why the origin is subtracted.
    drawSpritePart(player_gui_rezShield, 3, {0, 0, start + length * self.rezMaxedTimePercent / 100, layer.height},
                   self.x - layer.originX, self.y - layer.originY, {.opacity = self.opacity});
}

void drawHealth(const oHUD& self) {
    // Invincibility replaces the health, the shield and the full meter's shield, whatever their
    // values.
    if (self.status == PLAYER_STATUS_INVINCIBLE) return drawGauge(self, player_gui_invinc, self.invincFrames);
    if (self.HP <= 0) return;
    drawGauge(self, player_gui_hp, self.HP - 1);
    if (self.shield) drawGauge(self, player_gui_shield, self.shieldHP - 1, 0.925);
    if (self.rez >= 100 && self.rezShieldUnlock) drawRezShield(self);
}

void drawFrame(oHUD& self) {
    // One health left with neither a shield nor a full meter makes the frame tremble.
    const bool inDanger = self.HP == 1 && !self.shield && self.rez < 100;
    // The jitter goes into the instance's own position, so each layer drawn below shifts by the
    // same amount and they stay aligned.
    ScopedValue x(self.x, self.x + (inDanger ? randomInt(-2, 2) : 0));
    ScopedValue y(self.y, self.y + (inDanger ? randomInt(-2, 2) : 0));

    drawSelf(self);
    drawNodeGauge(self);
    drawNodeCount(self);
    if (self.hyperForm()) {
        drawGauge(self, player_gui_hyper, self.hyperFrames);
    } else {
        drawDashes(self);
        drawHealth(self);
    }
    if (self.canRevive || self.revived) {
        // The flag serves as the frame number: 0 while a revive is in store, 1 while one is taking
        // effect.
        drawSprite(player_gui_revive, self.revived, self.box().right + 24, self.y + 21.44, {.opacity = self.opacity});
    }
}

// --- Below it ---

void drawDodge(const oHUD& self, Real x) {
    // In both pictures frame 1 stands for a dodge that can't be used. mirrorOf also sets dodgeCD
    // above zero while a dodge is in use.
    const Real y = self.y + 32;
    if (self.useFreezeStun) {
        drawSprite(player_gui_dodgeFreeze, self.dodgeCD > 0, x + 8, y, {.scale = 1.5});
    } else {
        drawSprite(player_gui_dodge, self.dodgeCD > 0, x, y, {.scale = 2});
    }
}

void drawReadout(const oHUD& self) {
    const Real x = readoutX + (self.shakeFramesX > 0 ? randomInt(-4, 4) : 0);
    const Real y = self.y + readoutDrop + (self.shakeFramesY > 0 ? randomInt(-4, 4) : 0);
    const Sprite label = self.hyperForm()      ? player_gui_rezHyper
                         : self.trueRez >= 100 ? player_gui_rezMax
                                               : player_gui_rezLabel;
    drawSprite(label, int{self.form}, x - 8, y, {.scale = 2});

    const TextStyle digits{.font = self.rezFont, .align = Align::left, .scale = 0.75};
    drawText(self.rezText, x, y, digits);
    // Level 1 shows the mark below 50 percent, level 2 up to 100. At 60 percent it shows for level
    // 2 but not for level 1.
    if ((self.rzGainLvl >= 1 && self.rez < 50) || (self.rzGainLvl >= 2 && self.rez < 100)) {
        drawSprite(player_gui_rezFast, glowFrame(), x + textWidth(digits, self.rezText) + 5, y);
    }
    drawDodge(self, x - 12);
}

void drawCombo(const oHUD& self) {
    constexpr Real x = 200, scale = 1.25;
    // comboCount is empty for fewer than two hits and after mourn, so this test also guards the
    // dereference below.
    if (self.comboTimer <= 0 || !self.comboCount) return;

    const Real y = self.y + readoutDrop + 0.67 * lineHeight(HUDFontBlue);
    // rezAlpha is the share of the combo's time that is left, so the counter fades as it runs out.
    // The cap covers a timer above its maximum.
    const Real opacity = min(self.rezAlpha * self.opacity, 1);
    const TextStyle digits{.font = HUDFontBlue, .align = Align::bottomLeft, .scale = scale, .opacity = opacity};
    const std::string count = std::to_string(*self.comboCount);
    drawText(count, x, y, digits);
    drawSprite(player_gui_combo, 0, x + textWidth(digits, count) + 8, y, {.scale = scale, .opacity = opacity});
}

// --- In a hub ---

void drawHoard(Sprite icon, Real scale, Real frame, int amount, Real y) {
    constexpr Real iconX = 64, textX = 144, drop = 6.4;
    const Real opacity = opacityUnderLevelIntro();
    // The shadow is drawn first, a little lower, and the picture goes over it. Both follow the
    // level intro's opacity, so they make way for its top band.
    drawSprite(icon, frame, iconX, y + drop, {.scale = scale, .tint = colors::black, .opacity = 0.5 * opacity});
    drawSprite(icon, frame, iconX, y, {.scale = scale, .opacity = opacity});

    const std::string text = std::to_string(amount);
    drawText(text, textX, y + drop,
             {.font = fStandard, .align = Align::left, .color = colors::black, .opacity = 0.75 * opacity});
    drawText(text, textX, y, {.font = fStandard, .align = Align::left, .opacity = opacity});
}

void drawOverworldHUD(const oHUD& self) {
    if (any<oMenuHubSelect>()) return;
    const Real frame = self.frames / 5;
    // The caps apply to the figures drawn, not to the bank. They keep the nodes within eight
    // digits and the shards within three.
    drawHoard(sNode_static, 2, frame, toInt(min(game().nodeBank, 99'999'999)), 64);
    drawHoard(sA_Shard_all, 1, frame, min(game().aShards, 999), 160);
}

}  // namespace

// The place is set before anything is drawn, as the read-outs and gauges take it from the
// instance. The debug figures come ahead of the checks, so a pause or a hidden HUD doesn't remove
// them. A hub returns before the tests for title, goal, cutscene and hideAllHUD, so those act only
// on the stage's gauges. The opacity must be set before drawFrame, which hands it to the layers.
void oHUD::drawScreen() {
    constexpr Real margin = 16;
    x = info(sprite).width / 2 + margin;
    y = info(sprite).height / 2 + margin;

    drawDebugHUD(*this);
    if (game().paused || game().hideHUD || inRoom(Room::backerRoom, Room::credits)) return;
    if (game().roomType == ROOM_TYPE_HUB) return drawOverworldHUD(*this);
    if (here().titleScreen || the<game_level>().clearingStage || cutscene().cutsceneActive) return;
    if (globals().hideAllHUD) return;

    opacity = hudOpacity(meetingPlayer);
    drawFrame(*this);
    drawReadout(*this);
    drawCombo(*this);
}

}  // namespace qp
