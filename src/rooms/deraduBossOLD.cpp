// An early draft of the Origin Seed's gauntlet, beside the practice rooms: five fights, each left through the portal
// that opens as it ends, and between them the spire's belts and rails, a flood under two stones and a board.
#include "bosses/arena_portals.h"
#include "core/camera/triggers.h"
#include "gimmicks/platforms/path_platform.h"
#include "gimmicks/rails/rail.h"
#include "rooms/spire.h"
#include "stage/arena/arena.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

void portalFight(oArena& arena) { arena.endScript = OGN_ArenaTransition; }

void flood(oLavaWave& wave) {
    wave.expSpeed = 6;
    wave.returnPlayer = true;
    wave.startScale = wave.scaleX;
}

void still(class_movingPlat& stone) {
    stone.oscDist = 0;
    stone.moving = false;
}

void board(oForceRun& zone) {
    zone.boardAccX = player().boardDefSpeed - 1;
    zone.boardControl = true;
}

const RoomSettings settings{Room::deraduBossOLD,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", practiceBackdrop},
                                {"portalFight", portalFight},
                                {"wide", focusWide},
                                {"floodView", unfocusWide},
                                {"close", unfocusClose},
                                {"beltOnRails", spireBelt},
                                {"belt", [](oWind& wind) { spireTreadmill(wind, 0.67); }},
                                {"headwind", spireHeadwindFacingOn},
                                {"storm", spireGale},
                                {"dropRail", dropRail},
                                {"flood", flood},
                                {"still", still},
                                {"board", board},
                                {"facesLeft", facesLeft},
                                {"goal", leadsToTheGlobalHub},
                            }};

}  // namespace
}  // namespace qp
