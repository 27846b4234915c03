// A bare course for trying the controls: a slope, steps, gaps, a high wall and floating ledges.
#include "dialogue/text.h"
#include "rooms/common.h"

namespace qp {
namespace {

const RoomSettings settings{Room::controlTestRoom,
                            {
                                {"close", zoomIn},
                                {"invitation", [](oText& text) { text.txt = "Select a level."; }},
                            }};

}  // namespace
}  // namespace qp
