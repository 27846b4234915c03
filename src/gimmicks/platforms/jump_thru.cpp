/*
 * Opens and closes a platform according to where the player is: closed under her, open when she is
 * below its top, far off or running along a wall. Holding or tapping down wears `timer` away, and
 * when it is empty the platform opens and she is pushed through.
 */
#include "gimmicks/platforms/jump_thru.h"

#include "art/gimmicks/rails.h"
#include "core/core.h"
#include "player/player.h"
#include "stage/arena/walls.h"
#include "stage/wiring/wired_door.h"

namespace qp {
namespace {

template <class Barrier>
bool isCrossedBy(const oJumpThru& self) {
    const Barrier* barrier = touching<Barrier>(self);
    return barrier && barrier->solid;
}

void letHerFall(oJumpThru& self, Player& pyxa) {
    self.solid = false;
    pyxa.onGround = false;
    PlayerButtonReset(pyxa);
    atLeast(pyxa.noControlFrames, 2);
    pyxa.jumpBuffer = 0;
    // The drop counts as one jump used.
    pyxa.jumps = pyxa.maxJumps - 1;
    pyxa.velY += 5;
}

// Tapping down gets her through sooner than holding it.
void giveWayToDown(oJumpThru& self, Player& pyxa) {
    if (!pyxa.key_down) {
        countDown(self.resetTimer);
        if (self.resetTimer <= 0) self.timer = self.maxTimer;
        return;
    }
    if (pyxa.state != PLAYER_STATE_FREE || !pyxa.onGround) return;
    if (self.timer <= 0) return letHerFall(self, pyxa);
    // From a full 10, holding takes 1 a frame, while a tap takes 6, so a second tap empties it.
    // She falls on the next frame in which down is held.
    self.timer -= pyxa.key_down_tap ? 1 + self.maxTimer / 2 : 1;
    // Each press starts this wait again, so the count is refilled after 20 frames without down.
    self.resetTimer = 2 * self.maxTimer;
}

}  // namespace

oJumpThru::oJumpThru() {
    sprite = sJumpThru;
    deactiveOverride = true;
}

void oJumpThru::step() {
    constexpr Real reach = 320;

    if (!overrideMetSolidCheck && (isCrossedBy<oDButtonDoor>(*this) || isCrossedBy<oArenaWall>(*this))) {
        solid = true;
        return;
    }
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    if (gapBetween(*this, *pyxa) > reach || pyxa->wallRun) {
        solid = false;
        timer = maxTimer;
        return;
    }

    // Rising through it, she keeps it open until she is clear of it.
    const bool above = pyxa->y <= box().top;
    // Above it but still overlapping, it keeps the state it had, which also lets a drop that began
    // on top go on.
    if (!above || !overlaps(*this, *pyxa)) solid = above;
    if (!solid || !fallThru) return;
    if (pyxa->hyperForm() && pyxa->hyperFlight) {
        solid = false;
    } else {
        giveWayToDown(*this, *pyxa);
    }
}

void oJumpThru::draw() {
    // A kind that has a picture of its own keeps it.
    if (!solid || sprite != sJumpThru) return drawSelf(*this);
    ScopedValue tinted(tint, oneWayBlue);
    drawSprite(sJumpThru_solid, animFrame, x, y, styleOf(*this));
}

REGISTER_KIND(oJumpThru);

}  // namespace qp
