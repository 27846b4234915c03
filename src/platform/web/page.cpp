#include "platform/web/page.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/renderer.h"

namespace qp {
namespace {

int openWebGl2() {
    EmscriptenWebGLContextAttributes wishes;
    emscripten_webgl_init_context_attributes(&wishes);
    wishes.majorVersion = 2;
    wishes.alpha = wishes.depth = wishes.stencil = wishes.antialias = EM_FALSE;
    // The picture is drawn whole each frame, so the browser may take it as it is.
    wishes.preserveDrawingBuffer = EM_FALSE;
    wishes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(BrowserPage::canvas, &wishes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        throw std::runtime_error("this browser cannot draw with WebGL 2");
    }
    return context;
}

}  // namespace

BrowserPage::BrowserPage() : context_(openWebGl2()), renderer_(std::make_unique<Renderer>()) {
    EmscriptenVisibilityChangeEvent state{};
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS && state.hidden) onVisibility(true);
    // The page asks for the game's frames while the tab is in view; a hidden tab asks for none, and so holds the game.
    emscripten_set_visibilitychange_callback(
        this, EM_FALSE, [](int, const EmscriptenVisibilityChangeEvent* event, void* page) {
            static_cast<BrowserPage*>(page)->onVisibility(event->hidden);
            event->hidden ? emscripten_pause_main_loop() : emscripten_resume_main_loop();
            return EM_FALSE;
        });
    resize();
}

BrowserPage::~BrowserPage() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    renderer_.reset();
    emscripten_webgl_destroy_context(context_);
}

void BrowserPage::update(Host& host) {
    // Only the player's gesture may make a page full screen, so the wish waits for the next key, click or touch.
    if (std::exchange(host.toggleFullscreen, false)) {
        EmscriptenFullscreenChangeEvent state{};
        emscripten_get_fullscreen_status(&state);
        if (state.isFullscreen) {
            emscripten_exit_fullscreen();
        } else {
            EmscriptenFullscreenStrategy strategy{};
            strategy.scaleMode = EMSCRIPTEN_FULLSCREEN_SCALE_STRETCH;
            strategy.canvasResolutionScaleMode = EMSCRIPTEN_FULLSCREEN_CANVAS_SCALE_NONE;
            strategy.filteringMode = EMSCRIPTEN_FULLSCREEN_FILTERING_DEFAULT;
            emscripten_request_fullscreen_strategy(canvas, EM_TRUE, &strategy);
        }
    }
    resize();
    const Size size = pixelSize();
    host.windowWidth = size.width;
    host.windowHeight = size.height;
}

void BrowserPage::show(const DrawList& list) {
    const Size size = pixelSize();
    renderer_->render(list, size.width, size.height);
}

Image BrowserPage::picture(const DrawList& list) {
    const Size size = pixelSize();
    const Viewport shown = letterbox(size.width, size.height);
    return renderer_->renderImage(list, shown.width, shown.height);
}

std::int64_t BrowserPage::timeInView() const {
    const double now = emscripten_get_now();
    const double hidden = hiddenMillis_ + (isHidden() ? now - hiddenSince_ : 0);
    return std::llround((now - hidden) * 1000);
}

void BrowserPage::layoutSize(double& width, double& height) {
    if (emscripten_get_element_css_size(canvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS || width <= 0 ||
        height <= 0) {
        width = 1280;
        height = 720;
    }
}

BrowserPage::Size BrowserPage::pixelSize() const {
    Size size;
    emscripten_get_canvas_element_size(canvas, &size.width, &size.height);
    return size;
}

// The canvas takes the whole window, and as many pixels as the screen has there: the bars are drawn, as on the
// desktop.
void BrowserPage::resize() {
    double width = 0, height = 0;
    layoutSize(width, height);
    const double density = emscripten_get_device_pixel_ratio();
    const Size wanted{static_cast<int>(std::lround(width * density)), static_cast<int>(std::lround(height * density))};
    const Size size = pixelSize();
    if (wanted.width != size.width || wanted.height != size.height) {
        emscripten_set_canvas_element_size(canvas, wanted.width, wanted.height);
    }
}

void BrowserPage::onVisibility(bool hidden) {
    const double now = emscripten_get_now();
    if (hidden && !isHidden()) {
        hiddenSince_ = now;
    } else if (!hidden && isHidden()) {
        hiddenMillis_ += now - std::exchange(hiddenSince_, -1);
    }
}

}  // namespace qp
