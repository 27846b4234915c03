/*
 * Listens for the browser's key, focus, mouse and touch events and writes them into the game's
 * Input as they come, while gamepads are polled by readPads. The free callbacks get their
 * PageInput back from the user pointer, unpack the event and pass it on, and what they return
 * tells the browser whether to withhold its own response. The object remembers held keys and
 * fingers between events, so that each release is matched to what was pressed. The browser holds
 * its address, so it must stay in place while the callbacks are set.
 */
#include "platform/web/page_input.h"

#include <emscripten/html5.h>

#include <algorithm>

#include "platform/pointing.h"
#include "platform/web/dom_keys.h"
#include "platform/web/page.h"
#include "runtime/console.h"

namespace qp {
namespace {

// A special pointer value that Emscripten recognises, not text, so it must not be read as a
// string.
const char* const wholeWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// Event positions come in the page's units, so they are divided by the layout size and not by
// pixels: x = 640 on a canvas 1280 wide gives 0.5 at any density. layoutSize has a fallback for an
// empty canvas, so neither divisor is zero.
ScreenPoint onCanvas(long x, long y) {
    double width = 0, height = 0;
    BrowserPage::layoutSize(width, height);
    return toScreen(Real(x) / width, Real(y) / height);
}

PageInput& self(void* input) { return *static_cast<PageInput*>(input); }

EM_BOOL keyEvent(int type, const EmscriptenKeyboardEvent* event, void* input) {
    return self(input).onKey(type == EMSCRIPTEN_EVENT_KEYDOWN, event->code, event->key, event->repeat,
                             event->ctrlKey || event->metaKey);
}

EM_BOOL mouseEvent(int type, const EmscriptenMouseEvent* event, void* input) {
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        self(input).onMouseMotion(event->targetX, event->targetY);
    } else {
        self(input).onMouse(event->button, type == EMSCRIPTEN_EVENT_MOUSEDOWN, event->targetX, event->targetY);
    }
    return EM_TRUE;
}

EM_BOOL touchEvent(int type, const EmscriptenTouchEvent* event, void* input) {
    const bool ending = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    long ids[32], xs[32], ys[32];
    bool ended[32];
    // The arrays above hold 32 touches, and any beyond that are left out.
    const int count = std::min(event->numTouches, 32);
    for (int i = 0; i < count; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        ids[i] = touch.identifier;
        xs[i] = touch.targetX;
        ys[i] = touch.targetY;
        // An ending event also lists the fingers that stay down. With two down and one lifted,
        // only the lifted one has isChanged set.
        ended[i] = ending && touch.isChanged;
    }
    self(input).onTouches(count, ids, xs, ys, ended);
    return EM_TRUE;  // no scrolling, no zooming, and no mouse made up from the finger
}

EM_BOOL blurEvent(int, const EmscriptenFocusEvent*, void* input) {
    self(input).letGo();
    return EM_FALSE;
}

}  // namespace

PageInput::PageInput(Input& input) : input_(input) {
    emscripten_set_keydown_callback(wholeWindow, this, EM_FALSE, keyEvent);
    emscripten_set_keyup_callback(wholeWindow, this, EM_FALSE, keyEvent);
    emscripten_set_blur_callback(wholeWindow, this, EM_FALSE, blurEvent);
    emscripten_set_mousedown_callback(BrowserPage::canvas, this, EM_FALSE, mouseEvent);
    emscripten_set_mouseup_callback(BrowserPage::canvas, this, EM_FALSE, mouseEvent);
    emscripten_set_mousemove_callback(BrowserPage::canvas, this, EM_FALSE, mouseEvent);
    emscripten_set_touchstart_callback(BrowserPage::canvas, this, EM_FALSE, touchEvent);
    emscripten_set_touchmove_callback(BrowserPage::canvas, this, EM_FALSE, touchEvent);
    emscripten_set_touchend_callback(BrowserPage::canvas, this, EM_FALSE, touchEvent);
    emscripten_set_touchcancel_callback(BrowserPage::canvas, this, EM_FALSE, touchEvent);
}

// This removes every callback set through Emscripten's HTML5 interface, BrowserPage's visibility
// callback included, not just the ones set here.
PageInput::~PageInput() { emscripten_html5_remove_all_event_listeners(); }

bool PageInput::onKey(bool down, const char* code, const char* cap, bool repeated, bool withCommand) {
    std::optional<Key> key;
    if (!down) {
        // The key that went down, whatever the cap says now that Shift may be up.
        const auto lifted = keysDown_.extract(code);
        // A release whose press is not on record, such as one that comes after letGo, changes
        // nothing and is left to the browser.
        if (!lifted) return false;
        // The lifted code is already out of the map when the others are searched. With ShiftLeft
        // and ShiftRight both held, lifting one finds the other, and Shift stays down.
        key = lifted.mapped();
        // There are two of Shift, Ctrl, Alt and Enter.
        input_.keyboard.set(*key,
                            std::ranges::any_of(keysDown_, [&](const auto& held) { return held.second == *key; }));
    } else if ((key = keyOfDomEvent(code, cap)) && !repeated && keysDown_.emplace(code, *key).second) {
        // Reached once for each press: repeats are turned away, and emplace refuses a code that is
        // already held. Ctrl or Meta does not stop the key from counting here; it only affects the
        // result below.
        input_.keyboard.set(*key, true);
    }
    if (!key) return false;
    // The page's own keys stay the browser's: reloading, its find, its zoom, its tools. F11 is the game's here.
    const bool isFunctionKey = *key >= Key::F1 && *key <= Key::F12;
    return *key == Key::F11 || (!withCommand && !isFunctionKey);
}

void PageInput::onMouseMotion(long x, long y) { input_.mousePosition = onCanvas(x, y); }

void PageInput::onMouse(int button, bool down, long x, long y) {
    // The position goes in before the button, so a click with no movement before it still lands in
    // its own place.
    onMouseMotion(x, y);
    // The browser numbers the middle button 1 and the right one 2; further buttons are ignored.
    switch (button) {
        case 0: return input_.mouse.set(MouseButton::Left, down);
        case 1: return input_.mouse.set(MouseButton::Middle, down);
        case 2: return input_.mouse.set(MouseButton::Right, down);
    }
}

// The first finger down is also the mouse until it lifts, as on the desktop, where the overlay's stick and its editor
// follow it.
void PageInput::onTouches(int count, const long* ids, const long* xs, const long* ys, const bool* ended) {
    for (int i = 0; i < count; ++i) {
        const ScreenPoint position = onCanvas(xs[i], ys[i]);
        if (ended[i]) {
            fingers_.erase(ids[i]);
        } else {
            fingers_[ids[i]] = position;
            // The size is taken after the insertion, so a finger becomes the mouse only while it
            // is the sole one down.
            if (fingers_.size() == 1 && !mouseFinger_) mouseFinger_ = ids[i];
        }
        // An empty mouseFinger_ differs from every id, so fingers that are not the mouse stop
        // here.
        if (mouseFinger_ != ids[i]) continue;
        // A lifting finger sets the position too, so the button is released where the finger left.
        input_.mousePosition = position;
        input_.mouse.set(MouseButton::Left, !ended[i]);
        if (ended[i]) mouseFinger_.reset();
    }
    // Rebuilt from the map each time, so the fingers are listed in order of id.
    input_.fingers.clear();
    for (const auto& [id, position] : fingers_) input_.fingers.push_back(position);
}

// Keys held when the page loses the focus would never be let go.
void PageInput::letGo() {
    // The map must be emptied along with the keyboard: a code left in it would make emplace refuse
    // the next press of that key.
    keysDown_.clear();
    input_.keyboard.releaseAll();
    input_.mouse.releaseAll();
}

// Only pads that the browser lays out in the standard way are read: their buttons come in the order of ours.
void PageInput::readPads() {
    // The count and the states below are read from this sample, so it has to be taken first.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int count = std::min(emscripten_get_num_gamepads(), padSlots);
    // Goes over our slots and not the browser's count, so that a pad which has dropped out of the
    // count is still unplugged.
    for (int slot = 0; slot < padSlots; ++slot) {
        Pad& pad = input_.pads[slot];
        EmscriptenGamepadEvent state{};
        const bool readable = slot < count && emscripten_get_gamepad_status(slot, &state) == EMSCRIPTEN_RESULT_SUCCESS;
        if (!readable || !state.connected || std::string_view(state.mapping) != "standard") {
            if (pad.connected) pad.unplug();
            continue;
        }
        pad.connected = true;
        constexpr int leftTrigger = 6, rightTrigger = 7, buttons = 16, axes = 4;
        // PadButton's values must stay consecutive from FaceBottom. A pad with 17 buttons has its
        // last one ignored, and one with fewer leaves the rest untouched.
        for (int button = 0; button < std::min(state.numButtons, buttons); ++button) {
            const PadButton ours{static_cast<int>(PadButton::FaceBottom) + button};
            if (button == leftTrigger || button == rightTrigger) {
                // Triggers are passed on by how far they are pulled, the other buttons as up or
                // down.
                pullTrigger(pad, ours, state.analogButton[button]);
            } else {
                pad.buttons.set(ours, state.digitalButton[button]);
            }
        }
        for (int axis = 0; axis < std::min(state.numAxes, axes); ++axis) {
            pad.tilt(PadAxis{static_cast<int>(PadAxis::LeftX) + axis}, state.axis[axis]);
        }
    }
}

}  // namespace qp
