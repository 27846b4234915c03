/*
 * Carries a bullet forward and hands its own velocity to a player close by, so that she is swept
 * along at its pace. A dash dodge, a forced run or invincibility lets her through.
 */
#include "bosses/shots/soundwave.h"

#include "art/bosses/shared_shots.h"
#include "enemies/enemy.h"

namespace qp {
namespace {

bool sweepsUp(const oVavezirovSoundwave& self, const oPlayer& pyxa) {
    constexpr Real reach = 16;
    return gapBetween(self, pyxa) <= reach && !pyxa.dashDodge && !pyxa.forceRun &&
           pyxa.status != PLAYER_STATUS_INVINCIBLE;
}

}  // namespace

oVavezirovSoundwave::oVavezirovSoundwave() { sprite = sSoundwave; }

void oVavezirovSoundwave::create() {
    oBullet::create();
    size = 2;
    baseSpeed = 5;
    motionDir = 180;
    timer = 180;
}

void oVavezirovSoundwave::step() {
    constexpr Real muffledAgeing = 10;
    if (!keepFlying()) return;

    const Real across = alongX(baseSpeed, motionDir), down = alongY(baseSpeed, motionDir);
    --timer;
    // Inside solid ground it loses 11 a frame, so a fresh wave lasts 17 frames there instead of
    // 180.
    if (CollisionCheck(*this, x + across, y + down)) timer -= muffledAgeing;
    scaleX = scaleY = size;

    if (oPlayer* pyxa = first<oPlayer>(); pyxa && sweepsUp(*this, *pyxa)) {
        // Set and not added, so two waves over her do not double the push.
        pyxa->addlX = across;
        pyxa->addlY = down;
    }
    if (timer <= 0 || !objectOnscreen(*this)) destroy(*this);
}

}  // namespace qp
