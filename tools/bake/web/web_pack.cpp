#include "bake/web/web_pack.h"

#include <lz4.h>
#include <zlib.h>

#include <functional>
#include <map>
#include <set>

#include "bake/common/error.h"
#include "bake/common/job.h"
#include "runtime/art_index.h"
#include "runtime/inflate.h"
#include "runtime/packed.h"
#include "runtime/row_filter.h"
#include "runtime/sample_prediction.h"

namespace qp::bake {
namespace {

// Writes the file if it does not already hold these bytes, and says whether it did.
bool update(const fs::path& path, std::string_view bytes) {
    if (exists(path) && file_size(path) == bytes.size() && readFile(path) == bytes) return false;
    writeFile(path, bytes);
    return true;
}

std::string deflated(std::string_view bytes, int level = Z_BEST_COMPRESSION) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), level) != Z_OK) {
        throw std::runtime_error("a file cannot be deflated");
    }
    packed.resize(size);
    return packed;
}

std::string fourBytes(std::size_t value) {
    std::string bytes(4, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(value & 0xff);
        value >>= 8;
    }
    return bytes;
}

// The smallest of the page's forms. Rows filtered suit soft gradients, and deflate worse where colours are flat; a
// page that is mostly empty deflates to a stream that itself deflates well.
std::string packedPage(const std::string& texels, const PageEntry& page) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(texels.data()), texels.size());
    const std::string filtered = filterRows(bytes, page.width * page.channels, page.channels);
    std::string streams[] = {deflated(texels), deflated(filtered, Z_DEFAULT_COMPRESSION)};
    // The best level takes several times as long on filtered rows, and it is spent only where they are worth it.
    if (streams[1].size() < streams[0].size()) {
        if (std::string best = deflated(filtered); best.size() < streams[1].size()) streams[1] = std::move(best);
    }
    std::string smallest;
    for (const std::uint8_t form : {0, int{rowsFiltered}}) {
        const std::string& stream = streams[form == rowsFiltered];
        const std::string once = static_cast<char>(form) + stream;
        const std::string twice = static_cast<char>(form | deflatedTwice) + fourBytes(stream.size()) + deflated(stream);
        for (const std::string* packed : {&once, &twice}) {
            if (smallest.empty() || packed->size() < smallest.size()) smallest = *packed;
        }
    }
    return smallest;
}

// The family's pages, each in the smallest of its forms, with their new places in the file.
struct Repacked {
    std::vector<PageEntry> pages;
    std::string file;
};

Repacked repack(const FamilyIndex& family, const std::string& file, const fs::path& path) {
    Repacked repacked;
    for (PageEntry page : family.pages) {
        std::string texels(static_cast<std::size_t>(page.width) * page.height * page.channels, '\0');
        const int size = static_cast<int>(texels.size());
        if (page.offset + std::uint64_t(page.size) > file.size() ||
            LZ4_decompress_safe(file.data() + page.offset, texels.data(), static_cast<int>(page.size), size) != size) {
            throw BakeError({path.string()}, "holds a damaged page");
        }
        const std::string packed = packedPage(texels, page);
        page.offset = static_cast<std::uint32_t>(repacked.file.size());
        page.size = static_cast<std::uint32_t>(packed.size());
        repacked.pages.push_back(page);
        repacked.file += packed;
    }
    return repacked;
}

// The forms' own part of the cache's keys: whatever changes them changes this.
constexpr std::string_view formsKey = "pages filtered or deflated twice; sounds predicted";

// The bytes that `make` gives for the key, kept in the file and made again only for another key.
std::string madeOrRecalled(const fs::path& kept, const std::string& key, const std::function<std::string()>& make) {
    if (exists(kept)) {
        const std::string bytes = readFile(kept);
        try {
            Unpacker in(bytes, kept);
            if (in.next<std::string>() == key) return in.next<std::string>();
        } catch (const AssetError&) {  // cut short by a pack that was stopped: made again
        }
    }
    std::string made = make();
    Packer out;
    out(key, made);
    writeFile(kept, out.bytes());
    return made;
}

Repacked repackOrRecall(const FamilyIndex& family, const fs::path& assets, const fs::path& cache) {
    const fs::path source = assets / family.pageFile;
    const std::string file = readFile(source);
    Packer where;
    where(family.pages);
    const std::string key = Key().add(formsKey).add(where.bytes()).add(file).text();
    const std::string bytes = madeOrRecalled(cache / "pages" / family.pageFile, key, [&] {
        const Repacked repacked = repack(family, file, source);
        Packer out;
        out(repacked.pages, repacked.file);
        return out.bytes();
    });
    Repacked recalled;
    Unpacker(bytes, source)(recalled.pages, recalled.file);
    if (recalled.pages.size() != family.pages.size())
        throw BakeError({source.string()}, "was packed for another index");
    return recalled;
}

// A file as the browser edition reads it: rooms and the art's index deflated, sounds predicted and deflated, the rest
// (tunes, which are compressed already, and small tables) as they are.
std::string packedFile(const std::string& name, const std::string& bytes, const fs::path& cache) {
    const fs::path path(name);
    const bool isSound = path.extension() == ".wav";
    if (!isSound && path.extension() != ".room" && name != artIndexFile) return bytes;
    return madeOrRecalled(cache / "files" / name, Key().add(formsKey).add(bytes).text(), [&] {
        std::string content = bytes;
        if (isSound) predictSamples({reinterpret_cast<std::uint8_t*>(content.data()), content.size()});
        const FileForm form = isSound ? FileForm::samples : FileForm::deflated;
        std::string packed =
            std::string(packedFileSignature) + static_cast<char>(form) + fourBytes(bytes.size()) + deflated(content);
        return packed.size() < bytes.size() ? packed : bytes;
    });
}

// Every file below the folder, by its path from there.
std::set<std::string> filesBelow(const fs::path& folder) {
    std::set<std::string> names;
    if (!is_directory(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(folder).generic_string());
    }
    return names;
}

std::vector<FamilyIndex> readArtIndex(const fs::path& path) {
    const std::string bytes = readFile(path);
    Unpacker in(bytes, path);
    std::vector<FamilyIndex> families;
    while (!in.done()) transfer(in, families.emplace_back());
    return families;
}

}  // namespace

bool packForBrowser(const fs::path& assets, const fs::path& into, const fs::path& cache) {
    std::vector<FamilyIndex> families = readArtIndex(assets / artIndexFile);
    std::vector<Repacked> repacked(families.size());
    Packer index;
    std::map<std::string, std::string> files;
    for (const std::string& name : filesBelow(assets)) files[name];

    // The pages first, as the index tells of their new places, and then every file but the pages.
    std::vector<std::string> faults(families.size());
    runInParallel(families.size(), [&](std::size_t i) {
        try {
            repacked[i] = repackOrRecall(families[i], assets, cache);
        } catch (const std::exception& error) {
            faults[i] = error.what();
        }
    });
    for (std::size_t i = 0; i < families.size(); ++i) {
        families[i].pages = std::move(repacked[i].pages);
        transfer(index, families[i]);
        files[families[i].pageFile] = std::move(repacked[i].file);
    }
    std::vector<std::map<std::string, std::string>::iterator> rest;
    for (auto file = files.begin(); file != files.end(); ++file) {
        if (file->second.empty()) rest.push_back(file);
    }
    faults.resize(families.size() + rest.size());
    runInParallel(rest.size(), [&](std::size_t i) {
        const std::string& name = rest[i]->first;
        try {
            rest[i]->second = packedFile(name, name == artIndexFile ? index.bytes() : readFile(assets / name), cache);
        } catch (const std::exception& error) {
            faults[families.size() + i] = name + ": " + error.what();
        }
    });
    for (const std::string& fault : faults) {
        if (!fault.empty()) throw std::runtime_error(fault);
    }

    bool changed = false;
    for (const auto& [name, bytes] : files) changed = update(into / name, bytes) || changed;
    for (const std::string& name : filesBelow(into)) {
        if (!files.contains(name)) changed = fs::remove(into / name) || changed;
    }
    return changed;
}

}  // namespace qp::bake
