/*
 * Makes a fresh temporary folder for each project and bakes in it, with output and cache inside,
 * returning the faults as lines of text.
 */
#include "project.h"

#include <cstdlib>

#include "bake/jobs.h"

namespace qp::bake {

Project::Project() {
    std::string name = fs::temp_directory_path() / "qp-bake-XXXXXX";
    // mkdtemp replaces the six X in the string itself.
    if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
    root = name;
    output = root / "output";
}

std::string Project::bake(const std::vector<Job>& jobs) const {
    std::string lines;
    for (const std::string& fault : runJobs(jobs, {root, output, root / "cache"})) lines += fault + "\n";
    return lines;
}

std::string Project::bake() const { return bake(allJobs(root)); }

}  // namespace qp::bake
