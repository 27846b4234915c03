/*
 * Gives game code its window, frame rate and page requests through the fields of one shared Host.
 * Calls here only read or set those fields, or queue an address, so a request takes effect when
 * the Host is acted on.
 */
#include "runtime/host.h"

#include <algorithm>

#include "runtime/world.h"

namespace qp {

bool windowIsFullscreen() { return global<Host>().fullscreen; }
void setWindowFullscreen(bool fullscreen) { global<Host>().fullscreen = fullscreen; }
// Sets a flag and does not flip it, so two calls before it is cleared count as one.
void togglePageFullscreen() { global<Host>().toggleFullscreen = true; }
void resetWindowSize() { global<Host>().resetWindowSize = true; }
int windowWidth() { return global<Host>().windowWidth; }
int windowHeight() { return global<Host>().windowHeight; }

int frameRate() { return global<Host>().frameRate; }
// 0 or less becomes 1, because World::runFrame divides by this rate.
void setFrameRate(int framesPerSecond) { global<Host>().frameRate = std::max(1, framesPerSecond); }
int measuredFrameRate() { return global<Host>().measuredFrameRate; }
int uncappedFrameRate() { return global<Host>().uncappedFrameRate; }

void showDebugOverlay(bool shown) { global<Host>().debugOverlay = shown; }
bool developerMarkerExists() { return global<Host>().developerMarker; }
void openWebPage(std::string_view url) { global<Host>().pagesToOpen.emplace_back(url); }
void requestQuit() { global<Host>().quitRequested = true; }

}  // namespace qp
