#include "runtime/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#if __has_include(<sys/sendfile.h>)
#include <sys/sendfile.h>
#endif

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <memory>
#include <random>
#include <utility>

namespace qp {
namespace {

constexpr std::string_view temporaryEnd = ".tmp";

struct Descriptor {
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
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

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether the path, looked up now, names the file that is open.
bool stillNamed(const std::filesystem::path& path, int file) {
    struct stat named {
    }, opened{};
    return lstat(path.c_str(), &named) == 0 && fstat(file, &opened) == 0 && sameFile(named, opened);
}

std::error_code writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return systemError();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Copies within the system, without the bytes passing through the game, where it can.
ssize_t copyBySystem([[maybe_unused]] int from, [[maybe_unused]] int to) {
#if __has_include(<sys/sendfile.h>)
    return sendfile(to, from, nullptr, 1 << 30);
#else
    errno = ENOSYS;
    return -1;
#endif
}

// A whole regular file into another.
std::error_code copyAll(int from, int to) {
    std::array<char, 1 << 16> buffer{};
    for (bool bySystem = true;;) {
        const ssize_t copied = bySystem ? copyBySystem(from, to) : read(from, buffer.data(), buffer.size());
        if (copied < 0 && errno == EINTR) continue;
        if (copied < 0 && bySystem && (errno == EINVAL || errno == ENOSYS)) {
            bySystem = false;
            continue;
        }
        if (copied < 0) return systemError();
        if (copied == 0) return {};
        if (!bySystem) {
            if (const std::error_code error = writeAll(to, {buffer.data(), static_cast<std::size_t>(copied)}))
                return error;
        }
    }
}

// Whether two regular files hold the same bytes.
bool sameBytes(const std::filesystem::path& one, const std::filesystem::path& other) {
    const Descriptor first(open(one.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)),
        second(open(other.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat firstStatus {
    }, secondStatus{};
    if (first.number < 0 || second.number < 0 || fstat(first.number, &firstStatus) != 0 ||
        fstat(second.number, &secondStatus) != 0 || !S_ISREG(firstStatus.st_mode) || !S_ISREG(secondStatus.st_mode)) {
        return false;
    }
    if (sameFile(firstStatus, secondStatus)) return true;
    if (firstStatus.st_size != secondStatus.st_size) return false;
    std::array<char, 1 << 14> firstBytes{}, secondBytes{};
    for (;;) {
        const ssize_t got = read(first.number, firstBytes.data(), firstBytes.size());
        if (got <= 0) return got == 0;
        std::size_t compared = 0;
        while (compared < static_cast<std::size_t>(got)) {
            const ssize_t more = read(second.number, secondBytes.data() + compared, got - compared);
            if (more <= 0) return false;
            compared += static_cast<std::size_t>(more);
        }
        if (!std::equal(firstBytes.begin(), firstBytes.begin() + got, secondBytes.begin())) return false;
    }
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

// A file that becomes another's bytes once it is whole: "<file>.<process>-<number>.tmp", made for one write alone,
// since a game in another namespace of processes may have the same number. The writer holds a lock on it for as long
// as it writes, which tells the clean-up of any other game to leave it alone.
struct Temporary {
    std::filesystem::path path;
    Descriptor file;
};

std::error_code makeTemporaryFor(const std::filesystem::path& path, Temporary& temporary) {
    for (;;) {
        temporary.path = fmt::format("{}.{}-{:08x}{}", path.string(), getpid(), std::random_device()(), temporaryEnd);
        temporary.file = Descriptor(open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (temporary.file.number < 0 && errno == EEXIST) continue;
        if (temporary.file.number < 0) return systemError();
        while (flock(temporary.file.number, LOCK_EX) != 0 && errno == EINTR) {
        }
        // A clean-up that came in before the lock may have taken it: then it is made again.
        if (stillNamed(temporary.path, temporary.file.number)) return {};
    }
}

// Renames a synced temporary file to its name for good, unless writing it failed; else removes it. Its lock is let go
// only once it has its name.
std::error_code putInPlace(Temporary& temporary, const std::filesystem::path& path, std::error_code error) {
    if (!error) rename(temporary.path, path, error);
    if (error) {
        unlink(temporary.path.c_str());
    } else {
        syncFolder(folderOf(path));
    }
    temporary.file = Descriptor();
    return error;
}

// A temporary file at the top of the folder: the name that it was to take, and, for one of the form of earlier
// versions ("<file>.<its process>.tmp"), the game that wrote it.
struct Leftover {
    std::string name;
    std::optional<pid_t> writer;
};

std::optional<Leftover> leftoverOf(std::string_view file) {
    if (!file.ends_with(temporaryEnd)) return std::nullopt;
    file.remove_suffix(temporaryEnd.size());
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == file.size()) return std::nullopt;
    Leftover leftover{.name = std::string(file.substr(0, dot))};
    pid_t writer = 0;
    for (const char digit : file.substr(dot + 1)) {
        if (!std::isdigit(static_cast<unsigned char>(digit)) || writer > 99'999'999) return leftover;
        writer = writer * 10 + (digit - '0');
    }
    leftover.writer = writer;
    return leftover;
}

// A game that is gone, or one whose number this game has taken since: it cannot be writing now.
bool hasEnded(pid_t writer) { return writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH); }

// The temporary file, locked, if no game is writing it: its lock is free, and the path still names it once the lock
// is taken. A file system without locks leaves every one where it is.
std::optional<Descriptor> takeAbandoned(const std::filesystem::path& path, struct stat& status) {
    Descriptor file(open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.number < 0 || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (flock(file.number, LOCK_EX | LOCK_NB) != 0 || !stillNamed(path, file.number)) return std::nullopt;
    return file;
}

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
    Temporary temporary;
    std::error_code error;
    create_directories(folder, error);
    if (!error) error = makeTemporaryFor(path, temporary);
    if (error) return error;
    error = writeAll(temporary.file.number, bytes);
    if (!error && fsync(temporary.file.number) != 0) error = systemError();
    return putInPlace(temporary, path, error);
}

std::error_code keepCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto alreadyKept = [&] {
        return sameBytes(from, to) ? std::error_code() : std::make_error_code(std::errc::file_exists);
    };
    if (link(from.c_str(), to.c_str()) == 0) {
        syncFolder(folderOf(to));
        return {};
    }
    if (errno == EEXIST) return alreadyKept();
    if (errno == ENOENT) return systemError();
    // This file system keeps one name to a file.
    std::error_code error;
    if (exists(to, error) || error) return error ? error : alreadyKept();
    const Descriptor source(open(from.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    if (source.number < 0) return systemError();
    Temporary temporary;
    if ((error = makeTemporaryFor(to, temporary))) return error;
    error = copyAll(source.number, temporary.file.number);
    if (!error && fsync(temporary.file.number) != 0) error = systemError();
    // Another game may have kept its own copy meanwhile.
    if (!error && exists(to, error)) {
        unlink(temporary.path.c_str());
        return alreadyKept();
    }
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

bool clearStaleTemporaryFiles(const std::filesystem::path& folder,
                              const std::function<Kept(std::string_view name)>& whatIsKept) {
    bool changed = false;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<Leftover> leftover = leftoverOf(entry->path().filename().native());
        if (!leftover) continue;
        const Kept kept = whatIsKept(leftover->name);
        if (kept == Kept::notOurs || (leftover->writer && !hasEnded(*leftover->writer))) continue;
        struct stat status {};
        const std::optional<Descriptor> abandoned = takeAbandoned(entry->path(), status);
        if (!abandoned) continue;
        // A kept copy is never the only one: the file that it copies keeps its name until the copy has its own, and
        // is copied again as it is found damaged. An empty file is none that the game writes.
        const std::filesystem::path file = folder / leftover->name;
        std::error_code ignored;
        if (kept == Kept::file && status.st_size > 0 && !exists(file, ignored) && !ignored) {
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
