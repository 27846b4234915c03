/*
 * Moves a piston by scaling it along its length. While it is active it slams and holds; otherwise
 * a trap lies in wait, and a timed one draws back, rests and trips itself. One cooldown counts
 * both the hold and the rest. Harm and solidity come last, from the scale that the move has just
 * left.
 */
#include "stage/hazards/crusher.h"

#include "art/stage/hazards.h"
#include "enemies/enemy.h"
#include "gimmicks/platforms/crystal.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

void trip(oCrusher& self) {
    self.active = true;
    self.cooldown = self.maxCooldown;
}

// The stretch lasts only for the touch test, so that the trap senses her anywhere along its
// stroke.
void lieInWait(oCrusher& self) {
    self.scaleY = self.maxScale;
    if (touching<oPlayer>(self)) trip(self);
    self.scaleY = self.minScale;
}

void withdraw(oCrusher& self) {
    if (self.scaleY > self.minScale) {
        self.scaleY = max(self.scaleY * self.contractRate, self.minScale);
    } else if (self.cooldown > 0) {
        --self.cooldown;
    } else {
        trip(self);
    }
}

void slam(oCrusher& self) {
    if (self.scaleY < self.maxScale) {
        self.scaleY = min(self.scaleY * self.expandRate, self.maxScale);
        if (self.scaleY >= self.maxScale && (self.playerActivated || objectOnscreen(self))) {
            screenShake(30, 20, 90);
            restartSound(snPunchDeep);
        }
    } else if (self.cooldown > 0) {
        // From 45 at 2 a frame, the hold takes 23 frames. A trap then stays out, because only the
        // timed kind clears active.
        self.cooldown -= self.cooldownRate;
    } else if (!self.playerActivated) {
        self.active = false;
        self.cooldown = 1.1 * self.maxCooldown;
    }

    if (auto* crystal = self.scaleY >= 0.9 * self.maxScale ? touching<oPlatCrystal>(self) : nullptr) {
        crystal->HP = 0;
        crystal->state = ENEMY_STATE_DEAD;
    }
}

}  // namespace

oCrusher::oCrusher() { sprite = sCrusher; }

void oCrusher::create() {
    class_hazard::create();
    state = ENEMY_STATE_ATTACK;
    intangible = true;
    // Growth is a factor, so minScale has to stay above zero: from 0.1 at 1.2 a frame, a length of
    // 1 takes 13 frames.
    maxScale = std::exchange(scaleY, minScale);
    if (here().seedLook) sprite = sCrusherOrigin;
}

void oCrusher::step() {
    if (playIsHalted()) return;
    if (playerActivated) expandRate = 1.25;
    if (active) {
        slam(*this);
    } else if (playerActivated) {
        lieInWait(*this);
    } else {
        withdraw(*this);
    }

    // It never walls her in.
    const bool onPlayer = touching<oPlayer>(*this);
    setHarmful(*this, onPlayer && scaleY > 0.85 * maxScale);
    solid = !onPlayer && scaleY > 1.1 * minScale;
}

REGISTER_KIND(oCrusher);

}  // namespace qp
