#pragma once

#include <vector>

#include "bake/common/job.h"

namespace qp::bake {

// Everything there is to bake in the project at this root.
std::vector<Job> allJobs(const fs::path& root);

}  // namespace qp::bake
