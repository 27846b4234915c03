// A developers' hall where the Gumball glides from wall to wall, to a fight tune and without a title card.
#include "bosses/gumball/gumball.h"
#include "rooms/halls.h"

namespace qp {
namespace {

const RoomSettings settings{Room::gumballFight,
                            {
                                {"view", zoomIn},
                                {"backdrop", hallBackdrop},
                                {"showdown",
                                 [](oArena& arena) {
                                     arena.type = ARENA_TYPE_MAJOR;
                                     arena.boss = kind<oGumball>;
                                 }},
                                {"wide", focusWide},
                            }};

}  // namespace
}  // namespace qp
