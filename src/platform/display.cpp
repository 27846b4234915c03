#include "platform/display.h"

#include <SDL.h>
#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/renderer.h"
#include "runtime/disk.h"

namespace qp {
namespace {

constexpr const char* gameTitle = "QuellanPyxa";
constexpr int defaultWidth = 1280, defaultHeight = 720;

[[noreturn]] void fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// With no display at hand SDL settles for a driver that shows nothing, where the game would run unseen.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* openWindow(Display::Mode mode) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags =
        mode == Display::Mode::window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(gameTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, defaultWidth,
                                          defaultHeight, SDL_WINDOW_OPENGL | flags);
    if (!window) fail("cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(window, defaultWidth / 4, defaultHeight / 4);
    return window;
}

// Textures come and go as pages are drawn and forgotten, and a software renderer keeps them in the heap. The C
// library would soon serve blocks of their size from the heap too, where a freed one stays with the process; served
// on their own, they go back to the system when freed.
void returnFreedTexturesToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

}  // namespace

Display::Video::Video(Mode mode) {
    returnFreedTexturesToTheSystem();
    if (mode == Mode::offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn Ctrl+C into a quit event, which nobody reads offscreen.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
    if (fellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the display: no X11 or Wayland session was found");
    }
}

Display::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Display::Display(Mode mode)
    : video_(mode),
      window_(openWindow(mode), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail("cannot start OpenGL ES 3");
    SDL_GL_SetSwapInterval(0);
    renderer_ = std::make_unique<Renderer>();
}

Display::~Display() = default;

void Display::update(Host& host) {
    updateFullscreen(host);
    if (std::exchange(host.resetWindowSize, false)) {
        SDL_RestoreWindow(window_.get());
        SDL_SetWindowSize(window_.get(), defaultWidth, defaultHeight);
    }
    updateVerticalSync(host.frameRate);

    std::string title = gameTitle;
    if (host.debugOverlay)
        title += fmt::format(" - {} fps, {} uncapped", host.measuredFrameRate, host.uncappedFrameRate);
    if (title != title_) SDL_SetWindowTitle(window_.get(), title.c_str());
    title_ = title;

    const Size size = pixelSize();
    host.windowWidth = size.width;
    host.windowHeight = size.height;
}

void Display::show(const DrawList& list) {
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
    const Size size = pixelSize();
    renderer_->render(list, size.width, size.height);
    SDL_GL_SwapWindow(window_.get());
}

Image Display::picture(const DrawList& list) {
    const Size size = pixelSize();
    const Viewport shown = letterbox(size.width, size.height);
    return renderer_->renderImage(list, shown.width, shown.height);
}

void Display::savePng(const DrawList& list, const std::filesystem::path& file) {
    if (const std::error_code error = writeToDisk(file, encodePng(picture(list)))) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), error.message()));
    }
}

Display::Size Display::pixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

void Display::updateFullscreen(Host& host) {
    if (host.fullscreen == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_.get(), host.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullscreen_ = host.fullscreen;
    }
    host.fullscreen = fullscreen_;
}

// Waiting for the monitor prevents tearing, but must not slow down a game that runs faster than it.
void Display::updateVerticalSync(int frameRate) {
    SDL_DisplayMode monitor{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &monitor);
    const bool keepsUp = monitor.refresh_rate + 1 >= frameRate;  // 59.94 Hz may be reported as 59
    if (keepsUp != verticalSync_) SDL_GL_SetSwapInterval(keepsUp ? 1 : 0);
    verticalSync_ = keepsUp;
}

}  // namespace qp
