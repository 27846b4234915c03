/*
 * Loads the art index once, on first use, and answers lookups of sprites and fonts by key from it;
 * the pixels of a page are read anew at each loadPage. The index is a run of families, whose pages
 * are strung into one list and whose frames and glyphs are renumbered to match. The maps own the
 * entries and the KeyTables only point into them, so the catalogue must stay as it is once loaded.
 */
#include "runtime/sprite.h"

#include <fstream>
#include <unordered_map>

// The desktop's pages are packed with LZ4, which unpacks fastest; the browser edition's are deflated, which is smaller
// on the wire and needs no library there.
#ifndef __EMSCRIPTEN__
#include <lz4.h>
#endif

#include "runtime/art_index.h"
#include "runtime/inflate.h"
#include "runtime/packed.h"

namespace qp {
namespace {

std::string readBytes(const std::filesystem::path& path, std::size_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A failed seek makes the read fail too, so one test covers a file that does not open, a bad
    // offset and too few bytes.
    if (!file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes))) {
        throw AssetError(path, "is missing or cut short");
    }
    return bytes;
}

// Entries by key, found in a probe or two: every sprite of a drawn instance is looked up several times a frame. The
// keys are hashes already, so their low bits serve as the index.
template <class Entry>
class KeyTable {
public:
    KeyTable() = default;
    // The table keeps pointers into the map, which must therefore outlive it.
    explicit KeyTable(const std::unordered_map<std::uint64_t, Entry>& entries) {
        // A power of two, so that indexOf can wrap with a mask, and at least twice the entries, so
        // that a free slot ends every search. 20 entries go from 16 past 32 to 64 slots.
        std::size_t size = 16;
        while (size < entries.size() * 2) size *= 2;
        slots_.resize(size);
        for (const auto& [key, entry] : entries) slots_[indexOf(key)] = {key, &entry};
    }

    // Null if there is no such key.
    const Entry* find(std::uint64_t key) const { return slots_[indexOf(key)].entry; }

private:
    struct Slot {
        std::uint64_t key = 0;
        const Entry* entry = nullptr;
    };

    // Linear probing: gives the key's own slot or the first free one on its way, which serves both
    // to insert and to report a miss. In 16 slots key 35 starts at 3, and moves on to 4 if another
    // key holds 3.
    std::size_t indexOf(std::uint64_t key) const {
        const std::size_t wrap = slots_.size() - 1;
        std::size_t index = key & wrap;
        while (slots_[index].entry && slots_[index].key != key) index = (index + 1) & wrap;
        return index;
    }

    // One free slot, so that a search of a default table finds a null entry and does not index an
    // empty vector.
    std::vector<Slot> slots_{1};
};

// All that is known of sprites and fonts but their pixels.
struct Catalogue {
    struct StoredPage {
        std::string file;
        PageEntry entry;
    };

    std::filesystem::path path = assetFolder() / artIndexFile;
    std::vector<StoredPage> pages;
    // "None" is seeded with an empty entry, so it is found like any other and looking it up does
    // not throw.
    std::unordered_map<std::uint64_t, SpriteEntry> sprites{{Sprite().key(), {}}};
    std::unordered_map<std::uint64_t, FontInfo> fonts{{Font().key(), {}}};
    KeyTable<SpriteEntry> spriteTable;
    KeyTable<FontInfo> fontTable;

    Catalogue() {
        if (!is_regular_file(path)) throw AssetError(path, "is missing");
        const std::string bytes = unpackedFile(readBytes(path, 0, file_size(path)), path);
        for (Unpacker in(bytes, path); !in.done();) {
            FamilyIndex family;
            transfer(in, family);
            add(family);
        }
        // Built after the last family, as entries added later would be absent from the tables.
        spriteTable = KeyTable(sprites);
        fontTable = KeyTable(fonts);
    }

    void add(FamilyIndex& family) {
        // Taken before the family's own pages are appended. Its frames and glyphs count pages from
        // the family's first, so with 5 pages already loaded its page 1 becomes 6.
        const auto firstPage = static_cast<PageId>(pages.size());
        for (const PageEntry& entry : family.pages) pages.push_back({family.pageFile, entry});
        for (SpriteEntry& sprite : family.sprites) {
            for (AtlasFrame& frame : sprite.art.frames) frame.rect.page += firstPage;
            // Of two sprites with the same key the first stays, as emplace leaves an existing
            // entry alone.
            sprites.emplace(Sprite(sprite.info.name).key(), std::move(sprite));
        }
        for (FontInfo& font : family.fonts) {
            for (Glyph& glyph : font.glyphs) glyph.rect.page += firstPage;
            fonts.emplace(Font(font.name).key(), std::move(font));
        }
    }

    template <class Entry>
    const Entry& find(const KeyTable<Entry>& entries, std::uint64_t key) const {
        const Entry* found = entries.find(key);
        if (!found) throw AssetError(path, "lacks a sprite or font that the game uses");
        return *found;
    }
};

const Catalogue& catalogue() {
    static const Catalogue loaded;
    return loaded;
}

const SpriteEntry& entry(Sprite sprite) { return catalogue().find(catalogue().spriteTable, sprite.key()); }

}  // namespace

const SpriteInfo& info(Sprite sprite) { return entry(sprite).info; }

const SpriteArt& art(Sprite sprite) { return entry(sprite).art; }

const FontInfo& info(Font font) { return catalogue().find(catalogue().fontTable, font.key()); }

Sprite findSprite(std::string_view name) {
    return catalogue().sprites.contains(Sprite(name).key()) ? Sprite(name) : Sprite();
}

bool isKnown(Sprite sprite) { return catalogue().spriteTable.find(sprite.key()) != nullptr; }

int pageCount() { return static_cast<int>(catalogue().pages.size()); }

Page loadPage(PageId id) {
    const auto& [file, stored] = catalogue().pages.at(id);
    const std::string packed = readBytes(assetFolder() / file, stored.offset, stored.size);

    const int size = stored.width * stored.height * stored.channels;
    Page page{stored.width, stored.height, stored.channels, std::vector<std::uint8_t>(size)};
#ifdef __EMSCRIPTEN__
    const bool whole = unpackPage(packed, stored.width * stored.channels, stored.channels, page.texels);
#else
    char* texels = reinterpret_cast<char*>(page.texels.data());
    // LZ4 returns the number of bytes written, or a negative one for malformed input, so a page
    // that unpacks too short counts as damaged too.
    const bool whole = LZ4_decompress_safe(packed.data(), texels, static_cast<int>(packed.size()), size) == size;
#endif
    if (!whole) throw AssetError(assetFolder() / file, "is damaged");
    return page;
}

}  // namespace qp
