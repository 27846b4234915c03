/*
 * Two objects that shadow the player: one carries the mask that hits are tested against, the other
 * draws her shield. Both copy her position on each step and destroy themselves once she is gone,
 * the shield also when it is no longer up.
 */
#include "player/hurtbox.h"

#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "core/core.h"
#include "player/player.h"

namespace qp {

oHurtbox::oHurtbox() {
    mask = player_hurtbox;
    visible = false;
}

void oHurtbox::step() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return destroy(*this);

    const bool crouched = pyxa->mask == skin_pyxa_shortMask;
    x = pyxa->x;
    y = pyxa->y;
    scaleY = crouched ? 0.5 : 1;
    mask = !crouched && pyxa->state == PLAYER_STATE_DASH && pyxa->iFrames ? dashHB_Med : player_hurtbox;
    // Lines the halved box up with the bottom of hers, so that crouching lowers its top. It needs
    // the scale and mask set above.
    if (crouched) y += pyxa->box().bottom - box().bottom;

    visible = here().sandbox ? globals().showHitboxes : game().debugMode;
}

void oHurtbox::draw() {
    const Box area = box();
    drawRectangle(area.left, area.top, area.right + 1, area.bottom + 1, {.color = colors::lime, .opacity = 0.4});
}

oPlayerShield::oPlayerShield() {
    sprite = sPlayerShield;
    opacity = 0.5;
}

void oPlayerShield::step() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || !pyxa->shielded) return destroy(*this);

    x = pyxa->x;
    y = pyxa->y;
    HP = pyxa->shieldHP;
    visible = !pyxa->hyperForm() && objectIsVisible(*pyxa) && pyxa->sprite != ptBlank;
    sprite = shieldType == Type::Flame ? sPlayerShieldFlame : sPlayerShield;
}

void oPlayerShield::draw() {
    drawSelf(*this);
    // Only a bubble with more than 1 HP gets an overlay: one for 4 and up, one for 3, one for 2.
    if (shieldType != Type::Bubble || HP <= 1) return;
    const Sprite strength = HP >= 4 ? sPlayerShieldGlow : HP >= 3 ? sPlayerShieldRim : sPlayerShieldGleam;
    drawSprite(strength, animFrame, x, y, styleOf(*this));
}

}  // namespace qp
