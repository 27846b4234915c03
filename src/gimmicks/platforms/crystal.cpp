/*
 * Moves a block that falls, drifts on conveyor belts and takes the player along. Each step first
 * settles the belt's push in `addlX` and `addlY`, hands it on to her, then decides whether the
 * block is solid, and moves the block last. The later stages read those two speeds, so the order
 * matters.
 */
#include "gimmicks/platforms/crystal.h"

#include "art/gimmicks/platforms.h"
#include "combat/moves.h"
#include "enemies/enemy.h"
#include "gimmicks/zones/conveyor.h"
#include "stage/pits.h"

namespace qp {
namespace {

void rideBelt(oPlatCrystal& self) {
    constexpr Real friction = 0.8;
    if (const oConveyorBelt* belt = touching<oConveyorBelt>(self, self.x, self.y + 5)) {
        self.addlX = belt->beltSpeed * belt->xDir;
        self.addlY = belt->beltSpeed * belt->yDir;
        return;
    }
    self.addlX *= friction;
    self.addlY *= friction;
    // Off a belt and in mid-air, a timer that is down to 1 goes back to 5, so it cannot run out
    // and turn the block solid there.
    if (self.solidTimer <= 1 && !CollisionCheck(self, self.x, self.y + 1)) self.solidTimer = 5;
}

void carry(const oPlatCrystal& self, Player& pyxa) {
    const bool onTop = overlaps({self, self.x, self.y - 4}, pyxa);
    if (!onTop && !overlaps({self, self.x + self.addlX, self.y + self.addlY}, pyxa)) return;

    // A push of 3 gives her 3 on top of the block, but 6 if she is in its way.
    if (self.addlX != 0) pyxa.addlX = self.addlX * (onTop ? 1 : 2);
    if (self.addlY != 0) {
        pyxa.addlY = min(pyxa.addlY, self.addlY + self.velY) * 1.25;
        pyxa.velY = 0;
    }
    pyxa.riding = true;
}

// It never closes round her.
void updateSolidity(oPlatCrystal& self) {
    // While she overlaps the place one move back, the block stays open and its timer stands still.
    if (touching<oPlayer>(self, self.x - self.addlX, self.y - (self.velY + self.addlY))) {
        self.solid = false;
        return;
    }
    countDown(self.solidTimer);
    if (self.solidTimer <= 0) self.solid = true;
}

}  // namespace

oPlatCrystal::oPlatCrystal() {
    sprite = sPlatCrystal;
    debrisSprite = sDebrisCrystal;
    canMove = deactiveOverride = true;
}

void oPlatCrystal::create() {
    oBreakGate::create();
    setHealth(*this, 10);
    setGravity(*this, 1);
    hitSprite = {};
    hazardImmune = true;
    breakResist = 0;
}

void oPlatCrystal::step() {
    if (playIsHalted()) return;
    oBreakGate::step();
    if (!exists()) return;

    grav = baseGrav;
    damageTaken = objectOnscreen(*this) && PlayerIsMeteorSpinning() ? 10 : 1;
    rideBelt(*this);
    if (y > roomHeight() || touching<oKillZone>(*this)) return destroy(*this);

    if (addlX != 0) facingDir = sign(addlX);
    // Cleared before `carry` reads it, so a blocked block does not push her on.
    if (CollisionCheck(*this, x + addlX, y)) addlX = 0;
    if (oPlayer* pyxa = first<oPlayer>()) carry(*this, *pyxa);
    updateSolidity(*this);
    EnemyCollisionMove(*this);
}

REGISTER_KIND(oPlatCrystal);

}  // namespace qp
