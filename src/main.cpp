/*
 * Plays the game with worlds built from a seed, and turns an escaping exception into a message and
 * a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "core/game.h"
#include "platform/main_loop.h"

int main() try {
    using namespace qp;
    play([](std::uint64_t seed) { return std::make_unique<World>(roomNames(), seed); }, startGame);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "QuellanPyxa: %s\n", error.what());
    return EXIT_FAILURE;
}
