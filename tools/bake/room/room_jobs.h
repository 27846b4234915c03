#pragma once

#include "bake/common/job.h"

namespace qp::bake {

// A job for each map in content/rooms. The jobs of the art must be there already: a room depends on its themes'.
void addRoomJobs(const fs::path& root, std::vector<Job>& jobs);

}  // namespace qp::bake
