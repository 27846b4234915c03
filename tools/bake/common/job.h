#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/common/error.h"
#include "bake/common/files.h"

namespace qp::bake {

// A hash of everything that a job's product depends on.
class Key {
public:
    Key& add(std::string_view bytes);
    // Name and content of a file, or of every file in a folder, named from the project's root.
    Key& addPath(const fs::path& root, const std::string& path);
    std::string text() const;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

// An asset's name, as defined or as used. The type is that of its constant: "Sprite", "Font", "Sound".
struct AssetName {
    std::string type, name;
    Where where;
    std::optional<int> number;  // from `number =`
};

// All that a job makes. It is cached, so a job must have no other effect.
struct Product {
    // By path from the output folder: "assets/..." or "generated/...".
    std::map<std::string, std::string> files;
    // This job's piece of a file that many jobs add to. The pieces are joined in the order of the jobs.
    std::map<std::string, std::string> pieces;
    // No two assets of a type may share a name or a number.
    std::vector<AssetName> claims;
    // Assets that some job must claim.
    std::vector<AssetName> needs;

    // Writes generated/<path> with a constant for each claim so far.
    void addHeader(const std::string& path);
};

struct Job {
    std::string name;                    // unique, and fit for a path: "art/roster/pawn"
    Key key;                             // of its sources, what they borrow, and its own part of the baker
    std::function<void(Product&)> make;  // runs on any thread; throws BakeError
};

struct Folders {
    fs::path source;  // the project's root
    fs::path output;
    fs::path cache;
};

// Calls task(0) to task(count - 1), as many at once as the machine has cores. A task must catch what it throws.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& task);

// Brings the output folder up to date, in parallel, making only what the cache lacks. Returns the faults found.
std::vector<std::string> runJobs(const std::vector<Job>& jobs, const Folders& folders);

}  // namespace qp::bake
