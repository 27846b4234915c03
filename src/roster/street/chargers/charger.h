// What the ape and the wheel have in common.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// The top of a charger's step. It sees all round, and readies its charge three times as fast once it has sighted the
// player. True if it has recovered enough to break out of a flinch, and its step must now attack.
[[nodiscard]] bool readyCharge(class_enemy& self);

}  // namespace qp
