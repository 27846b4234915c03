#pragma once

#include <string>
#include <vector>

#include "bake/common/error.h"
#include "bake/common/files.h"

namespace qp::bake {

inline constexpr int sampleRate = 44100;
using Samples = std::vector<float>;  // channels interleaved
using Words = std::vector<std::string>;

Words splitWords(const std::string& text, char separator = ' ');
float fromDecibels(double decibels);
float peakOf(const Samples& samples);

// A scratch folder in which the audio tools are run. Their faults are blamed on one place in the sources.
class Workbench {
public:
    explicit Workbench(Where where);
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;
    ~Workbench();

    // Returns what the tool printed.
    std::string run(const Words& command) const;

    std::string path(const std::string& name) const { return folder_ / name; }
    Samples readSamples(const std::string& name) const;

    // Runs sox effects on mono samples, or on nothing if the first effect is a synth.
    Samples sox(const Samples& input, const Words& effects) const;
    // The bytes of a file of the type that the name ends in.
    std::string encode(const Samples& samples, int channels, const Words& options, const std::string& name) const;

    [[noreturn]] void fail(const std::string& reason) const { throw BakeError(where_, reason); }

private:
    Words rawInput(const Samples& samples, int channels) const;

    Where where_;
    fs::path folder_;
};

}  // namespace qp::bake
