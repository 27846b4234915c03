#pragma once

#include <array>

#include "bosses/boss.h"

namespace qp {

struct oDangerRect;

// The ground titan's two giant hands, which rise out of the rock and fight as a pair while Pyxa drills about them. The
// bottom hand holds the titan's health and its bar; the top hand passes every hit on to it. Neither waits for an arena:
// they choose as soon as she is there and they are in view.
struct class_groundTitan : class_enemy, BossRecord {
    bool topHand = false;
    int forceDir = 0;  // when not 0, its horizontal scale
    Ref<oDangerRect> dangerRect;
    Real spikeX, spikeY;  // where the clap's line of spikes goes on

    void create() override;
    void step() override;

    // The other hand, if there is one.
    class_groundTitan* partner() const;
    bool inZone() const;
    // Back at its post, facing right and upright, as in its free state.
    void standAtPost();
};

// The bottom hand. Its KO takes the top hand with it.
struct oGroundTitan : class_groundTitan {
    oGroundTitan();
    void create() override;
    void cleanUp() override;
};

// The top hand.
struct oGroundTitan_B : class_groundTitan {
    oGroundTitan_B();
    void create() override;
};

// The titan's shoulder, a stage of its own: it does not fight back, but every blow on it bounces Pyxa off, and beams
// her down at one edge of its arena's floor.
struct oGroundTitan_shoulder : class_enemy, BossRecord {
    oGroundTitan_shoulder();
    void create() override;
    void step() override;
};

// A spike of rock that rises, stands and sinks, and meanwhile continues its line by one spike.
struct oGroundTitan_spike : class_hazard {
    Real initDelay = 6, retractDelay = 5, createDelay = 8;
    int createDirX = 1, createDirY = 0;
    bool armed = false;

    oGroundTitan_spike();
    void create() override;
    void step() override;
};

// A spike that stands longer. No attack raises it.
struct oGroundTitan_spikeLong : oGroundTitan_spike {
    oGroundTitan_spikeLong();
    void create() override;
};

// A rock thrown in an arc, which breaks at its floor, on a blow and on hurting her. Now and then a node is inside.
struct oGroundTitan_rock : class_hazard {
    static constexpr Real floorY = 5856;

    oGroundTitan_rock();
    void create() override;
    void step() override;
};

// The drill wheel: a spinning wheel with an eye, which charges, throws rocks and erupts from under the floor. Only its
// four claws take blows, which they pass on to it; a claw breaks after 35. Between attacks she can stand on it.
struct oDrillWheel_spike;
struct oDrillWheel : class_enemy, BossRecord {
    std::array<Ref<oDrillWheel_spike>, 4> claws;
    Real spinRate = 1, curSpinRate = 10, baseSpinRate = 1;
    int spinDir = 1;
    Real rockVX = 1, rockVXCoeff = 1.25;
    Ref<oDangerRect> dangerRect;

    oDrillWheel();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;

private:
    void drawWheel(Real atX, Real atY, Real scale) const;
};

// One of its claws. It stays where the wheel holds it, and passes damage on only once armed.
struct oDrillWheel_spike : class_enemy {
    Ref<oDrillWheel> wheel;
    bool spikesInit = false;
    bool wasArmed = false;  // on an earlier step
    Real clawAngOffset = 0;
    Real lastDamageTaken = 0, totalDamageTaken = 0;

    oDrillWheel_spike();
    void create() override;
    void step() override;
};

// --- Choosing ---

// Which hand's turn it is, and with what, by where she is and what the other hand does.
void GroundTitanAttackCheck(class_groundTitan& self);
// One of the wheel's three attacks, never the last one again.
void GroundTitanAttackCheck_Hand(oDrillWheel& self);

// --- The hands' attacks ---

// Draws back and strikes across its half of the arena.
void GRD_ATK_Punch(class_groundTitan& self);
// Walls of spike balls roll in from the right, with the drill ground shut; after two seconds the idle hand strikes.
void GRD_ATK_Lockdown(class_groundTitan& self);
// Flies off to the side, follows her from beyond the arena's edge, and strikes across it there and back.
void GRD_ATK_Vertical(class_groundTitan& self);
// Both hands draw apart and meet in the middle, where a line of spikes runs out to the left.
void GRD_ATK_Clap(class_groundTitan& self);
// Takes away the spike balls of its lockdowns, which go with the titan.
void clearLockdowns();

// --- The wheel's attacks ---

// Backs off and rolls across the arena, out at the left and in again from the right.
void GRD_ATK_Charge(oDrillWheel& self);
// Seven rocks thrown to the left in arcs that grow longer or shorter.
void GRD_ATK_RockShot(oDrillWheel& self);
// Rises, dives under the floor, follows her there and erupts under her.
void GRD_ATK_Dig(oDrillWheel& self);

// --- What the shoulder does after a blow ---

// Holds her, beams her away and sets her down at the edge of its floor.
void GRD_ACT_ShoulderReset(oGroundTitan_shoulder& self);

}  // namespace qp
