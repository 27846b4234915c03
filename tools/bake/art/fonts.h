#pragma once

#include "bake/common/job.h"

namespace qp::bake::art {

inline const std::string fontTable = "content/fonts/fonts.toml";

// Bakes the typefaces of the font table into distance fields.
void bakeFonts(const fs::path& root, Product& product);

}  // namespace qp::bake::art
