#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/batch.h"
#include "platform/image.h"
#include "platform/textures.h"
#include "runtime/draw_list.h"

namespace qp {

// The largest 16:9 picture that fits in the middle of a window.
Viewport letterbox(int windowWidth, int windowHeight);

// Draws draw lists with the current GL context.
class Renderer {
public:
    // Into the window, with black bars.
    void render(const DrawList& list, int windowWidth, int windowHeight);
    Image renderImage(const DrawList& list, int width, int height);

private:
    struct Still {
        std::weak_ptr<const Picture> source;
        gl::Canvas canvas;
    };

    void renderFrame(const DrawList& list, GLuint framebuffer, const Viewport& viewport);
    void renderWorld(const Picture& world, GLuint framebuffer, const Viewport& viewport);
    void renderPicture(const Picture& picture, GLuint framebuffer, const Viewport& viewport);
    const gl::Texture& stillOf(const Snapshot& snapshot, const Viewport& viewport);

    Batch batch_;
    Textures textures_;
    gl::Canvas surface_;  // holds the world while it waits for the screen's shader
    std::list<Still> stills_;
};

}  // namespace qp
