#pragma once

#include "bake/common/job.h"

namespace qp::bake {

// A job for each table in content/sound and each score in content/music.
void addAudioJobs(const fs::path& root, std::vector<Job>& jobs);

}  // namespace qp::bake
