#pragma once

#include "bake/audio/workbench.h"

namespace qp::bake {

// How to make a sound effect. See docs/sound.md.
struct Recipe {
    Words layers;      // each a chain of sox effects and our shorthands
    std::string then;  // effects on the mix
    double gain = 0;   // decibels from the common loudness
    bool loop = false;
};

// Mono samples at the common loudness.
Samples cook(const Recipe& recipe, const Workbench& bench);

}  // namespace qp::bake
