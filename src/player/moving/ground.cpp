// Standing on things, and landing on them.
#include "art/fx/common.h"
#include "art/pyxa/poses.h"
#include "core/core.h"
#include "enemies/attackable.h"
#include "gimmicks/zones/conveyor.h"
#include "player/looks.h"
#include "player/phases.h"
#include "sound/common.h"

namespace qp {
namespace {

// Decides whether something stands on the ground, how near the ground is, and what landing does to
// the player. CheckGrounded sends her through checkPlayerGrounded and gives everything else a
// plain probe of this many pixels. Her landing takes two stages, tied together by landDelay, and
// standing on enemies is tried last, once the ordinary ground has given its answer.
constexpr Real groundReach = 5;

// Being stuck inside something solid does not count: the present place must be free and the one
// below blocked.
bool standsWithin(const Instance& self, Real reach) {
    return !CollisionCheck(self, self.x, self.y) && CollisionCheck(self, self.x, self.y + reach);
}

void measureHeight(const Instance& self, GroundContact& contact) {
    contact.closeToGround = contact.onGround || CollisionCheck(self, self.x, self.y + 40);
    if (!contact.onGround) contact.closerToGround = CollisionCheck(self, self.x, self.y + 16);
}

// Once she stands she is slow to leave the ground, so that she keeps it over crests and in small overlaps.
bool feelsGround(const Player& self) {
    if (self.velY < 0) return false;
    // Standing, she is probed 10 pixels down and may overlap; in the air it is 5, from a free
    // place.
    const bool standing = self.onGround ? blocked(self, 0, 2 * groundReach) : standsWithin(self, groundReach);
    return standing || PlayerSensorIsColliding(self, SENSOR_BOTTOM, 0, groundReach);
}

void refillDashesOnLanding(Player& self) {
    const bool restoresAll = self.landingRestoredDashes == self.maxDashes;
    // Keeps a partial refill from touching dashes she still has: with 2 left and a landing worth
    // 1, nothing changes.
    if (self.dashes != 0 && !restoresAll) return;
    if (restoresAll && !self.hyperForm() && self.dashes < self.maxDashes) {
        createEffect(self.x, self.box().bottom, self.depth - 10, sLandingRefill,
                     {.follow = self, .rotation = self.rotation});
    }
    PlayerRestoreDashes(self.landingRestoredDashes);
    self.dashCD = self.maxDashCD;
}

void land(Player& self) {
    self.landDelay = -1;
    self.gravTimer = min(self.gravTimer, 1);
    // Ground is felt up to 5 pixels off, so the gap left is closed here, by at most 4.
    creep(self.y, 1, 4, [&] { return !blocked(self, 0, 1); });
    self.velY = min(self.velY, 0);

    if (!here().titleScreen) playSoundIfIdle(snLand);
    if (abs(self.velX) <= 0.5) {
        for (int side : {1, -1}) dustAtFeet(self, sDust, {.scaleX = side}, 32 * side);
    }
    startSquashStretch(
        self,
        {.x = 1.5, .y = 0.5, .anchorY = 1, .overshootAt = 0.3, .overshootX = 0.75, .overshootY = 1.33, .decay = 0.7});
    refillDashesOnLanding(self);
}

void standOnEnemy(Player& self) {
    const bool attacking = self.state == PLAYER_STATE_ATTACK;
    const bool spinning = attacking && self.aerial && self.attackDirection == ATTACK_DIR_NEUTRAL;
    if (self.onGround || spinning || self.state == PLAYER_STATE_DASH || touching<class_enemy>(self)) return;

    const class_enemy* below = touching<class_enemy>(self, self.x, self.y + 4);
    if (!below || !below->eSolid) return;
    // A downward attack passes for near the ground but not for standing.
    self.onGround = !(attacking && self.attackDirection == ATTACK_DIR_DOWN);
    self.closeToGround = true;
}

bool checkPlayerGrounded(Player& self) {
    if (self.wallRunGround || self.state == PLAYER_STATE_HIT) return false;
    if (!self.timeStopped && touching<oConveyorWater>(self)) return false;

    // feelsGround runs before the exchange, so it still sees last frame's onGround and picks its
    // reach by it.
    const bool wasOnGround = std::exchange(self.onGround, feelsGround(self));
    if (self.onGround && self.state == PLAYER_STATE_FREE && !self.hyperFlight) {
        // The first touch only announces the landing, which follows a frame later.
        if (!wasOnGround && self.landDelay == -1) {
            // Here -1 means no landing is pending, 1 that one is announced and 0 that it is due;
            // land sets -1 again.
            self.landDelay = 1;
            self.onGround = false;
            return false;
        }
        if (self.landDelay == 0) land(self);
    }

    measureHeight(self, self);
    const bool low = self.mask == skin_pyxa_shortMask || self.mask == player_anim_slide;
    // Tested only with a low mask, and tells brakeOnGround to shoot her through.
    self.inCranny = self.onGround && low && blocked(self, 0, -32);
    standOnEnemy(self);
    return self.onGround;
}

}  // namespace

bool CheckGrounded(Instance& self, GroundContact& contact) {
    if (oPlayer* pyxa = first<oPlayer>(); pyxa == &self) return checkPlayerGrounded(*pyxa);

    contact.onGround = standsWithin(self, groundReach) || touching<class_enemyObst>(self, self.x, self.y + groundReach);
    measureHeight(self, contact);
    return contact.onGround;
}

}  // namespace qp
