#pragma once

#include <string>
#include <vector>

#include "bake/common/job.h"

namespace qp::bake {

// A project in a temporary folder, to write sources into and bake.
class Project {
public:
    Project();
    ~Project() { remove_all(root); }

    void write(const std::string& path, const std::string& text) const { writeFile(root / path, text); }
    // The faults, one a line.
    std::string bake(const std::vector<Job>& jobs) const;
    std::string bake() const;

    fs::path root, output;
};

}  // namespace qp::bake
