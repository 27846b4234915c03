#pragma once

#include <string>
#include <vector>

#include "bake/common/files.h"

namespace qp::bake {

struct SheetOptions {
    std::string only;  // keeps the clips whose names contain it
    double zoom = 2;   // clips that would not fit are drawn smaller
};

// Draws every frame of a family, with origins and masks, on as many pictures as it takes. Returns their paths.
std::vector<fs::path> drawContactSheets(const fs::path& root, const std::string& family, const SheetOptions& options);

}  // namespace qp::bake
