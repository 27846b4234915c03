/*
 * Paints a draw list into the window or into an image read back from an offscreen canvas. The
 * world comes first, by way of `surface_` if a screen shader has to work on it, and the screen
 * picture goes on top, untouched by that shader. Snapshots within a picture are painted once into
 * canvases of their own and kept in `stills_`. All of this shares one batch, so each picture must
 * be flushed before the next begins.
 */
#include "platform/renderer.h"

#include <algorithm>

#include "platform/painter.h"

namespace qp {
namespace {

Viewport wholeOf(const gl::Canvas& canvas) { return {0, 0, canvas.texture.width, canvas.texture.height}; }

void clear(GLuint framebuffer, const Viewport& area, Color color) {
    // A negative size would be a GL error, and an empty area has nothing to clear.
    if (area.width <= 0 || area.height <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glClear heeds the scissor box but not the viewport.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Viewport letterbox(int windowWidth, int windowHeight) {
    // Adding 4 and 8 before dividing rounds to the nearest pixel. A window of 1920 by 1200 keeps
    // its width, gets a height of 1080 and has bars of 60 above and below. The lower bound of 1
    // keeps the picture from being empty, even in a window without any area.
    const int width = std::max(std::min(windowWidth, (windowHeight * 16 + 4) / 9), 1);
    const int height = std::max(std::min(windowHeight, (windowWidth * 9 + 8) / 16), 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

void Renderer::render(const DrawList& list, int windowWidth, int windowHeight) {
    const Viewport window{0, 0, windowWidth, windowHeight}, picture = letterbox(windowWidth, windowHeight);
    if (picture != window) clear(0, window, colors::black);
    renderFrame(list, 0, picture);
}

Image Renderer::renderImage(const DrawList& list, int width, int height) {
    const gl::Canvas canvas(width, height);
    renderFrame(list, canvas.framebuffer.id(), wholeOf(canvas));

    std::vector<std::array<std::uint8_t, 4>> bottomUp(static_cast<std::size_t>(width) * height);
    // Reads from the bound framebuffer, which renderPicture left set to the canvas. Rows arrive
    // from the bottom up, hence the backward loop below.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Image image{width, height};
    image.pixels.reserve(bottomUp.size());
    for (int y = height - 1; y >= 0; --y) {
        for (const auto& pixel : std::span(bottomUp).subspan(y * width, width)) {
            image.pixels.push_back({pixel[0], pixel[1], pixel[2]});
        }
    }
    return image;
}

void Renderer::renderFrame(const DrawList& list, GLuint framebuffer, const Viewport& viewport) {
    // Both clean-ups come before any batch begins, while no quad refers to a texture that they may
    // delete.
    textures_.tidy();
    stills_.remove_if([](const Still& still) { return still.source.expired(); });

    // Most frames have no shader, and go straight to their target.
    if (!list.screenShader) {
        renderWorld(list.world, framebuffer, viewport);
    } else {
        if (surface_.texture.width != viewport.width || surface_.texture.height != viewport.height) {
            surface_ = gl::Canvas(viewport.width, viewport.height);
        }
        renderWorld(list.world, surface_.framebuffer.id(), wholeOf(surface_));
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // The canvas is to replace what the target holds, not to blend with it.
        glDisable(GL_BLEND);
        batch_.begin(DrawList::screenArea, viewport);
        batch_.setShader(list.screenShader);
        paintCanvas(surface_.texture, {}, {}, batch_);
        batch_.flush();
        glEnable(GL_BLEND);
    }
    renderPicture(list.screen, framebuffer, viewport);
}

void Renderer::renderWorld(const Picture& world, GLuint framebuffer, const Viewport& viewport) {
    clear(framebuffer, viewport, world.backdrop);
    renderPicture(world, framebuffer, viewport);
}

void Renderer::renderPicture(const Picture& picture, GLuint framebuffer, const Viewport& viewport) {
    std::vector<const gl::Texture*> stills;
    // Must be finished before the target is bound and the batch begun, as painting a still uses
    // both for itself. The pointers stay good while more stills are added, because a std::list
    // does not move its elements.
    for (const Snapshot& snapshot : picture.snapshots) stills.push_back(&stillOf(snapshot, viewport));

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    batch_.begin(picture.view, viewport);
    paint(picture, stills, textures_, batch_);
    batch_.flush();
}

const gl::Texture& Renderer::stillOf(const Snapshot& snapshot, const Viewport& viewport) {
    for (const Still& still : stills_) {
        if (still.source.lock() == snapshot && still.canvas.texture.width == viewport.width)
            return still.canvas.texture;
    }
    // A still of another width is of no more use, so each snapshot keeps one canvas at a time.
    stills_.remove_if([&](const Still& still) { return still.source.lock() == snapshot; });
    gl::Canvas canvas(viewport.width, viewport.height);
    // May come back to stillOf if the snapshot holds snapshots itself.
    renderWorld(*snapshot, canvas.framebuffer.id(), wholeOf(canvas));
    return stills_.emplace_back(Still{snapshot, std::move(canvas)}).canvas.texture;
}

}  // namespace qp
