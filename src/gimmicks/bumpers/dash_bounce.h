// A dash that meets something and starts over the other way. Both checks say whether she bounced.
#pragma once

namespace qp {

struct Player;

// Off the terrain, for as long as a dash zone has her. Slopes turn her by a quarter.
bool PlayerDeflectCheckZone(Player& self);
// Off deflectors, for a free dash. Nothing asks for it at present.
bool PlayerDeflectorCheck(Player& self);

}  // namespace qp
