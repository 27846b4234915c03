#pragma once

// Owners of OpenGL objects. The context must outlive them.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>  // WebGL 2
#else
#include <epoxy/gl.h>
#endif

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace qp::gl {

template <void (*release)(GLuint)>
class Handle {
public:
    Handle() = default;
    explicit Handle(GLuint id) : id_(id) {}
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Handle() {
        if (id_) release(id_);
    }

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

inline void deleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void deleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void deleteProgram(GLuint id) { glDeleteProgram(id); }
inline void deleteTexture(GLuint id) { glDeleteTextures(1, &id); }

using Buffer = Handle<deleteBuffer>;
using Program = Handle<deleteProgram>;

struct Texture : Handle<deleteTexture> {
    Texture() = default;
    // Four channels are red, green and blue premultiplied by alpha; one is a distance field. `texels` may be null.
    Texture(int width, int height, int channels, const std::uint8_t* texels);

    int width = 0, height = 0;
};

// A texture to draw into.
struct Canvas {
    Canvas() = default;
    Canvas(int width, int height);

    Texture texture;
    Handle<deleteFramebuffer> framebuffer;
};

Buffer makeBuffer();
// Each stage is given in pieces. Throws with the compiler's message.
Program makeProgram(std::initializer_list<const char*> vertexStage, std::initializer_list<const char*> fragmentStage);

}  // namespace qp::gl
