#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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

// Whether the file is there, yet the game has not the right to read it.
bool mayNotRead(const std::filesystem::path& path);

// Writes a temporary file, syncs it and renames it, so the path holds the old bytes or the new ones, never a part. The
// temporary file is made for this write alone, and locked while it is written. Makes the folders that are missing.
[[nodiscard]] std::error_code writeToDisk(const std::filesystem::path& path, std::string_view bytes);
// Gives the file a second name, or where the file system has none, a whole copy under it; the file itself stays as it
// is. Never replaces a file of that name: one that holds the same bytes already is the copy, any other is in the way.
[[nodiscard]] std::error_code keepCopy(const std::filesystem::path& from, const std::filesystem::path& to);

// An exclusive lock on the folder itself, so that it needs no file of its own: waits while another game holds one, and
// holds it until it is destroyed. Where the file system has no locks, it holds nothing.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

// What the game keeps under a name in its folder.
enum class Kept { notOurs, file, copyAside };
// The temporary files at the top of the folder that a game killed while it wrote left there, of the names that are
// the game's own. Those that a running game writes, in any namespace of processes, are left. One whose file is missing
// may hold the only copy, and takes its place; that of a copy kept aside never does. True if anything changed.
bool clearStaleTemporaryFiles(const std::filesystem::path& folder,
                              const std::function<Kept(std::string_view name)>& whatIsKept);

}  // namespace qp
