// The numbers of a hit: what a strike comes to, how long it stops the world, and what Pyxa gains by it.
#pragma once

#include "combat/strike.h"
#include "enemies/attackable.h"
#include "player/player.h"

namespace qp {

// Pyxa as she was when the blow began. Hitting one target changes her, and the next must not notice.
struct Attacker {
    explicit Attacker(const Player& player);

    PlayerState state;
    PlayerStatus status;
    PlayerForm form;
    Script<Player> move;
    AttackDir direction;
    int stage;
    bool isBreak, isCounter, aerial, forceRun, dodging, timeStopped;
    bool fresh;  // not staled by repetition
    bool hyper, fullRez;
    Real rezPercent, rezValue;
    Real forcedHitstop;
};

// A strike with every factor applied. Its knockback is in the room's directions.
struct Blow : Strike {
    CritLevel critLevel = CRIT_LEVEL_NORMAL;
    Real plainDamage, plainBreakDamage;  // before momentum, for targets that resist it
};

// Rolls for a crit and applies the factors.
Blow weighBlow(Player& player, const Attacker& attacker, const Strike& strike);
// Before the target reacts.
void causeHitstop(Player& player, const Attacker& attacker, const class_attackable& target, const Blow& blow);
// After it has: REZ, combo, cooldowns and the rewards for a KO.
void payRewards(Player& player, const Attacker& attacker, class_attackable& target, const Blow& blow,
                bool hitWeakPoint);

}  // namespace qp
