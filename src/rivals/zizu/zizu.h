#pragma once

#include "rivals/diva.h"

namespace qp {

struct oZiduziv;
struct oZizuBall;

// The Diva of Hexane, who runs, leaps and fires on the heat core's floor. In her second arena her gun Ziduziv floats
// beside her and fires with her.
struct oZizu : Diva {
    static constexpr Real secondPhaseHP = 180;
    static const DivaRow fight;

    bool comboJump = false;  // she leapt into this attack, and chooses no other until it has begun
    Ref<oZiduziv> partner;
    Real attackBonusChance = 0;  // grows while she keeps from kicking, and then forces a kick or a burn dash
    Real xTarg, yTarg;           // where her volleys locked on
    int shotType = 0;            // the ammunition of her shelved shooting attacks, which alone use up ammoSwapCD
    Real ammoSwapCD = 540;
    int lastLaser = 0;   // the column of the last beam of her ultimate's rain
    Real yOff = 0;       // of the sun that she gathers over her head
    Ref<oZizuBall> orb;  // that sun

    oZizu();
    void create() override;
    void step() override;
    const DivaRow& row() const override { return fight; }

    // The floor of her arena is less than 64 px below her, and she is not rising.
    bool nearGround() const;
};

void ZizuStep(oZizu& self);
// Takes the nearest Ziduziv as her partner in her second arena.
void ZizuZiduzivControl(oZizu& self);
void ZizuActionCheck(oZizu& self);
void ZizuAttackCheck(oZizu& self);
void AGN_ACT_PhaseSwitch();
void AGN_KO_P1(oZizu& self);
// Her ending: back at her start, her gun gone, and the scene.
void AGN_KO_P2(oZizu& self);

// Her partner while it is here to pose; none outside her second phase.
oZiduziv* posedPartner(const oZizu& self);
// Gives it the pose of a move, from its first frame, and its spot beside her.
void poseZiduziv(oZiduziv& gun, Sprite pose, Real offX, Real offY);
// Keeps the pose going from its frame 4 once it has played through.
void loopZiduziv(const oZizu& self);

// --- movement.cpp ---

// Runs at the player, quick to full speed, and skids at a wall or past her.
void AGN_ACT_Move(oZizu& self);
void AGN_ACT_Skid(oZizu& self);
// A leap at the player, or away from a wall. Run as her action it waits until she lands.
void AGN_ACT_Jump(oZizu& self);

// --- volleys.cpp ---

// Five bursts of fire that hang where they are thrown, lock on to the player, and fly at that spot.
void AGN_ATK_Volley(oZizu& self);
// The same from the air, aimed down.
void AGN_ATK_AirVolley(oZizu& self);

// --- big_bang.cpp ---

// From high at the right wall she charges a sun for a second and a half, and throws it.
void AGN_ATK_BigBang(oZizu& self);

// --- ultimate.cpp ---

// Her ultimate, once in her second arena: an eruption under a rain of beams, and a sun that burns the arena.
void AGN_ATK_Ultimate(oZizu& self);

// --- rushes.cpp ---

// A second of wind-up at the left wall behind a warning across the floor; then she crosses the arena in fire.
void AGN_ATK_BurnDash(oZizu& self);
// A leap and a blast of a kick, which Ziduziv follows with a slash.
void AGN_ATK_Kick(oZizu& self);

}  // namespace qp
