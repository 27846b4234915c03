#pragma once

#include "enemies/attackable.h"

namespace qp {

struct oDrillWall;

// The Phospha district's tunneller. It clings to one of two walls across a shaft, leaps from one to the other, sweeps
// the shaft with a giant drill, fires a wall of beams and brings rocks down. At half health its walls grow spikes.
struct oDrillBoss : class_enemy {
    // What its room sets, beside its box. Left alone, it fights as in its own shaft, from its second phase.
    Real introFrames = 120;                // the roar before the first attack
    bool pinchFromTheStart = false;        // the intro takes it into its pinch timings
    bool chase = false;                    // an untouchable drill that follows Pyxa, and no fight
    bool gauntletSkin = false;             // its walls in the colours of the gauntlet
    std::vector<std::string_view> tunnel;  // layers that scroll past while it fights, and stand still in a hitstop
    Script<oDrillBoss> pinchScenery;       // at the pinch, as the spikes come out
    Script<oDrillBoss> aftermathScript;    // as it goes, once the fight was won

    Ref<oDrillWall> leftWall, rightWall, currentWall;
    std::array<Real, 5> nodePosArray{};  // the columns that nodes and rocks fall down
    Real maxNodeSpawnTimer = 135, nodeSpawnTimer = 270;
    Real jumpSpdX, jumpSpdY;
    bool playIntro = true;
    bool targPlayer = false;  // the chase has begun
    bool won = false;

    oDrillBoss();
    void create() override;
    void step() override;
    void draw() override;
    void cleanUp() override;
    void onDestroy() override;

    bool inPinch() const { return phase >= BOSS_PHASE_PINCH; }
    oDrillWall& otherWall() const;
    // Places both walls and the columns by the box. Its create does it for the box it has then.
    void standWalls();
};

void DrillStep(oDrillBoss& self);
// Snaps it to the nearer wall, and opens that.
void DrillLockToWall(oDrillBoss& self);

void DRL_ACT_ReturnToWall(oDrillBoss& self);
void DRL_ACT_Intro(oDrillBoss& self);
void DRL_ACT_ActivateSpikes(oDrillBoss& self);
void DRL_ACT_DeactivateSpikes();

// --- attacks.cpp ---

// Leaps across at her. In the pinch it goes on leaping from wall to wall.
void DRL_ATK_Jump(oDrillBoss& self);
// Rides its wall from top to bottom with the giant drill out. In the pinch it leaps across and sweeps back up.
void DRL_ATK_Giant(oDrillBoss& self);
// Fires beams above and below its opening, so that only the band of the opening is safe.
void DRL_ATK_WallShot(oDrillBoss& self);
// Drills into the rock and brings it down, two columns at a time, three in the pinch.
void DRL_ATK_Rocks(oDrillBoss& self);
// Stuck in the wall after a leap.
void DRL_ACT_Stuck(oDrillBoss& self);
// Moves each wall to another slot, or with `together` both to one.
void DRL_ACT_ShiftWall(oDrillBoss& self, bool together = false);

// --- walls.cpp ---

// One of the two walls. Its opening lets the boss through; its spikes cover the rest of its column.
struct oDrillWall : class_active {
    std::array<Real, 4> yPosList{112, 272, 432, 592};  // the slots, top to bottom
    int yPosIdx = 0;
    Real yTo, yOld;
    Real aimSpeed = 15, baseAimSpeed = 15;  // frames over which a move is spread
    bool spikesActive = false;
    bool active = false;  // its opening is open
    Real deactiveTimer = 10;
    bool phase2 = false;
    Ref<class_hazard> topSpikeWall, botSpikeWall;
    Ref<> backWall;

    oDrillWall();
    void create() override;
    void step() override;
    void cleanUp() override;

    void moveTo(int slot, Real frames);
    int side() const { return scaleX < 0 ? -1 : 1; }  // 1 on the left, facing in
};

// A strip of spikes above or below an opening.
struct oDrillWallHazard : class_hazard {
    bool active = false;
    bool bossSpikes = false;  // follows its wall; without it, it comes out for good as she nears
    bool phase2 = false;

    oDrillWallHazard();
    void create() override;
    void step() override;
};

// The shaft behind an opening.
struct oDrillWallBack : class_active {
    oDrillWallBack();
    void step() override;
};

// A beam across the shaft from a spike strip. It warns first, and hurts on frames 3 to 7.
struct oDrillWallShot : class_hazard {
    static constexpr int firstHurtFrame = 3, lastHurtFrame = 7;
    Real delay = 60;

    oDrillWallShot();
    void create() override;
    void step() override;
};

// A falling rock. It can be struck to pieces, and then may give nodes.
struct oDrillROCK : class_hazard {
    bool horz = false;  // it flies along instead
    Real baseSpeed = 9;

    oDrillROCK();
    void create() override;
    void step() override;
    void shatter(bool reward);
};

// Where she lands after the fight: it brings her down fast, and holds her for the landing.
struct trig_DrillBossEnd : Zone {
    bool active = false;
    Real endDelay = 75;

    void step() override;
};

}  // namespace qp
