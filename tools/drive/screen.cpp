#include "drive/screen.h"

#include <SDL.h>

#include <optional>

#include "platform/display.h"
#include "platform/frame_pacer.h"
#include "platform/speakers.h"
#include "runtime/audio.h"
#include "runtime/world.h"

namespace qp::drive {

struct Screen::Devices {
    std::optional<Display> display;
    bool window = false;
    // With a window: the speakers, if there are any, and the beat that holds frames to the game's rate.
    std::unique_ptr<AudioDevice> speakers;
    FramePacer pacer;

    ~Devices() {
        if (speakers) global<Mixer>().device = nullptr;
    }
};

Screen::Screen() : devices_(std::make_unique<Devices>()) {}

Screen::~Screen() = default;

void Screen::openWindow() {
    devices_->display.emplace(Display::Mode::window);
    devices_->window = true;
    devices_->speakers = openSpeakers();
    global<Mixer>().device = devices_->speakers.get();
}

// The window's events are drained but not read: the pilot has the keys.
void Screen::show(const DrawList& list, Host& host) {
    if (!devices_->window) return;
    devices_->display->update(host);
    devices_->display->show(list);
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    devices_->pacer.wait(host.frameRate);
}

void Screen::savePng(const DrawList& list, const std::filesystem::path& file) {
    if (!devices_->display) devices_->display.emplace(Display::Mode::offscreen);
    devices_->display->savePng(list, file);
}

}  // namespace qp::drive
