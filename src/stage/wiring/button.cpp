/*
 * Turns hits, blasts and resting crates into a timed signal that a touching wire reads from
 * active. A step first lets the time run down, then decides whether the button can be hit, and
 * last looks for a new press, which fills the timer again. It borrows the enemies' hit states but
 * undoes their damage and movement.
 */
#include "stage/wiring/button.h"

#include "art/stage/wiring.h"
#include "core/core.h"
#include "enemies/attacks/explosion.h"
#include "enemies/movement.h"
#include "player/player.h"
#include "sound/stage.h"
#include "stage/props/crate.h"

namespace qp {
namespace {

void runTimer(oButton& self) {
    // A press sets 90 by default, so ninety steps count down and the next one releases it. A crate
    // renews the time later in the same step, so under one it never gets that far.
    if (self.active && self.timer > 0) {
        --self.timer;
    } else if (std::exchange(self.active, false)) {
        playSound(snButtonReset);
    }
    self.animFrame = self.active;
}

// So that it cannot be pressed through a wall.
void lookFor(oButton& self, const oPlayer& pyxa) {
    constexpr Real range = 320;
    // Between looks, and while she is out of range, the last answer stands.
    if (game().frames % 5 != 0 || gapBetween(self, pyxa) > range) return;
    self.seesPlayer = LineOfSight(self, kind<oPlayer>, range, directionBetween(self, pyxa));
}

bool isBeingPressed(const oButton& self) {
    constexpr Real crateReach = 4;
    if (self.state == ENEMY_STATE_HIT && (!self.active || touching<oFCrate>(self))) return true;
    // The probe stands 4 out from the pressed side, to the left when unturned, so a crate need not
    // overlap the button itself.
    const Probe face(self, self.x - alongX(crateReach, self.rotation), self.y - alongY(crateReach, self.rotation));
    return touching<oFCrate>(face) || touching<oExplosion>(self);
}

void press(oButton& self) {
    self.timer = self.maxTimer;
    if (!std::exchange(self.active, true)) playSound(snLandMineStart);
    if (self.state == ENEMY_STATE_HIT) screenShake(5, 5);
    if (const oFCrate* crate = touching<oFCrate>(self)) self.depth = crate->depth + 10;
    self.state = ENEMY_STATE_FREE;
}

}  // namespace

oButton::oButton() {
    sprite = sButton;
    animSpeed = 0;
}

void oButton::create() {
    class_attackable::create();
    destroy(hpBar);
    HP = 9999;
    maxHP = 1;
    weight = baseKnockback = breakResist = baseArmor = superArmor = 0;
    moveScript = attackScript = {};
    hazardImmune = seesThruHazards = ignoreBreakFX = true;
}

void oButton::step() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || inHitstop()) return;

    HP = 999'999;
    velX = velY = addlX = addlY = 0;
    runTimer(*this);
    lookFor(*this, *pyxa);
    intangible = active || !seesPlayer;
    // Without this a beaten button would stay dead and could not be pressed again.
    if (state == ENEMY_STATE_DEAD) state = ENEMY_STATE_FREE;
    if (isBeingPressed(*this)) press(*this);
    x = xStart;
    y = yStart;
}

void oButton::draw() { drawSelf(*this); }

REGISTER_KIND(oButton);

}  // namespace qp
