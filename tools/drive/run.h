#pragma once

#include "drive/options.h"
#include "drive/pilot.h"
#include "drive/report.h"
#include "drive/screen.h"
#include "runtime/world.h"

namespace qp::drive {

// One game, from booting to the last frame that the options ask for.
class Run {
public:
    explicit Run(Options options);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Whatever goes wrong becomes an error of the report.
    void play();

    bool succeeded() const;
    const Report& report() const { return report_; }

private:
    void boot();
    void enterChosenRoom();
    void playFrame();
    void checkControl() const;
    void takePictures();
    bool goalMet() const;
    bool isOver() const;

    Options options_;
    World world_;
    Pilot pilot_;
    Report report_;
    Screen screen_;
};

}  // namespace qp::drive
