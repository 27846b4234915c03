// Every move that `attackScript` can hold, and the checks that start the special ones.
#pragma once

namespace qp {

struct oPlayer;

// The light chain: two jabs, then a barrage that ends in a finisher.
void ATK_jab_1(oPlayer& self);
void ATK_jab_2(oPlayer& self);
void ATK_jab_inf2(oPlayer& self);

// A rising kick and a low sweep, on the ground.
void ATK_up(oPlayer& self);
void ATK_down(oPlayer& self);

// The aerials: a spin, a drill forward, a flip kick and a stomp.
void ATK_Nair(oPlayer& self);
void ATK_Fair(oPlayer& self);
void ATK_Uair(oPlayer& self);
void ATK_Dair(oPlayer& self);

// Break attacks cost dashes and fill the target's break meter: a straight punch, an uppercut and a spike.
void BATK_Neutral(oPlayer& self);
void BATK_Up(oPlayer& self);
void BATK_Down(oPlayer& self);

// Their hyper-form twins: free, quicker and far stronger.
void EXATK_Neutral(oPlayer& self);
void EXATK_Up(oPlayer& self);
void EXATK_Down(oPlayer& self);

// The burst that goes off when REZ reaches 100.
void BATK_Maxout(oPlayer& self);
// The change into the hyper form.
void EXATK_Transform(oPlayer& self);
// The hyper form's counter: she vanishes and strikes everything on screen.
void EXATK_Counter(oPlayer& self);
// Its rare variant, with the full-screen cut-in.
void EXATK_AltCounter(oPlayer& self);

// The ultimate: a beam across the screen.
void UATK_ResonanceBreaker(oPlayer& self);
// Polled by the free states: charges REZ or the ultimate while the form key is held. True while either runs.
bool ResonanceBreakerCheck(oPlayer& self);
// Fires the ultimate, charged or not.
void ResonanceBreakerStart(oPlayer& self);
// The gimmick in which she kneels and turns nodes into REZ. Scenes force it with `rezForceCharge`.
void ResonancePerkCharge(oPlayer& self);

// The meteor spin: down and jump in the air curl her up, and letting go launches her. True if it started.
bool DownJumpCheck(oPlayer& self);
void SPATK_MeteorSpinCharge(oPlayer& self);
void SPATK_MeteorSpin(oPlayer& self);
// Charging it or rolling. False without a player.
bool PlayerIsMeteorSpinning();

// The mirror: an air jump that hovers, parries and reflects shots. True if it started.
bool MirrorJumpCheck(oPlayer& self);
void SPATK_OrbitalMirror(oPlayer& self);

// Grows a sun orb while the heavy key is held, and throws it.
void SPATK_SolarSting(oPlayer& self);
// Not a move of the attack state: her step runs it every frame, and it hits while a rail boost lasts.
void SPATK_GrindBoost(oPlayer& self);
// Her dash off the title screen.
void SPATK_StartScreen(oPlayer& self);
// Stands in `attackScript` during a borrowed attack, so that the target does not mistake it for her own move.
void SPATK_Blank(oPlayer& self);

}  // namespace qp
