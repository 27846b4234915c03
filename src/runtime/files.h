#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/real.h"

namespace qp {

class FolderLock;

// Files of the player's save area, by a relative name such as "qPSave0.sav" or "screenshots/a.png".
bool fileExists(std::string_view name);
// A finished game's slot is about 15 kB; no file of the save area comes near this.
inline constexpr std::size_t maxSaveAreaFile = 1 << 20;

// All its bytes, or nothing if it is missing, unreadable, not a regular file or larger than the limit. Anything but
// a missing file is also logged, with its reason.
std::optional<std::string> readFile(std::string_view name);
// The file is there, yet the game has not the right to read it. Such a file is the player's to mend, not damaged.
bool fileMayNotBeRead(std::string_view name);
// Replaces the file whole or not at all, even if the power fails. A failure is also logged, with its reason.
[[nodiscard]] bool writeFile(std::string_view name, std::string_view bytes);
// Replaces any file of the new name.
[[nodiscard]] bool renameFile(std::string_view from, std::string_view to);
// True if the file is gone, or never was.
bool deleteFile(std::string_view name);
// Moves a file out of the way for the reason given, to "<name>.damaged1" (for "damaged") or the first such name that is
// free, where the player may yet mend it or take it back by hand. The new name, or nothing if it could not be moved.
std::optional<std::string> setFileAside(std::string_view name, std::string_view reason);
// The same, but the file stays where it is, to be replaced whole: under its name stands either it or the new file,
// whenever the game is stopped. A file that already has such a copy, left by a game stopped before it wrote the new
// one, keeps that one.
std::optional<std::string> copyFileAside(std::string_view name, std::string_view reason);
// Clears what a game that was killed while it saved left behind, and puts back what it had not yet put in place: of
// the files of those names, and their copies kept aside for those reasons, only. For the start of the game.
void clearStaleTemporaryFiles(std::span<const std::string> names, std::span<const std::string_view> reasons);
// While it lives, another game on the same save folder that takes one waits for it: for reading a file, adding to what
// it holds and writing it back, without a write of the other game's between. One taken while another lives is the same
// lock. Without a folder it holds nothing.
class SaveAreaLock {
public:
    SaveAreaLock();
    ~SaveAreaLock();
    SaveAreaLock(const SaveAreaLock&) = delete;
    SaveAreaLock& operator=(const SaveAreaLock&) = delete;

private:
    std::shared_ptr<FolderLock> lock_;
};
// True once for each time the machine refused to keep a change that writeFile, renameFile or deleteFile had taken,
// which on some machines is only known a while later.
bool saveWasRefused();
// Where other games share the folder, as the tabs of a browser do, asks for what they have changed in it since: it
// comes a little later, when saveAreaChangedElsewhere() tells of it.
void lookForChangesElsewhere();
// True from lookForChangesElsewhere() until what it asked for has come, or was found to be nothing. Never where no
// other game shares the folder: there the folder itself is what they changed.
bool stillLookingElsewhere();
// True once for each time that changes of other games came into the folder.
bool saveAreaChangedElsewhere();
// A file that every game only adds to, such as the achievements. Where other games share the folder, a change of it
// that one of theirs overtook before this game's was handed over is not handed over: theirs comes in instead, and
// additionWasOvertaken() tells of it once, for this game to add what it has to theirs and write again.
void shareByAdding(std::string_view name);
bool additionWasOvertaken(std::string_view name);

// The numbers of an INI file in the save area.
class IniFile {
public:
    // Empty if the file is missing.
    static IniFile read(std::string_view name);
    [[nodiscard]] bool write(std::string_view name) const;

    // The fallback also stands in for a value that is no number.
    Real number(const std::string& section, const std::string& key, Real fallback) const;
    void set(const std::string& section, const std::string& key, Real number);

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

// Where a world's saves go. Without a folder they stay in memory, so a test cannot touch a player's files.
struct SaveArea {
    std::filesystem::path folder;
    std::map<std::string, std::string, std::less<>> memory;
    std::set<std::string, std::less<>> forbidden;  // of the files in memory, those that the game may not read

    // Where a change to the folder lasts only once the machine is told to keep it: tells it, after each change. False
    // if it will not.
    std::function<bool()> keep;
    int refusals = 0;  // changes that it took and later refused
    // Where other games share the folder: asks for their changes, which count in changesElsewhere once they came. False
    // if it cannot, and nothing will come.
    std::function<bool()> lookElsewhere;
    bool looking = false;  // until the last look asked for is over
    int changesElsewhere = 0;
    // The files shared by adding, by their number, which shareAdded is told of; those whose change was overtaken.
    std::vector<std::string> addedTo;
    std::function<void(int number, const std::string& name)> shareAdded;
    std::set<std::string, std::less<>> overtaken;
    std::weak_ptr<FolderLock> lock;  // while a SaveAreaLock lives
};

}  // namespace qp
