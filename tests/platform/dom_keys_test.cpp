#include "platform/web/dom_keys.h"

#include <gtest/gtest.h>

namespace qp {
namespace {

// The same keys as on the desktop: letters by the cap where it has one, everything else by its place.
TEST(DomKeys, LettersFollowTheLayoutWhereItHasThem) {
    struct Case {
        const char* code;
        const char* key;
        std::optional<Key> expected;
    };
    const Case cases[] = {
        {"KeyY", "z", Key::Z},           // a German keyboard
        {"KeyQ", "A", Key::A},           // a French one, with Shift
        {"KeyM", ",", Key::Comma},       // and its comma, on the letter key
        {"KeyZ", "я", Key::Z},           // a Russian one: no Latin letter on the cap
        {"Digit1", "&", Key::Digit1},    // the French digits are under Shift
        {"Numpad9", "9", Key::Numpad9},  //
        {"NumpadEnter", "Enter", Key::Enter},
        {"F11", "F11", Key::F11},
        {"F9", "F9", Key::F9},
        {"ArrowDown", "ArrowDown", Key::Down},
        {"ShiftRight", "Shift", Key::Shift},
        {"Semicolon", "m", Key::M},  // the French M, where a US keyboard has its semicolon
        {"Quote", "ù", Key::Quote},
        {"F13", "F13", std::nullopt},
        {"MetaLeft", "Meta", std::nullopt},
        {"", "Unidentified", std::nullopt},
    };
    for (const auto& [code, key, expected] : cases) EXPECT_EQ(keyOfDomEvent(code, key), expected) << code << " " << key;
}

}  // namespace
}  // namespace qp
