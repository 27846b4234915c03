// The five stances, each with its own handling and a trick of its own. Nothing puts Pyxa into one at present, but the
// save file keeps their unlocks.
#pragma once

#include "player/states.h"
#include "runtime/runtime.h"

namespace qp {

struct Player;
struct class_attackable;

// Records the stance and saves. False for a form that is not a stance.
bool unlockForm(PlayerForm form);
bool checkFormUnlocked(PlayerForm form);
bool anyFormsUnlocked();
// The fanfare for a new stance.
void PlayUnlockJingle();

// Gives her the handling of her current stance.
void PlayerFormStats(Player& self);
// For every frame: switches stance on input, and applies the stance's standing effect.
void PlayerFormChecks(Player& self);

// Fire: the four shots of a break punch.
void fireShotFan(Player& self);
// Electric: marks the enemy that the next dash flies to.
void elecTargetEnemy(class_attackable& target);
// Shield: the move that raises a mirror.
void shieldMirrorStance(Player& self);

// The electric stance's mark.
struct oElecReticle : Instance {
    Ref<class_attackable> enemyToTarget;

    oElecReticle();
    void step() override;
    void draw() override {}
    void drawScreen() override;
    void onDestroy() override;
};

}  // namespace qp
