#pragma once

#include "rivals/diva.h"

namespace qp {

struct fx_general;
struct oDangerCircle;
struct oPlayer;

// The Diva of Tritium, leader of the Divas, who fights from a parry stance. Whatever strikes her stance is turned
// aside and answered with a shove, and every attack begins and ends with her vanishing in moonlight and appearing
// where it is to start.
struct oDaruv : Diva {
    static const DivaRow fight;

    Real parriesDone = 0, maxParries = 2;  // since her last attack choice; the limit forces the next one
    Real parryTime = 36000;                // of one stance: in effect it never runs out
    bool antiGrav = false;                 // she hangs in the air
    bool freezeHazards = false;            // her blades and moon hold still and harmless
    Real bladeCD = 60, maxBladeCD = 60;    // between the strikes of her blades in her second arena
    bool ignoreBlades = false;             // none are summoned or aimed any more
    bool chainAttack = false;              // the attack under way goes straight on to another choice
    bool resetState = false;               // the teleport under way is a return, and ends in the free state
    Ref<fx_general> fx;                    // the effect that her attack under way owns
    Real xTarg = 0, yTarg = 0;             // where her teleport takes her; (0, 0) lets the attack choose
    Real lastAttackCD = 0;
    Ref<oDangerCircle> dangerCircle;
    bool holdsPlayer = false;  // one of her moves has put the player in its hold

    oDaruv();
    void create() override;
    void step() override;
    void cleanUp() override;
    const DivaRow& row() const override { return fight; }
};

void DaruvStep(oDaruv& self);
// Takes up her stance.
void DaruvActionCheck(oDaruv& self);
// Chooses her next attack, and vanishes into it.
void DaruvAttackCheck(oDaruv& self);
void IND_ACT_PhaseSwitch();
void IND_KO_P1(oDaruv& self);
// Set by her wait in the second arena on a retry; her step clears it before any KO, so it never runs.
void IND_KO_P2(oDaruv& self);

// --- stance.cpp ---

// Her stance: she takes no damage, and a blow that carries break is parried and answered.
void IND_ACT_Parry(oDaruv& self);
// Three frames of a shove that throws the player off her, and on into her next attack.
void IND_ATK_Counter(oDaruv& self);
// Vanishes and appears at (x, y); at (0, 0) where the attack in her slot begins.
void IND_ACT_Teleport(oDaruv& self, Real x, Real y);
void IND_ACT_Vanish(oDaruv& self);
// Back to (x, y) at the end of an attack, and then free.
void teleportBack(oDaruv& self, Real x, Real y);

// --- moonlight.cpp ---

// A cut that throws a wheel of blades out and back, and leaves a rift where she stood.
void IND_ATK_MoonlightSplitter(oDaruv& self);
// A cut down to the floor that raises a crescent of ice there.
void IND_ATK_CrescentCleave(oDaruv& self);
// Eight moonblades round the player, which close in, follow her, and fire inwards.
void IND_ATK_MoonbladeScatter(oDaruv& self);

// The end of one of her ordinary attacks: free, or in her second arena straight on to the next. True if she chained.
bool endMoonlightAttack(oDaruv& self);

// --- halfmoon.cpp ---

// She stills the world round the player and holds her under a closing ring; then she arrives beside her and cuts.
// A button breaks the hold and brings the cut at once, and a dash also frees the player to meet it.
void IND_ATK_HalfmoonSlash(oDaruv& self);

// Her hold: the player is frozen in the pose she had, open to harm. The impose's also clears the dash balls and sends
// a player in a dash zone up out of it.
void seizePlayer(oDaruv& self, oPlayer& pyxa, bool byImpose);
// Frees a player whom her hold still has.
void releaseHeldPlayer(oDaruv& self);
// The dash with which the player breaks out of the hold.
void dashOutOfHold(oPlayer& pyxa);

// --- ultimate.cpp ---

// Once in her second arena, on her last third: she rises before a moon, fills the arena with eight waves of slashes,
// and holds the player for one slash across all of it, which only a dash can meet.
void IND_ATK_Ultimate(oDaruv& self);

// --- blades.cpp ---

// Hangs four great blades along the top of her box, in her second arena.
void IND_ACT_BladeSummon(oDaruv& self);
// Marks the hanging blade nearest the player across, which falls 45 frames later.
void IND_ACT_BladeTarget(oDaruv& self);

}  // namespace qp
