#pragma once

#include "rivals/diva.h"

namespace qp {

struct fx_general;
struct oDangerRect;

// The Diva of Phospha, who fights on the floor with drills and kicks. She runs at the player, lets herself overshoot,
// turns and brakes, and kicks off again with a boost.
struct oSoma : Diva {
    static const DivaRow fight;
    static constexpr ShaderColor trailTint{0, 0.85, 0.45, 1};  // of her afterimages

    Real frames = 0;      // her own clock, which runs on every frame that reaches the enemy step
    Real starNodeCD = 0;  // her stomp leaves a star node only while this is spent
    int dashesDone = 0;   // counted by her moves, and reset by each choice of attack
    Real xTarg = 0, yTarg = 0;
    bool endingDue = false;  // her ending waits for any scene or box to close
    Ref<fx_general> fx;      // the mouth of the tunnel that her ultimate comes out of
    Ref<oDangerRect> lane;   // the warning along the lane of her ultimate's next dash

    oSoma();
    void create() override;
    void step() override;
    const DivaRow& row() const override { return fight; }
};

void SomaStep(oSoma& self);
void SomaAttackCheck(oSoma& self);
void SOM_ACT_PhaseSwitch();
void SOM_ACT_KO_P1(oSoma& self);
// Her ending, once no scene or box is open: her arena and her ball gone, the first box back, and the way out.
void SOM_ACT_KO_P2(oSoma& self);

// --- movement.cpp ---

// Runs at the player, overshoots, turns after a moment and brakes; from a standstill she boosts off again.
void SOM_ACT_Move(oSoma& self);
// A burst of speed at the player, or at the middle from an edge or a wall. It ends on its first frame.
void SOM_ACT_Boost(oSoma& self);
// Hidden and untouchable, with her cooldowns held full, until a scene lets her go. Only in her first arena.
void SOM_ACT_Invisible(oSoma& self);

// --- strikes.cpp ---

// A wind-up, then a drilling lunge across the floor; twice in her second arena, the second leaving a star node.
void SOM_ATK_DrillPunch(oSoma& self);
// Knee drawn up, she closes in; then 80 frames of kicks that chase the player, while hits barely hurt or break her.
void SOM_ATK_Kicks(oSoma& self);
// A leap that tracks the player from above, and a straight plunge that sends chains of spikes out along the floor.
void SOM_ATK_Stomp(oSoma& self);

// --- spin.cpp ---

// Her strong attack: two seconds of wind-up in the middle under a dark sky, then three of racing from wall to wall.
void SOM_ATK_Spin(oSoma& self);

// --- ultimate.cpp ---

// Her ultimate, once in her second arena: five drill dashes from wall to wall, and an eruption from the floor.
void SOM_ATK_Ultimate(oSoma& self);

// --- spike_ball.cpp ---

// In her second arena, sends the spike ball that her hitbox meets along (dx, dy), unless it was knocked a moment ago.
void SOM_ACT_HitBall(oSoma& self, Real dx, Real dy);

}  // namespace qp
