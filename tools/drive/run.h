#pragma once

#include <memory>
#include <optional>

#include "drive/options.h"
#include "drive/pilot.h"
#include "drive/report.h"
#include "platform/display.h"
#include "platform/frame_pacer.h"
#include "runtime/world.h"

namespace qp::drive {

// One game, from booting to the last frame that the options ask for.
class Run {
public:
    explicit Run(Options options);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    // Whatever goes wrong becomes an error of the report.
    void play();

    bool succeeded() const;
    const Report& report() const { return report_; }

private:
    void boot();
    void enterChosenRoom();
    void playFrame();
    void checkControl() const;
    void show();
    void takePictures();
    bool goalMet() const;
    bool isOver() const;

    Options options_;
    World world_;
    Pilot pilot_;
    Report report_;
    std::optional<Display> display_;
    // With --window: the speakers, and the beat that holds frames to the game's rate.
    std::unique_ptr<AudioDevice> speakers_;
    FramePacer pacer_;
};

}  // namespace qp::drive
