#pragma once

#include <vector>

#include "bake/common/job.h"

namespace qp::bake {

// A job for each family of sprites, and one for the fonts.
void addArtJobs(const fs::path& root, std::vector<Job>& jobs);

}  // namespace qp::bake
