/*
 * Lays pictures over the player and copies her pose onto them. The fist is placed once, when it is
 * made, while the other two copy her pose on every step; the last of them also removes itself on
 * the first step that finds her out of the attack state.
 */
#include "combat/shelved/overlays.h"

#include "core/core.h"
#include "enemies/step.h"
#include "player/player.h"

namespace qp {

void oFist::create() {
    constexpr Real aheadOfARun = 24;
    AttackOverlay::create();
    const oPlayer& owner = player();
    // With velX 0 it sits right on her; otherwise at x 100, facing left, it starts at 76.
    x = owner.x + (owner.velX != 0 ? aheadOfARun * owner.facingDir : 0);
    y = owner.y;
}

void oFist::draw() { outlineSprite(*this); }

void oAttack::create() {
    AttackOverlay::create();
    takePoseOf(*this, player());
}

void oAttack::step() {
    if (const oPlayer* model = first<oPlayer>()) takePoseOf(*this, *model);
    if (animation_end(*this)) {
        animSpeed = 0;
        done = true;
    }
}

void oPlayerAttack::create() {
    AttackOverlay::create();
    // Poses it before its first draw, or destroys it at once if she is not attacking.
    step();
}

void oPlayerAttack::step() {
    const oPlayer* model = first<oPlayer>();
    if (!model || model->state != PLAYER_STATE_ATTACK) return destroy(*this);
    takePoseOf(*this, *model);
}

void oPlayerAttack::draw() {
    const oPlayer* model = first<oPlayer>();
    if (!model) return;

    hitstopFreeze(*this);
    const bool invulnerable = model->iFrames || model->recoveryFrames > 0;
    if (invulnerable && !model->chargeAttack && model->frames % 5 == 0) {
        shadeSprite(*this, shaders::bleach);
    } else if (model->fullRez()) {
        outlineSprite(*this, {0.25, 1, 0, 1});
    } else {
        shadeSprite(*this, model->rezFactor <= 0 ? shaders::fallReturn : shaders::none);
    }
}

}  // namespace qp
