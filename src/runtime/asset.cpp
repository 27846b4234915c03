#include "runtime/asset.h"

namespace qp {

const std::filesystem::path& assetFolder() {
    static const std::filesystem::path folder = [] {
        const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const auto installed = programFolder.parent_path() / "share/quellanpyxa/assets";
        const auto beside = programFolder / "assets";
        return !exists(beside) && exists(installed) ? installed : beside;
    }();
    return folder;
}

}  // namespace qp
