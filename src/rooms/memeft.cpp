// A hall that floods with apes, thirty of them from three doors, for nothing but the fun of it.
#include "gimmicks/platforms/jump_thru.h"
#include "rooms/common.h"
#include "roster/street/chargers/ape.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"

namespace qp {
namespace {

void stampede(oArena& arena) { arena.type = ARENA_TYPE_MAJOR; }

// Ten waves of one ape each.
void apes(spawn_wave& door) {
    door.enemyToSpawn = kind<oEnemyApe>;
    door.spawnsLeft = 10;
    door.maxSpawnDelay = 30;
}

const RoomSettings settings{Room::memeft,
                            {
                                {"view", zoomIn},
                                {"wide", focusWide},
                                {"backdrop", [](oBGController& sky) { setLayerAsBackground(sky, "Sky", {}); }},
                                {"stampede", stampede},
                                {"apes", apes},
                                {"ledge", softLedge},
                            }};

}  // namespace
}  // namespace qp
