#include "runtime/asset.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace qp {
namespace {

std::filesystem::path programFolder() {
#ifdef __EMSCRIPTEN__
    // Under node, the script's folder; in a page, the top of the files that came with it.
    return emscripten_run_script_string("typeof __dirname == 'string' ? __dirname : '/'");
#else
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
#endif
}

}  // namespace

const std::filesystem::path& assetFolder() {
    static const std::filesystem::path folder = [] {
        const auto program = programFolder();
        const auto installed = program.parent_path() / "share/quellanpyxa/assets";
        const auto beside = program / "assets";
        return !exists(beside) && exists(installed) ? installed : beside;
    }();
    return folder;
}

}  // namespace qp
