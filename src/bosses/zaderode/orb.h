#pragma once

#include <array>

#include "enemies/attackable.h"

namespace qp {

// ZADERODE's orb, a small storm that fights on its own in a box of the sky, in the middle of a running section. It
// glides round the box's corners, against the clock: top left, bottom left, bottom right, top right. Every ninety
// frames in view it either charges up and races five corners on at more than three times the speed, crackling and
// hurting whatever it meets, or locks on to Pyxa and fires a stream of shots along one line, fewer once it is below
// half health. Its body does no harm. When it goes, the running section ends.
struct oCloudBossOrb : class_enemy {
    struct Corner {
        Real x, y;
    };

    std::array<Corner, 4> cloudPosArray{};
    int posIdx = 0;
    Real xTo, yTo;
    int cloudPosChanges = 0;  // corners reached since it last was free

    // What its shot keeps between frames.
    Real shotRate = 3, shotDuration = 15, shotAngle;

    oCloudBossOrb();
    void create() override;
    void step() override;
    void onDestroy() override;

    bool lowHP() const { return HP < maxHP / 2; }
    void aimAtCorner(int index);
};

// Glides at `walkSpeed` on each axis to the corner it is headed for, and then on to the next.
void EMOV_CloudOrbBoss(oCloudBossOrb& self);
// Charges for a second, then races five corners on with its own body as the blow.
void CLDORB_ATK_Elec(oCloudBossOrb& self);
// Locks on to her for three quarters of a second, then fires along that line: six shots, or four below half health.
void CLDORB_ATK_Shoot(oCloudBossOrb& self);

}  // namespace qp
