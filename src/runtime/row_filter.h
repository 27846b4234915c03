#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace qp {

// How a row of texels is told from the rows before it, so that it deflates better: each byte is stored as its
// difference from what the filter predicts from the same channel's texel to the left, above, or above and to the left
// (zero where there is none).
enum RowFilter : std::uint8_t {
    noFilter,       // the bytes as they are
    leftFilter,     // the texel to the left
    upFilter,       // the texel above
    averageFilter,  // the mean of those two, rounded down
    nearestFilter,  // whichever of the three is nearest to left + above - above left
};

// The rows, each as its filter and its differences, with the filter of each row chosen as the one whose differences
// are smallest. `rowBytes` must be a whole number of texels of `texelBytes`.
std::string filterRows(std::span<const std::uint8_t> texels, int rowBytes, int texelBytes);

// Undoes filterRows into `texels`, which it must fill exactly. False if the sizes differ or a row names no filter.
bool unfilterRows(std::span<const std::uint8_t> filtered, int rowBytes, int texelBytes, std::span<std::uint8_t> texels);

}  // namespace qp
