/*
 * Turns a player standing near a figure into a conversation. Each step measures the gap, runs the
 * cooldown and then either draws the camera, if the figure is active, or calls talk(), which opens
 * the textbox and counts the talk. Derived figures set diaStartID before calling this step.
 */
#include "dialogue/cast/npc.h"

#include "art/core/basics.h"
#include "art/dialogue/cast.h"
#include "core/core.h"
#include "dialogue/textbox.h"
#include "player/player.h"
#include "progress/achievements.h"

namespace qp {
namespace {

constexpr Real stillSpeed = 3;

void countBackerTalk(const oNPC& self) {
    constexpr int backerCount = 17;
    if (self.diaStartID == "DIA_BRISKO-10") unlockAchievement("BACKERVOID");
    // Relies on talk() raising timesTalked only afterwards: a guest's first talk still shows 0
    // here, and later ones do not count again.
    if (self.timesTalked > 0 || is<oNPC_Brisko>(self)) return;
    for (oNPC_Brisko& host : each<oNPC_Brisko>()) {
        if (++host.backerScore >= backerCount) unlockAchievement("BACKERTALK");
    }
}

void talk(oNPC& self, Player& pyxa) {
    pyxa.noControlFrames = 5;
    pyxa.dashSpeed = 0;
    if (self.diaStartID.empty()) return;

    if (inRoom(Room::backerRoom)) countBackerTalk(self);
    start_dialogue(self, self.diaStartID).stop_player_control = !self.givePlayerControl;
    self.cooldown = 30;
    ++self.timesTalked;
    // At equal places the sign would be 0 and the figure would vanish.
    if (pyxa.x != self.x) self.scaleX = sign(pyxa.x - self.x);
}

}  // namespace

bool backerRoomIsWhitedOut() {
    const Layer* white = findLayer("Whiteout");
    return inRoom(Room::backerRoom) && white && white->visible;
}

oNPC::oNPC() {
    sprite = sTutorBeacon;
    deactiveOverride = true;
}

void oNPC::step() {
    constexpr Real reach = 16;
    oPlayer* pyxa = first<oPlayer>();
    playerClose = false;
    if (!pyxa || !visible || (backerRoomIsWhitedOut() && !override)) return;

    playerClose = gapBetween(*this, *pyxa) < reach;
    // Runs before the distance test, so the wait also passes while the player is away.
    if (!active) countDown(cooldown);
    if (!playerClose || abs(pyxa->velX) > stillSpeed) return;

    const bool level = abs(pyxa->velY) <= stillSpeed;
    if (active) {
        if (level || (pyxa->onGround && pyxa->velY > 0)) camera().follow = *this;
    } else if (level && cooldown <= 0 && pyxa->key_up_tap && pyxa->state == PLAYER_STATE_FREE) {
        talk(*this, *pyxa);
    }
}

void oNPC::draw() {
    drawSelf(*this);
    drawCursor();
}

void oNPC::drawCursor() const {
    if (playerClose && !textboxIsOpen()) drawSprite(sCursor, 0, x, box().top - 32, {.rotation = 90});
}

REGISTER_KIND(oNPC);

}  // namespace qp
