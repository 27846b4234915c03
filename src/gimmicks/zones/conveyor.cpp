/*
 * Drives belts and torrents, which move the player through addlX and addlY, apart from her own
 * velocity. In each step run refreshes the direction and the animation speed and hands over the
 * player, or null, and then nothing is carried. A belt goes on to carry her on its top or its
 * side, depending on its direction, while a torrent lets a short delay pass before it grabs her.
 */
#include "gimmicks/zones/conveyor.h"

#include "art/gimmicks/currents.h"
#include "core/core.h"
#include "enemies/moves.h"
#include "enemies/step.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/looks.h"
#include "stage/pits.h"

namespace qp {
namespace {

// Works out its direction and its animation, and gives the player. Null while the world stands still.
oPlayer* run(Conveyor& self) {
    oPlayer* pyxa = playerInPlay();
    if (!pyxa) return nullptr;
    self.xDir = alongX(sign(self.scaleX), self.rotation);
    self.yDir = alongY(sign(self.scaleX), self.rotation);
    // A belt set to 10 with a base speed of 5 is animated twice as fast.
    self.animSpeed = ratio(self.beltSpeed, self.baseBeltSpeed);
    return pyxa;
}

void carryOnTop(const oConveyorBelt& self, Player& pyxa) {
    if (!pyxa.onGround || pyxa.state == PLAYER_STATE_ATTACK || pyxa.state == PLAYER_STATE_DASH) return;
    // She stands outside the solid belt, so it is tested 4 higher to reach her.
    if (!overlaps({self, self.x, self.y - 4}, pyxa)) return;
    pyxa.riding = true;
    pyxa.addlX = self.beltSpeed * self.xDir;
}

void carryOnWall(const oConveyorBelt& self, Player& pyxa) {
    if (!pyxa.onWall || pyxa.state != PLAYER_STATE_CLING) return;
    // Shifted against her facing, so that a belt in front of her reaches her: if she faces right,
    // it is tested 4 to the left.
    if (!overlaps({self, self.x - 4 * pyxa.facingDir, self.y}, pyxa)) return;
    // Refilled in every step, so her cling does not run out while the belt carries her.
    pyxa.clingTimer = pyxa.maxClingTimer;
    pyxa.gravTimer = 1;
    pyxa.grav = 0;
    pyxa.riding = true;
    pyxa.addlY = self.beltSpeed * self.yDir;
}

void sweep(Real& own, Real& drift, Real direction, Real speed) {
    if (direction == 0) {
        // Drift across the current fades, as in 8, 6, 4.5, instead of stopping dead.
        drift *= 0.75;
        return;
    }
    drift = speed * direction;
    brake(own, 0.9);
}

void grab(const oConveyorWater& self, Player& pyxa) {
    pyxa.onWall = pyxa.onGround = pyxa.closeToGround = false;
    pyxa.jumps = pyxa.maxJumps;
    pyxa.jumpBuffer = pyxa.maxBuffer;
    pyxa.riding = true;
    sweep(pyxa.velX, pyxa.addlX, self.xDir, self.beltSpeed);
    sweep(pyxa.velY, pyxa.addlY, self.yDir, self.beltSpeed);
    // In a level current sweep leaves her own velY alone, so a fall is slowed here: 10 becomes 6.
    if (self.yDir == 0 && pyxa.velY > 0) pyxa.velY *= 0.6;
}

}  // namespace

oConveyorBelt::oConveyorBelt() : Conveyor(5) { sprite = sBelt; }

void oConveyorBelt::create() {
    Conveyor::create();
    solid = true;
}

void oConveyorBelt::step() {
    oPlayer* pyxa = run(*this);
    if (!pyxa) return;

    // A slanted belt counts as a level one.
    xDir = sign(xDir);
    if (xDir != 0) yDir = 0;
    if (cosmeticRun) return;
    yDir == 0 ? carryOnTop(*this, *pyxa) : carryOnWall(*this, *pyxa);
}

void oConveyorBelt::draw() {
    hitstopFreeze(*this);
    drawPattern(*this, sprite, {.frame = animFrame});
    drawSprite(sBelt_frame, 0, x, y, styleOf(*this));
}

oConveyorWater::oConveyorWater() : Conveyor(10) { sprite = sTorrent; }

void oConveyorWater::step() {
    oPlayer* pyxa = run(*this);
    if (!pyxa) return;
    if (!overlaps(*this, *pyxa)) {
        initDelay = min(initDelay + 1, maxInitDelay);
        return;
    }
    if (pyxa->state == PLAYER_STATE_DASH || PlayerIsBoarding() || touching<oKillZone>(*pyxa)) return;
    // The delay grows back by one for each step outside, so slipping out briefly does not restore
    // it in full.
    initDelay > 0 ? countDown(initDelay) : grab(*this, *pyxa);
}

void oConveyorWater::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
    drawPattern(*this, sTorrent_ripples, {.frame = animFrame});
}

REGISTER_KIND(oConveyorBelt);
REGISTER_KIND(oConveyorWater);

}  // namespace qp
