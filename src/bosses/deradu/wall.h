// Deradu's second form, the construct VAVEZIROV EXCEED: a flying machine that rebuilds its arena five times round
// Pyxa, and the slabs, rails, lava, beam and spike balls it builds with. See docs/deradu.md.
#pragma once

#include "bosses/boss.h"
#include "gimmicks/rails/rail.h"
#include "stage/hazards/lava.h"

namespace qp {

struct oDrillZone;

// What the three kinds of slab share: a conveyor that scrolls along its length and jumps back every loop, or glides to
// a new anchor and angle while `active`.
struct Slab {
    ArenaBox arena;  // its maker's
    Real baseSpeed = 20;
    Real xDir = -1, yDir = 0;
    Real distTravel, distLoop;
    Real xTo, yTo, angTo;
    bool active = false;
};

// One frame of a slab. False while it glides or time stands still: then the kind's own frame does not run.
bool runSlab(Instance& self, Slab& slab);
// Glides it to its anchor and angle, and scrolls it from there along `dir`.
void sendSlab(Slab& slab, Real x, Real y, Real angle, Real xDir, Real yDir);
// Puts it on its anchor at its angle, scrolling again.
void settleSlab(Instance& self, Slab& slab);

// The floor and ceiling that the construct rebuilds: a solid block that scrolls left under Pyxa.
struct oDeraduBattleFloor : class_active, Slab {
    oDeraduBattleFloor();
    void create() override;
    void step() override;
};

// A rail of the construct's second configuration.
struct oDeraduRail : class_rail, Slab {
    oDeraduRail();
    void create() override;
    void step() override;
};

// The lava that rises under the last two configurations; it hurts and carries only while it scrolls.
struct oLavaZoneF : oLavaZone, Slab {
    oLavaZoneF();
    void create() override;
    void step() override;
};

// The construct.
struct oDeraduPhase1 : class_enemy, BossRecord {
    static constexpr Real maxConfig = 4;

    Real wallConfig = -1;  // -1 before the first
    Ref<oDeraduBattleFloor> wallTL, wallBR;
    Real xTo, yTo;  // its home point in this configuration
    bool move = false;
    Real moveFrames;
    Ref<oDrillZone> drillZone;
    Real maxHazardCD = 120, hazardCD = 120;
    EnemyScript hazardScript;
    Ref<oDeraduRail> rail1, rail2;
    Ref<oLavaZoneF> lava;
    Real repeatAttacks;
    bool arenaWidened = false;
    Real xTarg, yTarg;  // where a dash starts from; a beam's first and last angle
    Real railHeight;    // the rail that a beam runs along

    oDeraduPhase1();
    void create() override;
    void step() override;
};

void DeraduStep1(oDeraduPhase1& self);
// Into the next configuration, on the attack clock.
void FRA_ACT_WallTransform(oDeraduPhase1& self);
void FRA_KO_P1(oDeraduPhase1& self);

void FRA_ATK_Shot(oDeraduPhase1& self);
void FRA_ATK_Dash(oDeraduPhase1& self);
void FRA_ATK_Laser(oDeraduPhase1& self);
void FRA_HZD_DrillSpikes(oDeraduPhase1& self);
void FRA_HZD_LavaSpout(oDeraduPhase1& self);
void FRA_HZD_LavaWave(oDeraduPhase1& self);

// Its beam, which follows it and hurts for 105 frames.
struct oDeraduLaser : class_hazard {
    Real duration = 105, decayRate = 0.35, maxScale = 1280;
    bool randomScale = true;

    oDeraduLaser();
    void step() override;
    void draw() override;
};

// A spike ball that rolls along the drill corridor. Only its hitbox hurts, only the hyper form can break it, and it
// goes once it is well out of view.
struct oDeraduGordo : class_enemy {
    Real direction, baseSpeed;
    Real maxTimer = 300, timer = 300;

    oDeraduGordo();
    void create() override;
    void step() override;
};

// A forced run that pushes nobody, and goes in the last two configurations. Nothing makes it.
struct oDeraduForceRun : Zone {
    Real config;
    void step() override;
};

}  // namespace qp
