// The shore of the still lake at the Seed's centre, where Pyxa comes down after Deradu. Six staves wait hidden round
// the scene's marker, for the one who throws them, and Zevuv waits unseen beside it.
#include "art/dialogue/cast.h"
#include "combat/moves.h"
#include "dialogue/cast/actors.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "player/doubles.h"
#include "rooms/common.h"

namespace qp {
namespace {

void sceneView(oCamera& eye) {
    playZoomAtPlayer(eye);
    eye.follow = kind<oCameraFocusCut>;
}

// The lake's own look, shared with the room of Deradu's research.
void backdrop(oBGController& sky) {
    for (const std::string_view layer : {"Sky", "Sun", "Stars", "FallsB", "Falls", "Lake", "Pillars"}) {
        setLayerAsBackground(sky, layer, {});
    }
}

// Each staff is struck by the move named, and its beams fly off at that angle.
template <void (*move)(Player&), int angle>
void staff(oZevuvStaffSpinScene& self) {
    self.attackScript = move;
    self.deadAngle = angle;
}

void firstStaff(oZevuvStaffSpinScene& self) {
    self.first = true;
    self.baseSpeed = 45;
    self.deadAngle = 80;
}

void figure(oPlayerCutscene2& self) {
    self.visible = false;
    self.sprite = sOgennaIdle;
    self.silhouette = true;
}

const RoomSettings settings{Room::originSeedScene,
                            {
                                {"view", sceneView},
                                {"backdrop", backdrop},
                                {"scene", [](trig_cut& trigger) { trigger.cutsceneScript = CUT_VDH_Intro_01; }},
                                {"figure", figure},
                                {"shadow", [](oZevuv_Cutscene& him) { him.visible = false; }},
                                {"firstStaff", firstStaff},
                                {"staffDair", staff<ATK_Dair, 225>},
                                {"staffFair", staff<ATK_Fair, 180>},
                                {"staffUair", staff<ATK_Uair, 90>},
                                {"staffNair", staff<ATK_Nair, 0>},
                                {"staffDair2", staff<ATK_Dair, 315>},
                            }};

}  // namespace
}  // namespace qp
