// A walk through every terrain theme, in front of four layers that lag the camera by different amounts.
#include "rooms/common.h"

namespace qp {
namespace {

// Drawn at half their size, so that the repeats show.
void layers(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX;
    } rows[] = {{"testBGFast", 0.9}, {"testBGMed", 0.95}, {"testBGSlow", 0.975}, {"testBGStatic", 1}};
    for (const auto& row : rows) setLayerAsBackground(sky, row.layer, {.scrollX = row.scrollX});
    sky.logsLayers = true;
}

const RoomSettings settings{Room::bgTestRoom,
                            {
                                {"skyline", layers},
                                {"close", zoomIn},
                            }};

}  // namespace
}  // namespace qp
