// The browser edition's frames: the page asks for one each time the screen is drawn, and the game makes one whenever
// its rate is due, which on a faster screen is not every time.
#include "platform/main_loop.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <exception>
#include <random>
#include <utility>

#include "platform/clock.h"
#include "platform/speakers.h"
#include "platform/web/page.h"
#include "platform/web/page_input.h"
#include "platform/web/saves.h"
#include "runtime/audio.h"
#include "runtime/console.h"
#include "runtime/files.h"

namespace qp {
namespace {

// A new tab, which the page it opens cannot reach back into.
EM_JS(void, openTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); });

// Tells the page of each frame shown: the first lets the loading screen go, and whoever watches the page (the tests,
// a measurement) can read the room, the view and the count of frames.
EM_JS(void, tellPageOfFrame, (const char* room, double viewX, double viewY), {
    Module.room = UTF8ToString(room);
    Module.view = [ viewX, viewY ];
    Module.framesShown = (Module.framesShown || 0) + 1;
    if (Module.framesShown == 1 && Module.onGameStarted) Module.onGameStarted();
});

// Everything the game needs of the page, for as long as the page lives.
struct Game {
    explicit Game(WorldMaker makeWorld)
        : world(makeWorld(std::random_device()())), input(world->global<Input>()), speakers(openSpeakers()) {
        world->clockMicros = [this] { return page.timeInView(); };
        world->date = today;
        world->global<Mixer>().device = speakers.get();
        if (!speakers) debugLog("No audio device: playing without sound.");
    }

    // Whether a frame is due by the page's clock. A frame a little early counts as due, or a screen that beats at
    // the game's own rate would drop one now and then; after a stall the beat starts anew, so play never rushes.
    bool due(int frameRate) {
        const double now = static_cast<double>(page.timeInView()), step = 1e6 / frameRate;
        if (now < nextFrame - step / 4) return false;
        nextFrame = now - nextFrame > 4 * step ? now + step : nextFrame + step;
        return true;
    }

    void runFrame() {
        Host& host = world->global<Host>();
        DrawList& drawList = world->global<DrawList>();
        if (!due(host.frameRate)) return;
        const FrameMeter::Clock::time_point start = FrameMeter::Clock::now();
        input.readPads();
        page.update(host);
        world->runFrame();
        for (const std::string& url : std::exchange(host.pagesToOpen, {})) openTab(url.c_str());
        meter.count(FrameMeter::Clock::now() - start, host);
        page.show(drawList);
        for (const std::string& fileName : std::exchange(drawList.screenshots, {})) {
            static_cast<void>(writeFile(fileName, encodePng(page.picture(drawList))));  // a failure is logged there
        }
        if (host.quitRequested) emscripten_cancel_main_loop();  // a page cannot close itself; it stops
        if (std::exchange(roomsShown, world->roomsEntered) != world->roomsEntered) room = roomName(world->room);
        tellPageOfFrame(room.c_str(), world->view.x.value(), world->view.y.value());
    }

    BrowserPage page;
    std::unique_ptr<World> world;
    PageInput input;
    BrowserSaves saves;
    std::unique_ptr<AudioDevice> speakers;
    FrameMeter meter;
    double nextFrame = 0;
    int roomsShown = 0;
    std::string room;
};

}  // namespace

void play(WorldMaker makeWorld, void (*startGame)()) {
    // The page keeps the game for as long as it is open, and ends it by closing, so the game is never destroyed.
    Game* game = new Game(makeWorld);
    startGame();
    // A frame that fails ends the game as it does on the desktop, with one line that says why; the page shows it.
    const auto frame = [](void* game) {
        try {
            static_cast<Game*>(game)->runFrame();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "QuellanPyxa: %s\n", error.what());
            emscripten_cancel_main_loop();
        }
    };
    emscripten_set_main_loop_arg(frame, game, 0, EM_FALSE);
}

}  // namespace qp
