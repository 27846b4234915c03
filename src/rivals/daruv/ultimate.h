// What Daruv's ultimate makes: the moon she rises before, and the slashes that fill her arena.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// The moon behind her, which carries six rings of moonblades while her barrage lasts. It takes no hits and deals none;
// made active it fades away. It outlives her, and then reads nothing of her.
struct oDaruv_moon : class_attackable {
    Real xTo, yTo;  // where it glides
    bool active = false;
    bool ultVer = false;  // its rings show
    Real bladeAngle = 0, bladeAlpha = 0;

    oDaruv_moon();
    void create() override;
    void step() override;
    void draw() override;
};

// A slash across the arena from its origin along its rotation: a band warns of it, then it cuts for `duration`
// frames. The finishing slash is made tall, with no band.
struct oDaruv_ultSlash : class_hazard {
    static constexpr Real noDelay = -999;
    bool active = false;
    Real initDelay = 24, maxInitDelay = 24;
    Real duration = 12;

    oDaruv_ultSlash();
    void create() override;
    void step() override;
};

// A white streak of the barrage, for the look of it: it hurts nobody.
struct oDaruv_ultCosmeticSlash : class_hazard {
    bool active = false;

    oDaruv_ultCosmeticSlash();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
