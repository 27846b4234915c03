/*
 * Reads, writes and lists files for the bake. A write that would change nothing leaves the file
 * and its time alone; any other goes to a draft that is then renamed over the target, so a reader
 * meets the old bytes or the new, never half.
 */
#include "bake/common/files.h"

#include <algorithm>
#include <fstream>
#include <random>

#include "bake/common/error.h"

namespace qp::bake {

std::string readFile(const fs::path& path) {
    // Opened at the end, so that tellg gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw BakeError({path.string()}, "cannot be opened");
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) throw BakeError({path.string()}, "cannot be read");
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (exists(path) && file_size(path) == bytes.size() && readFile(path) == bytes) return;

    create_directories(path.parent_path());
    // Several bakes may share a cache, so each writes under a name of its own.
    const fs::path draft = path.string() + ".draft" + std::to_string(std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so a full disk shows up before the rename.
    file.close();
    if (!file) throw BakeError({path.string()}, "cannot be written");
    rename(draft, path);
}

std::vector<std::string> listFiles(const fs::path& root, const std::string& folder, std::string_view ending) {
    std::vector<std::string> paths;
    if (!is_directory(root / folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(ending)) {
            paths.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Folders are walked in no fixed order; sorting makes it the same everywhere.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace qp::bake
