#pragma once

#include "drive/autopilot/hands.h"

namespace qp {
struct class_attackable;
struct oButton;
struct oPlayer;
}  // namespace qp

namespace qp::drive {

// A switch within reach that is waiting for a blow, or else the one that opens the shut door before her. Or null.
oButton* switchToWork(const oPlayer& pyxa, int way);
// False once it is pressed, or she has got past without it.
bool needsWork(const oPlayer& pyxa, const oButton& button);
// Whether it is a crate at rest, with a switch beyond it that it could hold down.
bool needsShoving(const class_attackable& thing, int way);

// Hits the switch or, if it has to be held down, shoves a crate at it.
void workSwitch(const oPlayer& pyxa, const oButton& button, Hands& hands);

}  // namespace qp::drive
