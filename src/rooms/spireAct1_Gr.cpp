// The lava spire's first draft, ground side: a run on the spot to rock that she drills through, and the fights that
// wait in it: the ground titan's hands over the rock, its shoulder at the foot of a shaft, and the drill wheel in a pit
// that a tunnel out of the shaft leads to.
#include "bosses/ground_titan/ground_titan.h"
#include "rooms/halls.h"
#include "rooms/spire.h"

namespace qp {
namespace {

const RoomSettings settings{Room::spireAct1_Gr,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", practiceBackdrop},
                                {"goal", leadsToTheGlobalHub},
                                {"wide", focusWide},
                                {"close", focusClose},
                                {"belt", spireBelt},
                                {"handsFight", bossArena<oGroundTitan>},
                                {"shoulderFight", bossArena<oGroundTitan_shoulder>},
                                {"wheelFight", bossArena<oDrillWheel>},
                            }};

}  // namespace
}  // namespace qp
