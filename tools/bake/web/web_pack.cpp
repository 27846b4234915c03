#include "bake/web/web_pack.h"

#include <lz4.h>
#include <zlib.h>

#include <set>

#include "bake/common/error.h"
#include "bake/common/job.h"
#include "runtime/art_index.h"
#include "runtime/packed.h"

namespace qp::bake {
namespace {

// Writes the file if it does not already hold these bytes, and says whether it did.
bool update(const fs::path& path, std::string_view bytes) {
    if (exists(path) && file_size(path) == bytes.size() && readFile(path) == bytes) return false;
    writeFile(path, bytes);
    return true;
}

std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("a page cannot be deflated");
    }
    packed.resize(size);
    return packed;
}

// The family's pages, deflated one by one, with their new places in the file.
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
        const std::string packed = deflated(texels);
        page.offset = static_cast<std::uint32_t>(repacked.file.size());
        page.size = static_cast<std::uint32_t>(packed.size());
        repacked.pages.push_back(page);
        repacked.file += packed;
    }
    return repacked;
}

// The cache holds, beside each family's deflated pages, the key of the pages they came from and their new places.
Repacked repackOrRecall(const FamilyIndex& family, const fs::path& assets, const fs::path& cache) {
    const fs::path source = assets / family.pageFile;
    const std::string file = readFile(source);
    const std::string key = Key().add(file).text();
    const fs::path kept = cache / family.pageFile, keptIndex = kept.string() + ".index";

    if (exists(kept) && exists(keptIndex)) {
        const std::string index = readFile(keptIndex);
        Unpacker in(index, keptIndex);
        Repacked recalled;
        std::string keptKey;
        in(keptKey, recalled.pages);
        if (keptKey == key && recalled.pages.size() == family.pages.size()) {
            recalled.file = readFile(kept);
            return recalled;
        }
    }
    Repacked repacked = repack(family, file, source);
    writeFile(kept, repacked.file);
    Packer out;
    out(key, repacked.pages);
    writeFile(keptIndex, out.bytes());
    return repacked;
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
    std::vector<std::string> faults(families.size());
    runInParallel(families.size(), [&](std::size_t i) {
        try {
            repacked[i] = repackOrRecall(families[i], assets, cache);
        } catch (const std::exception& error) {
            faults[i] = error.what();
        }
    });
    for (const std::string& fault : faults) {
        if (!fault.empty()) throw std::runtime_error(fault);
    }

    bool changed = false;
    std::set<std::string> wanted;
    const auto put = [&](const std::string& name, std::string_view bytes) {
        wanted.insert(name);
        changed = update(into / name, bytes) || changed;
    };
    Packer index;
    for (std::size_t i = 0; i < families.size(); ++i) {
        families[i].pages = std::move(repacked[i].pages);
        transfer(index, families[i]);
        put(families[i].pageFile, repacked[i].file);
    }
    put(artIndexFile, index.bytes());
    for (const std::string& name : filesBelow(assets)) {
        if (!wanted.contains(name)) put(name, readFile(assets / name));
    }
    for (const std::string& name : filesBelow(into)) {
        if (!wanted.contains(name)) changed = fs::remove(into / name) || changed;
    }
    return changed;
}

}  // namespace qp::bake
