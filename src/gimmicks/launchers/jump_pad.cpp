/*
 * Sends the player from pad to pad along wires, one jump each. serve runs on a pad she has come
 * to: findNext follows the wires it touches to the next pad, take holds her there and stores the
 * destination, and awaitJump starts the leap on a jump press. PlayerGimmick_JumpPad then homes in
 * on that destination, and arrive either clings again or lets go. The pads are linked both ways,
 * nextPad to go on and prevPad to clear the chain backward.
 */
#include "gimmicks/launchers/jump_pad.h"

#include "art/gimmicks/pads.h"
#include "enemies/goto.h"
#include "gimmicks/ride_kit.h"
#include "stage/wiring/wire.h"
#include "ui/prompts/marker.h"

namespace qp {
namespace {

struct Point {
    Real x, y;
};

Point offPad(const Instance& pad, Real distance) {
    return {pad.x + alongX(distance, pad.rotation + 90), pad.y + alongY(distance, pad.rotation + 90)};
}

// Where she is with her soles that far off the pad's foot.
Point standingOn(const Instance& pad, const Player& pyxa, Real gap) { return offPad(pad, toSoles(pyxa) + gap); }

void put(Player& pyxa, Point spot) {
    pyxa.x = spot.x;
    pyxa.y = spot.y;
}

// --- The chain ---

void unlink(oJumpPad& self) {
    // Tell the pad behind before its link is cleared. It does the same on its own step, so the
    // reset runs back to the first pad.
    if (self.prevPad) self.prevPad->resetPads = true;
    self.curActivePad = self.resetPads = false;
    self.nextPad = self.prevPad = {};
}

void findNext(oJumpPad& self) {
    for (oButtonWire* wire : allTouching<oButtonWire>(self, Order::Nearest)) {
        wire->activeTimer = self.activeTimer;
        for (oJumpPad* pad : allTouching<oJumpPad>(*wire, Order::Nearest)) {
            // The pad she came from can touch the same wire, and taking it would send her back.
            if (pad == &self || self.prevPad == *pad) continue;
            self.nextPad = pad;
            pad->prevPad = self;
            return;
        }
    }
}

void finishChain(oJumpPad& self) {
    self.curActivePad = false;
    if (self.prevPad) self.prevPad->resetPads = true;
}

// --- Holding her ---

constexpr Real contactGap = 4;

bool isTouched(const oJumpPad& self, const Player& pyxa) {
    const Point stand = standingOn(self, pyxa, contactGap);
    return overlaps({self, stand.x, stand.y}, pyxa) || overlaps(self, pyxa);
}

void take(oJumpPad& self, Player& pyxa) {
    interruptPlayer(pyxa);
    startGimmick(pyxa, PlayerGimmick_JumpPad_Cling);
    // Needs a nextPad, which serve has checked. The leap that awaitJump starts relies on the
    // destination stored here.
    const Point target = standingOn(*self.nextPad, pyxa, contactGap);
    pyxa.jumpPadDestX = target.x;
    pyxa.jumpPadDestY = target.y;
    pyxa.padAngle = self.rotation;
    pyxa.padID = self;
    pyxa.destPadID = self.nextPad;
}

void awaitJump(oJumpPad& self, Player& pyxa) {
    for (oButtonWire* wire : allTouching<oButtonWire>(self)) wire->activeTimer = self.activeTimer;
    // Takes the press away, so that it isn't used for a second jump.
    if (!std::exchange(pyxa.key_jump, false)) return;
    restartSound(snWooshBreak2, {.pitch = randomRange(0.9, 1.1)});
    startGimmick(pyxa, PlayerGimmick_JumpPad);
    // Marked at take-off, so that pad looks for its own successor while she is still in the air;
    // arrive lets her go if it has none.
    self.nextPad->curActivePad = true;
}

void serve(oJumpPad& self, Player& pyxa) {
    if (self.lastPad) {
        self.nextPad = {};
        if (isTouched(self, pyxa)) finishChain(self);
        return;
    }
    if (!self.nextPad) findNext(self);
    const bool touched = self.nextPad && isTouched(self, pyxa) && !PlayerIsWarping();
    // active still holds the last step's answer: the first step of a touch takes her, and later
    // ones wait for the jump.
    if (touched) self.active ? awaitJump(self, pyxa) : take(self, pyxa);
    self.active = touched;
}

void arrive(Player& self, oJumpPad& pad) {
    put(self, standingOn(pad, self, 6));
    self.face(1);
    self.ignoreCollision = false;
    if (pad.lastPad || !pad.nextPad) return letGo(self);
    startGimmick(self, PlayerGimmick_JumpPad_Cling);
    // The cling reads its pad from padID, which still names the one she left.
    self.padID = pad;
}

void lookToward(const oJumpPad& pad, const oJumpPad& next) {
    const Real lead = 160 * min(1, 15 * distanceBetween(pad, next) / 32);
    camera().tempOffsetX = alongX(lead, directionBetween(pad, next));
    camera().tempOffsetY = alongY(lead, directionBetween(pad, next));
}

}  // namespace

oJumpPad::oJumpPad() {
    sprite = sJumpPad;
    deactiveOverride = true;
}

void oJumpPad::create() {
    class_active::create();
    const Point spot = offPad(*this, 32);
    auto& arrow = spawn<oMarker>(spot.x, spot.y, depth - 1);
    arrow.sprite = sJumpPadArrow;
    arrow.rotation = rotation;
    arrow.angled = true;
    arrow.visible = false;
    marker = arrow;
}

void oJumpPad::step() {
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    // The touch tests below, for wires and for her, use this shape; the old mask returns at the
    // end of the step.
    ScopedValue sensor(mask, sJumpPadSens);

    if (resetPads) unlink(*this);
    // After unlink, which clears the flag: the first pad is ready for another run at once.
    if (firstPad) curActivePad = true;
    if (marker.alive()) marker->visible = firstPad && !active;
    if (curActivePad) serve(*this, *pyxa);
}

// The arrow is an object of its own and would outlive the pad.
void oJumpPad::cleanUp() { destroy(marker); }

REGISTER_KIND(oJumpPad);

void PlayerGimmick_JumpPad(Player& self) {
    constexpr Real patience = 240;  // after which she is put there, whatever was in the way

    auto* pad = as<oJumpPad>(self.destPadID.get());
    if (!pad) return letGo(self);

    PlayerResetHyperFlight();
    self.rezDecayOverride = self.ignoreSensors = true;
    hang(self, 1);
    self.queueJump = self.isJumping = false;
    self.jumps = self.maxJumps - 1;
    self.jumpBuffer = 0;
    atLeast(self.windIgnoreFrames, 2);
    atLeast(self.noControlFrames, 2);
    atLeast(self.recoveryFrames, 3);
    atLeast(self.noFlashFrames, 2);
    self.gimmickSprite = launchPose.of(self);
    leaveAfterimage(self, {0, 1, 0.25, 1}, 5);
    stopDead(self);

    PlayerGotoPosition(self.jumpPadDestX, self.jumpPadDestY,
                       {.rate = 3, .minSpeed = 10, .snapDist = 7, .maxSpeed = 24});
    const bool there = abs(self.x - self.jumpPadDestX) <= 2 && abs(self.y - self.jumpPadDestY) <= 2;
    if (there || self.gimmickFrames >= patience) arrive(self, *pad);
}
NAME_SCRIPT(PlayerGimmick_JumpPad, "JUMPPAD");

void PlayerGimmick_JumpPad_Cling(Player& self) {
    const auto* pad = as<oJumpPad>(self.padID.get());
    if (!pad || !pad->nextPad) return letGo(self);

    self.ignoreSensors = self.rezDecayOverride = true;
    self.sprite = self.gimmickSprite = perchPose.of(self);
    self.momentumFrames = self.gimmickFrames = 0;
    put(self, standingOn(*pad, self, 16));
    lookToward(*pad, *pad->nextPad);
    PlayerFreeze();
}
NAME_SCRIPT(PlayerGimmick_JumpPad_Cling, "JUMPPAD_CLING");

}  // namespace qp
