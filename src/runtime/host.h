#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qp {

bool windowIsFullscreen();
void setWindowFullscreen(bool fullscreen);
// Asks a page in a browser to go full screen, or to leave it. The browser decides, and the player may leave it by
// the browser's own key, so the game keeps no state of it.
void togglePageFullscreen();
// Back to the size it opens with.
void resetWindowSize();
// In pixels.
int windowWidth();
int windowHeight();

// The frames a second that the game asks for. Durations are frame counts, so this is the game's speed.
int frameRate();
void setFrameRate(int framesPerSecond);
// The frames a second that it gets, and that it would get if it never waited.
int measuredFrameRate();
int uncappedFrameRate();

// The platform's own read-out of frame times.
void showDebugOverlay(bool shown);

// Whether the developer's marker file lies beside the program.
bool developerMarkerExists();

// Opens a web page in the player's browser.
void openWebPage(std::string_view url);

// Ends the game after this frame.
void requestQuit();

// The machine as the game sees it. Between frames the platform reads the wishes and writes the facts.
struct Host {
    // Wishes.
    bool fullscreen = false;
    bool toggleFullscreen = false;  // of a page
    bool resetWindowSize = false;
    int frameRate = 60;
    bool debugOverlay = false;
    std::vector<std::string> pagesToOpen;
    bool quitRequested = false;

    // Facts.
    int windowWidth = 1280;
    int windowHeight = 720;
    int measuredFrameRate = 60;
    int uncappedFrameRate = 60;
    bool developerMarker = false;
};

}  // namespace qp
