// A hall with a boss at the end of it, or so the title card says.
#include "rooms/common.h"
#include "roster/oddities/joke_bosses.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

// The fight was once to open with a scene that was never written; it opens as any other does.
void fenwortFight(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = kind<oFenwort>;
    arena.arenaPreCutscene = true;
}

const RoomSettings settings{Room::memeGrubwick,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", [](oBGController& sky) { setLayerAsBackground(sky, "Sky", {}); }},
                                {"fenwortFight", fenwortFight},
                            }};

}  // namespace
}  // namespace qp
