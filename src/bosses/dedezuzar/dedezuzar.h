#pragma once

#include "bosses/vehicle.h"

namespace qp {

// The Tritium district's sea spirit. It hovers at the right of one screen in one of two lanes, facing left, while a
// current pushes Pyxa back: it sends walls of water blocks and dash zones across, brings waterfalls down, slashes
// along its lane and changes lanes after every few attacks and every stun. Below half health its armour falls, its
// stuns shorten and its walls come denser and faster.
struct oWaterBoss : VehicleBoss {
    // Node rows drift in from just past the right wall, at these heights below the top of its box.
    static constexpr std::array<Real, 4> nodeRows{96, 192, 448, 544};
    static constexpr Real upperLaneBelowTop = 138, lowerLaneBelowPlaced = -2;

    // What its room sets, beside its box.
    bool pinchFromTheStart = false;             // a gauntlet fights it in its pinch from the entrance on
    std::vector<std::string_view> showsLayers;  // made visible when its fight first opens
    std::string_view streamLayer;               // scrolls behind the fight, and stands still in a long hitstop
    Real streamSpeed = -14;
    Script<oWaterBoss> pinchScenery, aftermathScript;

    Real topY, botY;  // its two lanes
    Real laneTo;      // the one it is changing to
    int numberHazards = 0, maxHazards = 3;
    bool firstAttack = false;
    bool opened = false;

    oWaterBoss();
    void create() override;
    void step() override;
    void draw() override;
    void onDestroy() override;

    bool inPinch() const { return phase >= BOSS_PHASE_PINCH; }
    // Whether Pyxa is on the same side of the middle of its box as it is.
    bool sharesHerSide() const;
};

void WaterStep(oWaterBoss& self);

// It rushes in from beyond the left wall to its place.
void WTR_ACT_Intro(oWaterBoss& self);
// Dashes to the other lane, out of reach on the way.
void WTR_ACT_Move(oWaterBoss& self);

// --- attacks.cpp ---

// Six walls of water blocks, with openings in both lanes, slide across on a current. While walls are still on their
// way it slashes or brings down waterfalls instead.
void WTR_ATK_Blocks(oWaterBoss& self);
// One wall at that x: six cells, a lane of three above the middle and three below, at least one open in each.
void WaterBossSpawnBlocks(oWaterBoss& self, Real x);
// A scythe along its lane, with a wave that runs on across the screen; then it changes lanes.
void WTR_ATK_Slash(oWaterBoss& self);
// Three waterfalls, warned first, across the whole height.
void WTR_ATK_Geyser(oWaterBoss& self);
// Lights every laser base of the room. Its choice never makes it.
void WTR_ATK_Lasers(oWaterBoss& self);
void WTR_ACT_ActivateLaser(oWaterBoss& self);

// --- water.cpp ---

// A block of the walls. It slides along, carries her if she stands on it, pushes her if she is in its way, and
// lets her through rather than crush her against a wall.
struct oWaterBossBlock : class_active {
    Real addlX = 0;

    oWaterBossBlock();
    void step() override;
};

// The current that comes with each wave of walls: it pushes her back for a second, and washes over the screen.
struct oWaterBossPush : Instance {
    Real duration = 60;
    Ref<oWaterBoss> boss;

    oWaterBossPush();
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// A pool that erupts once, raising a spout that she can ride up, and sinks back.
struct oWaterBossGeyser : class_active {
    Real windup = 60;
    Real maxDuration = 120, duration = 120;
    Real maxRisingTime = 15, risingTime = 0, fallingTime = 15;
    Real riseTileRange = 22.5, lavaScaleCoeff = 0.3516, baseLavaScale = 0.6, lavaYscale = 0.6;
    Real spoutOrigin, lavaHeight;
    Ref<struct oWaterBossSpout> spout;

    oWaterBossGeyser();
    void create() override;
    void step() override;

protected:
    // Half a second before it erupts: a line from it straight up.
    virtual void warn();
    // The spout it has just raised, which carries her and does no harm.
    virtual void armSpout(oWaterBossSpout& /*spout*/) {}
};

// A column of water that carries her along its angle plus 90 degrees: a current, or with `override` a hazard.
struct oWaterBossSpout : class_hazard {
    Real lavaTop;
    bool override = false;  // keeps the damage that its creator gave it
    int xDir = 0, yDir = -1;
    Real maxSpeed = 18;
    bool slickOverride = true;  // she keeps her grip on it

    oWaterBossSpout();
    void create() override;
    void step() override;
    void draw() override;
};

// A base in the ceiling that hangs a beam down, and can sweep it from one side to the other.
struct oWaterBossLaser : class_attackable {
    bool active = true;
    Real sweepLeft = 128, sweepRight = 1184;
    Real maxDuration = 90, duration = 0;
    Real maxWindup = 30, windup = 30;
    Real dest = 1184;
    bool doubleSweep = false, move = false;
    Ref<struct oWaterBossLaserBeam> laser;

    oWaterBossLaser();
    void create() override;
    void step() override;
};

// The beam: it washes away any block or moving dash zone that it touches.
struct oWaterBossLaserBeam : class_hazard {
    oWaterBossLaserBeam();
    void create() override;
    void step() override;
    void draw() override;
};

}  // namespace qp
