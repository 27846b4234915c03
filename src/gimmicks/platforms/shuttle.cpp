/*
 * Moves platforms at a steady speed and takes the player with them. Shuttles and shoving blocks
 * reverse when a leg's frames run out, whereas lifts go by whether they have a rider and by what
 * lies ahead. Each step moves the platform first and leaves the distance really covered in `velX`
 * and `velY`, which then move her too. `active` says whether it may run, and `stopped`, set by a
 * marker, is not cleared here.
 */
#include "gimmicks/platforms/shuttle.h"

#include "art/gimmicks/platforms.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/platforms/carrying.h"

namespace qp {
namespace {

// One frame of a leg. It waits on either axis while something solid is that far ahead.
void runLeg(Instance& self, ShuttleRun& run, Real clearX, Real clearY) {
    // A leg of 240 is 240 counted frames and one more to turn round. Frames spent waiting at an
    // obstacle count as well, so a blocked shuttle still turns on time.
    if (run.oscFrames <= 0) {
        run.oscFrames = run.maxOsc;
        run.velX = run.horzSpeed = -run.horzSpeed;
        run.velY = run.vertSpeed = -run.vertSpeed;
        return;
    }
    --run.oscFrames;
    run.velX = CollisionCheck(self, self.x + clearX * sign(run.horzSpeed), self.y) ? 0 : run.horzSpeed;
    self.x += run.velX;
    // Tested from the new x, so that both moves together do not end inside a wall.
    run.velY = CollisionCheck(self, self.x, self.y + clearY * sign(run.vertSpeed)) ? 0 : run.vertSpeed;
    self.y += run.velY;
}

// True if there is a stop marker at that height.
bool haltAtMarker(oMovingPlat& self, Real y) {
    if (!touching<trig_platStop>(self, self.x, y)) return false;
    self.active = false;
    self.stopped = true;
    self.horzSpeed = self.vertSpeed = self.velX = self.velY = 0;
    return true;
}

void waitIfLeft(oMovingPlat& self, const Player& pyxa, Real distance) {
    if (self.solid && self.playerActivated && gapBetween(self, pyxa) > distance) self.active = false;
}

// Moving the deck back by her speed comes to the same as moving her forward by it, so this asks
// whether her next move brings her within 5 of the deck.
bool ridesShuttle(const oMovingPlat& self, const Player& pyxa) {
    return self.solid &&
           overlaps({self, self.x - (pyxa.velX + pyxa.addlX), self.y - 5 - (pyxa.velY + pyxa.addlY)}, pyxa);
}

// --- Lifts ---

constexpr Real liftWaitsBeyond = 96;

// A lift's origin lies deep in its deck, so this finds her even after it has dropped away under her.
bool ridesLift(const oMovingPlat& self, const Player& pyxa) {
    return self.solid && overlaps({self, self.x, self.box().top - 1 - (pyxa.velY + pyxa.addlY)}, pyxa);
}

void animateIfRunning(oMovingPlat& self) {
    // At rest the picture also goes back to its first frame.
    self.animSpeed = self.active && !self.stopped;
    if (self.animSpeed == 0) self.animFrame = 0;
}

// Must come before `moveLift`, which reads the sign of `vertSpeed`. Outward is up for an ordinary
// lift and down for a reversed one.
void steerLift(oElevator& self, const Player& pyxa) {
    constexpr Real lostBeyond = 32;
    const int outward = self.reverse ? 1 : -1;
    if (self.active) {
        // She is lost when she is more than 32 away on the side the lift came from, for instance
        // below one that is rising.
        if (gapBetween(self, pyxa) > lostBeyond && sign(pyxa.y - self.y) == -outward) self.active = false;
        self.vertSpeed = abs(self.vertSpeed) * (self.active ? outward : -outward);
    }
    // This sends an ordinary lift back down. A reversed one is halted by it once it is above its
    // start, because `moveLift` takes only upward speed for its way back.
    if (!self.active && !self.stopped && self.y < self.yStart) self.vertSpeed = abs(self.vertSpeed);
}

void moveLift(oElevator& self) {
    constexpr Real clearance = 32;
    const bool returning = sign(self.vertSpeed) == (self.reverse ? -1 : 1);
    // An idle lift may still move, but only on its way back. Either way it stops when something
    // solid is 32 ahead.
    const bool goes =
        (self.active || returning) && !CollisionCheck(self, self.x, self.y + clearance * sign(self.vertSpeed));
    self.velY = goes ? self.vertSpeed : 0;
    self.y += self.velY;
}

void carryOnLift(oElevator& self, Player& pyxa) {
    // A lift that can go no further lets her off, or she would stand there for ever.
    const bool atEnd = self.active && self.velY == 0;
    if (pyxa.onGround) self.active = true;
    if (!shiftIfFree(pyxa, 0, self.velY)) self.velY = 0;
    // In hyper form she keeps her control and is not centred.
    if (pyxa.hyperForm() || atEnd) return;
    atLeast(pyxa.noControlFrames, 2);
    pyxa.x = self.x;
}

// True if it has met its wall.
bool runToWall(oElevatorHorz& self) {
    if (!CollisionCheck(self, self.x + self.horzSpeed, self.y)) {
        self.velX = self.horzSpeed;
        self.x += self.velX;
        return false;
    }
    const int way = sign(self.horzSpeed);
    // The last stretch goes pixel by pixel: at speed 10 with 7 pixels left, it moves 7 and rests
    // against the wall.
    for (int i = 0; i < abs(self.horzSpeed) && !CollisionCheck(self, self.x + way, self.y); ++i) self.x += way;
    self.active = false;
    return true;
}

void shove(oDeflectPlat& self, Player& pyxa) {
    // A block with no sideways speed is tested on the side she pushes from: holding right, she is
    // looked for on its left.
    const int side = self.horzSpeed != 0 ? sign(self.horzSpeed) : -pyxa.heldX();
    if (overlaps({self, self.x + side, self.y}, pyxa)) {
        self.active = true;
        if (shiftIfFree(pyxa, self.velX, 0)) {
            pyxa.y += self.velY;
        } else {
            self.velX = 0;
        }
    }

    // One pixel further than it moved, so 4 becomes 5. Without vertical speed this is 0, and the
    // test below looks one pixel up, where she stands on top.
    const Real lead = self.velY + sign(self.velY);
    if (overlaps({self, self.x, self.y + (self.vertSpeed != 0 ? lead : lead - 1)}, pyxa)) {
        self.active = true;
        if (!shiftIfFree(pyxa, self.velX, lead)) self.velY = 0;
    }
}

}  // namespace

oMovingPlat::oMovingPlat() {
    sprite = sShuttle;
    fallThru = false;
    horzSpeed = 3;
    setLeg(240);
}

void oMovingPlat::step() {
    constexpr Real waitsBeyond = 160;
    oPlayer* pyxa = playerInPlay();
    if (stopped || !pyxa) return;

    haltAtMarker(*this, y);
    fallThru = false;
    if (active) runLeg(*this, *this, 1, 64);

    if (ridesShuttle(*this, *pyxa)) {
        if (pyxa->onGround) active = true;
        // The axes are tried one at a time, so a wall beside her does not keep her from rising
        // with it.
        if (!shiftIfFree(*pyxa, 0, velY)) velY = 0;
        if (!shiftIfFree(*pyxa, velX, 0)) velX = 0;
    } else {
        waitIfLeft(*this, *pyxa, waitsBeyond);
    }
    // Last, so that `solid` is judged from where the platform now is. The ride above goes by the
    // state of the frame before.
    oJumpThru::step();
}

oElevator::oElevator() {
    sprite = sElevator;
    horzSpeed = 0;
    vertSpeed = -20;
    playerActivated = true;
    active = false;
}

void oElevator::create() {
    oMovingPlat::create();
    solid = true;
}

void oElevator::step() {
    oPlayer* pyxa = playerInPlay();
    if (!pyxa) return;
    if (haltAtMarker(*this, y - 2)) return animateIfRunning(*this);

    fallThru = false;
    steerLift(*this, *pyxa);
    animateIfRunning(*this);
    moveLift(*this);
    if (!stopped && ridesLift(*this, *pyxa)) {
        carryOnLift(*this, *pyxa);
    } else {
        waitIfLeft(*this, *pyxa, liftWaitsBeyond);
    }
    solid = vertSpeed != 0 || velY != 0 || !overlaps(*this, *pyxa);
}

oElevatorHorz::oElevatorHorz() {
    sprite = sElevatorHorz;
    horzSpeed = 10;
    playerActivated = true;
    active = false;
}

void oElevatorHorz::create() {
    oMovingPlat::create();
    solid = true;
}

void oElevatorHorz::step() {
    oPlayer* pyxa = playerInPlay();
    if (!pyxa) return;
    haltAtMarker(*this, y);

    velX = 0;
    const bool atWall = active && !stopped && runToWall(*this);
    animateIfRunning(*this);
    if (stopped || !ridesLift(*this, *pyxa)) return waitIfLeft(*this, *pyxa, liftWaitsBeyond);

    // `runToWall` clears `active`, and a standing rider sets it again here. At the wall it is
    // therefore reported again on the next frame, and she keeps control and can walk off.
    if (pyxa->onGround) active = true;
    if (!CollisionCheck(*pyxa, pyxa->x + velX, pyxa->y - 2)) pyxa->x += velX;
    if (!atWall) atLeast(pyxa->noControlFrames, 2);
}

oDeflectPlat::oDeflectPlat() {
    sprite = sShoveBlock;
    velX = horzSpeed = 2;
    setLeg(300);
}

void oDeflectPlat::create() {
    class_active::create();
    solid = true;
}

void oDeflectPlat::step() {
    constexpr Real clearance = 48;
    if (active) runLeg(*this, *this, clearance, clearance);
    if (oPlayer* pyxa = first<oPlayer>()) shove(*this, *pyxa);
}

REGISTER_KIND(trig_platStop);
REGISTER_KIND(oMovingPlat);
REGISTER_KIND(oElevator);
REGISTER_KIND(oElevatorHorz);
REGISTER_KIND(oDeflectPlat);

}  // namespace qp
