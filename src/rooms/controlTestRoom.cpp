// A bare course for trying the controls: a slope, steps, gaps, a high wall and floating ledges.
#include "core/core.h"
#include "dialogue/text.h"

namespace qp {
namespace {

const RoomSettings settings{Room::controlTestRoom,
                            {
                                {"close", [](oCamera& eye) { eye.zoom = 0.5; }},
                                {"invitation", [](oText& text) { text.txt = "Select a level."; }},
                            }};

}  // namespace
}  // namespace qp
