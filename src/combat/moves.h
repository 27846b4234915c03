// Every move that `attackScript` can hold, and the checks that start the special ones.
#pragma once

namespace qp {

struct Player;

// The light chain: two jabs, then a barrage that ends in a finisher.
void ATK_jab_1(Player& self);
void ATK_jab_2(Player& self);
void ATK_jab_inf2(Player& self);

// A rising kick and a low sweep, on the ground.
void ATK_up(Player& self);
void ATK_down(Player& self);

// The aerials: a spin, a drill forward, a flip kick and a stomp.
void ATK_Nair(Player& self);
void ATK_Fair(Player& self);
void ATK_Uair(Player& self);
void ATK_Dair(Player& self);

// Break attacks cost dashes and fill the target's break meter: a straight punch, an uppercut and a spike.
void BATK_Neutral(Player& self);
void BATK_Up(Player& self);
void BATK_Down(Player& self);

// Their hyper-form twins: free, quicker and far stronger.
void EXATK_Neutral(Player& self);
void EXATK_Up(Player& self);
void EXATK_Down(Player& self);

// The burst that goes off when REZ reaches 100.
void BATK_Maxout(Player& self);
// The change into the hyper form.
void EXATK_Transform(Player& self);
// The hyper form's counter: she vanishes and strikes everything on screen.
void EXATK_Counter(Player& self);
// Its rare variant, with the full-screen cut-in.
void EXATK_AltCounter(Player& self);

// The ultimate: a beam across the screen.
void UATK_ResonanceBreaker(Player& self);
// Polled by the free states: charges REZ or the ultimate while the form key is held. True while either runs.
bool ResonanceBreakerCheck(Player& self);
// The gimmick that has her while the ultimate charges.
void ResonanceBreakerCharge(Player& self);
// Fires the ultimate, charged or not.
void ResonanceBreakerStart(Player& self);
// The gimmick in which she kneels and turns nodes into REZ. Scenes force it with `rezForceCharge`.
void ResonancePerkCharge(Player& self);

// The meteor spin: down and jump in the air curl her up, and letting go launches her. True if it started.
bool DownJumpCheck(Player& self);
void SPATK_MeteorSpinCharge(Player& self);
void SPATK_MeteorSpin(Player& self);
// A plain dive that bounces off what it hits. Nothing starts it at present.
void SPATK_MeteorDownJump(Player& self);
// Charging it or rolling. False without a player.
bool PlayerIsMeteorSpinning();

// The mirror: an air jump that hovers, parries and reflects shots. True if it started.
bool MirrorJumpCheck(Player& self);
void SPATK_OrbitalMirror(Player& self);

// Grows a sun orb while the heavy key is held, and throws it.
void SPATK_SolarSting(Player& self);
// Not a move of the attack state: her step runs it every frame, and it hits while a rail boost lasts.
void SPATK_GrindBoost(Player& self);
// Her dash off the title screen.
void SPATK_StartScreen(Player& self);
// Stands in `attackScript` during a borrowed attack, so that the target does not mistake it for her own move.
void SPATK_Blank(Player& self);

}  // namespace qp
