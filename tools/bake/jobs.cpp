#include "bake/jobs.h"

#include "bake/art/art_jobs.h"
#include "bake/audio/audio_jobs.h"
#include "bake/room/room_jobs.h"

namespace qp::bake {
namespace {

// The tables need no baking, only a place among the assets.
void addTableJobs(const fs::path& root, std::vector<Job>& jobs) {
    for (const std::string& path : listFiles(root, "data", ".csv")) {
        const auto copy = [=](Product& product) { product.files["assets/" + path] = readFile(root / path); };
        jobs.push_back({path, Key().addPath(root, path), copy});
    }
}

}  // namespace

std::vector<Job> allJobs(const fs::path& root) {
    std::vector<Job> jobs;
    addArtJobs(root, jobs);
    addAudioJobs(root, jobs);
    addRoomJobs(root, jobs);
    addTableJobs(root, jobs);
    return jobs;
}

}  // namespace qp::bake
