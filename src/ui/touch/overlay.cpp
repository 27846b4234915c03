/*
 * Turns areas of the screen into virtual keys and draws the controls that stand there. layOut()
 * throws the areas away and builds them again from the positions and scales, so it has to follow
 * each change of these; it runs on creation, at the start of a room and in each step of the
 * editor. While the editor is open, the areas for play are left out, and the drag areas move the
 * controls instead. The nub is only a picture: steering comes from the four bands around the
 * stick.
 */
#include "ui/touch/overlay.h"

#include "art/fonts.h"
#include "art/ui/touch.h"
#include "core/core.h"

namespace qp {
namespace {

// Codes that no keyboard binding uses, for the areas that only the overlay reads.
constexpr Key stickKey{126}, dragStickKey{93}, settingsKey{92};

// In units of the pictures, before scaling: at scale 4 a button's area is 108 by 116 pixels.
constexpr Real buttonWidth = 27, buttonHeight = 29, stickSize = 59, nubSize = 41;
constexpr Real padSize = 60;  // of the broad areas that pause and confirm

// One that has a picture, and can be dragged in the editor.
struct Button {
    Real TouchLayout::*x;
    Real TouchLayout::*y;
    Sprite picture;
    Key key, dragKey;
    Real width = buttonWidth, height = buttonHeight;
};

// The confirm button is 40 by 40 in play, but its drag area has the common 27 by 29, as layOut()
// uses the constants there.
constexpr Button buttons[] = {
    {&TouchLayout::zx, &TouchLayout::zy, sTouchAttack, Key::Z, Key{125}},
    {&TouchLayout::xx, &TouchLayout::xy, sTouchJump, Key::X, Key{42}},
    {&TouchLayout::cx, &TouchLayout::cy, sTouchDash, Key::C, Key{94}},
    {&TouchLayout::rx, &TouchLayout::ry, sTouchConfirm, Key::Enter, Key{106}, 40, 40},
};

// --- The areas ---

// Four bands that reach well beyond the picture, and overlap at its corners to give diagonals.
void layOutStick(const TouchLayout& self) {
    const Real size = stickSize * self.analog_scale, reach = 45 * self.analog_scale;
    // At scale 1 the square is 149 wide and a band 64.675, so opposite bands leave a strip of
    // 19.65 in the middle where neither is held.
    const Real band = 19.675 * self.analog_scale + reach, whole = size + 2 * reach;
    const Real left = self.analog_posx - reach, top = self.analog_posy - reach;
    addVirtualKey(Key::Up, left, top, whole, band);
    addVirtualKey(Key::Down, left, top + whole - band, whole, band);
    addVirtualKey(Key::Left, left, top, band, whole);
    addVirtualKey(Key::Right, left + whole - band, top, band, whole);
    // Covers the whole square, so moveNub() can tell whether the stick is being touched, even in
    // the middle where no direction is.
    addVirtualKey(stickKey, left, top, whole, whole);
}

// The pause area stops short of a stick that stands below it, or steering up would pause the game.
Real pauseHeight(const TouchLayout& self) {
    const Real size = padSize * self.button_scale, gap = self.analog_posy - self.ey;
    // A gap of up to half the size does not count as a stick below, so the area never shrinks
    // under half its height. With the default layout the size is 240 and the gap 192.5, which
    // becomes the height.
    const bool stickBelow = self.analog_posx < self.ex + size && gap > size / 2;
    return stickBelow ? min(size, gap) : size;
}

void layOut(const obj_mobilecontrols& self) {
    const auto area = [&](Key key, Real x, Real y, Real width, Real height) {
        addVirtualKey(key, x, y, width * self.button_scale, height * self.button_scale);
    };
    // The settings and the drag areas always stand; only the editor reads the drag areas.
    clearVirtualKeys();
    for (const Button& button : buttons)
        area(button.dragKey, self.*button.x, self.*button.y, buttonWidth, buttonHeight);
    const Real stick = stickSize * self.analog_scale;
    addVirtualKey(dragStickKey, self.analog_posx, self.analog_posy, stick, stick);
    area(settingsKey, self.ax, self.ay, 19, 25);
    // Without the areas for play, dragging a button in the editor does not also attack or jump.
    if (self.edit > 0) return;

    for (const Button& button : buttons) area(button.key, self.*button.x, self.*button.y, button.width, button.height);
    area(Key::I, self.yx, self.yy, buttonWidth, buttonHeight);
    area(Key::U, self.ux, self.uy, buttonWidth, buttonHeight);
    area(Key::Enter, self.enx, self.eny, padSize, padSize);
    addVirtualKey(Key::Escape, self.ex, self.ey, padSize * self.button_scale, pauseHeight(self));
    layOutStick(self);
}

void moveNub(obj_mobilecontrols& self) {
    // Each axis is followed by itself. At rest the nub lies 9 units in from the corner, which
    // centres it. A finger that holds the stick from beyond its picture on one axis leaves that
    // coordinate as it was.
    const auto follow = [&](Real& nub, Real base, Real touch) {
        if (!keyHeld(stickKey)) {
            nub = base + (stickSize - nubSize) / 2 * self.analog_scale;
        } else if (touch >= base && touch <= base + stickSize * self.analog_scale) {
            // 21 is about half of the nub's 41, which brings its middle under the finger.
            nub = touch - 21 * self.analog_scale;
        }
    };
    follow(self.analog_center_x, self.analog_posx, mouseOnScreen().x);
    follow(self.analog_center_y, self.analog_posy, mouseOnScreen().y);
}

// --- The editor ---

// A row of the panel: a label, and a value between two arrows.
struct Dial {
    std::string_view label;
    Real TouchLayout::*value;
    Real y, step, least, most;
};

constexpr Dial dials[] = {
    {"BUTTON SIZE", &TouchLayout::button_scale, 75, 0.1, TouchLayout::minScale, TouchLayout::maxScale},
    {"STICK SIZE", &TouchLayout::analog_scale, 121, 0.1, TouchLayout::minScale, TouchLayout::maxScale},
    {"STICK STYLE", &TouchLayout::joystick_type, 167, 1, 0, 1},
    {"OPACITY", &TouchLayout::controls_opacity, 213, 0.05, TouchLayout::minOpacity, 1},
};
constexpr Real lessX = 459.5, moreX = 531.5, arrowWidth = 10, arrowHeight = 18;
constexpr Real resetX = 241, resetY = 412.25, resetWidth = 158, resetHeight = 24;

bool tapped(Real x, Real y, Real width, Real height) {
    const ScreenPoint touch = mouseOnScreen();
    return mousePressed(MouseButton::Left) && pointInRect(touch.x, touch.y, x, y, x + width, y + height);
}

void dragControls(TouchLayout& self) {
    const ScreenPoint touch = mouseOnScreen();
    for (const Button& button : buttons) {
        if (!keyHeld(button.dragKey)) continue;
        // At scale 4 the corner lands 78 left of the finger and 72 above it. The ranges in
        // layout.cpp are built from the same 19.5 and 18, so change them together, or a dragged
        // position may be moved when it is loaded.
        self.*button.x = touch.x - 19.5 * self.button_scale;
        self.*button.y = touch.y - 18 * self.button_scale;
    }
    if (keyHeld(dragStickKey)) {
        self.analog_posx = touch.x - stickSize / 2 * self.analog_scale;
        self.analog_posy = touch.y - stickSize / 2 * self.analog_scale;
    }
}

void turnDials(TouchLayout& self) {
    for (const Dial& dial : dials) {
        Real& value = self.*dial.value;
        // The limit is tested before the step. A value above the dial's most, like the default
        // stick of 4.5, can be turned down but not up.
        if (value > dial.least && tapped(lessX, dial.y, arrowWidth, arrowHeight)) value -= dial.step;
        if (value < dial.most && tapped(moreX, dial.y, arrowWidth, arrowHeight)) value += dial.step;
    }
    // Replaces only the TouchLayout part of the overlay, so the editor stays open. The new layout
    // is written when the editor closes.
    if (tapped(resetX, resetY, resetWidth, resetHeight)) self = compactTouchLayout;
}

void drawEditor(const TouchLayout& self) {
    constexpr Real opacity = 0.9;
    const auto write = [&](std::string_view text, Real x, Real y, Align align) {
        drawText(text, x, y, {.font = fStandard, .align = align, .scale = 0.5, .opacity = opacity, .shadow = 2});
    };
    fillView(colors::black, 0.4);
    drawSprite(sTouchPanel, 0, 96, 12, {.opacity = opacity});
    write("TOUCH CONTROLS", 220, 22.5, Align::topLeft);
    for (const Dial& dial : dials) {
        const Real midY = dial.y + arrowHeight / 2;
        write(dial.label, 120.5, midY, Align::left);
        drawSprite(sTouchArrows, 0, lessX, dial.y, {.scale = 2, .opacity = opacity});
        write(fmt::format("{:.3g}", (self.*dial.value).value()), (lessX + arrowWidth + moreX) / 2, midY, Align::center);
    }
    drawSprite(sTouchReset, 0, resetX, resetY, {.scale = 2, .opacity = opacity});
}

// Its area lies over the HUD, so the picture keeps to the one corner that is free.
void drawPauseButton(const TouchLayout& self) {
    // The far corner of the pause area. With the default layout it is at 280, 232.5, level with
    // the top of the stick.
    const Real right = self.ex + padSize * self.button_scale, bottom = self.ey + pauseHeight(self);
    const SpriteInfo& picture = info(sTouchPause);
    const Real scale = self.button_scale / 2;
    drawSprite(sTouchPause, keyHeld(Key::Escape), right - picture.width * scale, bottom - picture.height * scale,
               {.scale = scale, .opacity = self.controls_opacity});
}

void drawControls(const obj_mobilecontrols& self) {
    const SpriteStyle asButton{.scale = self.button_scale, .opacity = self.controls_opacity};
    const SpriteStyle asStick{.scale = self.analog_scale, .opacity = self.controls_opacity};
    for (const Button& button : buttons) {
        // The bool picks the picture's frame: 0 at rest, 1 while the key is held.
        drawSprite(button.picture, keyHeld(button.key), self.*button.x, self.*button.y, asButton);
    }
    drawSprite(sTouchStick, self.joystick_type, self.analog_posx, self.analog_posy, asStick);
    drawSprite(sTouchNub, self.joystick_type, self.analog_center_x, self.analog_center_y, asStick);
    drawPauseButton(self);
    drawSprite(sTouchSettings, keyHeld(settingsKey), self.ax, self.ay, asButton);
}

}  // namespace

void obj_mobilecontrols::create() {
    // An instance that does not become the holder stops here, and neither reads the file nor lays
    // out areas.
    if (!becomeHolder()) return;
    static_cast<TouchLayout&>(*this) = loadTouchLayout();
    layOut(*this);
}

void obj_mobilecontrols::roomStart() { layOut(*this); }

void obj_mobilecontrols::step() {
    constexpr int pressesToClose = 3;
    moveNub(*this);
    edit += keyPressed(settingsKey);
    if (edit == 0) return;

    if (edit == pressesToClose) {
        saveTouchLayout(*this);
        edit = 0;
    } else {
        dragControls(*this);
        turnDials(*this);
    }
    // Runs after the moves, so that the areas match what is drawn. On the closing press edit is 0
    // again, which brings back the areas for play.
    layOut(*this);
}

void obj_mobilecontrols::drawScreen() {
    if (edit > 0) drawEditor(*this);
    drawControls(*this);
}

void offerTouchControls() {
    constexpr int aboveTheMenus = -100;
    if (!global<Input>().fingers.empty() && !any<obj_mobilecontrols>()) spawn<obj_mobilecontrols>(0, 0, aboveTheMenus);
}

}  // namespace qp
