#pragma once

#include "bosses/boss.h"

namespace qp {

struct oLavaWave;

// An early boss for a one-screen room of rails over a lava lake. It hangs still, takes a quarter of the damage and
// throws off a grinding Pyxa who strikes it. Every two seconds a shockwave rolls in along the floor from the right,
// and it alternates two attacks: a drone that hovers over her and fires five lasers down, and a flood, in which the
// room's lava wave comes in across the floor, blocks ride in across the top, and then the lava goes back.
struct oLavaBoss : class_enemy, BossRecord {
    Real maxShockwaveCD = 120, shockwaveCD = 120;
    Ref<oLavaWave> wave;  // the room's, which its flood raises; the room gives it

    oLavaBoss();
    void create() override;
    void step() override;
};

void LavaStep(oLavaBoss& self);
// Only keeps its action cooldown full: it takes no action.
void LavaBossActionCheck(oLavaBoss& self);
// The drone and the flood in turn, the first at random.
void LavaBossAttackCheck(oLavaBoss& self);

// --- attacks.cpp ---

// Sends out the drone, and waits while it fires.
void LVA_ATK_Sting(oLavaBoss& self);
// Warns along the floor, then raises the lava wave across it, and goes on to the blocks.
void LVA_ATK_Wave(oLavaBoss& self);
// Blocks ride in across the top, and then the lava goes back.
void LVA_ATK_Block(oLavaBoss& self);
// Kept for a fuller fight, and empty.
void LVA_ATK_Plumes(oLavaBoss& self);
void LVA_ATK_Swarm(oLavaBoss& self);
void LVA_ACT_SummonFall(oLavaBoss& self);
// Squashes, jumps to (teleportX, teleportY) if nothing solid is there, and stretches back.
void EACT_Teleport(class_attackable& self);

// Hangs over Pyxa, and fires a laser down at her five times, taking aim anew before each; then it is knocked away.
struct oLavaBossLaserDrone : class_enemy {
    Real timer = 0;
    Real initTime = 15;  // before it stirs
    int ammo = 0;
    Real targetX;

    oLavaBossLaserDrone();
    void create() override;
    void step() override;
};

// A block of cooled lava that rides across the top of the room.
struct oLavaBlock : class_hazard {
    oLavaBlock();
    void create() override;
    void step() override;
};

}  // namespace qp
