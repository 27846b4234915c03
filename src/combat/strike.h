// Hitting things: every blow that Pyxa deals, or that is dealt in her name, goes through ProcessAttack.
#pragma once

#include "art/combat/hit_masks.h"
#include "runtime/runtime.h"

namespace qp {

struct Player;
struct class_attackable;

// A blow's numbers, before crits, counters and momentum have their say.
struct Strike {
    Real damage = 0;
    Real knockbackX = 0;  // along her facing
    Real knockbackY = 0;
    Real breakDamage = 0;
};

// Strikes all that is under the mask and that this swing has not struck yet. A new sprite starts a new swing.
void ProcessAttack(Player& self, Sprite sprite, Sprite mask, const Strike& strike);

// Whether it is there to be hit, rather than passed through.
bool canBeStruck(const class_attackable& target);

// Lends Pyxa to a shot, a gimmick or a scene, so that it can strike in her name: she stands on the spot until the scope
// ends. Borrow any field that must come back with a ScopedValue of its own.
//
//     BorrowedAttack attack(player, target);
//     ScopedValue noHitstop(player.forceHSFrames, 0);
//     attack.strikeAfresh(sHitMaskMedium, {.damage = 5, .breakDamage = 20});
class [[nodiscard]] BorrowedAttack {
public:
    BorrowedAttack(Player& player, Real x, Real y);
    BorrowedAttack(Player& player, const Instance& spot) : BorrowedAttack(player, spot.x, spot.y) {}

    // ProcessAttack with the sprite she already shows, so that her animation and her swing go on.
    void strike(Sprite mask, const Strike& numbers);
    // The same, also hitting what her swing has already hit.
    void strikeAfresh(Sprite mask, const Strike& numbers);

private:
    Player& player_;
    ScopedValue<Real> x_, y_;
};

}  // namespace qp
