#pragma once

#include <optional>
#include <string>

namespace qp::bake {

// A tune's source with our additions to ABC taken out. See docs/sound.md.
struct Score {
    std::string abc;  // plain, and line for line as in the source
    std::optional<int> number;
    bool loops = true;
    std::string pair;  // the tune that must be exactly as long
};

Score readScore(const std::string& text, const std::string& file);

}  // namespace qp::bake
