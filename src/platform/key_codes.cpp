/*
 * Finds the game's key for an SDL key press or key name. Latin letters go by what the cap says;
 * nearly everything else goes by its place, which is looked up in a table of runs. Names are
 * turned into places by SDL and then take the same path. A place that is in no run gives nullopt.
 */
#include "platform/key_codes.h"

#include <SDL.h>

namespace qp {
namespace {

// Neighbours in SDL's numbering that are neighbours in ours too.
struct KeyRun {
    SDL_Scancode first;
    Key key;
    int count = 1;
};

// Zero stands apart from 1 to 9 because SDL numbers it after 9, in the main row and on the numpad.
// The left and right Shift, Ctrl and Alt, and the two Enter keys, share one key per pair.
constexpr KeyRun keyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_KP_0, Key::Numpad0},
    {SDL_SCANCODE_KP_1, Key::Numpad1, 9},
    {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDL_SCANCODE_KP_PLUS, Key::NumpadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::NumpadMinus},
    {SDL_SCANCODE_KP_PERIOD, Key::NumpadPoint},
    {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Ctrl},
    {SDL_SCANCODE_RCTRL, Key::Ctrl},
    {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote},
};

// Relies on Key counting its letters, digits and function keys without gaps, as SDL does.
Key keyAfter(Key first, int steps) { return Key{static_cast<int>(first) + steps}; }

std::optional<Key> keyAt(SDL_Scancode place) {
    for (const KeyRun& run : keyRuns) {
        // C is 2 places after A, so it gives Key::A plus 2.
        if (place >= run.first && place < run.first + run.count) return keyAfter(run.key, place - run.first);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Key> keyOf(const SDL_Keysym& keysym) {
    if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) return keyAfter(Key::A, keysym.sym - SDLK_a);
    // A French keyboard has its comma where a US one has M, and an M of its own.
    const bool isPunctuation = keysym.sym < 128 && SDL_ispunct(keysym.sym);
    // Places up to Z are the letters, so going by place would make that comma an M too. Elsewhere
    // punctuation goes by its place.
    if (isPunctuation && keysym.scancode <= SDL_SCANCODE_Z) {
        return keyNamed(std::string(1, static_cast<char>(keysym.sym)));
    }
    return keyAt(keysym.scancode);
}

// SDL gives SDL_SCANCODE_UNKNOWN, which is 0, for a name it does not know, and no run holds that.
std::optional<Key> keyNamed(const std::string& name) { return keyAt(SDL_GetScancodeFromName(name.c_str())); }

}  // namespace qp
