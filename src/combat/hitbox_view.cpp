/*
 * Draws the hit mask of the player's move as translucent triangles. showHitMask spawns a view only
 * if there is none; the view then copies her pose and animation every step, and goes when she
 * leaves the attack and dash states or its clip ends.
 */
#include "combat/hitbox_view.h"

#include "core/core.h"
#include "player/player.h"
#include "stage/training/training_room.h"

namespace qp {

bool hitMasksAreShown() {
    const controller_training* training = here().sandbox ? first<controller_training>() : nullptr;
    return training ? training->showHitboxes : game().debugMode;
}

void drawMaskShapes(const Instance& self, Color color) {
    const auto& frames = info(self.sprite).mask.frames;
    // Without this return the modulo below would divide by zero.
    if (frames.empty()) return;

    // Scaling comes before rotation, along the mask's own axes; its y axis is its x axis turned by
    // -90 degrees.
    const auto roomX = [&](MaskPoint p) {
        return self.x + alongX(p.x * self.scaleX, self.rotation) + alongX(p.y * self.scaleY, self.rotation - 90);
    };
    const auto roomY = [&](MaskPoint p) {
        return self.y + alongY(p.x * self.scaleX, self.rotation) + alongY(p.y * self.scaleY, self.rotation - 90);
    };
    for (const MaskShape& shape : frames[self.shownFrame() % frames.size()]) {
        // A fan about the first point: five points give three triangles, fewer than three give
        // none.
        for (std::size_t i = 2; i < shape.size(); ++i) {
            const MaskPoint a = shape[0], b = shape[i - 1], c = shape[i];
            drawTriangle(roomX(a), roomY(a), roomX(b), roomY(b), roomX(c), roomY(c), {.color = color, .opacity = 0.45});
        }
    }
}

void oHitbox::create() {
    class_active::create();
    if (!here().sandbox && !game().debugMode) destroy(*this);
}

void oHitbox::step() {
    const oPlayer* owner = first<oPlayer>();
    if (!owner || (owner->state != PLAYER_STATE_ATTACK && owner->state != PLAYER_STATE_DASH)) return destroy(*this);

    visible = hitMasksAreShown();
    takePoseOf(*this, *owner);
    animFrame = owner->animFrame;
    animSpeed = owner->animSpeed;
    depth = owner->depth - 1;
    if (animation_end(*this)) destroy(*this);
}

void oHitbox::draw() { drawMaskShapes(*this, Color::hex(0x38f2ff)); }

// Wider than hitMasksAreShown: in debug mode a view exists even with the training switch off, so
// flipping that mid-move reveals it.
bool hitMaskViewIsWanted() { return game().debugMode || hitMasksAreShown(); }

void showHitMask(Player& self, Sprite mask) {
    if (!hitMaskViewIsWanted() || any<oHitbox>()) return;

    oHitbox& view = spawn<oHitbox>(self.x, self.y, self.depth + 100);
    view.sprite = mask;
    view.animFrame = self.animFrame;
    view.animSpeed = self.animSpeed;
    takePoseOf(view, self);
    self.hitbox = view;
}

}  // namespace qp
