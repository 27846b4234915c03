// Zavo on Pyxa's side, in the Wind Titan's fight: when Pyxa hits the boss, she dashes in across its arena, sweeping the
// shots in her way aside, and breaks it.
#pragma once

#include "enemies/attackable.h"

namespace qp {

// She comes from beyond the left of the boss's arena at its height and flies on to the right, 96 px a frame, until she
// has been out of view for a second.
struct oZavoTitanAssist : class_active {
    Ref<class_attackable> titan;  // the boss that called her, which she hits once
    bool enemyHit = false;
    Real timer = 60;  // frames that she may yet spend out of view

    oZavoTitanAssist();
    void step() override;
    void draw() override;
};

// What a boss keeps to call her in: she comes at most once a cooldown.
struct ZavoAssistCall {
    Real maxAllyCooldown = 600, allyCooldown = 600;
};

// Run as the boss, once a frame while it lives: the cooldown falls, and a hit calls her in once it is spent.
void callZavoWhenHit(class_attackable& self, ZavoAssistCall& call);
// Run as the boss: she sets off, and the cooldown starts again.
void VYA_ALLY_Punch(class_attackable& self, ZavoAssistCall& call);

}  // namespace qp
