#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace qp {

// A whole file, or why there is none.
struct DiskRead {
    std::optional<std::string> bytes;
    // Such as "not a regular file", "larger than 1 MB" or the system's reason.
    std::string failure;
    bool missing = false;
};

// Reads only a regular file, without waiting for anyone to write to it, and never more than `maxBytes`, so that a
// link to an endless device or a pipe cannot hold up the game or fill its memory.
DiskRead readFromDisk(const std::filesystem::path& path, std::size_t maxBytes);

// Writes a temporary file, syncs it and renames it, so the path holds the old bytes or the new ones, never a part.
// Makes the folders that are missing.
[[nodiscard]] std::error_code writeToDisk(const std::filesystem::path& path, std::string_view bytes);

// The temporary files that a game which was killed while it wrote left in the folder. Those of games that still
// run are kept.
void clearStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace qp
