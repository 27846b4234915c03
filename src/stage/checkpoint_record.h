#pragma once

namespace qp {

// Forgets the stage's checkpoint, but not a pending restart at its boss.
void resetCheckpoints();

}  // namespace qp
