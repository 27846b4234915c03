#pragma once

#include <filesystem>
#include <memory>

#include "runtime/draw_list.h"
#include "runtime/host.h"

namespace qp::drive {

// Where a driven run's frames are seen: in a window, in pictures, or, by default, nowhere. A build of the driver with
// no screen throws from whatever would need one, saying so.
class Screen {
public:
    Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    // Opens the window, with the speakers, for a run played as fast as the game asks and no faster.
    void openWindow();
    // Shows the frame in the window, if one is open, and waits for its turn.
    void show(const DrawList& list, Host& host);
    // Throws if the file cannot be written.
    void savePng(const DrawList& list, const std::filesystem::path& file);

private:
    struct Devices;
    std::unique_ptr<Devices> devices_;
};

}  // namespace qp::drive
