#pragma once

#include <cstdint>
#include <memory>

#include "runtime/world.h"

namespace qp {

// Makes a world for the game, from the seed of its random numbers.
using WorldMaker = std::unique_ptr<World> (*)(std::uint64_t seed);

// Opens the window, makes the world, starts the game with `startGame` and shows its frames until the game or the
// player quits. Throws, with one line that says why, if there is no window to be had. In a browser it returns once
// the game has started, and the page goes on asking for frames.
void play(WorldMaker makeWorld, void (*startGame)());

}  // namespace qp
