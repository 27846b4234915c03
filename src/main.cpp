#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include "core/game.h"
#include "platform/main_loop.h"

int main() try {
    using namespace qp;
    Display display(Display::Mode::window);
    World world(roomNames(), std::random_device()());
    useRealClock(world);
    Devices devices;

    startGame();
    runMainLoop(world, display, devices);
    world.shutDown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "QuellanPyxa: %s\n", error.what());
    return EXIT_FAILURE;
}
