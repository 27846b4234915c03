// The player's record: hits, shields, revives and the way back from a pit.
#pragma once

#include "runtime/ref.h"

namespace qp {

struct oHurtbox;

struct PlayerHealth {
    Real maxHP = 4;
    Real HP = maxHP;
    Ref<oHurtbox> hurtbox;

    // She can be hurt only while `iFrames` is false and no recovery is left.
    bool iFrames = false;
    static constexpr Real maxRecovery = 48;
    Real recoveryFrames = maxRecovery;
    Real hyperRecoveryFrames;      // `iFrames` outlives the frame while this runs
    bool forceDamage = false;      // the next contact hurts regardless
    bool ignoreKnockback = false;  // for this frame

    static constexpr Real maxHitTime = 40.2;
    Real hitTimer = maxHitTime;
    Real damageTaken, shieldDamage;
    Ref<> otherInst;  // what hit her last
    bool dmgRecorded = false;

    bool shielded = false;
    bool shieldFlame = false;  // proof against heat and lava
    Real shieldHP;

    Real revives;
    Real revFrames;        // never reset: above 0 she has been revived in this room
    bool revived = false;  // the last stand, at full REZ and 1 HP
    bool queueRevive = false, dontReviveYet = false;
};

struct PlayerFallReturn {
    Ref<> lastFallCheckpoint;
    bool goingToCheckpoint = false;
    static constexpr Real fallCheckpointMaxTime = 6;
    Real fallCheckpointTime;
};

}  // namespace qp
