/*
 * Reads the tags in square brackets that style dialogue text, and moves the typed letters. A tag
 * flips a flag in TextEffectFlags, and apply_text_effects copies the flags into each new letter,
 * so a later tag doesn't change letters already typed. From then on animate moves the letter by
 * its own copy. Typing and trimming both use leadingTagLength, and so agree on what a tag is.
 */
#include "dialogue/box/text_effects.h"

#include <cctype>

namespace qp {
namespace {

// Motions have no colour, and apply_text_effects passes over them for that reason.
struct Tag {
    std::string_view name;
    bool TextEffectFlags::*flag;
    std::optional<Color> color;
};

// Of two colours that are both on, the later one here wins.
constexpr Tag tags[] = {
    {"red", &TextEffectFlags::cmd_red, colors::red},
    {"org", &TextEffectFlags::cmd_orange, colors::orange},
    {"ylw", &TextEffectFlags::cmd_yellow, colors::yellow},
    {"grn", &TextEffectFlags::cmd_green, colors::green},
    {"blu", &TextEffectFlags::cmd_blue, colors::blue},
    {"prp", &TextEffectFlags::cmd_purple, colors::purple},
    {"pnk", &TextEffectFlags::cmd_pink, colors::fuchsia},
    {"wav", &TextEffectFlags::cmd_wave, {}},
    {"bnc", &TextEffectFlags::cmd_bounce, {}},
    {"rnb", &TextEffectFlags::cmd_rainbow, {}},
    {"shk", &TextEffectFlags::cmd_shake, {}},
};

// Part of the way there, or all of it once that is near.
Real lerp_t(Real from, Real to, Real factor, Real snap) {
    const Real moved = lerp(from, to, factor);
    // An offset of 1 pulled to 0 by 0.3 goes 0.7, 0.49, 0.343, and then 0, since 0.24 is within
    // the snap of 0.3.
    return abs(to - moved) <= snap ? to : moved;
}

}  // namespace

// The motions come after the pull toward rest, so a letter swings about its place and never settles.
void obj_text_effect::animate(Real microseconds) {
    constexpr Real snap = 0.3, microsecondsPerTick = 20000;
    // One tick is a fiftieth of a second. The offset puts letters out of step with their
    // neighbours, so the motion travels along the line.
    const Real counter = microseconds / microsecondsPerTick + 2 * effect_offset;

    x_offset = lerp_t(x_offset, 0, 0.3, snap);
    y_offset = lerp_t(y_offset, 0, 0.15, snap);
    opacity = lerp_t(opacity, 1, 0.2, snap);

    if (wave) y_offset += 0.5 * sinRad(counter * 0.2);
    // Adds between 0.5 and -0.5, with a sharp turn where the sine crosses zero.
    if (bounce) y_offset -= abs(sinRad(counter * 0.1)) - 0.5;
    if (rainbow) color = hsv(counter * 2, 255, 255);
    if (shake) {
        // Both axes get the same jolt, so the letter shakes along a diagonal.
        const Real jolt = 0.25 * sinRad(counter * 0.5);
        x_offset += jolt;
        y_offset += jolt;
    }
}

std::size_t leadingTagLength(std::string_view text) {
    // A '[' that is never closed gives 0 and is typed as plain text. "[red]hi" gives 5.
    const std::size_t close = text.starts_with('[') ? text.find(']') : text.npos;
    return close == text.npos ? 0 : close + 1;
}

std::string trim_commands(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::size_t tag = leadingTagLength(text);
        if (tag == 0) plain += text.front();
        // Drops at least one character, or the loop would not end on plain text. "a[red]b" becomes
        // "ab".
        text.remove_prefix(std::max<std::size_t>(tag, 1));
    }
    return plain;
}

void parse_effect_commands(TextEffectFlags& flags, std::string_view name) {
    std::string lower(name);
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const Tag& tag : tags) {
        // The same tag switches on and off: "[red]stop[red]" colours four letters. An unknown name
        // changes nothing.
        if (tag.name == lower) flags.*tag.flag = !(flags.*tag.flag);
    }
}

// typedLength becomes the letter's offset in animate. It counts tags too, so a tag in between
// widens the step from one letter to the next.
obj_text_effect apply_text_effects(const TextEffectFlags& flags, int typedLength) {
    obj_text_effect letter{.rainbow = flags.cmd_rainbow,
                           .bounce = flags.cmd_bounce,
                           .wave = flags.cmd_wave,
                           .shake = flags.cmd_shake,
                           .effect_offset = typedLength};
    for (const Tag& tag : tags) {
        if (tag.color && flags.*tag.flag) letter.color = *tag.color;
    }
    return letter;
}

}  // namespace qp
