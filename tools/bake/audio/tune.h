#pragma once

#include "bake/audio/score.h"
#include "bake/audio/workbench.h"

namespace qp::bake {

// From the first beat to the end of the last bar, in samples of one channel.
std::size_t lengthOf(const Score& score, const std::string& file);
// Stereo samples at the common loudness. What rings on after a looping tune's last bar is heard over its first.
Samples perform(const Score& score, const std::string& file);

}  // namespace qp::bake
