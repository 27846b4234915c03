// Groups that cut across the kind tree. A kind joins one by deriving from it as well.
#pragma once

namespace qp {

// A flying enemy shot, which deflecting moves act on. Every member is a class_hazard.
struct class_projHazard {};

// An explosion or a fixed stage hazard. Enemies turn back at it, and it can block their sight.
struct class_Ehazard {};

// A wall or floor that only enemies and their shots run into.
struct class_enemyObst {};

}  // namespace qp
