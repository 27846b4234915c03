#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qp {

// Undoes a zlib stream into `out`, which it must fill exactly: the browser edition's pages are packed so, as it has
// no LZ4. False if the bytes are damaged or come to another size.
bool inflateInto(std::string_view packed, std::span<std::uint8_t> out);

}  // namespace qp
