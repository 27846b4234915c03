#pragma once

#include <stdexcept>
#include <string>

namespace qp::bake {

// A place in a source. The file is named from the project's root; line 0 means the file as a whole.
struct Where {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

// A fault in a source. It stops the bake.
struct BakeError : std::runtime_error {
    BakeError(const Where& where, const std::string& reason) : std::runtime_error(where.text() + ": " + reason) {}
};

}  // namespace qp::bake
