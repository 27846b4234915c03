#include "platform/main_loop.h"

#include <SDL.h>

#include <cmath>
#include <ctime>
#include <utility>

#include "platform/frame_pacer.h"
#include "runtime/files.h"

namespace qp {
namespace {

using Clock = FramePacer::Clock;
using Seconds = std::chrono::duration<double>;

// Averages the frame rate over half a second, which is slow enough to read.
class FrameMeter {
public:
    void count(Clock::duration work, Host& host) {
        ++frames_;
        work_ += work;
        const Seconds elapsed = Clock::now() - start_;
        if (elapsed < Seconds(0.5)) return;
        host.measuredFrameRate = static_cast<int>(std::lround(frames_ / elapsed.count()));
        host.uncappedFrameRate = static_cast<int>(std::lround(frames_ / work_.count()));
        *this = {};
    }

private:
    Clock::time_point start_ = Clock::now();
    Seconds work_{};
    int frames_ = 0;
};

Date today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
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

}  // namespace

void useRealClock(World& world) {
    world.clockMicros = [start = Clock::now()] {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    };
    world.date = today;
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

}  // namespace qp
