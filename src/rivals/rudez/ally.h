// Rudez on Pyxa's side, in the second Void battle: she slides at her post, strikes her target every so often and
// whenever it is hurt, spins it up in a tornado while it is stunned, dashes home after each move, and dodges what
// threatens her.
#pragma once

#include "rivals/ally.h"

namespace qp {

// She starts busy without an action, and so does nothing of her own until her boss first gives her one.
struct oRudez_ally : class_ally {
    Real maxCooldown = 105, cooldown = 105;  // between the strikes she makes of her own accord
    Target targetEnemy;                      // what she strikes: an instance, or a kind for its first one
    Real angTo = 45;                         // the side of the strike under way: 45 is above and right of the target

    oRudez_ally();
    void create() override;
    void step() override;
};

// A warp to just above her target and one cut: 10 damage and 20 break. A target stunned before the cut gets the
// tornado instead.
void NYA_ALLY_Strike(oRudez_ally& self);
// Round a stunned target, which she keeps stunned and drags about, and lastly throws toward Pyxa.
void NYA_ALLY_Tornado(oRudez_ally& self);
// Home within this one call, which ends whatever she was doing: at her first call of an action to straight below or
// above her, at her start height, or to the given spot, kept 80 px inside her box; on a later one to where she went
// the last time.
void NYA_ALLY_ResetPos(oRudez_ally& self);
void NYA_ALLY_ResetPos(oRudez_ally& self, Real x, Real y);

// The orders of the boss that she helps against, on every frame of its fight: when Pyxa has hurt it, she answers.
void orderRudezAllies(class_attackable& boss);

}  // namespace qp
