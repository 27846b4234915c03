#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/asset.h"

namespace qp {

// What is known of a sound or a tune without an audio device.
struct SoundInfo {
    std::string name;
    std::filesystem::path file;  // effects are mono WAV, tunes stereo Ogg Vorbis; both loop from end to start
    double seconds = 0;          // at pitch 1
    bool isMusic = false;
};

// "None" has no file and no length. Throws AssetError for a sound that was not baked.
const SoundInfo& info(Sound sound);
// For the data tables. None if there is no such sound or tune.
Sound findSound(std::string_view name);

}  // namespace qp
