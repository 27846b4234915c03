// What the developers' halls of the bosses that no stage holds have in common.
#pragma once

#include "rooms/common.h"
#include "stage/arena/arena.h"

namespace qp {

// The training hall's backdrop, standing still behind the fight.
inline void hallBackdrop(oBGController& hall) { setLayerAsBackground(hall, "staticBG", {}); }

// The arena of the boss that stands in it: its warning, its title card and its tunes.
template <class Boss>
void bossArena(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = kind<Boss>;
}

}  // namespace qp
