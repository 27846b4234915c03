/*
 * Loads rooms from disk and vets them before use. loadLayout goes from the file to its bytes to
 * the unpacked bytes, and readLayout turns those into a Layout through unpackLayout, then checks
 * what it names: sprites and tile sets, then tiles, then kinds. A failed check throws AssetError
 * with the file, while a room without a file gives an empty result.
 */
#include "runtime/layout.h"

#include <algorithm>

#include "runtime/disk.h"
#include "runtime/inflate.h"
#include "runtime/kind.h"
#include "runtime/layout_file.h"
#include "runtime/sprite.h"

namespace qp {
namespace {

std::filesystem::path roomFolder() { return assetFolder() / "rooms"; }

// Whether every tile of the map is a frame of its tile set.
bool isDrawable(const TileMap& map) {
    if (map.isBare()) return true;
    const int frames = info(map.tileSet()).frames;
    constexpr int block = TileMap::blockSize;
    for (int top = 0; top < map.rows(); top += block) {
        for (int left = 0; left < map.columns(); left += block) {
            if (map.blockIsBare(left, top)) continue;
            // The last blocks may reach past the map's edge, so both inner loops stop at its real
            // size.
            for (int row = top; row < std::min(top + block, map.rows()); ++row) {
                for (int column = left; column < std::min(left + block, map.columns()); ++column) {
                    // Frames count from 0: with 40 frames, tile 39 passes and 40 fails.
                    if (map.at(column, row) >= frames) return false;
                }
            }
        }
    }
    return true;
}

}  // namespace

Layout readLayout(std::string_view bytes, const std::filesystem::path& file) {
    Layout layout = unpackLayout(bytes, file);
    for (const Layer& layer : layout.layers) {
        const bool known = isKnown(layer.background) && isKnown(layer.tiles.tileSet()) &&
                           std::all_of(layer.scenery.begin(), layer.scenery.end(),
                                       [](const Scenery& prop) { return isKnown(prop.sprite); });
        if (!known) throw AssetError(file, "names a sprite that the art lacks");
        // Comes after the check above because isDrawable looks up the tile set's frame count.
        if (!isDrawable(layer.tiles)) throw AssetError(file, "has a tile that its tile set lacks");
    }
    for (const Placement& placed : layout.placements) {
        if (const std::string problem = cannotPlace(placed.kind); !problem.empty()) throw AssetError(file, problem);
    }
    return layout;
}

std::filesystem::path layoutFile(std::string_view roomName) { return roomFolder() / (std::string(roomName) + ".room"); }

std::optional<Layout> loadLayout(std::string_view roomName) {
    const std::filesystem::path file = layoutFile(roomName);
    if (!exists(file)) return {};
    // The largest room is some 2 MB.
    constexpr std::size_t maxBytes = 64 << 20;
    const DiskRead bytes = readFromDisk(file, maxBytes);
    if (!bytes.bytes) throw AssetError(file, bytes.failure);
    // The same limit, 67,108,864 bytes, is handed to the reading and to the unpacking.
    return readLayout(unpackedFile(*bytes.bytes, file, maxBytes), file);
}

std::vector<std::string> layoutNames() {
    std::vector<std::string> names;
    if (!exists(roomFolder())) return names;
    for (const auto& entry : std::filesystem::directory_iterator(roomFolder())) {
        if (entry.path().extension() == ".room") names.push_back(entry.path().stem());
    }
    // A directory is listed in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace qp
