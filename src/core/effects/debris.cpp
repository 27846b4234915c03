/*
 * Throws the pieces of broken things. createEffectDebris spawns them and gives each a random frame
 * and speed; from then on each piece falls by itself until its timer runs out. A crowd limit is
 * kept at creation, where a piece too many destroys itself.
 */
#include "core/effects/debris.h"

#include "art/fx/common.h"
#include "core/core.h"

namespace qp {

fx_debris::fx_debris() {
    sprite = sDebris;
    animSpeed = 0;
    deactiveOverride = true;
    trails = explodes = damaging = false;
}

void fx_debris::create() {
    constexpr int tooMany = 60;
    enemy_dead::create();
    showPieceOf(sprite);
    if (countOf<fx_debris>() >= tooMany) destroy(*this);
}

void fx_debris::step() {
    constexpr Real offscreenAgeing = 3;
    if (inHitstop()) return;
    const bool seen = objectOnscreen(*this);
    if (timer <= 0 || (!seen && !deactiveOverride)) return destroy(*this);
    // Out of view a piece ages three times as fast, so a full timer of 120 lasts 40 frames there.
    timer -= seen ? 1 : offscreenAgeing;
    x += velX;
    // Gravity goes into velY first, and the new velY then moves the piece.
    y += velY += grav;
}

void fx_debris::draw() { drawSelf(*this); }

void fx_debris::showPieceOf(Sprite pieces) {
    sprite = pieces;
    animFrame = randomInt(0, frameCount() - 1);
}

void createEffectDebris(Real x, Real y, int depth, Sprite sprite, int count, const DebrisSpread& spread) {
    for (int i = 0; i < count; ++i) {
        fx_debris& piece = spawn<fx_debris>(x, y, depth);
        piece.showPieceOf(sprite);
        // The factor allows speeds between whole numbers: a roll of 3 with 0.5 gives 1.5.
        piece.velX = randomInt(spread.minVelX, spread.maxVelX) * spread.velXFactor;
        piece.velY = randomInt(spread.minVelY, spread.maxVelY);
    }
}

}  // namespace qp
