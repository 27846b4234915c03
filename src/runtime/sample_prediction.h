#pragma once

#include <cstdint>
#include <span>

namespace qp {

// Turns 16-bit samples (low byte first) into what deflates far better: each sample's difference from the line
// through the two before it, the low bytes of all of them first and then the high bytes. Lossless; a trailing odd
// byte stays as it is. Whatever else the bytes hold (a sound file's header) comes out unharmed, only no smaller.
void predictSamples(std::span<std::uint8_t> bytes);
void unpredictSamples(std::span<std::uint8_t> bytes);

}  // namespace qp
