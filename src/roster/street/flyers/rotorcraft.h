#pragma once

#include "enemies/attackable.h"

namespace qp {

// A flying enemy that rocks under its rotor, and steadies itself to attack.
struct Rotorcraft : class_enemy {
    void draw() override {
        constexpr Real degrees = 5, microsPerRadian = 500'000;
        ScopedValue rocked(rotation,
                           state == ENEMY_STATE_ATTACK ? 0 : degrees * sinRad(clockMicros() / microsPerRadian));
        class_enemy::draw();
    }
};

}  // namespace qp
