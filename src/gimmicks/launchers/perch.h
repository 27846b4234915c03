#pragma once

#include "gimmicks/platforms/path_platform.h"

namespace qp {

struct Player;

// A magnet that snaps her onto its top, where she can turn and then leap off in a long arc. It is never solid. Given a
// direction and an `oscDist` it travels, and if `playerActivated` only while she is on it.
struct oMagPlat : class_movingPlat {
    Real cooldown;              // runs only while she is in the air
    bool resetGimmick = false;  // on its way home
    bool frameInit = false;

    oMagPlat();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// Has her until she jumps.
void PlayerGimmick_Perch(Player& self);

}  // namespace qp
