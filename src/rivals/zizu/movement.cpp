// How Zizu gets about between attacks.
#include "art/rivals/zizu/zizu.h"
#include "bosses/kit.h"
#include "rivals/zizu/zizu.h"
#include "sound/roster/pawn.h"

namespace qp {
namespace {

struct Leap {
    Real up, across, reach;
};

// The second arena makes her leaps higher and longer; in the final battle, where she has no second arena, she keeps
// the first one's reach across.
Leap leapOf(const oZizu& self) {
    // Outside the hard form the result is 20.8 up, 9.6 across and 320 reach. In the hard form it
    // is 27.2 up and 416 reach, with 25.6 across from phase two on and 12.8 before it.
    constexpr Real up = 20.8, across = 19.2, reach = 320, harder = 6.4, harderReach = 416;
    if (!self.hardForm()) return {up, across / 2, reach};
    const Real longer = across + harder;
    return {up + harder, self.phase >= BOSS_PHASE_TWO ? longer : longer / 2, harderReach};
}

}  // namespace

// Builds speed towards the player on the ground, and hands over to AGN_ACT_Skid once she has run
// past the player at 0.7 of walkSpeed or more, or has a wall ahead. In the air she never hands
// over.
void AGN_ACT_Move(oZizu& self) {
    constexpr Real quickening = 1.5, skidAt = 0.7, wallProbe = 6;
    const bool seesPlayer = sign(self.playerX - self.x) == self.facingDir;
    const bool wallAhead = CollisionCheck(self, self.x + wallProbe * self.facingDir + 2 * self.velX, self.y);

    if (self.onGround && seesPlayer && abs(self.velX) < self.walkSpeed) {
        // A speed near zero is replaced by one unit, because multiplying zero by the quickening
        // would never get her moving.
        if (abs(self.velX) <= 1) self.velX = self.facingDir;
        if (self.velX != 0) self.facingDir = sign(self.velX);
        self.velX = clamp(self.velX * quickening, -self.walkSpeed, self.walkSpeed);
        self.turnaroundTime = 30;
    }
    // The timer is refilled to 30 only while she speeds up towards the player, so she turns only
    // after the player has been behind her for a while.
    if (!seesPlayer) countDown(self.turnaroundTime);

    const bool overshot = !seesPlayer && abs(self.velX) >= skidAt * self.walkSpeed;
    if (!self.onGround || !(overshot || wallAhead)) return;
    if (wallAhead) {
        self.facingDir = -self.facingDir;
    } else if (self.turnaroundTime <= 0) {
        facePlayer(self);
    }
    self.actionScript = AGN_ACT_Skid;
    self.state = ENEMY_STATE_ACTION;
    self.actionFrames = 0;
}

void AGN_ACT_Skid(oZizu& self) {
    constexpr Real friction = 0.935, dustAt = 0.75;
    showActionSprite(self, sZizu_skid, self.sprite == sZizu_skid ? self.animFrame : 0);
    if (self.actionFrames == 0) {
        if (const int travel = sign(self.velX)) self.facingDir = travel;
        if (abs(self.velX) >= dustAt * self.walkSpeed) {
            createEffect(self.x, self.box().bottom, self.depth + 1, sSkidDust, {.scaleX = self.facingDir});
        }
    }
    // The slide shrinks by a fixed share each call: from 10 it takes 35 calls to fall below 1,
    // where the skid ends.
    self.velX *= friction;
    if (abs(self.velX) >= 1) return;

    self.state = ENEMY_STATE_FREE;
    self.actionFrames = 0;
    self.actionScript = {};
    facePlayer(self);
}

void AGN_ACT_Jump(oZizu& self) {
    constexpr Real wallRange = 32, pushShare = 0.2;
    self.actionSprite = self.jumpingSprite;
    // Until she stands on the ground only the sprite is set, so the leap waits for a landing.
    if (!self.onGround) return;

    const Leap leap = leapOf(self);
    if (self.intangible && self.iFrames > 0) playSound(snBaseDodge);
    self.velY = -leap.up;
    if (self.hardForm()) self.addlY = -pushShare * leap.up;
    self.state = ENEMY_STATE_FREE;
    self.actionCD = self.maxActionCD;
    // A near wall comes before the player: within 32 of it she leaps away from it. With no wall
    // near and the player beyond reach, velX stays as it was.
    if (self.x - self.arenaLeft < wallRange) {
        self.velX = leap.across;
    } else if (self.arenaRight - self.x < wallRange) {
        self.velX = -leap.across;
    } else if (abs(self.playerX - self.x) < leap.reach) {
        self.velX = leap.across * sideOfPlayer(self);
    }
    self.onGround = false;
}

}  // namespace qp
