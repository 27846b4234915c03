// A developers' hall of the drill works, to a fight tune and without a title card, where the second laser machine
// slides along over Pyxa and drops its saw.
#include "bosses/lasers/lasers.h"
#include "rooms/halls.h"

namespace qp {
namespace {

const RoomSettings settings{Room::laserBoss2Fight,
                            {
                                {"view", zoomIn},
                                {"backdrop", hallBackdrop},
                                {"works",
                                 [](oArena& arena) {
                                     arena.type = ARENA_TYPE_MAJOR;
                                     arena.boss = kind<oLaserBoss2>;
                                 }},
                                {"wide", focusWide},
                            }};

}  // namespace
}  // namespace qp
