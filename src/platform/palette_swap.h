#pragma once

#include <span>

#include "runtime/atlas.h"

namespace qp {

// Turns each colour of `from` into its counterpart in `to`, all over a picture of flat colours. A texel on a smooth
// edge is a blend of two of them, and becomes the same blend of what they turn into.
void swapPalette(Page& picture, std::span<const Color> from, std::span<const Color> to);

}  // namespace qp
