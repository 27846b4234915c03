// The least that a playable room needs. Nothing leads here.
#include "rooms/common.h"

namespace qp {
namespace {

void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "RocksF", {.scrollX = 0.75, .speedX = -12, .scale = 2});
    setLayerAsBackground(sky, "RocksB", {.scrollX = 0.9, .speedX = -5, .scale = 2});
    setLayerAsBackground(sky, "Lava", {.scrollX = 0.85, .speedX = -15, .scale = 2});
    for (const char* fixed : {"Sky", "Spire", "Clouds"}) setLayerAsBackground(sky, fixed, {.scale = 2});
    setLayerAsBackground(sky, "BuildsB", {.scrollX = 0.95, .speedX = -0.25, .scale = 2});
}

const RoomSettings settings{Room::blankLevelTemplate,
                            {
                                {"view", zoomIn},
                                {"backdrop", backdrop},
                            }};

}  // namespace
}  // namespace qp
