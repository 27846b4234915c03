#include "runtime/disk.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace qp {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File openFile(const std::filesystem::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

std::error_code writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const File file = openFile(path, "wb");
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

// Makes a rename last. Not every file system can, and the file is whole either way.
void syncFolder(const std::filesystem::path& path) {
    if (DIR* folder = opendir(path.c_str())) {
        fsync(dirfd(folder));
        closedir(folder);
    }
}

}  // namespace

std::optional<std::string> readFromDisk(const std::filesystem::path& path) {
    const File file = openFile(path, "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1 << 14];
    while (const size_t size = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, size);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

std::error_code writeToDisk(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // Two copies of the game may save at once.
    const std::filesystem::path temporary = path.string() + "." + std::to_string(getpid()) + ".tmp";

    std::error_code error;
    create_directories(folder, error);
    if (!error) error = writeAndSync(temporary, bytes);
    if (!error) rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
    } else {
        syncFolder(folder);
    }
    return error;
}

}  // namespace qp
