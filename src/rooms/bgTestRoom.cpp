// A walk through every terrain theme, in front of the Central District's skyline.
#include "rooms/common.h"

namespace qp {
namespace {

void skyline(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX, speedX, offsetY;
    } rows[] = {{"Sky", 1, 0, 0},         {"Clouds", 0.98, -0.15, 40}, {"BuildsFB", 0.96, 0, 60},
                {"Tower", 0.95, 0, 30},   {"BuildsB", 0.92, 0, 30},    {"BuildsM", 0.85, 0, 27},
                {"BuildsF", 0.75, 0, 25}, {"Water", 0.7, -0.1, 230}};
    for (const auto& row : rows) {
        setLayerAsBackground(sky, row.layer,
                             {.scrollX = row.scrollX, .speedX = row.speedX, .scale = 2, .offsetY = row.offsetY});
    }
}

const RoomSettings settings{Room::bgTestRoom,
                            {
                                {"skyline", skyline},
                                {"close", playZoom},
                            }};

}  // namespace
}  // namespace qp
