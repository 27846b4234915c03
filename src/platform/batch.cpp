/*
 * Turns quads into vertices on the processor and draws as many as it can in one call. Quads pile
 * up in a list until the texture, shader or clip changes or the list is full, and then flush()
 * uploads and draws them in the order they came. Any change of state must therefore flush first,
 * or waiting quads would be drawn with the new state. begin() does not flush, so the caller has to
 * do it before starting another picture, and also at the end.
 */
#include "platform/batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qp {
namespace {

// Four corners each make 16384 vertices, which 16-bit indices can still number.
constexpr std::size_t maxQuads = 4096;

std::vector<std::uint16_t> quadIndices() {
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < maxQuads; ++quad) {
        // Two triangles share the corners 0 and 2: quad 1 gives 4, 5, 6 and 4, 6, 7.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }
    return indices;
}

// Colour is scaled by opacity here because the blend function adds it unscaled: a red of 200 at
// opacity 0.5 becomes 100, with an alpha of 128.
std::array<std::uint8_t, 4> premultiplied(Ink ink) {
    const auto channel = [&](int value) { return static_cast<std::uint8_t>(std::lrint(value * ink.opacity)); };
    return {channel(ink.color.r), channel(ink.color.g), channel(ink.color.b), channel(255)};
}

}  // namespace

Batch::Batch() : vertexBuffer_(gl::makeBuffer()), indexBuffer_(gl::makeBuffer()) {
    const std::vector<std::uint16_t> indices = quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(indices[0]), indices.data(), GL_STATIC_DRAW);

    // Both buffers stay bound from here on, and flush() relies on that when it uploads and draws.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    const auto attribute = [](GLuint index, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer
        glVertexAttribPointer(index, 4, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, GL_FLOAT, offsetof(Vertex, x));
    attribute(1, GL_FLOAT, offsetof(Vertex, limits));
    attribute(2, GL_UNSIGNED_BYTE, offsetof(Vertex, ink));

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Batch::begin(const DrawArea& view, const Viewport& viewport) {
    view_ = view;
    viewport_ = viewport;
    shader_ = {};
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDisable(GL_SCISSOR_TEST);
}

void Batch::setShader(const Shader& shader) {
    if (shader == shader_) return;
    flush();
    shader_ = shader;
}

void Batch::setClip(const DrawArea& area) {
    flush();
    // Each edge is rounded by itself, not the size, so two clips that share an edge meet without a
    // gap.
    const auto pixels = [](float share, int size) { return static_cast<int>(std::lround(share * size)); };
    const int left = pixels((area.left - view_.left) / view_.width(), viewport_.width);
    const int right = pixels((area.right - view_.left) / view_.width(), viewport_.width);
    // GL counts rows from the bottom: in a view from 0 to 180 on 720 pixels, a top of 45 lands on
    // row 540.
    const int bottom = pixels((view_.bottom - area.bottom) / view_.height(), viewport_.height);
    const int top = pixels((view_.bottom - area.top) / view_.height(), viewport_.height);
    glEnable(GL_SCISSOR_TEST);
    // An area turned inside out becomes empty, as GL rejects negative sizes.
    glScissor(viewport_.x + left, viewport_.y + bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

void Batch::add(const Corners& corners, const std::array<Ink, 4>& inks) {
    makeRoom({});
    for (std::size_t i = 0; i < corners.size(); ++i) addVertex(corners[i], {}, {}, inks[i]);
}

void Batch::add(const Corners& corners, const Swatch& swatch, Ink ink) {
    const float u = 1.0f / swatch.texture->width, v = 1.0f / swatch.texture->height;
    makeRoom({swatch.texture->id(), swatch.source, swatch.reach});

    // Filtering reads half a texel around each point.
    const DrawArea& edge = swatch.limits;
    // Limits narrower than a texel shrink to their middle rather than cross over: a width of 0.5
    // is inset by 0.25 from both sides.
    const float insetX = std::min(edge.width(), 1.0f) / 2, insetY = std::min(edge.height(), 1.0f) / 2;
    const DrawArea limits{(edge.left + insetX) * u, (edge.top + insetY) * v, (edge.right - insetX) * u,
                          (edge.bottom - insetY) * v};
    const auto [left, top, right, bottom] = swatch.area;
    addVertex(corners[0], {left * u, top * v}, limits, ink);
    addVertex(corners[1], {right * u, top * v}, limits, ink);
    addVertex(corners[2], {right * u, bottom * v}, limits, ink);
    addVertex(corners[3], {left * u, bottom * v}, limits, ink);
}

void Batch::flush() {
    if (vertices_.empty()) return;
    programs_.use(material_.source, shader_, material_.reach);
    glBindTexture(GL_TEXTURE_2D, material_.texture);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    // Every four vertices take six indices, so 8 vertices draw 12.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    vertices_.clear();
}

void Batch::makeRoom(const Material& material) {
    // The flush must come before the new material is stored, since it draws with the old one.
    if (material != material_ || vertices_.size() == maxQuads * 4) flush();
    material_ = material;
}

void Batch::addVertex(DrawPoint position, DrawPoint uv, const DrawArea& limits, Ink ink) {
    // The view maps to -1 to 1 with y turned upward: in a view 320 wide that starts at 0, an x of
    // 80 gives -0.5.
    vertices_.push_back({(position.x - view_.left) / view_.width() * 2 - 1,
                         1 - (position.y - view_.top) / view_.height() * 2, uv.x, uv.y, limits, premultiplied(ink)});
}

}  // namespace qp
