#include "runtime/inflate.h"

#include <algorithm>

// Only the inflater of the PNG reader is used; it stays private to this file.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace qp {
namespace {

// The sum that ends a zlib stream, which the inflater does not check by itself.
std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t modulus = 65521;
    constexpr std::size_t run = 5552;  // the longest that cannot overflow before the remainder is taken
    std::uint32_t low = 1, high = 0;
    for (std::size_t start = 0; start < bytes.size(); start += run) {
        for (const std::uint8_t byte : bytes.subspan(start, std::min(run, bytes.size() - start))) {
            low += byte;
            high += low;
        }
        low %= modulus;
        high %= modulus;
    }
    return high << 16 | low;
}

}  // namespace

bool inflateInto(std::string_view packed, std::span<std::uint8_t> out) {
    constexpr std::size_t limit = 0x7fffffff;
    if (out.size() > limit || packed.size() < 6 || packed.size() > limit) return false;
    // A stream that runs longer than the space fails rather than growing it.
    const int size = static_cast<int>(out.size());
    if (stbi_zlib_decode_buffer(reinterpret_cast<char*>(out.data()), size, packed.data(),
                                static_cast<int>(packed.size())) != size) {
        return false;
    }
    std::uint32_t stored = 0;
    for (const char byte : packed.substr(packed.size() - 4)) stored = stored << 8 | static_cast<std::uint8_t>(byte);
    return stored == adler32(out);
}

}  // namespace qp
