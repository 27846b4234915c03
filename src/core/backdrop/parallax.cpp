/*
 * Places background layers from the camera's position and zoom, lets them drift, and exchanges
 * sets of them behind a flash. The controller's step() first moves the rows and then advances a
 * running swap, whose countdown draw() also reads to find the strength of the flash. The free
 * functions mostly set state on the controllers, which their next step acts on. Layers must be
 * registered with setLayerAsBackground() to be moved, while swaps go by name.
 */
#include "core/backdrop/parallax.h"

#include "core/core.h"
#include "player/player.h"

namespace qp {
namespace {

// Where a layer's edge goes on one axis. At zoom 1 it is `factor` of the way from the anchor to the view's edge; the
// rest makes up for the layer being scaled with the zoom.
Real layerEdge(Real anchor, Real viewEdge, Real factor, Real zoom) {
    // With anchor 0, view edge 400 and factor 0.25 the layer's edge lands at 100 at zoom 1. A
    // factor of 1 gives rate 1 at any zoom, and so the view's edge itself. The zoom must not be 0,
    // as it divides.
    const Real closeness = 1 - zoom;
    const Real rate = factor - (1 - factor) * closeness / zoom;
    const Real start = anchor + (viewEdge - anchor) * closeness * (1 + rate / 2);
    return lerp(start, viewEdge, rate);
}

Real driftOf(Real ownSpeed, Real factor, bool repeats, std::optional<Real> forcedSpeed) {
    // A forced speed of 8 moves a layer of factor 0.75 by 2 per frame and one of factor 1 not at
    // all, so depth is kept.
    return forcedSpeed && repeats ? *forcedSpeed * (1 - factor) : ownSpeed;
}

void drift(const oBGController& self, Layer& layer, Parallax& parallax, Real zoom) {
    const bool held = self.forceStopScroll || globals().hitstopFrames;
    const Real velX = held ? 0 : driftOf(parallax.speedX, parallax.scrollX, layer.repeatX, self.forceHorzScrollSpeed);
    const Real velY = held ? 0 : driftOf(parallax.speedY, parallax.scrollY, layer.repeatY, self.forceVertScrollSpeed);
    parallax.offsetX += velX;
    parallax.offsetY += velY;
    layer.speedX = velX * zoom / oCamera::defaultZoom;
    layer.speedY = velY * zoom / oCamera::defaultZoom;
}

void bgParallax(oBGController& self, const oCamera& eye) {
    // Done on each step, so a speed forced while scrolling is stopped has no effect.
    if (self.forceStopScroll) self.forceHorzScrollSpeed = self.forceVertScrollSpeed = {};
    const Real zoom = eye.currentZoom;
    for (auto& [layer, parallax] : self.bgLayers) {
        layer->x = layerEdge(parallax.startX, eye.x - eye.view_w_half + parallax.offsetX, parallax.scrollX, zoom);
        layer->y = layerEdge(parallax.startY, eye.y - eye.view_h_half + parallax.offsetY, parallax.scrollY, zoom);
        layer->scaleX = layer->scaleY = zoom * parallax.scale;
        if (!globals().optimized) drift(self, *layer, parallax, zoom);
        if (self.logsLayers && game().debugMode) {
            debugLog(
                fmt::format("camera x: {} {} at {}, {}", eye.x - eye.view_w_half, layer->name, layer->x, layer->y));
        }
    }
}

void bgSwap(oBGController& self) {
    if (self.bgSwapTime <= 0 || (self.bgsToShow.empty() && self.bgsToHide.empty())) {
        self.bgsToShow = self.bgsToHide = {};
        self.bgSwapping = false;
        self.bgSwapTime = self.bgMaxSwapTime;
        return;
    }
    // From 30 the count reaches 15 at the flash's peak, which hides the exchange. A name in both
    // lists ends up hidden.
    if (std::exchange(self.bgInstSwap, false) || self.bgSwapTime == self.bgMaxSwapTime / 2) {
        for (const std::string& name : self.bgsToShow) showLayer(name, true);
        for (const std::string& name : self.bgsToHide) showLayer(name, false);
    }
    --self.bgSwapTime;
}

void startSwap(oBGController& self, SwapStyle style) {
    self.bgSwapping = true;
    self.bgSwapIndoors = style.indoors;
    self.bgInstSwap = style.instantSwap;
    // At 1 the exchange happens in the first step and leaves 0, where draw() finds a flash
    // strength of 0.
    self.bgSwapTime = style.instantSwap ? 1 : self.bgMaxSwapTime;
}

}  // namespace

void oBGController::step() {
    if (const oCamera* eye = first<oCamera>()) bgParallax(*this, *eye);
    if (bgSwapping) bgSwap(*this);
}

void oBGController::draw() {
    constexpr Real peak = bgMaxSwapTime / 2;
    if (bgSwapping) fillView(bgSwapIndoors ? colors::black : colors::white, 1 - abs(bgSwapTime - peak) / peak);
}

REGISTER_KIND(oBGController);

void setLayerAsBackground(oBGController& self, std::string_view name, const Parallax& parallax) {
    // The row keeps a bare pointer, so the layer must stay alive as long as it is listed.
    if (Layer* layer = findLayer(name)) self.bgLayers.push_back({layer, parallax});
}

void bgSwapTrig(const LayerNames& show, const LayerNames& hide, SwapStyle style) {
    for (oBGController& background : each<oBGController>()) {
        background.bgsToShow = show;
        background.bgsToHide = hide;
        startSwap(background, style);
    }
    game().checkpointBGShow = show;
    game().checkpointBGHide = hide;
}

void bgSwapCheckpoint(const LayerNames& show, const LayerNames& hide) {
    if (show.empty() && hide.empty()) return;
    for (oBGController& background : each<oBGController>()) {
        if (!show.empty()) background.bgsToShow = show;
        if (!hide.empty()) background.bgsToHide = hide;
        startSwap(background, {.instantSwap = true});
    }
}

void bgForceStopScroll(bool stop) {
    for (oBGController& background : each<oBGController>()) {
        // Also cleared when scrolling is released, so the layers go back to their own drift.
        background.forceHorzScrollSpeed = background.forceVertScrollSpeed = {};
        background.forceStopScroll = stop;
    }
    showLayer("HScroll", false);
    showLayer("VScroll", false);
}

void bgForceHorzScroll(Real speed) {
    for (oBGController& background : each<oBGController>()) background.forceHorzScrollSpeed = speed;
    showLayer("HScroll");
}

void bgForceVertScroll(Real speed) {
    for (oBGController& background : each<oBGController>()) background.forceVertScrollSpeed = speed;
    showLayer("VScroll");
}

// In a district's hub these are the doorways between outdoors and indoors, which are passed again and again.
void trigBGSwap::create() {
    Zone::create();
    persist = indoors = here().indoors;
}

void trigBGSwap::step() {
    if (!roomHasSettled() || gameIsPaused() || (persist && !canSwap) || !touching<oPlayer>(*this)) return;
    bgSwapTrig(bgToShow, bgToHide, {indoors, std::exchange(tempInst, false) || instantSwap});
    if (!persist) return destroy(*this);
    // Disarms this doorway and arms the others, so standing in it cannot swap again until another
    // has fired.
    for (trigBGSwap& trigger : each<trigBGSwap>()) trigger.canSwap = &trigger != this;
}

REGISTER_KIND(trigBGSwap);

}  // namespace qp
