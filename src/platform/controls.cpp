/*
 * Translates SDL events into the state of keys, mouse, fingers and pads that the game reads.
 * handle() sorts each event to its handler, which writes into the shared input at once. Keys,
 * fingers and open pads are also remembered here, because a release or a movement can only be
 * understood from what came before. Pads must be announced by a device event before their buttons
 * and axes count.
 */
#include "platform/controls.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "platform/pointing.h"
#include "runtime/console.h"

namespace qp {
namespace {

std::optional<PadButton> padButtonOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::FaceBottom;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::FaceRight;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::FaceLeft;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::FaceTop;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftBumper;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightBumper;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Select;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        default: return std::nullopt;
    }
}

}  // namespace

Controls::Controls(Input& input) : input_(input) {
    // The bottom face button confirms on every pad, whatever letter it bears.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Pads that are plugged in already announce themselves like the later ones.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) debugLog(fmt::format("No gamepads: {}", SDL_GetError()));
    // An input method would swallow held keys.
    SDL_StopTextInput();
}

Controls::~Controls() {
    // The pads have to be closed while SDL's controller subsystem is still running.
    pads_ = {};
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Event types without a case are ignored.
void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return onKey(event.key);
        case SDL_MOUSEMOTION: return onMouseMotion(event.motion.windowID, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event.tfinger);
        case SDL_CONTROLLERDEVICEADDED: return plugIn(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return unplug(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return onPadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return onPadAxis(event.caxis);
    }
}

void Controls::onKey(const SDL_KeyboardEvent& event) {
    if (event.state == SDL_PRESSED) {
        const auto key = keyOf(event.keysym);
        // A held key repeats its press, but its scancode is already in the map, so only the first
        // press reaches the keyboard. The key is stored with it, so that the release lifts the
        // same one even if the layout or a modifier has changed meanwhile.
        if (key && keysDown_.emplace(event.keysym.scancode, *key).second) input_.keyboard.set(*key, true);
    } else if (const auto lifted = keysDown_.extract(event.keysym.scancode)) {
        // There are two of Shift, Ctrl, Alt and Enter.
        const Key key = lifted.mapped();
        // The key stays down while another physical key still stands for it: with both Shifts
        // held, letting go of one changes nothing.
        input_.keyboard.set(key, std::ranges::any_of(keysDown_, [&](const auto& down) { return down.second == key; }));
    }
}

void Controls::onMouseMotion(Uint32 windowId, int x, int y) {
    // Mouse events come in points, which on a dense display are not pixels.
    int width = 1, height = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    // Dividing by the window's size in points gives a share of the window, whatever the pixel
    // density: 320 of 1280 is 0.25.
    input_.mousePosition = toScreen(Real(x) / width, Real(y) / height);
}

void Controls::onMouseButton(const SDL_MouseButtonEvent& event) {
    // The position is brought up to date first, so that a click counts where it happened.
    onMouseMotion(event.windowID, event.x, event.y);
    const bool down = event.state == SDL_PRESSED;
    switch (event.button) {
        case SDL_BUTTON_LEFT: return input_.mouse.set(MouseButton::Left, down);
        case SDL_BUTTON_RIGHT: return input_.mouse.set(MouseButton::Right, down);
        case SDL_BUTTON_MIDDLE: return input_.mouse.set(MouseButton::Middle, down);
    }
}

// SDL also reports the first finger as the mouse.
void Controls::onFinger(const SDL_TouchFingerEvent& event) {
    if (event.type == SDL_FINGERUP) {
        fingers_.erase(event.fingerId);
    } else {
        // SDL gives touch positions as shares of the window already, so no size is needed here.
        fingers_[event.fingerId] = toScreen(event.x, event.y);
    }
    // The list is rebuilt in the order of the finger ids. When a finger lifts, those after it move
    // up, so a place in the list does not identify a finger.
    input_.fingers.clear();
    for (const auto& [id, position] : fingers_) input_.fingers.push_back(position);
}

// A pad takes the first free slot, so one that was pulled out comes back to its own.
void Controls::plugIn(int deviceIndex) {
    const auto free = std::find(pads_.begin(), pads_.end(), nullptr);
    // A pad that is already open is skipped, and so is one that finds every slot taken. Only the
    // added event carries a device index; the other pad events carry the instance id that slotOf()
    // looks for.
    if (free == pads_.end() || slotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    free->reset(SDL_GameControllerOpen(deviceIndex));
    // If opening failed, the slot stays empty and the next pad can take it.
    input_.pads[free - pads_.begin()].connected = *free != nullptr;
}

void Controls::unplug(SDL_JoystickID id) {
    if (const auto slot = slotOf(id)) {
        pads_[*slot].reset();
        // The slot's input is reset along with the pad, for no release events will follow from it.
        input_.pads[*slot].unplug();
    }
}

void Controls::onPadButton(const SDL_ControllerButtonEvent& event) {
    const auto slot = slotOf(event.which);
    const auto button = padButtonOf(event.button);
    // Events from a pad without a slot, or for a button the table does not know, are dropped.
    if (slot && button) input_.pads[*slot].buttons.set(*button, event.state == SDL_PRESSED);
}

void Controls::onPadAxis(const SDL_ControllerAxisEvent& event) {
    const auto slot = slotOf(event.which);
    if (!slot) return;
    Pad& pad = input_.pads[*slot];
    // The full 32767 becomes 1; the other end, -32768, lands just beyond -1.
    const Real amount = Real(event.value) / SDL_JOYSTICK_AXIS_MAX;
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return pad.tilt(PadAxis::LeftX, amount);
        case SDL_CONTROLLER_AXIS_LEFTY: return pad.tilt(PadAxis::LeftY, amount);
        case SDL_CONTROLLER_AXIS_RIGHTX: return pad.tilt(PadAxis::RightX, amount);
        case SDL_CONTROLLER_AXIS_RIGHTY: return pad.tilt(PadAxis::RightY, amount);
        // Triggers arrive as axes but are passed on as buttons, together with how far they are
        // pulled.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return pullTrigger(pad, PadButton::LeftTrigger, amount);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return pullTrigger(pad, PadButton::RightTrigger, amount);
    }
}

std::optional<int> Controls::slotOf(SDL_JoystickID id) const {
    for (int slot = 0; slot < padSlots; ++slot) {
        // Empty slots are passed over, since a pad may have left a gap before others that are
        // still plugged in.
        if (pads_[slot] && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads_[slot].get())) == id) return slot;
    }
    return std::nullopt;
}

}  // namespace qp
