// A developers' hall where ZADERODE's orb circles its box in the middle of a run, to the speed lines of the run.
#include "bosses/zaderode/orb.h"
#include "gimmicks/zones/wind.h"
#include "rooms/halls.h"

namespace qp {
namespace {

const RoomSettings settings{Room::cloudOrbFight,
                            {
                                {"view", zoomIn},
                                {"backdrop", hallBackdrop},
                                {"storm", bossArena<oCloudBossOrb>},
                                {"run", [](oForceRun& run) { run.cosmeticRun = true; }},
                                {"close", focusClose},
                            }};

}  // namespace
}  // namespace qp
