#pragma once

#include "rivals/diva.h"

namespace qp {

struct oDangerRect;
struct oDangerTarget;

// The Diva of Nitra, who fights in the air over her flagship. Between attacks she darts at the player in short dashes;
// a stun in her first arena drops her to the floor, from which she launches up again. In her second arena her fleet's
// ships cross it in lanes that light up two seconds ahead.
struct oZavo : Diva {
    static const DivaRow fight;

    int dashesDone = 0;    // since her last choice of attack; three in a row and she rises instead
    int punchesDone = 0;   // of the punches chained in one go
    bool riseTime = true;  // her next action is a launch upwards
    Real shipMaxCD = 330, shipCD = 330;
    Real xTarg = 0, yTarg = 0;    // where her move takes her, or aims
    Ref<oDangerRect> dangerRect;  // the warning of her coming blow
    Ref<oDangerTarget> dangerTarg;
    Real xOff = 0;                  // how far her flurry keeps back
    Real boltX = 0, boltY = 0;      // where her ultimate's punch sends its chain
    bool ultimateUnderway = false;  // what it leaves is undone if she is knocked out of it

    oZavo();
    void create() override;
    void step() override;
    const DivaRow& row() const override { return fight; }
};

void ZavoStep(oZavo& self);
void ZavoActionCheck(oZavo& self);
void ZavoAttackCheck(oZavo& self);
void VYA_ACT_PhaseSwitch();
void VYA_KO_P1(oZavo& self);
// Her ending, at her start: her arena gone, her first box back, and the way out.
void VYA_KO_P2(oZavo& self);

// --- movement.cpp ---

// A decaying burst at the player, braking as she reaches her; a short step back from one who is too close.
void VYA_ACT_Dash(oZavo& self);
// A crouch on whatever is under her, and a launch up into the air.
void VYA_ACT_Rise(oZavo& self);
// Her entrance: a beam, a hooded descent that waits for the floor, and her face. It hands over to the next.
void VYA_ACT_Intro(oZavo& self);
// Unhooded, the camera on the arena, and the talk before the fight. A scene takes it from there.
void VYA_ACT_Intro2(oZavo& self);
// The landing: she calls her fleet, drops and kneels, and once no scene or box is open, rises into the fight.
void VYA_ACT_Summon(oZavo& self);
// Her arrival in her second arena, which switches on any wind wall that stands there.
void VYA_ACT_SummonP2(oZavo& self);

// --- ships.cpp ---

// Lights up a lane across her arena from beyond one of its walls, down which a ship will fly.
void VYA_ACT_Ship(oZavo& self);

// --- strikes.cpp ---

// A rush to just short of the player, a wind-up and a lunging punch that strikes twice; up to three in a row.
void VYA_ATK_Punch(oZavo& self);
// From one wall she claps a tornado into being, which blows the player across the arena.
void VYA_ATK_ThunderClap(oZavo& self);

// --- lightning.cpp ---

// From the far side of her arena she aims a punch along a warning that follows the player's height, and lets go of a
// chain of lightning that zig-zags after her. She holds her pose until the chain is gone.
void VYA_ATK_SparkFist(oZavo& self);

// --- orbit.cpp ---

// Her strong attack: two arms circle her, then a ring shields her while she fires vortex beams at the player, three
// in her first arena and four in her second. Only parries reach her then.
void VYA_ATK_Orbit(oZavo& self);

// --- ultimate.cpp ---

// Her ultimate, once in her second arena: walls of wind close over and under the arena, she strikes four times from
// alternate sides with lightning, rushes the player unseen, and sweeps five vortex beams round her from the middle.
void VYA_ATK_Ultimate(oZavo& self);
// When she is stunned out of it: her opacity back, and the walls let go.
void zavoUltimateCutShort(oZavo& self);

}  // namespace qp
