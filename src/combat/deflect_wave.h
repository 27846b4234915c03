#pragma once

#include "core/active.h"

namespace qp {

// The ring that a parry, a stun or a KO raises around Pyxa: while it lasts she is safe and enemy shots burst on it.
// Just spawn one at her; it declines by itself if it is too soon.
struct oDeflectWave : class_active {
    int waveLevel = 0;  // 1 makes it larger; 2 turns shots into nodes instead

    oDeflectWave();
    void create() override;
    void step() override;
};

}  // namespace qp
