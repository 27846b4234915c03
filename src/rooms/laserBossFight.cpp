// A developers' hall of the drill works, to a fight tune and without a title card, where the first laser machine fires
// its beam across the hall while its pods fire along the floor and the top.
#include "bosses/lasers/lasers.h"
#include "rooms/halls.h"

namespace qp {
namespace {

const RoomSettings settings{Room::laserBossFight,
                            {
                                {"view", zoomIn},
                                {"backdrop", hallBackdrop},
                                {"works",
                                 [](oArena& arena) {
                                     arena.type = ARENA_TYPE_MAJOR;
                                     arena.boss = kind<oLaserBoss>;
                                 }},
                                {"wide", focusWide},
                            }};

}  // namespace
}  // namespace qp
