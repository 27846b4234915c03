#include "runtime/layout.h"

#include <algorithm>

#include "runtime/disk.h"
#include "runtime/inflate.h"
#include "runtime/layout_file.h"

namespace qp {
namespace {

std::filesystem::path roomFolder() { return assetFolder() / "rooms"; }

}  // namespace

std::optional<Layout> loadLayout(std::string_view roomName) {
    const std::filesystem::path file = roomFolder() / (std::string(roomName) + ".room");
    if (!exists(file)) return {};
    // The largest room is some 2 MB.
    constexpr std::size_t maxBytes = 64 << 20;
    const DiskRead bytes = readFromDisk(file, maxBytes);
    if (!bytes.bytes) throw AssetError(file, bytes.failure);
    return unpackLayout(unpackedFile(*bytes.bytes, file, maxBytes), file);
}

std::vector<std::string> layoutNames() {
    std::vector<std::string> names;
    if (!exists(roomFolder())) return names;
    for (const auto& entry : std::filesystem::directory_iterator(roomFolder())) {
        if (entry.path().extension() == ".room") names.push_back(entry.path().stem());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace qp
