/*
 * Makes OpenGL objects and hands them over in owners that release them, turning a failed compile,
 * link or framebuffer into an exception. All of it needs a current context. A program comes from
 * two compiled stages that are attached, linked and then dropped; a canvas is a texture hung on a
 * framebuffer. Textures and canvases stay bound after they are made.
 */
#include "platform/gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace qp::gl {
namespace {

template <class Generate>
GLuint generate(Generate generateNames) {
    // Handle takes 0 as nothing to release, so an id that GL leaves unset is simply passed over.
    GLuint id = 0;
    generateNames(1, &id);
    return id;
}

// Compiles a stage and attaches it; the caller detaches and deletes it once the program is linked.
GLuint attachStage(GLuint program, GLenum type, std::initializer_list<const char*> source) {
    const GLuint stage = glCreateShader(type);
    // With no lengths given, GL reads each piece up to its terminating null.
    glShaderSource(stage, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    // Zeroed, so that it reads as an empty string if GL writes nothing.
    std::array<char, 512> log{};
    glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
    if (!compiled) {
        glDeleteShader(stage);
        throw std::runtime_error(std::string("cannot compile a shader: ") + log.data());
    }
    glAttachShader(program, stage);
    return stage;
}

}  // namespace

Texture::Texture(int width, int height, int channels, const std::uint8_t* texels)
    : Handle(generate(glGenTextures)), width(width), height(height) {
    const bool color = channels == 4;
    glBindTexture(GL_TEXTURE_2D, id());
    // The rows are packed without gaps. By GL's default alignment of 4, a one-channel row of 5
    // texels would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, color ? GL_RGBA8 : GL_R8, width, height, 0, color ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, texels);
    // There are no mipmaps, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Canvas::Canvas(int width, int height) : texture(width, height, 4, nullptr), framebuffer(generate(glGenFramebuffers)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("cannot make a drawing surface");
    }
}

Buffer makeBuffer() { return Buffer(generate(glGenBuffers)); }

Program makeProgram(std::initializer_list<const char*> vertexStage, std::initializer_list<const char*> fragmentStage) {
    Program program(glCreateProgram());
    const GLuint vertex = attachStage(program.id(), GL_VERTEX_SHADER, vertexStage);
    GLuint fragment = 0;
    try {
        fragment = attachStage(program.id(), GL_FRAGMENT_SHADER, fragmentStage);
    } catch (...) {
        // Still attached, the vertex stage goes only when the unwinding deletes the program.
        glDeleteShader(vertex);
        throw;
    }
    glLinkProgram(program.id());
    // Detached and deleted once linked, the stages free what their compiling kept. (A browser forgets a deleted
    // stage at once, so it is detached before it is deleted.)
    for (const GLuint stage : {vertex, fragment}) {
        glDetachShader(program.id(), stage);
        glDeleteShader(stage);
    }
    GLint linked = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program.id(), log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("cannot link a shader: ") + log.data());
    }
    return program;
}

}  // namespace qp::gl
