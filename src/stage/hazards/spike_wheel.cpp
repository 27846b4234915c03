/*
 * Moves and spins spiked wheels along headings that markers give them. A wheel spins in place
 * until an activate trigger sets move on it; after that, roll first takes the heading of a marker
 * it touches and then steps along it without a look at walls. The spikes are a separate hitbox,
 * which step puts back when it is missing and cleanUp removes with the wheel.
 */
#include "stage/hazards/spike_wheel.h"

#include "art/stage/hazards.h"
#include "enemies/enemy.h"

namespace qp {
namespace {

void roll(oSpikewheel& self) {
    if (const auto* marker = touching<oSpikewheel_redirect>(self)) self.direction = marker->rotation;
    // A heading with a cosine of zero keeps the last spin. At speed 5, heading 0 turns the wheel
    // by 3 + 2.5 = 5.5 a frame, and heading 180 by -5.5.
    if (cosDeg(self.direction) != 0) self.spinSense = cosDeg(self.direction);
    self.x += alongX(self.baseSpeed, self.direction);
    self.y += alongY(self.baseSpeed, self.direction);
}

void armSpikes(oSpikewheel& self) {
    oEnemyHitbox& spikes = CreateEnemyHitbox(self, sSpikewheelHB, 10, true, 0);
    spikes.counterable = false;
    spikes.ignoreState = true;
}

}  // namespace

oSpikewheel::oSpikewheel() { sprite = sSpikewheel; }

void oSpikewheel::create() {
    class_attackable::create();
    destroy(hpBar);
    state = ENEMY_STATE_INVINCIBLE;
    setWeight(*this, 0);
    breakResist = maxStunTime = 0;
    moveScript = attackScript = {};
    koSprite = sprite;
    rotation = randomInt(0, 40);
    armSpikes(*this);
}

void oSpikewheel::step() {
    constexpr Real idleSpin = 3;
    if (enemyFreezeCheck(*this)) return;
    // Refilled on each frame that is not frozen, so that small hits do not add up.
    superArmor = 999;
    damageTaken = breakPercent = 0;
    HP = maxHP;
    if (state == ENEMY_STATE_DEAD) {
        EnemyState_Dead(*this, knockbackX, knockbackY);
        return;
    }
    // The box goes when the camera puts its wheel to sleep.
    if (!hitbox && state == ENEMY_STATE_INVINCIBLE) armSpikes(*this);

    const bool rolling = move && baseSpeed != 0;
    if (rolling) roll(*this);
    rotation += (idleSpin + (rolling ? baseSpeed / 2 : 0)) * spinSense;
}

void oSpikewheel::draw() { drawSelf(*this); }

void oSpikewheel::cleanUp() {
    class_attackable::cleanUp();
    destroy(hitbox);
}

void oSpikewheel_activate::step() {
    if (!touching<oPlayer>(*this) || !objectOnscreen(*this)) return;
    for (oSpikewheel* wheel : allTouching<oSpikewheel>(*this)) wheel->move = true;
    destroy(*this);
}

REGISTER_KIND(oSpikewheel);
REGISTER_KIND(oSpikewheel_activate);
REGISTER_KIND(oSpikewheel_redirect);

}  // namespace qp
