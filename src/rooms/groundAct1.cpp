// The Pseudonatural Preserve, the Phospha District's first act: a planted forest at dusk, the creek, the quarry's
// terraces, a nature trail that runs on the spot, the server grove, and at the quarry's rim the drill that has been
// ahead of her all along.
#include "bosses/vazaderoz/vazaderoz.h"
#include "combat/attack.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/text.h"
#include "dialogue/triggers.h"
#include "gimmicks/launchers/perch.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/wind.h"
#include "rooms/common.h"
#include "rooms/treadmill.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

// Nearer layers pass faster; they all stay put on the screen vertically.
void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX;
    } rows[] = {
        {"RocksF", 0.835}, {"HillsF", 0.875}, {"HillsB", 0.9}, {"TreesF", 0.935},
        {"TreesB", 0.95},  {"RocksB", 0.975}, {"Sky", 1},
    };
    for (const auto& row : rows) setLayerAsBackground(sky, row.layer, {.scrollX = row.scrollX});
}

// It opens close on her.
void view(oCamera& eye) {
    eye.zoom = 0.25;
    eye.x = player().x;
    eye.y = player().y;
}

void toTheHub(oGoal& goal) {
    goal.camFocus = false;
    goal.freezePlayer = true;
    leadOnFromTheAct(goal);
}

void debugStart(Instance& self) {
    if (!game().debugMode) return;
    PlayerAttackReset(player());
    player().x = self.x;
    player().y = self.y;
    camera().zoom = oCamera::defaultZoom;
}

void punchPrompt(oButtonPrompt& prompt) {
    prompt.buttonK = bindings().k_punch;
    prompt.buttonC = bindings().b_punch;
}

void hold(oText& text) {
    text.txt = "(HOLD)";
    text.size = 0.5;
}

// It waits in the clearing, bit up, until she comes. Nothing beats it here, so no KO of it is owed.
void burrower(oDrillBoss& drill) {
    constexpr Real pointingUp = 90;
    drill.chase = true;
    drill.countsToScore = false;
    drill.rotation = pointingUp;
}

// The nature trail: the scenery streams past while she runs on the spot.
void trail(oArena& arena) {
    static constexpr Real trailSpeed = -10;
    arena.arenaTreadmill = true;
    arena.postStartScript = [](oArena&) { bgForceHorzScroll(trailSpeed); };
    arena.endScript = [](oArena&) { bgForceStopScroll(false); };
}

// Where she runs a little slower than the trail, so that she drifts back unless she presses on.
void treadmillDrift(oWind& wind) {
    makeTreadmill(wind);
    wind.absVelX *= 0.75;
}

struct Push {
    Real x, y;
};

void pushes(oWind& wind, Push push) {
    wind.strengthX = push.x;
    wind.strengthY = push.y;
}

// A platform that sways along the diagonal, or a perch that carries her while she holds on.
void sways(class_movingPlat& platform, Real distance, Real down) {
    platform.oscDist = distance;
    platform.yDir = down;
}

void carries(oMagPlat& perch, Real distance, Real down) {
    sways(perch, distance, down);
    perch.oscFrames = 45;
    perch.playerActivated = true;
}

const RoomSettings settings{
    Room::groundAct1,
    {
        {"backdrop", backdrop},
        {"view", view},
        {"goal", toTheHub},
        {"debugStart", debugStart},
        {"follow", unfocusClose},
        {"followWide", unfocusWide},
        {"frameWide", focusWide},
        {"steady", [](trigCameraFocusH& area) { area.temp = true; }},
        {"steadyClose",
         [](trigCameraFocusH& area) {
             area.temp = true;
             area.cameraScale = oCamera::defaultZoom;
         }},

        {"burrower", burrower},
        {"drillLeaps", [](trig_cut& trigger) { trigger.cutsceneScript = CUT_PS1_Drill; }},
        {"drillFalls", [](trig_cut& trigger) { trigger.cutsceneScript = CUT_PS1_Drill2; }},

        {"trail", trail},
        {"treadmill", makeTreadmill},
        {"treadmillDrift", treadmillDrift},
        {"updraught",
         [](oWind& wind) {
             pushes(wind, {wind.strengthX - 1, -10});
         }},
        {"breeze", [](oWind& wind) { wind.strengthX *= 0.33; }},
        {"tailwind", [](oWind& wind) { wind.strengthX *= -0.33; }},
        {"gale", {}},
        {"plunge",
         [](oWind& wind) {
             pushes(wind, {0, 30});
         }},
        {"dropDown",
         [](oWind& wind) {
             pushes(wind, {0, 10});
         }},
        {"slideDown",
         [](oWind& wind) {
             pushes(wind, {-10, 10});
         }},
        {"rush", [](oWind& wind) { wind.strengthX = -2 * player().walkSpeed; }},
        {"fans", [](oWind& wind) { wind.strengthX = 10; }},

        {"bobUp", [](class_movingPlat& platform) { sways(platform, 48, -1); }},
        {"bobDown", [](class_movingPlat& platform) { sways(platform, 48, 1); }},
        {"swing",
         [](class_movingPlat& platform) {
             sways(platform, 128, 1);
             platform.oscFrames = 30;
         }},
        {"perchUp", [](oMagPlat& perch) { carries(perch, 336, -1); }},
        {"perchDown", [](oMagPlat& perch) { carries(perch, 704, 1); }},
        {"dropRail", dropRail},
        {"firm", firmLedge},
        {"cache", [](spawn_noArena& spawner) { spawner.itemToSpawn = kindNamed("oNodeCache100"); }},

        {"punchPrompt", punchPrompt},
        {"hold", hold},
        {"facesLeft", facesLeft},
        {"alert",
         [](class_enemy& sentry) {
             facesRight(sentry);
             sentry.attackCD = 5;
         }},
    }};

}  // namespace
}  // namespace qp
