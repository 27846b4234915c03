#pragma once

#include <span>

#include "drive/autopilot/hands.h"
#include "runtime/instance.h"

namespace qp {
struct class_attackable;
struct oPlayer;
}  // namespace qp

namespace qp::drive {

// Whether an arena holds her.
bool heldInAFight(const oPlayer& pyxa);
// The nearest thing to beat in the arena that holds her, or null.
class_attackable* arenaFoe(const oPlayer& pyxa, bool hunts = false);
// What is still to be hit in the objective that she stands in, or null.
class_attackable* lessonTask(const oPlayer& pyxa);
// The nearest foe in view that counts among her KOs and is not one of those she has given up on, or null: on foot one
// at about her height and clear of lava, on the jet one ahead of her with nothing in the way of her shots.
class_attackable* prey(const oPlayer& pyxa, std::span<const Ref<>> spared);
// Such a foe that hovers within a leap ahead and above her, or null.
class_attackable* preyAbove(const oPlayer& pyxa, int way);
// In her endless flight her nodes are her fuel: once they run low, the nearest star in view that bursts into more, or
// null.
class_attackable* fuel(const oPlayer& pyxa);
// A breakable thing, an enemy or a crate that a switch is waiting for, right in her way, or null.
class_attackable* obstacle(const oPlayer& pyxa, int way);

// Drops through the rail that she grinds to a foe below it, if she can. False if she cannot.
bool dropToward(const oPlayer& pyxa, const class_attackable& foe, Hands& hands);
// Closes in on it and hits it. A wary player, who defends herself, keeps her dashes for the blows she must meet.
// `pressOn` once it has kept out of her reach for long: then a wind that runs her on the spot no longer holds her.
void fight(const oPlayer& pyxa, const class_attackable& foe, Hands& hands, bool wary = false, bool pressOn = false);

}  // namespace qp::drive
