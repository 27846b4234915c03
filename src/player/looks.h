// Small things for showing Pyxa.
#pragma once

#include "core/effects/effect.h"
#include "core/effects/trail.h"
#include "player/player.h"

namespace qp {

// One pose, in the three ways she can look.
struct Pose {
    Sprite plain, fullRez;
    Sprite hyper = fullRez;

    Sprite of(const Player& self) const { return self.hyperForm() ? hyper : self.fullRez() ? fullRez : plain; }
};

// An effect on her, in front.
inline fx_general& effectOn(const Player& self, Sprite sprite, const EffectStyle& style = {}) {
    return createEffect(self.x, self.y, self.depth - 10, sprite, style);
}

// An effect at her feet, behind her, that far to the right.
inline fx_general& dustAtFeet(const Player& self, Sprite sprite, const EffectStyle& style, Real offset = 0) {
    return createEffect(self.x + offset, self.box().bottom, self.depth + 10, sprite, style);
}

}  // namespace qp
