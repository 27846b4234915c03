#include "platform/image.h"

// The desktop links the machine's build of stb; the browser's has it compiled in.
#ifdef __EMSCRIPTEN__
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#endif
#include <stb_image_write.h>

#include <stdexcept>

namespace qp {

std::string encodePng(const Image& image) {
    constexpr int channels = 3;
    static_assert(sizeof(Color) == channels);
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, channels, image.pixels.data(), 0)) {
        throw std::runtime_error("cannot encode a picture");
    }
    return bytes;
}

}  // namespace qp
