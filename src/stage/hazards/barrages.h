// Set pieces: areas that fire at the player, round after round, once she has touched them.
// The camera puts one to sleep when it is out of view, so a room stretches it over the whole of its set piece.
#pragma once

#include "core/active.h"
#include "enemies/record.h"

namespace qp {

struct fx_general;

// It aims within its arena box, which is its own bounds unless the room says otherwise.
struct Barrage : Zone, ArenaBox {
    bool active = false;
    int ammo = 0;

    void create() override;
};

// Missiles that lock on to the ground under her.
struct trigTrainMissileHazard : Barrage {
    Real maxAttackCD = 27, attackCD = 90;
    bool attackPrep = false;  // locked on
    bool vertical = false;
    bool noArena = false;                 // a chase: they fall ahead of her, without end
    int maxCooldown = 45, cooldown = 45;  // between the tremors of a chase
    Real targetX;
    Ref<fx_general> fx;

    trigTrainMissileHazard() { ammo = 22; }
    void step() override;
    void onDestroy() override;
};

// Level beams from the right. It fires only while she is inside it.
struct trigShipLaserHazard : Barrage {
    Real maxAttackCD = 24, attackCD = 72;
    Real laserX, laserY;

    trigShipLaserHazard() { ammo = 20; }
    void step() override;
    void onDestroy() override;
};

// A barrage on a bridge that seems to rush by: its layers scroll, and stop with the hitstop.
struct BridgeBarrage : Barrage {
    int maxCooldown = 0, cooldown = 0;
    Real bridgeSpeed = -12;
    std::vector<std::string_view> bridgeLayers;

    void step() override;
    void cleanUp() override;

protected:
    virtual void begin();
    virtual void warn() = 0;  // halfway through the cooldown
    virtual void fire() = 0;
};

// Saw blades from the right, at her height.
struct trigSawbladeHazard : BridgeBarrage {
    Real yTarg;

    trigSawbladeHazard();
    void cleanUp() override;

protected:
    void warn() override;
    void fire() override;
};

// Columns of water from above, faster after the sixth.
struct trigWaterHazard : BridgeBarrage {
    Real xTarg;

    trigWaterHazard();
    void onDestroy() override;
    void cleanUp() override;

protected:
    void begin() override;
    void warn() override;
    void fire() override;
};

}  // namespace qp
