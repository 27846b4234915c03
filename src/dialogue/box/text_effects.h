// The tags of a row's text, such as [red] or [wav], and what they do to the letters between them.
#pragma once

#include "runtime/runtime.h"

namespace qp {

// Each tag turns its flag on, and the next time off.
struct TextEffectFlags {
    bool cmd_red = false, cmd_orange = false, cmd_yellow = false, cmd_green = false;
    bool cmd_blue = false, cmd_purple = false, cmd_pink = false;
    bool cmd_wave = false, cmd_bounce = false, cmd_rainbow = false, cmd_shake = false;
};

// One typed letter. It starts faint and out of place, and settles.
struct obj_text_effect {
    Real opacity = 0.5;
    Real x_offset = -2, y_offset = 3;
    Color color = colors::white;
    bool rainbow = false, bounce = false, wave = false, shake = false;
    int effect_offset = 0;  // puts neighbours out of phase

    void animate(Real microseconds);
};

// The length of the tag that the text begins with, or 0. A bracket that is never closed is no tag.
std::size_t leadingTagLength(std::string_view text);
// The text without its tags.
std::string trim_commands(std::string_view text);
// Toggles the flag of a tag, named in any case and without its brackets.
void parse_effect_commands(TextEffectFlags& flags, std::string_view name);
// The record of the letter that brings the typed text to this length.
obj_text_effect apply_text_effects(const TextEffectFlags& flags, int typedLength);

}  // namespace qp
