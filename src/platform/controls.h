/*
 * Declares the translator from SDL events to game input, along with what it must remember between
 * events.
 */
#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <memory>

#include "runtime/input.h"

namespace qp {

// Turns SDL's keyboard, mouse, touch and pad events into the world's input.
class Controls {
public:
    // The input is kept by reference and must outlive this object.
    explicit Controls(Input& input);
    ~Controls();

    void handle(const SDL_Event& event);

private:
    // Lets the slots own their pads, so that emptying a slot closes its pad.
    struct ClosePad {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };

    void onKey(const SDL_KeyboardEvent& event);
    void onMouseMotion(Uint32 windowId, int x, int y);
    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onFinger(const SDL_TouchFingerEvent& event);
    void plugIn(int deviceIndex);
    void unplug(SDL_JoystickID id);
    void onPadButton(const SDL_ControllerButtonEvent& event);
    void onPadAxis(const SDL_ControllerAxisEvent& event);
    std::optional<int> slotOf(SDL_JoystickID id) const;

    Input& input_;
    // Keyed by physical key, since several of them can stand for one Key.
    std::map<SDL_Scancode, Key> keysDown_;
    std::map<SDL_FingerID, ScreenPoint> fingers_;
    // The index is the same as in the input's pads; null marks a free slot.
    std::array<std::unique_ptr<SDL_GameController, ClosePad>, padSlots> pads_;
};

}  // namespace qp
