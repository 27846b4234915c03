/*
 * Turns hits into power for wires: step takes a hit, charges, then drains, and feeds the wires for
 * as long as powerMaxed is set. charge sets that flag at 100 and drain clears it only at 0, so the
 * battery stays live through its whole discharge. HP is refilled as it goes, since a hit counts
 * here only as charge.
 */
#include "gimmicks/blocks/battery.h"

#include "art/fx/common.h"
#include "art/gimmicks/blocks.h"
#include "enemies/enemy.h"
#include "sound/stage.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

constexpr Real endlessHP = 500;

void charge(oBattery& self) {
    self.powerPercent = player().breakAttack ? 100 : min(self.powerPercent + self.powerGainRate, 100);
    self.powerLossDelay = self.maxLossDelay;
    // A hit on a battery that is still live tops it up and renews the delay, without the sound and
    // the flash.
    if (self.powerPercent < 100 || self.powerMaxed) return;

    self.powerMaxed = true;
    playSound(snLandMineStart);
    createEffect(self.x, self.y, self.depth - 10, sImpact, {.scale = 2, .rotation = randomInt(0, 60)});
}

void drain(oBattery& self) {
    if (self.powerLossDelay > 0) {
        --self.powerLossDelay;
        return;
    }
    // A full battery loses 0.5 a step and so lasts 200 steps once the delay is over; a partial
    // charge goes at 2, so the 20 points of one hit are gone in 10.
    self.powerPercent = max(self.powerPercent - self.powerLossRate * (self.powerMaxed ? 0.5 : 2), 0);
    if (self.powerPercent <= 0 && std::exchange(self.powerMaxed, false)) playSound(snButtonReset);
}

}  // namespace

oBattery::oBattery() { sprite = sBattery; }

void oBattery::create() {
    class_attackable::create();
    destroy(hpBar);
    HP = endlessHP;
    weight = 0;
    solid = true;
}

void oBattery::step() {
    if (!enemyMustWait(*this)) {
        state = ENEMY_STATE_FREE;
        HP = endlessHP;
        if (std::exchange(hitThisFrame, false)) charge(*this);
        drain(*this);
        deactiveOverride = powerMaxed;
        sprite = powerMaxed ? sBattery_charged : sBattery;
    }
    // Also while it waits: a wire that is not fed goes dead.
    if (powerMaxed) powerWires(*this);
}

void oBattery::draw() {
    constexpr Real maxBarHeight = 82, footHeight = 13;
    drawSelf(*this);
    drawSprite(sBatteryBar, powerMaxed, x, box().bottom - footHeight,
               {.scaleX = scaleX, .scaleY = maxBarHeight * powerPercent / 100, .rotation = rotation});
}

REGISTER_KIND(oBattery);

}  // namespace qp
