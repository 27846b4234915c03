// The lava spire's first draft, ice side: a ledge over the lava lake.
#include "rooms/spire.h"

namespace qp {
namespace {

const RoomSettings settings{Room::spireAct1_I,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", spireBackdrop},
                                {"goal", leadsToTheGlobalHub},
                                {"wide", focusWide},
                            }};

}  // namespace
}  // namespace qp
