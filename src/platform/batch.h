#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gl.h"
#include "platform/programs.h"
#include "runtime/draw_list.h"

namespace qp {

// Device pixels from the bottom-left corner of a framebuffer.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Viewport&) const = default;
};

using Corners = std::array<DrawPoint, 4>;  // top left, top right, bottom right, bottom left

// What a quad shows of a texture.
struct Swatch {
    const gl::Texture* texture = nullptr;
    Source source = Source::sprite;
    DrawArea area;                 // these texels are spread over the corners
    DrawArea limits;               // no texel outside it is read
    std::array<float, 2> reach{};  // see Programs::use
};

// Collects quads, and hands them to GL in as few calls as their order allows.
class Batch {
public:
    Batch();

    // Starts drawing what is in `view` into the viewport of the bound framebuffer, with no shader and no clip.
    void begin(const DrawArea& view, const Viewport& viewport);
    void setShader(const Shader& shader);
    void setClip(const DrawArea& area);
    void add(const Corners& corners, const std::array<Ink, 4>& inks);
    void add(const Corners& corners, const Swatch& swatch, Ink ink);
    void flush();

    const DrawArea& view() const { return view_; }
    const Shader& shader() const { return shader_; }
    // The width of one device pixel in the picture's units.
    float pixelSize() const { return view_.width() / static_cast<float>(viewport_.width); }

private:
    struct Vertex {
        float x, y, u, v;
        DrawArea limits;
        std::array<std::uint8_t, 4> ink;
    };

    // Quads that agree in this are drawn in one call.
    struct Material {
        GLuint texture = 0;
        Source source = Source::solid;
        std::array<float, 2> reach{};
        bool operator==(const Material&) const = default;
    };

    void makeRoom(const Material& material);
    void addVertex(DrawPoint position, DrawPoint uv, const DrawArea& limits, Ink ink);

    Programs programs_;
    gl::Buffer vertexBuffer_, indexBuffer_;
    std::vector<Vertex> vertices_;
    DrawArea view_;
    Viewport viewport_;
    Shader shader_;
    Material material_;
};

}  // namespace qp
