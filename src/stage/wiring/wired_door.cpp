/*
 * Moves a door between shut and open as its wires and its arena decide, unless one blow breaks it
 * first. The step judges the damage, wipes it, settles active, and then slides the door one way or
 * the other. While something stands in the doorway, a closing door waits as it is.
 */
#include "stage/wiring/wired_door.h"

#include "art/stage/wiring.h"
#include "core/core.h"
#include "enemies/ko.h"
#include "enemies/reactions.h"
#include "player/player.h"
#include "stage/arena/arena.h"
#include "stage/shutter.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

void breakDown(oDButtonDoor& self, const oPlayer& pyxa) {
    constexpr Real launchSpeed = 40;
    self.HP = 0;
    self.weight = 1;
    // The hit comes first because the knockback it leaves on the door is handed on to the KO.
    EnemyState_Hit(self, 0, launchSpeed * pyxa.facingDir, 0);
    EnemyState_Dead(self, self.knockbackX, self.knockbackY);
}

// With no wire and no fight, it stays as it is.
void decideWhetherOpen(oDButtonDoor& self) {
    for (const oButtonWire* wire : allTouching<oButtonWire>(self)) {
        // One powered wire settles it, so the search ends there. With none powered the result is
        // defaultOpen.
        self.active = wire->active != self.defaultOpen;
        if (wire->active) break;
    }
    if (!self.ignoreArena && inActiveArena(self)) self.active = self.defaultOpen;
}

bool doorwayIsClear(const oDButtonDoor& self) {
    return !touching<oPlayer>(self) && !touching<class_attackable>(self) && !touchingSolid(self);
}

}  // namespace

oDButtonDoor::oDButtonDoor() {
    sprite = sWiredDoor;
    animSpeed = 0;
    deactiveOverride = true;
}

void oDButtonDoor::create() {
    class_attackable::create();
    destroy(hpBar);
    HP = maxHP = 60;
    superArmor = baseArmor = 45;
    breakResist = 0.4;
    breakForceExposed = breakExposed = solid = true;
    maxStunTime = weight = 0;
    moveScript = attackScript = {};
    koSprites = {sWiredDoor_broken};
}

void oDButtonDoor::step() {
    if (inHitstop()) return;
    const oPlayer* pyxa = first<oPlayer>();
    // This must be asked before the lines below restore the armour to 45 and clear the rest, or no
    // blow would ever be seen.
    if (pyxa && (breakPercent >= 100 || stunTime > 0 || superArmor <= 0)) return breakDown(*this, *pyxa);

    // Weaker blows never add up.
    damageTaken = breakPercent = 0;
    superArmor = baseArmor;

    decideWhetherOpen(*this);
    if (active) {
        intangible = true;
        solid = false;
        slideOpen(*this);
    } else if (doorwayIsClear(*this)) {
        // It blocks the way as soon as it starts to close, but can be struck only once fully shut.
        intangible = !isShut(*this);
        solid = true;
        slideShut(*this);
    }
}

void oDButtonDoor::draw() { drawSelf(*this); }

REGISTER_KIND(oDButtonDoor);

}  // namespace qp
