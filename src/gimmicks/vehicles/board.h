#pragma once

#include "core/active.h"

namespace qp {

// Puts her on the board, however often she comes by.
struct trig_boardStart : Zone {
    int boardDir = 1;

    void step() override;
};

// Takes her off it, unless it is grinding.
struct trig_boardEnd : Zone {
    void step() override;
};

// Puts the player on the board, facing her `zeroHorzDir`, if she can take it.
void PlayerGimmick_BoardStart();

}  // namespace qp
