/*
 * Provides two pilots, one that replays a script of key strokes and one that presses keys at
 * random. Each is a closure that carries its own state from call to call: the strokes still to
 * come, or the random generator. Both expect one call per frame, with the script's frame numbers
 * rising. A script is read and checked in full before its pilot is returned, so a bad line stops
 * the run before any key is pressed.
 */
#include "drive/pilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "runtime/random.h"

namespace qp::drive {
namespace {

// The names that the desktop's keyboard layer gives the keys, read without regard to case. The driver knows them by
// itself, so that it reads the same files wherever it runs.
constexpr std::pair<const char*, Key> keyNames[] = {
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Return", Key::Enter},
    {"Keypad Enter", Key::Enter},
    {"Left Shift", Key::Shift},
    {"Right Shift", Key::Shift},
    {"Left Ctrl", Key::Ctrl},
    {"Right Ctrl", Key::Ctrl},
    {"Left Alt", Key::Alt},
    {"Right Alt", Key::Alt},
    {"Pause", Key::Pause},
    {"CapsLock", Key::CapsLock},
    {"Escape", Key::Escape},
    {"Space", Key::Space},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"End", Key::End},
    {"Home", Key::Home},
    {"Left", Key::Left},
    {"Up", Key::Up},
    {"Right", Key::Right},
    {"Down", Key::Down},
    {"PrintScreen", Key::PrintScreen},
    {"Insert", Key::Insert},
    {"Delete", Key::Delete},
    {"Keypad *", Key::NumpadMultiply},
    {"Keypad +", Key::NumpadPlus},
    {"Keypad -", Key::NumpadMinus},
    {"Keypad .", Key::NumpadPoint},
    {"Keypad /", Key::NumpadDivide},
    {";", Key::Semicolon},
    {"=", Key::Equals},
    {",", Key::Comma},
    {"-", Key::Minus},
    {".", Key::Period},
    {"/", Key::Slash},
    {"`", Key::Backquote},
    {"[", Key::LeftBracket},
    {"\\", Key::Backslash},
    {"]", Key::RightBracket},
    {"'", Key::Quote},
};

// The letters are compared as unsigned char because toupper is undefined for negative values.
bool sameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

// Relies on the function keys, and the keypad digits, having consecutive values in Key.
Key keyAfter(Key first, int steps) { return Key{static_cast<int>(first) + steps}; }

// A single letter or digit is its own key code, in upper case: "x" and "X" both give the code of
// 'X'. Then come F1 to F12 and Keypad 0 to 9, and last the table, which also holds the punctuation
// keys. An unknown or empty name gives nothing.
std::optional<Key> keyNamed(std::string_view name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return Key{std::toupper(static_cast<unsigned char>(name[0]))};
    }
    for (int step = 0; step < 12; ++step) {
        if (sameLetters(name, fmt::format("F{}", step + 1))) return keyAfter(Key::F1, step);
        if (step < 10 && sameLetters(name, fmt::format("Keypad {}", step))) return keyAfter(Key::Numpad0, step);
    }
    for (const auto& [known, key] : keyNames) {
        if (sameLetters(name, known)) return key;
    }
    return std::nullopt;
}

struct Stroke {
    Key key;
    bool down;
};

// Sorts the strokes by frame, whatever their order in the file. Strokes of the same frame keep the
// file's order, so a "down" and then an "up" on one frame stay that way round.
std::multimap<int, Stroke> readStrokes(const std::filesystem::path& file) {
    // A stream rather than the game's reader, so that the keys may also come through a pipe.
    std::ifstream lines(file);
    if (!lines) throw std::runtime_error(file.string() + ": cannot be read");

    std::multimap<int, Stroke> strokes;
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        // On a blank line find_last_not_of returns npos, and adding 1 wraps it to 0, so the whole
        // line is erased and then skipped.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty()) continue;

        std::istringstream words(line);
        int frame = 0;
        std::string action, name;
        // The name is the rest of the line, since names such as "Keypad Enter" contain spaces. If
        // the frame is not a number, the stream fails and action stays empty, so the check below
        // rejects the line.
        std::getline(words >> frame >> action >> std::ws, name);
        const auto key = keyNamed(name);
        if (!key || (action != "down" && action != "up")) {
            throw std::runtime_error(fmt::format("{}:{}: expected FRAME down|up KEY", file.string(), lineNumber));
        }
        strokes.insert({frame, {*key, action == "down"}});
    }
    return strokes;
}

// How many frames a key stays down, and up, on average.
struct Habit {
    Key key;
    double down, up;
};

constexpr Habit habits[] = {
    {Key::Right, 90, 30}, {Key::Left, 25, 120}, {Key::Up, 12, 90},     {Key::Down, 12, 110},
    {Key::X, 15, 25},     {Key::C, 8, 50},      {Key::Z, 3, 12},       {Key::V, 8, 70},
    {Key::B, 20, 300},    {Key::Enter, 2, 45},  {Key::Escape, 8, 900}, {Key::Backspace, 2, 240},
};

}  // namespace

Pilot keysFromFile(const std::filesystem::path& file) {
    return [strokes = readStrokes(file)](int frame, Input::Keys& keyboard) mutable {
        // Taking each stroke out as it is played means it is played once. The <= also catches
        // strokes marked for frame 0 or earlier, which are played on the first call.
        while (!strokes.empty() && strokes.begin()->first <= frame) {
            const Stroke stroke = strokes.extract(strokes.begin()).mapped();
            keyboard.set(stroke.key, stroke.down);
        }
    };
}

Pilot monkey(std::uint64_t seed) {
    // Run gives the same seed to the world; inverting it here starts the monkey from a different
    // one. The same --seed still gives the same monkey.
    return [random = Random(~seed)](int, Input::Keys& keyboard) mutable {
        for (const Habit& habit : habits) {
            const bool down = keyboard.isDown(habit.key);
            // A key flips with a chance of one in down while held, and one in up while released.
            // Right flips with 1 in 90 when held and 1 in 30 when released, so it is held about
            // three quarters of the time. A number is drawn for every habit whether or not its key
            // flips.
            if (random.fraction() * (down ? habit.down : habit.up) < 1) keyboard.set(habit.key, !down);
        }
    };
}

}  // namespace qp::drive
