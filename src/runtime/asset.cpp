/*
 * Finds the asset folder from where the program itself lies.
 */
#include "runtime/asset.h"

#include "runtime/program_folder.h"

namespace qp {

#ifndef __EMSCRIPTEN__
std::filesystem::path programFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }
#endif

const std::filesystem::path& assetFolder() {
    // Worked out once, at the first call. The folder beside the program wins, even if neither
    // exists.
    static const std::filesystem::path folder = [] {
        const auto program = programFolder();
        const auto installed = program.parent_path() / "share/quellanpyxa/assets";
        const auto beside = program / "assets";
        return !exists(beside) && exists(installed) ? installed : beside;
    }();
    return folder;
}

}  // namespace qp
