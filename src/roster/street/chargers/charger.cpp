/*
 * Prepares a charger ahead of its own base step. While free, it watches for the player and works
 * on its attack cooldown; while flinching, it counts toward breaking loose, which readyCharge
 * reports to the caller.
 */
#include "roster/street/chargers/charger.h"

#include "enemies/enemy.h"

namespace qp {
namespace {

void lookAllRound(class_enemy& self) {
    if (!objectOnscreen(self)) {
        self.attackCD = self.maxAttackCD;
        self.seesPlayer = false;
    } else if (everyNthFrame(10) && any<oPlayer>() && self.aggroCD <= 0) {
        self.aggroCD = self.maxAggroCD;
        self.seesPlayer = playerInSight(self);
    }
}

void takeAim(class_enemy& self) {
    constexpr Real notReady = 5, patience = 60;

    if (!self.seesPlayer) {
        // Without a sighting the next look comes at the next 10th frame, and does not wait out the
        // aggroCD that lookAllRound has just set.
        self.aggroCD = 0;
        if (self.attackCD > 0) atLeast(self.attackCD, notReady);
        return;
    }
    --self.aggroCD;
    if (!any<oPlayer>()) return;
    self.turnaroundTime = sideOfPlayer(self) == -self.facingDir ? 1 : patience;
    self.attackCD -= 2;
}

bool struggle(class_enemy& self) {
    // Refilled for as long as the stun lasts, so the wait to break loose starts only when the stun
    // is over. readyCharge does the counting down.
    if (self.stunTime) self.dodgeCD = self.maxDodgeCD;
    self.attackCD -= self.onGround ? 2 : 1;
    if (self.attackCD || self.dodgeCD) return false;
    self.dodgeCD = self.maxDodgeCD;
    return true;
}

}  // namespace

bool readyCharge(class_enemy& self) {
    self.mask = self.maskSprite;
    self.animSpeed = self.size = 1;
    disarmUnlessAttacking(self);
    self.eSolid = self.state == ENEMY_STATE_FREE;

    if (self.state == ENEMY_STATE_FREE) {
        lookAllRound(self);
        takeAim(self);
    }
    if (self.state == ENEMY_STATE_HIT && struggle(self)) return true;
    if (self.state != ENEMY_STATE_ATTACK && self.dodgeCD) --self.dodgeCD;
    return false;
}

}  // namespace qp
