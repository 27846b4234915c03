/*
 * Centres a ring on the player while its clip plays, keeping up her recovery frames and destroying
 * the enemy shots it touches.
 */
#include "combat/deflect_wave.h"

#include "art/combat/shots.h"
#include "combat/move_kit.h"
#include "gimmicks/pickups/node.h"
#include "progress/unlocks.h"

namespace qp {

oDeflectWave::oDeflectWave() {
    sprite = sDeflectWave;
    deactiveOverride = true;
}

void oDeflectWave::create() {
    class_active::create();
    waveLevel = checkUpgradeLevel("UPGR_WAVE");
    scaleX = scaleY = waveLevel == 1 ? 2 : 0.75;
    // The floor of 0.4 keeps the ring visible even when fxOpacity is zero.
    opacity = max(0.4, globals().fxOpacity);

    const oPlayer* owner = first<oPlayer>();
    if (!owner || here().titleScreen || owner->deflectWaveCD > 0 || owner->hyperForm()) destroy(*this);
}

void oDeflectWave::step() {
    oPlayer* owner = first<oPlayer>();
    if (!owner) return destroy(*this);

    x = owner->x;
    y = owner->y;
    atLeast(owner->recoveryFrames, 2);
    // Refilled on every step, so a ring spawned while this one plays finds the cooldown running
    // and destroys itself in create.
    owner->deflectWaveCD = owner->deflectWaveMaxCD;

    for (Instance* shot : allTouching<class_projHazard>(*this)) {
        if (waveLevel >= 2) spillNode(shot->x, shot->y, shot->depth, 0, 0);
        createEffect(shot->x, shot->y, shot->depth - 1, sDeflectSpark, {.scale = 0.6});
        destroy(shot);
    }
    if (animation_end(*this)) destroy(*this);
}

}  // namespace qp
