#include "combat/hitbox_view.h"

#include "combat/shelved/overlays.h"
#include "core/core.h"
#include "player/player.h"
#include "stage/training/training_room.h"

namespace qp {
namespace {

// Where there is a training controller, its switch holds over debug mode.
bool viewIsShown() {
    const controller_training* training = first<controller_training>();
    return training ? training->showHitboxes : game().debugMode;
}

}  // namespace

void oHitbox::create() {
    class_active::create();
    if (!inRoom(Room::training_room) && !game().debugMode) destroy(*this);
}

void oHitbox::step() {
    const oPlayer* owner = first<oPlayer>();
    if (!owner || (owner->state != PLAYER_STATE_ATTACK && owner->state != PLAYER_STATE_DASH)) return destroy(*this);

    visible = viewIsShown();
    poseAsPlayer(*this, *owner);
    animFrame = owner->animFrame;
    animSpeed = owner->animSpeed;
    depth = owner->depth - 1;
    if (animation_end(*this)) destroy(*this);
}

// A hit mask has no picture, so this fills in its shapes.
void oHitbox::draw() {
    constexpr ShapeStyle fill{.color = Color::hex(0xff3048), .opacity = 0.45};
    const auto& frames = info(sprite).mask.frames;
    if (frames.empty()) return;

    const auto roomX = [this](MaskPoint p) {
        return x + alongX(p.x * scaleX, rotation) + alongX(p.y * scaleY, rotation - 90);
    };
    const auto roomY = [this](MaskPoint p) {
        return y + alongY(p.x * scaleX, rotation) + alongY(p.y * scaleY, rotation - 90);
    };
    for (const MaskShape& shape : frames[shownFrame() % frames.size()]) {
        for (std::size_t i = 2; i < shape.size(); ++i) {
            const MaskPoint a = shape[0], b = shape[i - 1], c = shape[i];
            drawTriangle(roomX(a), roomY(a), roomX(b), roomY(b), roomX(c), roomY(c), fill);
        }
    }
}

bool hitMaskViewIsWanted() { return game().debugMode || viewIsShown(); }

void showHitMask(Player& self, Sprite mask) {
    if (!hitMaskViewIsWanted() || any<oHitbox>()) return;

    oHitbox& view = spawn<oHitbox>(self.x, self.y, self.depth + 100);
    view.sprite = mask;
    view.animFrame = self.animFrame;
    view.animSpeed = self.animSpeed;
    poseAsPlayer(view, self);
    self.hitbox = view;
}

}  // namespace qp
