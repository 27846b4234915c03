#pragma once

#include <filesystem>

namespace qp {

// The folder that the running program lies in. The browser edition's platform gives its own.
std::filesystem::path programFolder();

}  // namespace qp
