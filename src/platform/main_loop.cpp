#include "platform/main_loop.h"

#include <SDL.h>

#include <random>
#include <utility>

#include "platform/clock.h"
#include "platform/devices.h"
#include "platform/display.h"
#include "platform/frame_pacer.h"
#include "runtime/files.h"

namespace qp {
namespace {

using Clock = FramePacer::Clock;

// Gives the world the machine's time and date in place of its own, which run on the frame count.
void useRealClock(World& world) {
    world.clockMicros = [start = Clock::now()] {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    };
    world.date = today;
}

void pollEvents(Devices& devices, Host& host) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) host.quitRequested = true;
        devices.handle(event);
    }
}

void saveScreenshots(DrawList& list, Display& display) {
    for (const std::string& fileName : std::exchange(list.screenshots, {})) {
        static_cast<void>(writeFile(fileName, encodePng(display.picture(list))));  // a failure is logged there
    }
}

void runMainLoop(World& world, Display& display, Devices& devices) {
    Host& host = world.global<Host>();
    DrawList& drawList = world.global<DrawList>();
    FramePacer pacer;
    FrameMeter meter;
    while (!host.quitRequested) {
        // Sleeping comes first, so that the keys are read as shortly as possible before their frame is shown.
        pacer.wait(host.frameRate);
        const Clock::time_point start = Clock::now();
        pollEvents(devices, host);
        display.update(host);
        world.runFrame();
        devices.update();
        meter.count(Clock::now() - start, host);
        display.show(drawList);
        saveScreenshots(drawList, display);
    }
}

}  // namespace

void play(WorldMaker makeWorld, void (*startGame)()) {
    Display display(Display::Mode::window);
    const std::unique_ptr<World> world = makeWorld(std::random_device()());
    useRealClock(*world);
    Devices devices;

    startGame();
    runMainLoop(*world, display, devices);
    world->shutDown();
}

}  // namespace qp
