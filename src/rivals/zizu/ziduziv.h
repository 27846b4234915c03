#pragma once

#include "bosses/boss.h"

namespace qp {

struct oZizu;

// What one of Zizu's floating guns keeps of her, and of where it hovers.
struct ZiduzivHover {
    Ref<oZizu> partner;
    bool partnerInit = false;
    Real offX = -64, offY = -64;  // its spot, from her along her facing
    Real xTo, yTo;                // that spot, this frame
    Real xToLast, yToLast;        // where it last glided to
    Real mRate = 10, mSpeed = 3;  // it covers one part in mRate of the way a frame, and never less than mSpeed
};

// Zizu's floating gun. Nothing hits it: it hovers beside her, facing as she does, and takes the pose that her move asks
// for. While she is stunned it fades away behind her. It waits where it was placed until she takes it up in her second
// arena.
struct oZiduziv : class_enemy, BossRecord, ZiduzivHover {
    oZiduziv();
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};

// Its twin on the skeletal clock, quicker off the mark and slower to close in. It neither fades nor poses, and she
// takes up only the plain gun: one is bound by whoever places it.
struct oZiduzivSkel : class_enemySkel, BossRecord, ZiduzivHover {
    oZiduzivSkel();
    void create() override;
    void step() override;
};

void ZiduzivStep(oZiduziv& self);
void ZiduzivStep(oZiduzivSkel& self);
// Takes her phase, and while it attacks on its own in her second arena, keeps her from starting anything. Nothing in
// her fight calls it, as nothing there lets Ziduziv attack on its own.
void ZiduzivPartnerReactions(oZiduziv& self);
// Bobs it 32 px up and down, a swing in a little over six seconds, about where it last glided to, once it rests there.
// Nothing in her fight calls it: there it keeps to her.
void ZiduzivFloat(oZiduziv& self);

// --- ziduziv_attacks.cpp: its own attacks. They run as its attack script, which nothing in her fight starts, as its
// step holds it intangible every frame. ---

// From the far side of the arena from her, a warning along the floor's height and then a beam straight across.
void HST_ATK_Shot(oZiduziv& self);
// Down on the floor away from her, a slash that sends a shockwave running ahead of it.
void HST_ATK_GroundWave(oZiduziv& self);
// From the arena's side at mid height, a reticle that hunts the player and comes down in a blast.
void HST_ATK_Snipe(oZiduziv& self);
// From high over the arena's middle, warnings over the vents of the floor, and then every vent erupts.
void HST_ATK_Plumes(oZiduziv& self);
// From the arena's centre, seven fireballs flung out all round that then hunt the player.
void HST_ATK_Grenade(oZiduziv& self);

// Ziduziv's reticle. It chases the player, settles on her, and strikes. While it lasts its maker keeps sniping.
struct oZiduzivSnipe : class_active {
    static constexpr Real chaseFrames = 39, holdFrames = 6;
    Real age = 0;
    bool lockedX = false, lockedY = false;  // it sits on her along that axis
    Real chaseX = 0, chaseY = 0;            // its speed on each axis

    oZiduzivSnipe();
    void create() override;
    void step() override;
};

}  // namespace qp
