#pragma once

#include <memory>

#include "platform/controls.h"
#include "runtime/audio.h"

namespace qp {

// Connects the current world to the player's controls, speakers, save folder and browser. Whatever of these the
// machine lacks, the game runs without. Make it after the world and the window, and before the game starts.
class Devices {
public:
    Devices();
    ~Devices();

    void handle(const SDL_Event& event) { controls_.handle(event); }
    // After each frame.
    void update();

private:
    Controls controls_;
    std::unique_ptr<AudioDevice> speakers_;
};

}  // namespace qp
