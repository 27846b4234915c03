#pragma once

#include "bake/common/job.h"

namespace qp::bake {

// A job for each map in content/rooms.
void addRoomJobs(const fs::path& root, std::vector<Job>& jobs);

}  // namespace qp::bake
