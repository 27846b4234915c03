#pragma once

#include "enemies/attackable.h"

namespace qp {

struct Bolt;
struct oDangerRect;

// Hunts the player from above, warns, strikes a bolt down, and starts again.
struct LightningDrone : class_enemy {
    static constexpr Real maxStrikeTime = 20;

    Real destX, destY;
    Real rate = 12;  // it covers one part in this many of the way
    int strikesLeft = 3;

    Real initTime = 9;  // before the first hunt
    Real maxHomingTime = 36, homingTime = 36;
    Real maxPrepTime = 33, prepTime = 33;
    Real strikeTime = maxStrikeTime;
    bool warned = false;  // the preparation has begun
    bool active = false;  // the bolt is down

    Ref<Bolt> lightning;
    Ref<oDangerRect> dangerRect;

    LightningDrone();
    void create() override;
};

// REVOR's. Nothing destroys it, but a parry sends it home and opens REVOR's guard.
struct oRevorTaser : LightningDrone {
    void create() override;
    void step() override;
    void draw() override;

    void sendHome() {
        HP = 0;
        state = ENEMY_STATE_DEAD;
    }
};

// A stage's. Once seen it follows her at its own height for good, unless she hits it in stopped time.
struct oRevorTaserH : LightningDrone {
    static constexpr int maxStrikes = 20000;

    void create() override;
    void step() override;
};

}  // namespace qp
