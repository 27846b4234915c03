// Deradu's fourth form, "SYN-DERADU": she has fused with the brute and fights on foot, running, jumping twice and
// dashing between a two-stage punch, a homing dive that goes off where it lands and a drop kick that raises spikes.
// Every few hundred frames she turns into the brute and flies as it, and back. See docs/deradu.md.
#pragma once

#include "bosses/deradu/deradu.h"
#include "core/active.h"

namespace qp {

struct oDeraduP2 : DeraduBrute {
    static constexpr Real fullHP = 170;
    static constexpr Real switchFrames = 900;  // between her changes of form, as the fighter

    enum Form { fighter = 0, brute = 1 };
    int config = fighter;
    Real maxTransformCD = switchFrames, transformCD = switchFrames;
    Real maxDashCD = 100, dashCD = 100;
    Real maxNodeSpawnTimer = 180, nodeSpawnTimer = 180;  // between the star nodes that she leaves
    Real repeatAttacks = 0;                              // how often her last attack came again running
    bool firstAttack = false;                            // she has attacked or acted
    Real sizeTo = 1;                                     // what her size moves toward while she is beaten
    Real dashDirection = 1;                              // of her dash: 1 forward, or less than 0 for a step back
    bool landed = false;                                 // her drop kick has come down

    oDeraduP2();
    void create() override;
    void step() override;

    bool halfBeaten() const { return HP <= maxHP / 2; }
};

// Where Pyxa comes out when the fighter is beaten: at the arena of the last form.
struct trig_deraduPortal : Zone {
    trig_deraduPortal() { deactiveOverride = true; }
};

// The fighter's step, and her choices.
void DeraduStep2(oDeraduP2& self);
void FRA2_AttackCheck(oDeraduP2& self);
void FRA2_ActionCheck(oDeraduP2& self);

// Her mover, in the free state: she runs at Pyxa and skids round.
void FRA2_ACT_Move(oDeraduP2& self);
void FRA2_ACT_Skid(oDeraduP2& self);
void FRA2_ACT_Jump(oDeraduP2& self);
void FRA2_ACT_AirChain(oDeraduP2& self);
void FRA2_ACT_Dash(oDeraduP2& self);
// The hop back after a parry or a hit.
void FRA2_ACT_Recover(oDeraduP2& self);
void FRA2_ACT_Intro(oDeraduP2& self);
// Between her two forms, at the middle of her box and untouchable.
void FRA_ACT_Transform(oDeraduP2& self);
// Her KO: she flickers between her forms, goes white and sinks, and Pyxa is set down at the last form's arena.
void FRA2_ACT_KO(oDeraduP2& self);
// A quieter end that nothing starts: she is held while the room's goal is armed at her box.
void FRA_KO_P2(oDeraduP2& self);

void FRA2_ATK_Punch(oDeraduP2& self);
void FRA2_ATK_Homing(oDeraduP2& self);
void FRA2_ATK_Dropkick(oDeraduP2& self);
// Attacks that her choice never draws.
void FRA2_ATK_Slide(oDeraduP2& self);
void FRA2_ATK_Spinkick(oDeraduP2& self);

// A star node there, over her floor, if her node timer allows one.
void leaveStarNode(oDeraduP2& self, Real x, Real y);
// Lets her into the fight as the end of her entrance does: the scenes that take over from it hand her back so.
void finishEntrance(oDeraduP2& self);

}  // namespace qp
