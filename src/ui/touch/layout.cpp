/*
 * Loads and saves the touch layout as one section of an ini file. A single table ties each key to
 * its field and its range, and both directions walk that table, so a new field is remembered only
 * once it has a row there. Loading starts from the defaults and clamps what it reads, while saving
 * writes the values as they are.
 */
#include "ui/touch/layout.h"

#include "core/globals.h"
#include "progress/notice.h"
#include "runtime/files.h"

namespace qp {
namespace {

constexpr std::string_view fileName = touchLayoutFileName;
constexpr const char* section = "CONFIG";

struct Range {
    Real least, most;
};

// A dragged control hangs from the finger by its middle, so it can lie partly off the screen.
constexpr Real largestStick = TouchLayout{}.analog_scale;
// The least value belongs to the largest scale: 19.5 * 4 lets a button start 78 pixels left of the
// screen. The most belongs to scale 1, with the finger at the right edge.
constexpr Range buttonX{-19.5 * TouchLayout::maxScale, screenWidth - 19.5};
constexpr Range buttonY{-18 * TouchLayout::maxScale, screenHeight - 18};
constexpr Range stickX{-29.5 * largestStick, screenWidth - 29.5}, stickY{-29.5 * largestStick, screenHeight - 29.5};
constexpr Range fixedX{0, buttonX.most}, fixedY{0, buttonY.most};

struct Setting {
    const char* key;
    Real TouchLayout::*field;
    Range range;
};

// clang-format off
#define SETTING(name, ...) {#name, &TouchLayout::name, __VA_ARGS__}
constexpr Setting settings[] = {
    SETTING(zx, buttonX), SETTING(zy, buttonY), SETTING(xx, buttonX), SETTING(xy, buttonY),
    SETTING(cx, buttonX), SETTING(cy, buttonY), SETTING(rx, buttonX), SETTING(ry, buttonY),
    SETTING(yx, fixedX), SETTING(yy, fixedY), SETTING(ux, fixedX), SETTING(uy, fixedY),
    SETTING(ex, fixedX), SETTING(ey, fixedY), SETTING(enx, fixedX), SETTING(eny, fixedY),
    SETTING(ax, fixedX), SETTING(ay, fixedY), SETTING(analog_posx, stickX), SETTING(analog_posy, stickY),
    SETTING(button_scale, {TouchLayout::minScale, TouchLayout::maxScale}),
    SETTING(analog_scale, {TouchLayout::minScale, largestStick}),
    SETTING(joystick_type, {0, 1}),
    SETTING(controls_opacity, {TouchLayout::minOpacity, 1}),
};
#undef SETTING
// clang-format on

}  // namespace

TouchLayout loadTouchLayout() {
    const IniFile file = IniFile::read(fileName);
    TouchLayout layout;
    for (const auto& [key, field, range] : settings) {
        layout.*field = clamp(file.number(section, key, layout.*field), range.least, range.most);
    }
    // The clamp lets fractions through, so a stored 0.4 becomes 0 here.
    layout.joystick_type = round(layout.joystick_type);
    return layout;
}

void saveTouchLayout(const TouchLayout& layout) {
    IniFile file;
    for (const Setting& setting : settings) file.set(section, setting.key, layout.*setting.field);
    if (file.write(fileName)) return;
    debugLog("The touch layout will last only until the game is closed.");
    showSaveFailure();
}

}  // namespace qp
