#include "runtime/layout.h"

#include <algorithm>

#include "runtime/disk.h"
#include "runtime/layout_file.h"

namespace qp {
namespace {

std::filesystem::path roomFolder() { return assetFolder() / "rooms"; }

}  // namespace

std::optional<Layout> loadLayout(std::string_view roomName) {
    const std::filesystem::path file = roomFolder() / (std::string(roomName) + ".room");
    if (!exists(file)) return {};
    const std::optional<std::string> bytes = readFromDisk(file);
    if (!bytes) throw AssetError(file, "cannot be read");
    return unpackLayout(*bytes, file);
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
