/*
 * Turns a browser key event's two strings into one of the game's keys. keyOfDomEvent asks the cap
 * first, which settles letters and, where the code starts with "Key", punctuation; whatever the
 * cap leaves open goes by the place, through keyAt. There the runs of letters, digits and function
 * keys are tried before the table of single places. Nothing is kept between calls, and a key that
 * neither string settles gives nullopt.
 */
#include "platform/web/dom_keys.h"

#include <array>
#include <utility>

namespace qp {
namespace {

using Named = std::pair<std::string_view, Key>;

// Both keys of a pair give the same Key, so whoever must know that one Shift is still held has to
// remember the codes, as PageInput does.
constexpr auto places = std::to_array<Named>({
    {"Enter", Key::Enter},
    {"NumpadEnter", Key::Enter},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Escape", Key::Escape},
    {"Space", Key::Space},
    {"ShiftLeft", Key::Shift},
    {"ShiftRight", Key::Shift},
    {"ControlLeft", Key::Ctrl},
    {"ControlRight", Key::Ctrl},
    {"AltLeft", Key::Alt},
    {"AltRight", Key::Alt},
    {"Pause", Key::Pause},
    {"CapsLock", Key::CapsLock},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"End", Key::End},
    {"Home", Key::Home},
    {"ArrowLeft", Key::Left},
    {"ArrowUp", Key::Up},
    {"ArrowRight", Key::Right},
    {"ArrowDown", Key::Down},
    {"PrintScreen", Key::PrintScreen},
    {"Insert", Key::Insert},
    {"Delete", Key::Delete},
    {"NumpadMultiply", Key::NumpadMultiply},
    {"NumpadAdd", Key::NumpadPlus},
    {"NumpadSubtract", Key::NumpadMinus},
    {"NumpadDecimal", Key::NumpadPoint},
    {"NumpadDivide", Key::NumpadDivide},
    {"Semicolon", Key::Semicolon},
    {"Equal", Key::Equals},
    {"Comma", Key::Comma},
    {"Minus", Key::Minus},
    {"Period", Key::Period},
    {"Slash", Key::Slash},
    {"Backquote", Key::Backquote},
    {"BracketLeft", Key::LeftBracket},
    {"Backslash", Key::Backslash},
    {"BracketRight", Key::RightBracket},
    {"Quote", Key::Quote},
});

constexpr auto punctuation = std::to_array<std::pair<char, Key>>({
    {';', Key::Semicolon},
    {'=', Key::Equals},
    {',', Key::Comma},
    {'-', Key::Minus},
    {'.', Key::Period},
    {'/', Key::Slash},
    {'`', Key::Backquote},
    {'[', Key::LeftBracket},
    {'\\', Key::Backslash},
    {']', Key::RightBracket},
    {'\'', Key::Quote},
});

// Counts on Key's values running without gaps: 16 steps from Key::A is Key::Q only while the
// letters stay consecutive and in order.
Key keyAfter(Key first, int steps) { return Key{static_cast<int>(first) + steps}; }

// "KeyQ", "Digit7", "F11", "Numpad3": a run of keys by the digit or letter after the run's name.
std::optional<Key> keyInRun(std::string_view code, std::string_view run, Key first, char from, int count) {
    // "NumpadEnter" gets past this for the run "Numpad", but its rest, "Enter", is too long for a
    // digit, so keyAt goes on to the table.
    if (!code.starts_with(run)) return std::nullopt;
    const std::string_view rest = code.substr(run.size());
    // "Digit7" leaves '7', 7 steps from Digit0; the F run counts from '1', so "F5" is 4 steps from
    // F1.
    if (rest.size() == 1 && rest[0] >= from && rest[0] < from + count) return keyAfter(first, rest[0] - from);
    // "F11" leaves "11", one step after F10; "F13" fits neither test.
    if (first == Key::F1 && rest.size() == 2 && rest[0] == '1' && rest[1] >= '0' && rest[1] <= '2') {
        return keyAfter(Key::F10, rest[1] - '0');
    }
    return std::nullopt;
}

std::optional<Key> keyAt(std::string_view code) {
    const std::optional<Key> inRun[] = {
        keyInRun(code, "Key", Key::A, 'A', 26),
        keyInRun(code, "Digit", Key::Digit0, '0', 10),
        keyInRun(code, "Numpad", Key::Numpad0, '0', 10),
        keyInRun(code, "F", Key::F1, '1', 9),
    };
    for (const std::optional<Key>& key : inRun) {
        if (key) return key;
    }
    for (const auto& [name, key] : places) {
        if (name == code) return key;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Key> keyOfDomEvent(std::string_view code, std::string_view key) {
    // Caps are UTF-8, so a letter such as é takes two bytes and goes by its place, as named keys
    // like "Enter" do.
    if (key.size() == 1) {
        const char cap = key[0];
        if (cap >= 'a' && cap <= 'z') return keyAfter(Key::A, cap - 'a');
        if (cap >= 'A' && cap <= 'Z') return keyAfter(Key::A, cap - 'A');
        // A French keyboard has its comma where a US one has M, and an M of its own.
        if (code.starts_with("Key")) {
            for (const auto& [mark, punctuated] : punctuation) {
                if (mark == cap) return punctuated;
            }
        }
    }
    // A French '&' on "Digit1" comes here and gives Digit1, since punctuation counts only on
    // letter places.
    return keyAt(code);
}

}  // namespace qp
