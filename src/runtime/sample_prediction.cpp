/*
 * Turns 16-bit samples into second-order differences split into two byte planes, and back. Both
 * functions work in place and start from two zero samples, so prediction and plane order must stay
 * the same in the two. The arithmetic wraps at 16 bits, so even the largest jumps come back
 * exactly.
 */
#include "runtime/sample_prediction.h"

#include <algorithm>
#include <vector>

namespace qp {

void predictSamples(std::span<std::uint8_t> bytes) {
    const std::size_t count = bytes.size() / 2;
    std::vector<std::uint8_t> planes(2 * count);
    std::uint16_t before = 0, beforeThat = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto sample = static_cast<std::uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        // Samples 100, 110, 125 give 100, 65446 (-90 wrapped) and 5.
        const auto difference = static_cast<std::uint16_t>(sample - 2 * before + beforeThat);
        planes[i] = static_cast<std::uint8_t>(difference);
        planes[count + i] = static_cast<std::uint8_t>(difference >> 8);
        beforeThat = before;
        before = sample;
    }
    std::copy(planes.begin(), planes.end(), bytes.begin());
}

void unpredictSamples(std::span<std::uint8_t> bytes) {
    const std::size_t count = bytes.size() / 2;
    // A copy, since the loop overwrites bytes that it has yet to read as differences.
    const std::vector<std::uint8_t> planes(bytes.begin(), bytes.begin() + 2 * count);
    std::uint16_t before = 0, beforeThat = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto difference = static_cast<std::uint16_t>(planes[i] | planes[count + i] << 8);
        const auto sample = static_cast<std::uint16_t>(difference + 2 * before - beforeThat);
        bytes[2 * i] = static_cast<std::uint8_t>(sample);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(sample >> 8);
        beforeThat = before;
        before = sample;
    }
}

}  // namespace qp
