// The lava spire's first draft, fire side: the lava titan's three fights, and then a climb on the spot past the flood
// behind her, up to a rail that she rides to a gale she cannot pass.
#include "bosses/arena_portals.h"
#include "bosses/lava_titan/lava_titan.h"
#include "gimmicks/launchers/rail_cannon.h"
#include "gimmicks/rails/rail.h"
#include "rooms/spire.h"
#include "stage/arena/arena.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

// Each of the titan's fights leads on by a portal once nothing is left in it.
template <class Part>
void titanFight(oArena& arena) {
    arena.boss = kind<Part>;
    arena.endScript = OGN_ArenaTransition;
}

void flood(oLavaWave& wave) {
    wave.expSpeed = 6;
    wave.returnPlayer = true;
    wave.startScale = wave.scaleX;
}

const RoomSettings settings{Room::spireAct1_Fi,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", practiceBackdrop},
                                {"goal", leadsToTheGlobalHub},
                                {"wide", focusWide},
                                {"beltOnRails", spireBelt},
                                {"belt", [](oWind& wind) { spireTreadmill(wind, 0.67); }},
                                {"headwind", spireHeadwind},
                                {"gale", spireGale},
                                {"flood", flood},
                                {"shoulderCourse", titanFight<oLavaTitan_shoulder>},
                                {"handHall", titanFight<oLavaTitan_hand>},
                                {"headPit", titanFight<oLavaTitan_head>},
                                {"handView", [](trigCameraFocus& area) { area.cameraScale = 1.1; }},
                                {"headView", [](trigCameraFocus& area) { area.cameraScale = 1.1; }},
                                {"shoulderFlood", flood},
                                {"fixedCannon",
                                 [](oRailCannonLateral& cannon) {
                                     cannon.oscRange = 0;
                                     cannon.oscDist = 0;
                                 }},
                                {"dropRail", dropRail},
                            }};

}  // namespace
}  // namespace qp
