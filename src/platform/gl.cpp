#include "platform/gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace qp::gl {
namespace {

template <class Generate>
GLuint generate(Generate generateNames) {
    GLuint id = 0;
    generateNames(1, &id);
    return id;
}

void attachStage(GLuint program, GLenum type, std::initializer_list<const char*> source) {
    const GLuint stage = glCreateShader(type);
    glShaderSource(stage, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    std::array<char, 512> log{};
    glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
    glAttachShader(program, stage);
    glDeleteShader(stage);
    if (!compiled) throw std::runtime_error(std::string("cannot compile a shader: ") + log.data());
}

}  // namespace

Texture::Texture(int width, int height, int channels, const std::uint8_t* texels)
    : Handle(generate(glGenTextures)), width(width), height(height) {
    const bool color = channels == 4;
    glBindTexture(GL_TEXTURE_2D, id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, color ? GL_RGBA8 : GL_R8, width, height, 0, color ? GL_RGBA : GL_RED,
                 GL_UNSIGNED_BYTE, texels);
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
    attachStage(program.id(), GL_VERTEX_SHADER, vertexStage);
    attachStage(program.id(), GL_FRAGMENT_SHADER, fragmentStage);
    glLinkProgram(program.id());
    // The stages were deleted when attached: detached, they free what their compiling kept.
    std::array<GLuint, 2> stages{};
    GLsizei stageCount = 0;
    glGetAttachedShaders(program.id(), stages.size(), &stageCount, stages.data());
    for (GLsizei stage = 0; stage < stageCount; ++stage) glDetachShader(program.id(), stages[stage]);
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
