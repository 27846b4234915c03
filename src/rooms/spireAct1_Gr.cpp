// The lava spire's first draft, ground side: a run on the spot to rock that she drills through, and the fights that
// wait in it.
#include "rooms/spire.h"

namespace qp {
namespace {

const RoomSettings settings{Room::spireAct1_Gr,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", spireBackdrop},
                                {"goal", leadsToTheGlobalHub},
                                {"wide", focusWide},
                                {"close", focusClose},
                                {"belt", spireBelt},
                            }};

}  // namespace
}  // namespace qp
