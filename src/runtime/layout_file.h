#pragma once

#include "runtime/layout.h"

// The baked form of a room. The baker compiles this too, so that writing and reading cannot drift apart.
namespace qp {

std::string packLayout(const Layout& layout);
// Throws AssetError, naming the file, if the bytes are damaged.
Layout unpackLayout(std::string_view bytes, const std::filesystem::path& file);

}  // namespace qp
