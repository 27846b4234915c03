#pragma once

#include "core/game_system.h"

namespace qp {

// How a background layer moves with the camera.
struct Parallax {
    Real scrollX = 1, scrollY = 1;  // 0 stays in the room, 1 stays on the screen
    Real speedX, speedY;            // its own drift
    Real scale = 1;                 // at zoom 1
    Real offsetX, offsetY;          // from the view's top-left corner
    Real startX, startY;            // the point of the room that the parallax is measured from
};

// Moves a room's background layers, and swaps one set of them for another behind a flash.
struct oBGController : Instance {
    static constexpr int bgMaxSwapTime = 30;
    struct Row {
        Layer* layer;
        Parallax parallax;
    };

    std::vector<Row> bgLayers;
    bool forceStopScroll = false;
    bool logsLayers = false;  // in debug mode, where each layer stands in every frame
    std::optional<Real> forceHorzScrollSpeed, forceVertScrollSpeed;  // replace the drift of repeating layers

    LayerNames bgsToShow, bgsToHide;
    int bgSwapTime = bgMaxSwapTime;
    bool bgSwapping = false;
    bool bgSwapIndoors = false;  // the flash is black
    bool bgInstSwap = false;

    void step() override;
    void draw() override;
};

// A layer that the room lacks is ignored.
//     setLayerAsBackground(sky, "CloudsF", {0.97, 0.85, -0.2, 0, 2, 0, 75, 0, 1600});
void setLayerAsBackground(oBGController& self, std::string_view name, const Parallax& parallax);

struct SwapStyle {
    bool indoors = false;
    bool instantSwap = false;
};
// Swaps layers, and has the checkpoint remember it.
void bgSwapTrig(const LayerNames& show, const LayerNames& hide, SwapStyle style = {});
// Repeats a remembered swap, with no flash.
void bgSwapCheckpoint(const LayerNames& show, const LayerNames& hide);

void bgForceStopScroll(bool stop);
void bgForceHorzScroll(Real speed);
void bgForceVertScroll(Real speed);

// Swaps layers when the player crosses it.
struct trigBGSwap : Zone, SwapStyle {
    LayerNames bgToShow, bgToHide;
    bool persist = false;  // stays, and is ready again once another has fired
    bool canSwap = true;
    bool tempInst = false;  // its first swap is instant

    void create() override;
    void step() override;
};

}  // namespace qp
