// Deradu, the scientist who has made herself a machine, and the fight through her forms in the heart of the Origin
// Seed. This file holds what every form shares, and her first one: a small figure who blinks about her lab and fills
// it with charges that go off a beat late. See docs/deradu.md.
#pragma once

#include "bosses/boss.h"
#include "core/active.h"

namespace qp {

// A charge that anyone sets at a point: a ring closes on it while a faint image of the blast shivers there, and then
// it goes off. It needs nothing else, and goes by itself.
struct oDeraduExplosion : class_active {
    static constexpr Real maxInitFrames = 21;
    Real initFrames = maxInitFrames;  // warning steps left
    Real size = 1;
    bool warned = false;  // its ring is up

    oDeraduExplosion();
    void step() override;
    void draw() override;
};

// Her first form, 90 HP: she floats, blinks from place to place and sends walls and rings of charges across her lab.
// Beaten, she flies up, dives at Pyxa and carries her through a portal to the construct.
struct oDeraduP0 : class_enemy, BossRecord {
    Real xTarg, yTarg;          // where the teleport goes
    Real repeatAttacks;         // repeats of the last attack since the choice was last forced to change
    Real xSize = 1, ySize = 1;  // her breathing
    bool arenaWidened = false;

    oDeraduP0();
    void create() override;
    void step() override;
};

void DeraduStep0(oDeraduP0& self);

// The attacks that she chooses between.
void FRA0_ATK_ExplosionWall(oDeraduP0& self);
void FRA0_ATK_ExplosionWheel(oDeraduP0& self);
// Attacks that her choice never draws.
void FRA0_ATK_Laser(oDeraduP0& self);
void FRA0_ATK_Shot(oDeraduP0& self);
void FRA0_ATK_ExplosionCross(oDeraduP0& self);

void FRA0_ACT_Intro(oDeraduP0& self);
void FRA0_ACT_TeleportRand(oDeraduP0& self);
// Her blink, from an attack (on its clock) or as her action. True from its ninth frame on, once she has arrived.
bool FRA0_ACT_Teleport(oDeraduP0& self, Real x, Real y);
// The same to anywhere in the upper part of her box but where she is, drawn on its first frame.
bool teleportRandomly(oDeraduP0& self);
// Her KO: up, then down at Pyxa, and through the portal with her.
void FRA_KO_P0(oDeraduP0& self);

// A form's first frame in an arena that has opened: the arena grows to take in where she goes, once. False while
// she must wait for it.
bool deraduArenaGate(class_attackable& self, bool& widened);

}  // namespace qp
