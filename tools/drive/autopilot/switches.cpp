/*
 * Finds the switch that matters to her and gets it pressed, by her own blows or by a crate. A
 * switch comes from a box around her, or by way of the shut door ahead and the wire touching it.
 * The button's maxTimer then splits the work: from 30 frames up she strikes it herself, below that
 * she drives a crate at it, breaking a gate between them first.
 */
#include "drive/autopilot/switches.h"

#include "drive/autopilot/fists.h"
#include "drive/autopilot/legs.h"
#include "gimmicks/zones/conveyor.h"
#include "player/player.h"
#include "stage/props/break_gate.h"
#include "stage/props/crate.h"
#include "stage/wiring/button.h"
#include "stage/wiring/wire.h"
#include "stage/wiring/wired_door.h"

namespace qp::drive {
namespace {

// Anything quicker can only be held down.
bool canBeOutrun(const oButton& button) { return button.maxTimer >= 30; }

// Tested 4 lower, so that a belt the crate merely rests on counts as touched.
bool ridesBelt(const Instance& crate) { return touching<oConveyorBelt>(crate, crate.x, crate.y + 4); }

// Door, wire and switch are linked only by overlap; null when either contact is missing.
oButton* switchOf(const oDButtonDoor& door) {
    const oButtonWire* wire = touching<oButtonWire>(door);
    return wire ? touching<oButton>(*wire) : nullptr;
}

// Wall switches are pressed from the left, and so is whatever is shoved at them.
void hitFromTheLeft(const oPlayer& pyxa, const class_attackable& thing, Hands& hands) {
    constexpr Real standOff = 64;
    if (pyxa.x < thing.box().left && abs(pyxa.y - thing.y) < 32) return fight(pyxa, thing, hands);
    // With the left edge at 500 she heads for 436, and strikes once she is left of 500 and within
    // 32 of its height.
    headFor(pyxa, thing.box().left - standOff, thing.y, hands);
}

}  // namespace

oButton* switchToWork(const oPlayer& pyxa, int way) {
    oButton* near = touching<oButton>(Probe::rect(pyxa.x, pyxa.y - 128, pyxa.x + way * 72, pyxa.y + 24));
    // A pressed switch is returned too; needsWork tells it apart.
    if (near && !near->intangible && canBeOutrun(*near)) return near;

    const auto* door = touching<oDButtonDoor>(Probe::line(pyxa.x, pyxa.y, pyxa.x + way * 48, pyxa.y));
    return door && !door->active ? switchOf(*door) : nullptr;
}

bool needsWork(const oPlayer& pyxa, const oButton& button) {
    // The line runs at her own height, so only the switch's x decides whether a door lies between.
    const bool throughItsDoor = touching<oDButtonDoor>(Probe::line(pyxa.x, pyxa.y, button.x, pyxa.y));
    return !button.active && !throughItsDoor;
}

bool needsShoving(const class_attackable& thing, int way) {
    if (!is<oFCrate>(thing) || ridesBelt(thing)) return false;
    const oButton* button = touching<oButton>(Probe::rect(thing.x, thing.y, thing.x + way * 768, thing.y + 160));
    return button && !button->active && !canBeOutrun(*button);
}

void workSwitch(const oPlayer& pyxa, const oButton& button, Hands& hands) {
    if (button.rotation != 0) return fight(pyxa, button, hands);
    if (canBeOutrun(button)) return hitFromTheLeft(pyxa, button, hands);

    const oFCrate* crate = nearest<oFCrate>(button.x, button.y);
    const auto* dam = crate ? touching<oBreakGate>(Probe::line(crate->x, crate->y, button.x, button.y)) : nullptr;
    // The crate is not struck while a gate crosses its line to the switch.
    if (dam) return fight(pyxa, *dam, hands);
    if (crate && !ridesBelt(*crate)) return hitFromTheLeft(pyxa, *crate, hands);

    // She waits near the switch, since a hatch gives no crate while she stands at it.
    constexpr Real waitingRoom = 128;
    if (abs(button.x - pyxa.x) > waitingRoom) headFor(pyxa, button.x, pyxa.y, hands);
}

}  // namespace qp::drive
