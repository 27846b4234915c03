// Where the browser edition's program lies: under node, the folder of the driver's script; in a page, the top of the
// files that came with it.
#include <emscripten/emscripten.h>

#include "runtime/program_folder.h"

namespace qp {

std::filesystem::path programFolder() {
    return emscripten_run_script_string("typeof __dirname == 'string' ? __dirname : '/'");
}

}  // namespace qp
