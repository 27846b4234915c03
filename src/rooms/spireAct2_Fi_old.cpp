// An early draft of the lava spire's second act: a hall on belts between two fronts of lava that stay wide and keep
// running wherever the camera is, where the lava boss floods the floor with the wide one; under it the wind titan's
// sky, which she crosses on the jet.
#include "bosses/lava/lava.h"
#include "bosses/wind_titan/wind_titan.h"
#include "gimmicks/rails/rail.h"
#include "rooms/spire.h"
#include "stage/arena/arena.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

void windSky(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = kind<oWindTitan>;
}

void front(oLavaWave& wave, Real width) {
    wave.deactiveOverride = true;
    wave.scaleX = wave.startScale = width;
}

const RoomSettings settings{Room::spireAct2_Fi_old,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", practiceBackdrop},
                                {"goal", leadsToTheGlobalHub},
                                {"wide", focusWide},
                                {"windSky", windSky},
                                {"windView", [](trigCameraFocus& area) { area.cameraScale = 1.1; }},
                                {"beltOnRails", spireBelt},
                                {"slowBelt", [](oWind& wind) { spireTreadmillOnRails(wind, 0.5, 0); }},
                                {"ghostRail",
                                 [](class_rail& rail) {
                                     rail.dropRail = true;
                                     rail.forceIgnore = true;
                                 }},
                                {"wideFront", [](oLavaWave& wave) { front(wave, 3.545); }},
                                {"narrowFront", [](oLavaWave& wave) { front(wave, 2); }},
                                {"lavaArena",
                                 [](oArena& arena) {
                                     arena.type = ARENA_TYPE_LEVEL_BOSS;
                                     arena.boss = kind<oLavaBoss>;
                                 }},
                                // Its flood is the wide front's.
                                {"lavaBoss", [](oLavaBoss& boss) { boss.wave = placed<oLavaWave>("wideFront"); }},
                            }};

}  // namespace
}  // namespace qp
