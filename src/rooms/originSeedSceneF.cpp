// Deradu's lab at the rim of the Seed's light, where Pyxa finds her with an old acquaintance.
#include "art/dialogue/cast.h"
#include "bosses/vavezirov/vavezirov.h"
#include "core/camera/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "player/doubles.h"
#include "rooms/common.h"

namespace qp {
namespace {

void sceneView(oCamera& eye) {
    playZoomAtPlayer(eye);
    eye.follow = kind<oCameraFocusCut>;
    if (const oCameraFocusCut* mark = first<oCameraFocusCut>()) camGotoInstant(mark->x, mark->y);
}

void runsIn(oPlayer& pyxa) {
    pyxa.x -= 64;
    pyxa.velX = 20.1;
}

// The lake's own look, as at the Seed's centre.
void backdrop(oBGController& sky) {
    for (const std::string_view layer : {"Sky", "Sun", "Stars", "FallsB", "Falls", "Lake", "Pillars"}) {
        setLayerAsBackground(sky, layer, {});
    }
}

const RoomSettings settings{Room::originSeedSceneF,
                            {
                                {"view", sceneView},
                                {"runsIn", runsIn},
                                {"backdrop", backdrop},
                                {"scene", [](trig_cut& trigger) { trigger.cutsceneScript = CUT_FRA_Intro_01; }},
                                {"deradu", [](oPlayerCutscene2& actor) { actor.sprite = sDeraduIdle; }},
                                {"vavezirov", actsInScenes},
                            }};

}  // namespace
}  // namespace qp
