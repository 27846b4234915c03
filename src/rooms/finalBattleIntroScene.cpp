// The sky in which the final battle opens. Pyxa waits out of view in her new form while her double chases Zevuv
// through the looks of every district, which stream past fixed to the view.
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "gimmicks/gimmick.h"
#include "rooms/common.h"

namespace qp {
namespace {

void sceneView(oCamera& eye) {
    playZoom(eye);
    eye.follow = kind<oCameraFocusCut>;
    if (const oCameraFocusCut* mark = first<oCameraFocusCut>()) camGotoInstant(mark->x, mark->y);
}

void parked(oPlayer& pyxa) {
    pyxa.state = PLAYER_STATE_GIMMICK;
    pyxa.gimmickScript = PlayerGimmick_CutsceneOffscreen;
    pyxa.form = PLAYER_FORM_HYPER;
    pyxa.hyperFlight = true;
    pyxa.nodes = 99;
    pyxa.hyperNodeTick = false;
    PlayerFreeze();
    pyxa.ignoreCollision = true;
    pyxa.baseGrav = pyxa.grav = pyxa.velY = 0;
}

// Each district's look runs at its own base speed, its nearer layers at larger shares of it; the last sky drifts
// behind the view, its far layers slowest.
void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real speedX;
        Real scrollX = 1;
    } rows[] = {
        {"OS_Sky", 0},
        {"OS_Sun", 0},
        {"OS_Falls", 0},
        {"OS_PillarB", 0},
        {"OS_PillarF", 0},
        {"PS_Sky", 0},
        {"PS_RocksB", 64 * 0.05},
        {"PS_TreesB", 64 * 0.1},
        {"PS_TreesF", 64 * 0.5},
        {"PS_HillsB", 64 * 0.6},
        {"PS_HillsF", 64 * 0.75},
        {"HX_Sky", 0},
        {"HX_Far", -64 * 0.05},
        {"HX_Mid3", -64 * 0.1},
        {"HX_Mid2", -64 * 0.2},
        {"HX_Mid1", -64 * 0.25},
        {"HX_Near3", -64 * 0.33},
        {"HX_Near2", -64 * 0.4},
        {"HX_Near", -64 * 0.45},
        {"TR_Sky", 0},
        {"TR_BuildsB", -32 * 0.05},
        {"TR_Spire", 0},
        {"TR_Waterfall", 0},
        {"TR_Water", 0},
        {"TR_BuildsM", -32 * 0.4},
        {"TR_BuildsF2", -32 * 0.55},
        {"TR_BuildsF1", -32 * 0.75},
        {"NT_Sky", 0},
        {"NT_ShipsB", 10},
        {"NT_Flagship", 0},
        {"NT_ShipsM", 20},
        {"NT_CloudsB", 0},
        {"NT_CloudsM", 0},
        {"NT_CloudsF", 0},
        {"CH_Sky", -10, 0.75},
        {"CH_Sky2", -8, 0.8},
        {"CH_Sky3", -6, 0.85},
        {"CH_Sky4", -4, 0.9},
        {"CH_Sky5", -2.5, 0.95},
        {"CH_Stars", -10, 0.55},
        {"CH_Stars2", -9, 0.6},
        {"CH_Stars3", -8, 0.65},
        {"CH_Stars4", -7, 0.7},
    };
    for (const auto& row : rows) setLayerAsBackground(sky, row.layer, {.scrollX = row.scrollX, .speedX = row.speedX});
}

// It lies with her, far out of the camera's way, so it must not be put to sleep before she touches it.
void startsTheMontage(trig_cut& trigger) {
    trigger.cutsceneScript = CUT_CSH_Intro_01;
    trigger.deactiveOverride = true;
}

const RoomSettings settings{Room::finalBattleIntroScene,
                            {
                                {"view", sceneView},
                                {"pyxa", parked},
                                {"backdrop", backdrop},
                                {"scene", startsTheMontage},
                                {"zevuv", {}},
                                {"pyxaDouble", {}},
                            }};

}  // namespace
}  // namespace qp
