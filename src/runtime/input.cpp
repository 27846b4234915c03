/*
 * Turns what the devices reported between frames into the snapshot that the query functions read,
 * all of it kept in one global Input. Keys come from two sources, the keyboard and the touched
 * areas of the screen, each with its own row of buttons, so that a release in one does not lift a
 * key the other still holds. The key queries join the two. Input::latch must run once a frame,
 * before the game asks anything.
 */
#include "runtime/input.h"

#include <algorithm>

#include "runtime/math.h"
#include "runtime/world.h"

namespace qp {
namespace {

Input& input() { return global<Input>(); }

// A slot outside 0 to 11 reads a pad that is never written, so the queries need no check of their
// own.
const Pad& pad(int slot) {
    static const Pad unplugged;
    return slot >= 0 && slot < padSlots ? input().pads[slot] : unplugged;
}

// The axes are numbered in a row, so RightX, 32787, gives 2. Any other number falls outside the
// four axes, and at() throws.
int indexOf(PadAxis axis) { return static_cast<int>(axis) - static_cast<int>(PadAxis::LeftX); }

bool isTouched(const Input& input, const Input::VirtualKey& area) {
    const auto covers = [&](ScreenPoint point) {
        // The left and top edges belong to the area, the right and bottom ones do not, so a point
        // on the edge between two neighbours touches just one.
        return point.x >= area.x && point.x < area.x + area.width && point.y >= area.y &&
               point.y < area.y + area.height;
    };
    return std::ranges::any_of(input.fingers, covers) ||
           (input.mouse.held(MouseButton::Left) && covers(input.mousePosition));
}

// Of two areas touched at once, the one added later counts as pressed last.
void pressVirtualKeys(Input& input) {
    // A key that was down when the areas were cleared still gets its release at this latch.
    if (input.virtualKeys.empty()) return input.touchedKeys.releaseAll();
    std::vector<const Input::VirtualKey*> touched;
    for (const Input::VirtualKey& area : input.virtualKeys) {
        if (isTouched(input, area)) touched.push_back(&area);
    }
    // A key is let go only if no touched area carries it, so a finger that slides between two
    // areas of the same key keeps it held without a new press.
    for (Key key{0}; key != Key{256}; key = Key{static_cast<int>(key) + 1}) {
        if (std::ranges::none_of(touched, [&](const Input::VirtualKey* area) { return area->key == key; })) {
            input.touchedKeys.set(key, false);
        }
    }
    for (const Input::VirtualKey* area : touched) input.touchedKeys.set(area->key, true);
}

}  // namespace

bool keyHeld(Key key) { return input().keyboard.held(key) || input().touchedKeys.held(key); }
bool keyPressed(Key key) { return input().keyboard.pressed(key) || input().touchedKeys.pressed(key); }
bool keyReleased(Key key) { return input().keyboard.released(key) || input().touchedKeys.released(key); }
bool anyKeyHeld() { return input().keyboard.anyHeld() || input().touchedKeys.anyHeld(); }
bool anyKeyPressed() { return input().keyboard.anyPressed() || input().touchedKeys.anyPressed(); }
std::optional<Key> lastKey() { return input().lastKey; }

bool mouseHeld(MouseButton button) { return input().mouse.held(button); }
bool mousePressed(MouseButton button) { return input().mouse.pressed(button); }
bool mouseReleased(MouseButton button) { return input().mouse.released(button); }
bool anyMouseHeld() { return input().mouse.anyHeld(); }
bool anyMousePressed() { return input().mouse.anyPressed(); }
std::optional<MouseButton> lastMouseButton() { return input().mouse.last(); }
ScreenPoint mouseOnScreen() { return input().mousePosition; }

bool padConnected(int slot) { return pad(slot).connected; }
bool padHeld(int slot, PadButton button) { return pad(slot).buttons.held(button); }
bool padPressed(int slot, PadButton button) { return pad(slot).buttons.pressed(button); }
bool padReleased(int slot, PadButton button) { return pad(slot).buttons.released(button); }
Real padAxis(int slot, PadAxis axis) { return pad(slot).axes.at(indexOf(axis)); }

void addVirtualKey(Key key, Real x, Real y, Real width, Real height) {
    input().virtualKeys.push_back({key, x, y, width, height});
}

void clearVirtualKeys() { input().virtualKeys.clear(); }

void Pad::tilt(PadAxis axis, Real amount) { axes.at(indexOf(axis)) = clamp(amount, -1, 1); }

void Pad::unplug() {
    connected = false;
    // The buttons that were down show as released at the next latch, even though the pad is no
    // longer connected.
    buttons.releaseAll();
    axes = {};
}

void Input::latch() {
    keyboard.latch();
    mouse.latch();
    for (Pad& pad : pads) pad.buttons.latch();
    // Between the two latches on purpose: it reads the mouse as just latched, so even a click
    // shorter than a frame counts as a touch, and what it sets shows in this same frame.
    pressVirtualKeys(*this);
    touchedKeys.latch();

    if (touchedKeys.anyPressed()) lastKey = touchedKeys.last();
    // Set last, so the keyboard wins when both have a press in one frame. A frame without a press
    // leaves lastKey as it was.
    if (keyboard.anyPressed()) lastKey = keyboard.last();
}

}  // namespace qp
