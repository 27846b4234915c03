/*
 * Packs rows of texel bytes as differences from a prediction, and restores them. Both directions
 * go through forEachPrediction() and so predict alike: filterRows() reads a row that is complete,
 * while unfilterRows() writes the row as it goes and predicts each byte from those already
 * restored. A packed row is one filter byte followed by rowBytes differences, and the row above
 * the first counts as zeros.
 */
#include "runtime/row_filter.h"

#include <cstdlib>
#include <vector>

namespace qp {
namespace {

// Ties go to left, then to up; another order would misread rows already packed. With left 10, up
// 20 and upLeft 12 the guess is 18, at distances 8, 2 and 6, so up is taken.
std::uint8_t nearest(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Calls apply(i, prediction) for each byte of a row in turn, with what the filter predicts for it from the row as it
// stands by then (its bytes before i are final) and the row above.
template <class Apply>
void forEachPrediction(RowFilter filter, const std::uint8_t* row, const std::uint8_t* above, int rowBytes,
                       int texelBytes, Apply apply) {
    const auto left = [&](int i) -> int { return i >= texelBytes ? row[i - texelBytes] : 0; };
    switch (filter) {
        case noFilter:
            for (int i = 0; i < rowBytes; ++i) apply(i, 0);
            break;
        case leftFilter:
            for (int i = 0; i < rowBytes; ++i) apply(i, left(i));
            break;
        case upFilter:
            for (int i = 0; i < rowBytes; ++i) apply(i, above[i]);
            break;
        case averageFilter:
            // Added as ints, so 200 and 101 give 150 instead of wrapping.
            for (int i = 0; i < rowBytes; ++i) apply(i, (left(i) + above[i]) / 2);
            break;
        case nearestFilter:
            for (int i = 0; i < rowBytes; ++i) {
                apply(i, nearest(left(i), above[i], i >= texelBytes ? above[i - texelBytes] : 0));
            }
            break;
    }
}

}  // namespace

std::string filterRows(std::span<const std::uint8_t> texels, int rowBytes, int texelBytes) {
    const std::size_t rows = rowBytes > 0 ? texels.size() / rowBytes : 0;
    const std::vector<std::uint8_t> zeros(rowBytes);
    std::string filtered;
    filtered.reserve(rows * (rowBytes + 1));
    std::string trial(rowBytes, '\0'), best;
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t* row = texels.data() + y * rowBytes;
        const std::uint8_t* above = y > 0 ? row - rowBytes : zeros.data();
        long bestCost = -1;
        RowFilter bestFilter = noFilter;
        for (const RowFilter filter : {noFilter, leftFilter, upFilter, averageFilter, nearestFilter}) {
            long cost = 0;  // small differences, of either sign, deflate best
            forEachPrediction(filter, row, above, rowBytes, texelBytes, [&](int i, int prediction) {
                const auto difference = static_cast<std::uint8_t>(row[i] - prediction);
                trial[i] = static_cast<char>(difference);
                // Counts the distance from 0 in either direction: 3 costs 3, and so does 253,
                // which stands for -3.
                cost += difference < 128 ? difference : 256 - difference;
            });
            // On a tie the filter tried earlier stays.
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                bestFilter = filter;
                best = trial;
            }
        }
        filtered += static_cast<char>(bestFilter);
        filtered += best;
    }
    return filtered;
}

bool unfilterRows(std::span<const std::uint8_t> filtered, int rowBytes, int texelBytes,
                  std::span<std::uint8_t> texels) {
    if (rowBytes <= 0 || texelBytes <= 0 || texels.size() % rowBytes != 0) return false;
    const std::size_t rows = texels.size() / rowBytes;
    if (filtered.size() != rows * (rowBytes + 1)) return false;
    const std::vector<std::uint8_t> zeros(rowBytes);
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t* in = filtered.data() + y * (rowBytes + 1);
        // Rows before this one are already written, so a failure here leaves `texels` partly
        // filled.
        if (in[0] > nearestFilter) return false;
        std::uint8_t* row = texels.data() + y * rowBytes;
        const std::uint8_t* above = y > 0 ? row - rowBytes : zeros.data();
        // The cast wraps just as it did in packing: 5 predicted as 8 was stored as 253, and 253 +
        // 8 = 261 wraps back to 5.
        forEachPrediction(static_cast<RowFilter>(in[0]), row, above, rowBytes, texelBytes,
                          [&](int i, int prediction) { row[i] = static_cast<std::uint8_t>(in[1 + i] + prediction); });
    }
    return true;
}

}  // namespace qp
