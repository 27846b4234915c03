#pragma once

#include <span>

#include "platform/batch.h"
#include "platform/textures.h"
#include "runtime/draw_list.h"

namespace qp {

// Turns the commands of a picture into quads. `stills` has a texture for each of the picture's snapshots.
void paint(const Picture& picture, std::span<const gl::Texture* const> stills, Textures& textures, Batch& batch);

// Draws what was rendered into a canvas, 1280 x 720 before the transform.
void paintCanvas(const gl::Texture& canvas, const Transform& transform, Ink ink, Batch& batch);

}  // namespace qp
