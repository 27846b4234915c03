#include "runtime/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

namespace qp {
namespace {

constexpr std::string_view temporaryEnd = ".tmp";

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File openFile(const std::filesystem::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int number;
};

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kilobyte = 1 << 10, megabyte = 1 << 20;
    return bytes % megabyte == 0 ? fmt::format("{} MB", bytes / megabyte) : fmt::format("{} kB", bytes / kilobyte);
}

DiskRead failed(int error) {
    return {.failure = std::error_code(error, std::generic_category()).message(), .missing = error == ENOENT};
}

DiskRead refused(std::string why) { return {.failure = std::move(why)}; }

std::error_code systemError() { return {errno, std::generic_category()}; }

std::error_code writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const File file = openFile(path, "wb");
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : systemError();
}

std::error_code sync(const std::filesystem::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return file.number >= 0 && fsync(file.number) == 0 ? std::error_code() : systemError();
}

// Makes a rename last. Not every file system can, and the file is whole either way.
void syncFolder(const std::filesystem::path& path) {
    if (DIR* folder = opendir(path.c_str())) {
        fsync(dirfd(folder));
        closedir(folder);
    }
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

std::filesystem::path temporaryFor(const std::filesystem::path& path, pid_t writer) {
    return fmt::format("{}.{}{}", path.string(), writer, temporaryEnd);
}

// Renames a synced temporary file to its name for good, unless writing it failed; else removes it.
std::error_code putInPlace(const std::filesystem::path& temporary, const std::filesystem::path& path,
                           std::error_code error) {
    if (!error) rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
    } else {
        syncFolder(folderOf(path));
    }
    return error;
}

// The game that writes a temporary file, which is named "<file>.<its process>.tmp".
std::optional<pid_t> writerOf(const std::filesystem::path& path) {
    const std::string file = path.filename();
    std::string_view name = file;
    if (!name.ends_with(temporaryEnd)) return std::nullopt;
    name.remove_suffix(temporaryEnd.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return std::nullopt;
    pid_t writer = 0;
    for (const char digit : name.substr(dot + 1)) {
        if (!std::isdigit(static_cast<unsigned char>(digit)) || writer > 99'999'999) return std::nullopt;
        writer = writer * 10 + (digit - '0');
    }
    return writer;
}

// A game that is gone, or one whose number this game has taken since: it cannot be writing now.
bool hasEnded(pid_t writer) { return writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH); }

}  // namespace

DiskRead readFromDisk(const std::filesystem::path& path, std::size_t maxBytes) {
    // Looked at before it is opened, since opening a device or a pipe can wait, or do something.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return failed(errno);
    if (!S_ISREG(status.st_mode)) return refused("not a regular file");

    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.number < 0) return failed(errno);
    if (fstat(file.number, &status) != 0) return failed(errno);
    if (!S_ISREG(status.st_mode)) return refused("not a regular file");  // it was swapped in between

    const std::string tooLarge = "larger than " + sizeText(maxBytes);
    if (static_cast<std::size_t>(status.st_size) > maxBytes) return refused(tooLarge);
    // Room for one byte more than it holds, which tells a file that grows while it is read.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t size = 0;
    while (size <= maxBytes) {
        if (size == bytes.size()) bytes.resize(std::min(2 * size, maxBytes + 1));
        const ssize_t got = read(file.number, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(errno);
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > maxBytes) return refused(tooLarge);
    bytes.resize(size);
    return {.bytes = std::move(bytes)};
}

bool mayNotRead(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return file.number < 0 && (errno == EACCES || errno == EPERM);
}

std::error_code writeToDisk(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = folderOf(path);
    // Two copies of the game may save at once.
    const std::filesystem::path temporary = temporaryFor(path, getpid());

    std::error_code error;
    create_directories(folder, error);
    if (!error) error = writeAndSync(temporary, bytes);
    return putInPlace(temporary, path, error);
}

std::error_code keepCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (link(from.c_str(), to.c_str()) == 0) {
        syncFolder(folderOf(to));
        return {};
    }
    if (errno == EEXIST || errno == ENOENT) return systemError();
    // This file system keeps one name to a file.
    std::error_code error;
    if (exists(to, error) || error) return error ? error : std::make_error_code(std::errc::file_exists);
    const std::filesystem::path temporary = temporaryFor(to, getpid());
    copy_file(from, temporary, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) error = sync(temporary);
    return putInPlace(temporary, to, error);
}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    while (descriptor_ >= 0 && flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool clearStaleTemporaryFiles(const std::filesystem::path& folder) {
    bool changed = false;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> writer = writerOf(entry->path());
        std::error_code ignored;
        if (!writer || !entry->is_regular_file(ignored) || !hasEnded(*writer)) continue;
        // "<file>.<its process>.tmp"
        const std::string name = entry->path().string();
        const std::filesystem::path file = name.substr(0, name.rfind('.', name.size() - temporaryEnd.size() - 1));
        if (!exists(file, ignored) && !ignored) {
            rename(entry->path(), file, ignored);
        } else {
            remove(entry->path(), ignored);
        }
        changed = true;
    }
    if (changed) syncFolder(folder);
    return changed;
}

}  // namespace qp
