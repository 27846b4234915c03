/*
 * Hurts enemies that touch spikes and decides when a strip may hurt the player. The block goes
 * through all the enemies it touches in collide, while the strip takes one a step and switches its
 * own harm by where her body lies.
 */
#include "stage/hazards/spikes.h"

#include "art/stage/hazards.h"
#include "enemies/enemy.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

void impale(class_enemy& enemy) { spikeHit(enemy, enemy.maxHP / 2, 8 * enemy.weight, 16 * enemy.weight); }

// Brushing the end of a flat strip is forgiven.
bool pointsAt(const oSpikeStrip& self, const oPlayer& pyxa) {
    const Heading points = headingOf(self.rotation + 90);
    const Box strip = self.box(), body = pyxa.box();
    // A strip that points sideways needs only a partial overlap in height. One that points up or
    // down needs her whole width over it: on a strip from 0 to 64, a body from 20 to 40 counts and
    // one from 50 to 70 does not.
    return (points.x != 0 && body.bottom >= strip.top && body.top <= strip.bottom) ||
           (points.y != 0 && body.left >= strip.left && body.right <= strip.right);
}

}  // namespace

oSpikes::oSpikes() { sprite = sSpikes; }

void oSpikes::create() {
    class_hazard::create();
    state = ENEMY_STATE_INTANGIBLE;
}

void oSpikes::collide() {
    for (class_enemy* enemy : allTouching<class_enemy>(*this)) {
        if (enemy->state != ENEMY_STATE_INVINCIBLE && enemy->state != ENEMY_STATE_INTANGIBLE) impale(*enemy);
    }
}

oSpikeStrip::oSpikeStrip() { sprite = sSpikeTile; }

void oSpikeStrip::create() {
    class_hazard::create();
    state = ENEMY_STATE_INTANGIBLE;
    attackKB = 15;
    spikesSprite = here().seedLook ? sSpikeTileOrigin : sprite;
}

void oSpikeStrip::step() {
    visible = objectOnscreen(*this, drawnWidth(*this));
    if (const oPlayer* pyxa = first<oPlayer>()) setHarmful(*this, pointsAt(*this, *pyxa));
    if (class_enemy* enemy = exposedEnemy(*this)) impale(*enemy);
}

void oSpikeStrip::draw() { drawTileRow(spikesSprite, 0, x, y, drawnWidth(*this), rotation); }

REGISTER_KIND(oSpikes);
REGISTER_KIND(oSpikeStrip);

}  // namespace qp
