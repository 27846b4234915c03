#pragma once

namespace qp {

struct oArena;

// One frame of presenting the fight as its type asks: music, warning and title card.
void runStartSequence(oArena& self);

}  // namespace qp
