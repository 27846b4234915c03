#pragma once

#include <map>
#include <string>

#include "bake/art/source.h"
#include "runtime/color.h"

namespace qp::bake::art {

inline constexpr Color inkColor = Color::hex(0x150f2e);

// A clip's changes of colour, by name ("main") or by value ("#ffd23e").
using Recolor = std::map<std::string, Color>;

// Reads "#rgb", "#rrggbb", "$name", "$name.dark" and "$name.light".
struct Colors {
    const Scope& scope;
    const Recolor& recolor;

    Color parse(const std::string& word, const Where& where) const;
    // The part's markup with every colour as a plain value.
    std::string apply(const Part& part) const;
    // Reads a `recolor` table. What `recolor` already changes stays so.
    Recolor with(const Value& table) const;
};

// In a part's markup, stands for the frame's text.
inline const std::string textVariable = "$text";

}  // namespace qp::bake::art
