/*
 * Reads, writes, renames and sets aside the files of the save area, and keeps INI numbers on top
 * of that. The functions share the world's one SaveArea: an empty folder sends them to its map in
 * memory, otherwise they go to disk. A change on disk counts as done only once the disk call has
 * succeeded and then kept() agrees. To add to a file that other games write too, hold a
 * SaveAreaLock from the read to the write.
 */
#include "runtime/files.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/console.h"
#include "runtime/disk.h"
#include "runtime/world.h"

namespace qp {

namespace {

// A change to the folder, once made, and whether the machine keeps it.
bool kept(const SaveArea& area, std::string_view name) {
    // An area without a keep function needs no telling, so its changes count as kept at once.
    if (!area.keep || area.keep()) return true;
    debugLog(fmt::format("Could not keep {}: the machine refused it", name));
    return false;
}

}  // namespace

bool fileExists(std::string_view name) {
    const SaveArea& area = global<SaveArea>();
    if (area.folder.empty()) return area.memory.contains(name);
    // With an error code the check answers false where it would otherwise throw.
    std::error_code ignored;
    return exists(area.folder / name, ignored);
}

std::optional<std::string> readFile(std::string_view name) {
    const SaveArea& area = global<SaveArea>();
    DiskRead file;
    if (!area.folder.empty()) {
        file = readFromDisk(area.folder / name, maxSaveAreaFile);
    } else if (const auto held = area.memory.find(name); held == area.memory.end()) {
        // A missing file is marked apart from a failure, because only a failure is logged below.
        file.missing = true;
    } else if (area.forbidden.contains(name)) {
        file.failure = "Permission denied";
    } else if (held->second.size() > maxSaveAreaFile) {
        // Shifting by 20 turns bytes into MB: 1 << 20 bytes read as "larger than 1 MB".
        file.failure = "larger than " + std::to_string(maxSaveAreaFile >> 20) + " MB";
    } else {
        file.bytes = held->second;
    }
    if (!file.bytes && !file.missing) debugLog(fmt::format("Could not read {}: {}", name, file.failure));
    return std::move(file.bytes);
}

bool fileMayNotBeRead(std::string_view name) {
    const SaveArea& area = global<SaveArea>();
    if (area.folder.empty()) return area.memory.contains(name) && area.forbidden.contains(name);
    return mayNotRead(area.folder / name);
}

bool writeFile(std::string_view name, std::string_view bytes) {
    SaveArea& area = global<SaveArea>();
    if (area.folder.empty()) {
        area.memory[std::string(name)] = bytes;
        return true;
    }
    const std::error_code error = writeToDisk(area.folder / name, bytes);
    if (error) debugLog(fmt::format("Could not write {}: {}", (area.folder / name).string(), error.message()));
    // The machine is asked to keep the change only if the write went through; a refusal makes the
    // whole write false.
    return !error && kept(area, name);
}

bool renameFile(std::string_view from, std::string_view to) {
    SaveArea& area = global<SaveArea>();
    if (area.folder.empty()) {
        // Taken out before the new name is filled, so a file renamed to its own name survives. The
        // handle still holds its node after the text is moved from it, so empty() tells whether
        // the old name existed.
        auto file = area.memory.extract(std::string(from));
        if (file) area.memory[std::string(to)] = std::move(file.mapped());
        return !file.empty();
    }
    std::error_code error;
    rename(area.folder / from, area.folder / to, error);
    if (error) debugLog(fmt::format("Could not rename {}: {}", (area.folder / from).string(), error.message()));
    return !error && kept(area, to);
}

bool deleteFile(std::string_view name) {
    SaveArea& area = global<SaveArea>();
    if (area.folder.empty()) {
        area.memory.erase(std::string(name));
        return true;
    }
    std::error_code error;
    // Removing a file that is not there sets no error, which is why a missing file also gives
    // true.
    remove(area.folder / name, error);
    if (error) debugLog(fmt::format("Could not delete {}: {}", (area.folder / name).string(), error.message()));
    return !error && kept(area, name);
}

// Tries 1, 2, 3 and so on: with "a.sav.damaged1" and "a.sav.damaged2" taken, "a.sav" becomes
// "a.sav.damaged3". The name is tested first because renameFile would replace a file that has it.
std::optional<std::string> setFileAside(std::string_view name, std::string_view reason) {
    for (int copy = 1;; ++copy) {
        std::string aside = fmt::format("{}.{}{}", name, reason, copy);
        if (!fileExists(aside)) return renameFile(name, aside) ? std::optional(std::move(aside)) : std::nullopt;
    }
}

std::optional<std::string> copyFileAside(std::string_view name, std::string_view reason) {
    SaveArea& area = global<SaveArea>();
    for (int copy = 1;; ++copy) {
        std::string aside = fmt::format("{}.{}{}", name, reason, copy);
        if (area.folder.empty()) {
            // Within this block "kept" is an iterator and hides the function that the disk branch
            // calls.
            const auto file = area.memory.find(name), kept = area.memory.find(aside);
            if (file == area.memory.end()) return std::nullopt;
            // A copy with the same bytes is used again under its number; one with other bytes is
            // left alone and the next number tried.
            if (kept != area.memory.end() && kept->second != file->second) continue;
            area.memory[aside] = file->second;
            return aside;
        }
        const std::error_code error = keepCopy(area.folder / name, area.folder / aside);
        // The number is taken, so the next one is tried; other errors end the search, as another
        // number would not help.
        if (error == std::errc::file_exists) continue;
        if (!error) return kept(area, aside) ? std::optional(std::move(aside)) : std::nullopt;
        debugLog(fmt::format("Could not keep a copy of {}: {}", (area.folder / name).string(), error.message()));
        return std::nullopt;
    }
}

void clearStaleTemporaryFiles(std::span<const std::string> names, std::span<const std::string_view> reasons) {
    SaveArea& area = global<SaveArea>();
    if (area.folder.empty()) return;
    const auto isName = [&](std::string_view name) { return std::ranges::find(names, name) != names.end(); };
    // "<name>.<reason><number>", as setFileAside and copyFileAside name them.
    const auto isKeptAside = [&](std::string_view name) {
        // In "a.sav.damaged12" this is the place of the "1". For a name of digits only, npos + 1
        // wraps to 0, the whole name is cut off below, and no reason matches.
        const std::size_t number = name.find_last_not_of("0123456789") + 1;
        // Copies are numbered from 1 without leading zeros, so "damaged", "damaged0" and
        // "damaged01" are not taken for one.
        if (number == name.size() || name[number] == '0') return false;
        name.remove_suffix(name.size() - number);
        return std::ranges::any_of(reasons, [&](std::string_view reason) {
            // The dot belongs to the ending: "a.sav.damaged" loses ".damaged", and the "a.sav"
            // that remains must be one of the names.
            const std::string end = fmt::format(".{}", reason);
            return name.ends_with(end) && isName(name.substr(0, name.size() - end.size()));
        });
    };
    const auto whatIsKept = [&](std::string_view name) {
        return isName(name) ? Kept::file : isKeptAside(name) ? Kept::copyAside : Kept::notOurs;
    };
    // This is the overload that works on a folder and asks whatIsKept about names; only when it
    // returns true is the machine told to keep the result.
    if (clearStaleTemporaryFiles(area.folder, whatIsKept)) kept(area, "the files of an unfinished save");
}

SaveAreaLock::SaveAreaLock() {
    SaveArea& area = global<SaveArea>();
    // A second lock of this game's own would wait for the first for ever.
    if (area.folder.empty() || (lock_ = area.lock.lock())) return;
    std::error_code ignored;  // a folder that cannot be made fails the write, which says so
    create_directories(area.folder, ignored);
    lock_ = std::make_shared<FolderLock>(area.folder);
    // The area holds only a weak pointer, so the FolderLock is given up with the last SaveAreaLock
    // that shares it.
    area.lock = lock_;
}

SaveAreaLock::~SaveAreaLock() = default;

// Each call uses up one refusal: after two of them it is true twice, then false.
bool saveWasRefused() {
    int& refusals = global<SaveArea>().refusals;
    if (refusals == 0) return false;
    --refusals;
    return true;
}

void lookForChangesElsewhere() {
    // Looking starts only if the request was accepted; otherwise stillLookingElsewhere() could
    // stay true with nothing on its way.
    if (SaveArea& area = global<SaveArea>(); area.lookElsewhere && area.lookElsewhere()) area.looking = true;
}

bool stillLookingElsewhere() { return global<SaveArea>().looking; }

bool saveAreaChangedElsewhere() {
    int& changes = global<SaveArea>().changesElsewhere;
    if (changes == 0) return false;
    // However many changes were counted, they are told of together, unlike refusals, which are
    // told one by one.
    changes = 0;
    return true;
}

void shareByAdding(std::string_view name) {
    SaveArea& area = global<SaveArea>();
    // A name keeps the number it first got, which is its index in addedTo: the first file is 0,
    // and adding it again neither renumbers it nor calls shareAdded.
    if (std::ranges::find(area.addedTo, name) != area.addedTo.end()) return;
    area.addedTo.emplace_back(name);
    if (area.shareAdded) area.shareAdded(static_cast<int>(area.addedTo.size()) - 1, area.addedTo.back());
}

bool additionWasOvertaken(std::string_view name) {
    std::set<std::string, std::less<>>& overtaken = global<SaveArea>().overtaken;
    const auto found = overtaken.find(name);
    if (found == overtaken.end()) return false;
    // Forgotten as it is told, so one overtaking leads to one repeated write.
    overtaken.erase(found);
    return true;
}

IniFile IniFile::read(std::string_view name) {
    CSimpleIniA parser;
    // A file that could not be read counts as empty text, so number() then gives its fallbacks.
    parser.LoadData(readFile(name).value_or(""));

    IniFile file;
    CSimpleIniA::TNamesDepend sections;
    parser.GetAllSections(sections);
    for (const auto& section : sections) {
        for (const auto& [key, value] : *parser.GetSection(section.pItem)) {
            // The parser owns these character pointers and dies with this call, so the map takes
            // its own strings.
            file.values_[{section.pItem, key.pItem}] = value;
        }
    }
    return file;
}

bool IniFile::write(std::string_view name) const {
    CSimpleIniA writer;
    for (const auto& [place, value] : values_)
        writer.SetValue(place.first.c_str(), place.second.c_str(), value.c_str());
    std::string text;
    // The file is touched only if the text was built without error, so a failure there leaves the
    // old file standing.
    return writer.Save(text) == SI_OK && writeFile(name, text);
}

Real IniFile::number(const std::string& section, const std::string& key, Real fallback) const {
    const auto entry = values_.find({section, key});
    if (entry == values_.end()) return fallback;

    std::string_view text = entry->second;
    // A quoted "12.5" reads as 12.5. The size test keeps a lone quote mark from counting as both
    // ends.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number: "12abc" stops early and gives the fallback. from_chars
    // also accepts "inf" and "nan", which the last test turns away.
    return error == std::errc() && end == text.end() && std::isfinite(number) ? number : fallback;
}

void IniFile::set(const std::string& section, const std::string& key, Real number) {
    values_[{section, key}] = fmt::format("{}", number);
}

}  // namespace qp
