// The screen of a driver built with no display and no speakers, as the one that runs under node.
#include <stdexcept>

#include "drive/screen.h"

namespace qp::drive {

struct Screen::Devices {};

Screen::Screen() = default;

Screen::~Screen() = default;

void Screen::openWindow() { throw std::runtime_error("this build of the driver has no window"); }

void Screen::show(const DrawList&, Host&) {}

void Screen::savePng(const DrawList&, const std::filesystem::path&) {
    throw std::runtime_error("this build of the driver takes no pictures");
}

}  // namespace qp::drive
