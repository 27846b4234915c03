/*
 * Empties and switches the two pictures of a frame, and records shader and clip changes in the
 * current one. beginWorld comes first, since it clears both; beginScreen then only redirects
 * target() and resets the clip, so the world's commands stay.
 */
#include "runtime/draw_list.h"

#include <cmath>
#include <numbers>

namespace qp {
namespace {

void erase(Picture& picture) {
    picture.commands.clear();
    picture.tiles.clear();
    picture.letters.clear();
    picture.snapshots.clear();
}

}  // namespace

Affine::Affine(const Transform& transform) : origin_{transform.x, transform.y} {
    const float radians = transform.rotation * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians), cosine = std::cos(radians);
    // At rotation 90 and scaleX 2 this is about (0, -2): with y growing downwards, positive angles
    // turn anticlockwise.
    xAxis_ = {cosine * transform.scaleX, -sine * transform.scaleX};
    yAxis_ = {sine * transform.scaleY, cosine * transform.scaleY};
}

void DrawList::beginWorld(DrawArea view, Color backdrop) {
    erase(world);
    erase(screen);
    screenShader = {};
    world.view = clip = view;
    world.backdrop = backdrop;
    inWorld_ = true;
}

void DrawList::beginScreen() {
    clip = screenArea;
    inWorld_ = false;
}

void DrawList::setShader(const Shader& next) {
    // A shader already in force adds no command.
    if (next == shader) return;
    shader = next;
    add(ShaderCommand{next});
}

void DrawList::setClip(const DrawArea& next) {
    clip = next;
    add(ClipCommand{next});
}

}  // namespace qp
