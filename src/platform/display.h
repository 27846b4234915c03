#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/image.h"
#include "runtime/draw_list.h"
#include "runtime/host.h"

struct SDL_Window;

namespace qp {

class Renderer;

// The game's window and its GL context. One at a time.
class Display {
public:
    enum class Mode {
        window,
        offscreen,  // only for pictures; needs neither a monitor nor a graphics card
    };

    // Throws, with one line that says why, if there is no display or no OpenGL ES 3.
    explicit Display(Mode mode);
    ~Display();

    // Carries out the game's wishes for the window, and tells it the window's size.
    void update(Host& host);
    void show(const DrawList& list);

    // The frame without its bars, as large as the window shows it: 1280 x 720 offscreen.
    Image picture(const DrawList& list);
    // Throws if the file cannot be written.
    void savePng(const DrawList& list, const std::filesystem::path& file);

private:
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        ~Video();
    };
    struct Size {
        int width = 0, height = 0;
    };

    Size pixelSize() const;
    void updateFullscreen(Host& host);
    void updateVerticalSync(int frameRate);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<Renderer> renderer_;
    bool fullscreen_ = false;
    bool verticalSync_ = false;
    std::string title_;
};

}  // namespace qp
