/*
 * Draws small gauges below the player for a short time, or bars for the hyper form's last nodes
 * and for stopped time. step reads the player, places the panel and runs the timers, and the
 * drawing reads her again for the current values. Gauges show while visTime lasts, and a bar sets
 * it to zero, so the two don't share the space. With a text box open, drawScreen leaves the
 * drawing to drawMiniHUDUnderTextbox.
 */
#include "ui/hud/mini_hud.h"

#include "art/ui/mini_hud.h"
#include "core/core.h"
#include "dialogue/cutins/cutin.h"
#include "dialogue/cutscene.h"
#include "player/player.h"

namespace qp {
namespace {

// The bar appears at this count and is measured against it, so it starts full: 40 nodes fill it
// and 10 fill a quarter.
constexpr Real lastFuel = 40;

// Where its parts go on the screen. It keeps the size of things in the room.
struct Panel {
    Real x, y;
    Real scale = 1 / camera().currentZoom;

    Real width() const { return info(sMiniHud).width * scale; }
    Real left() const { return x - width() / 2; }
    Real bottom() const { return y + info(sMiniHud).height * scale / 2; }

    void layer(Sprite sprite, Real frame = 0) const { drawSprite(sprite, frame, x, y, {.scale = scale}); }
    // With both bars up the icons are squashed to half their height, as the rows are only 16
    // apart.
    void icon(Sprite sprite, Real frame, bool squat = false) const {
        drawSprite(sprite, frame, left() - 4.8, y, {.scale = scale, .scaleY = squat ? 0.5 : 1});
    }
    // The wanted width goes in as the horizontal scale, which suits a strip one pixel wide. The
    // clamp keeps it inside the panel, with 2 pixels free at each end.
    void fill(Sprite strip, Real frame, Real atY, Real share) const {
        drawSprite(strip, frame, left() + 2, atY, {.scaleX = (width() - 4) * clamp(share, 0, 1), .scaleY = scale});
    }
};

void drawBars(const oMiniHUD& self, const Player& pyxa) {
    Panel row{self.x, self.y};
    if (self.showHyperNodeTime) {
        row.icon(player_gui_hyperM, 0, self.showTimestop);
        row.layer(sMiniHudHyper);
        row.fill(sMiniHudHyperBar, 0, row.y, pyxa.nodes / lastFuel);
        // Moved only after a first bar, so the timestop bar takes the upper row when it is alone.
        row.y += 16;
    }
    if (self.showTimestop) {
        row.icon(player_gui_dodgeM, 0, self.showHyperNodeTime);
        row.layer(sMiniHudTimestop);
        row.fill(sMiniHudTimestopBar, 0, row.y, ratio(globals().hitstopFrames, pyxa.maxTimestopFrames));
    }
}

void drawGauges(const oMiniHUD& self, const Player& pyxa) {
    const Panel panel{self.x, self.y};
    panel.layer(sMiniHud);
    if (pyxa.dashes >= 1) panel.layer(sMinHudDash, pyxa.dashes - 1);
    if (self.dashRestoreFrames) panel.layer(sMinHudRestoreDash, self.dashResAmount);
    if (pyxa.HP > 0) panel.layer(sMinHudHP, pyxa.HP - 1);
    // The flash lies one frame behind the gauge: at 3 health the gauge shows frame 2 and the flash
    // frame 1. Below 2 health there would be no such frame.
    if (self.healFrames && pyxa.HP >= 2) panel.layer(sMinHudRestoreHP, pyxa.HP - 2);

    // As in the big readout, a full meter shows the time it has left, rounded up.
    const Real rez = pyxa.fullRez() ? clamp(ceil(pyxa.rezMaxedTimePercent), 0, 100) : pyxa.rezPercent;
    if (rez > 0) panel.fill(sMinHudRez, rez, panel.bottom() - 1.5 * panel.scale, rez / 100);
    // Frame 2 is the flash; otherwise the sum of both cooldowns picks 1 while either runs and 0
    // when the dodge is ready.
    panel.icon(player_gui_dodgeM, self.dodgeResFrames ? 2 : pyxa.dodgeCD + pyxa.hyperDodgeCD > 0);
}

void drawMiniHUD(const oMiniHUD& self) {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || cutscene().cutsceneActive || globals().hideAllHUD || gameIsPaused() || any<class_cutin>()) return;
    drawBars(self, *pyxa);
    if (self.visTime > 0) drawGauges(self, *pyxa);
}

}  // namespace

void oMiniHUD::step() {
    const oPlayer* pyxa = first<oPlayer>();
    visible = pyxa && pyxa->visible && !here().titleScreen;
    if (!visible) return;

    showTimestop = pyxa->timeStopped;
    showHyperNodeTime = pyxa->hyperForm() && pyxa->nodes <= lastFuel && pyxa->hyperNodeTick;
    const bool showsBar = showTimestop || showHyperNodeTime;
    visible = showsBar || visTime > 0;
    x = ConvertToGUI_X(pyxa->x);
    y = ConvertToGUI_Y(pyxa->box().bottom + 0.67 * info(sMiniHud).height);

    // A bar or the hyper form ends the gauges' time at once, so they don't come back when the bar
    // goes.
    if (showsBar || pyxa->hyperForm()) visTime = 0;
    if (visTime <= 0) return;
    // The flashes count down only while the gauges show. One that outlasts visTime stops there and
    // goes on at the next show.
    for (Real* frames : {&visTime, &healFrames, &dashRestoreFrames, &dodgeResFrames}) countDown(*frames);
}

void oMiniHUD::drawScreen() {
    if (!textboxIsOpen()) drawMiniHUD(*this);
}

void drawMiniHUDUnderTextbox() {
    for (const oMiniHUD& hud : each<oMiniHUD>()) {
        // Only gauges with time left are drawn here, and a running bar has none.
        if (hud.visTime > 0) drawMiniHUD(hud);
    }
}

}  // namespace qp
