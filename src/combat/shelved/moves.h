// Moves that no input leads to at present. They borrow the clips of the moves that took their place.
#pragma once

namespace qp {

struct Player;

// A harmless third jab that only fills the break meter.
void ATK_jab_3(Player& self);
// An up attack that can be held into a jump.
void ATK_up_new(Player& self);
// A down air that knocks down rather than up.
void ATK_Dair_OLD(Player& self);
// Flies at an enemy close ahead.
void attack_homing(Player& self);

// A sliding side break, and the rush that follows it.
void BATK_Side_1(Player& self);
void BATK_Side_2(Player& self);
// Second stages of the punch and the uppercut.
void BATK_Neutral_2(Player& self);
void BATK_Up_2(Player& self);
// A leap and a dive that shakes the ground, and its harder second stage.
void BATK_Down_1_OLD(Player& self);
void BATK_Down_2(Player& self);

// Rides along with another move and empties the REZ meter when that ends.
void ResonanceStrike(Player& self);
// Hangs her in the air, out of harm's way.
void CATK_01(Player& self);

}  // namespace qp
