#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"
#include "runtime/draw_list.h"
#include "runtime/host.h"

namespace qp {

class Renderer;

// The page's canvas and its WebGL 2 context, with the page's full screen and whether its tab is in view. One at a
// time, for as long as the page lives.
class BrowserPage {
public:
    // The canvas that the page holds for the game.
    static constexpr const char* canvas = "#canvas";

    // Throws, with one line that says why, if the browser has no WebGL 2.
    BrowserPage();
    ~BrowserPage();

    // Carries out the game's wishes for the page, and tells it the canvas's size in pixels.
    void update(Host& host);
    void show(const DrawList& list);
    // The frame without its bars, as large as the canvas shows it.
    Image picture(const DrawList& list);

    // In microseconds, and only while the tab is in view: time stands still in a hidden tab, as the game does.
    std::int64_t timeInView() const;
    bool isHidden() const { return hiddenSince_ >= 0; }
    // The size of the canvas on the page, in the page's own units, which are not always pixels.
    static void layoutSize(double& width, double& height);

private:
    struct Size {
        int width = 0, height = 0;
    };

    Size pixelSize() const;
    void resize();
    void onVisibility(bool hidden);

    int context_ = 0;
    std::unique_ptr<Renderer> renderer_;
    double hiddenMillis_ = 0, hiddenSince_ = -1;
};

}  // namespace qp
