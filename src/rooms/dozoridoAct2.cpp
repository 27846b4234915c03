// Central City: combo bombs in the streets, fights on the roofs, and the loudeye's chase.
#include "core/audio/triggers.h"
#include "dialogue/triggers.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/launchers/rail_cannon.h"
#include "gimmicks/launchers/spring.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/zones/conveyor.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "roster/street/chargers/wheel.h"
#include "roster/street/flyers/hogcopter.h"
#include "roster/street/gunner.h"
#include "roster/street/loudeye.h"
#include "roster/street/mortarphant.h"
#include "roster/street/pawn.h"
#include "roster/street/turrets/mine.h"
#include "roster/street/turrets/sentreye.h"
#include "sound/roster/street.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/spawners.h"
#include "ui/prompts/tool_tip.h"

namespace qp {
namespace {

// On a fresh attempt she enters already running, with her controls held for a moment so that the
// run carries her in. A restart from a checkpoint skips the run.
void runsIn(oPlayer& pyxa) {
    if (game().hasCheckpoint()) {
        // The early return leaves out the run below, so control is handed over here at once.
        pyxa.hasControl = true;
        return;
    }
    // At sixty frames to the second this is a sixth of a second.
    pyxa.noControlFrames = 10;
    pyxa.velX = 20.1;
}

// The values go in by position, so their order must match the settings' fields: a value left out
// in the middle would shift every one after it. Both scroll factors rise from NearBuild (0.96,
// 0.95) to FarthestBuild (0.99, 0.97), which sets the depth between the rows of buildings.
void skyline(oBGController& sky) {
    setLayerAsBackground(sky, "Water", {0.95, 0.95, 0, 0, 2, 0, 250, 0, 8280});
    // The two cloud layers are the only ones with a drift, the third value: -0.2 here and -0.15
    // for the farther one, which is also drawn at 1.75 instead of 2.
    setLayerAsBackground(sky, "Clouds", {0.95, 0.97, -0.2, 0, 2, 0, 50, 0, 6440});
    setLayerAsBackground(sky, "CloudsFar", {0.96, 0.98, -0.15, 0, 1.75, 0, 60, 0, 6770});
    setLayerAsBackground(sky, "NearBuild", {0.96, 0.95, 0, 0, 2, 0, 60, 0, 9300});
    setLayerAsBackground(sky, "MidBuild", {0.97, 0.955, 0, 0, 2, 0, 65, 0, 9300});
    setLayerAsBackground(sky, "FarBuild", {0.98, 0.96, 0, 0, 2, 0, 70, 0, 9300});
    setLayerAsBackground(sky, "FarthestBuild", {0.99, 0.97, 0, 0, 2, 0, 70, 0, 9300});
    // Only the scale is named, so the other fields keep their defaults.
    setLayerAsBackground(sky, "Sky", {.scale = 2});
}

void bombHint(oToolTip& sign) {
    sign.range = 128;
    sign.focused = true;
    sign.txt = "-COMBO BOMB-\n hit it or dash with it!\n every move does something.";
}

// Negative y is up. The sideways strength is cleared as well, so the wind lifts her without
// pushing her along.
void updraught(oWind& wind) {
    wind.strengthX = 0;
    wind.strengthY = -10;
}

// --- Fights and their prizes ---

void helipad(oArena& arena) {
    // Of the fights set up here this is the one marked as major; the skirmishes use a shared setup
    // and the ambush changes only its delay.
    arena.type = ARENA_TYPE_MAJOR;
    arena.altModeDestroy = true;
}

// One function per enemy type, so the table can name releasesOne<oEnemyGun> without a lambda. The
// enemy is a type and not a string, so a misspelt one does not compile. Each spawner sends a
// single enemy, and a bigger fight needs more spawners.
template <class Enemy>
void releasesOne(spawn_wave& spawner) {
    spawner.enemyToSpawn = kind<Enemy>;
    spawner.spawnsLeft = 1;
}

// A cache is solid, so it waits for her to stand clear.
void placeCache(spawn_noArena& spawner, std::string_view cache) {
    // The cache is looked up by its name as text, so a misspelt name gets past the compiler,
    // unlike the types given to releasesOne.
    spawner.itemToSpawn = kindNamed(cache);
    spawner.spawnDist = 32;
}

// --- The chase ---

void warning(trigIntroText& banner) {
    // One string serves both edges of the banner, so they cannot drift apart.
    banner.topText = banner.bottomText = "WARNING !!";
    banner.color = {255, 160, 64};
    banner.textSpeed = 1.25;
}

// The area answers to the loudeye and not to Pyxa: the howl sounds as the eye passes through.
// playOnce keeps it to a single howl, even if the chase brings the eye back across it.
void eyeHowl(trig_sound& area) {
    area.soundTarget = snLoudeyeHowl;
    area.triggerObject = kind<oEnemyEYE>;
    area.playOnce = true;
}

// The chase is a string of these triggers, each giving the eye its next place. Negative y is
// upwards: eyeAhead asks for (422.4, -180), and eyeGivesUp sends it off with (0, -2160), six times
// as high as eyeOverhead's -360.
void sendEyeTo(oEnemyEyeTrig& trigger, Real screenX, Real screenY) {
    trigger.xD = screenX;
    trigger.yD = screenY;
}

// The one step of the chase that also changes the eye's attack speed; the other triggers set a
// place and leave that value alone.
void eyeOverhead(oEnemyEyeTrig& trigger) {
    sendEyeTo(trigger, 0, -360);
    trigger.attackSpeedCoeff = 0.175;
}

// Short settings stand in the table as lambdas, and those with more to them have functions above.
// The one-way lanes are a mirrored pair, -7 and 7, so change them together. Of the music areas,
// hush sets only a fade time and names no tune, while chaseMusic names the tune and leaves the
// fade as it is.
const RoomSettings settings{Room::dozoridoAct2,
                            {
                                {"runsIn", runsIn},
                                {"view", playZoom},
                                {"skyline", skyline},
                                {"frame", focusClose},
                                {"release", unfocusClose},
                                {"wide", unfocusWide},
                                {"goal", leadOnFromTheAct},

                                {"bombHint", bombHint},
                                {"ledge", firmLedge},
                                {"grating", softLedge},
                                {"walkway", [](oConveyorBelt& belt) { belt.beltSpeed = 20; }},
                                {"updraught", updraught},
                                {"oneWayLeft", [](oForceRun& lane) { lane.strengthX = -7; }},
                                {"oneWayRight", [](oForceRun& lane) { lane.strengthX = 7; }},

                                {"facesLeft", facesLeft},
                                {"skirmish", clearsInAlternateModes},
                                {"ambush", [](oArena& arena) { arena.startDelay = 15; }},
                                {"helipad", helipad},
                                {"pawn", releasesOne<oEnemy>},
                                {"gunner", releasesOne<oEnemyGun>},
                                {"wheel", releasesOne<oEnemyWheel>},
                                {"mortar", releasesOne<oEnemyMortar>},
                                {"sentry", releasesOne<oEnemySentry>},
                                {"mine", releasesOne<oLandMine>},
                                {"hogcopter", releasesOne<oEnemyHogcopter>},

                                {"spring", offers<oSpring>},
                                {"ring", offers<oBoostRing>},
                                {"cannon", offers<oRailCannonAuto>},
                                {"itemBox", offers<oMonitor>},
                                {"smallCache", [](spawn_noArena& spawner) { placeCache(spawner, "oNodeCache25"); }},
                                {"cache", [](spawn_noArena& spawner) { placeCache(spawner, "oNodeCache50"); }},

                                {"hush", [](trig_music& area) { area.fadeTime = 1.5; }},
                                {"warning", warning},
                                {"chaseMusic", [](trig_music& area) { area.musicTarget = mLoudeyeChase; }},
                                {"eyeHowl", eyeHowl},
                                {"eyeSweepsPast", [](oEnemyEyeTrig& trigger) { sendEyeTo(trigger, 2560, -72); }},
                                {"eyeAhead", [](oEnemyEyeTrig& trigger) { sendEyeTo(trigger, 422.4, -180); }},
                                {"eyeAway", [](oEnemyEyeTrig& trigger) { sendEyeTo(trigger, 2560, -360); }},
                                {"eyeOverhead", eyeOverhead},
                                {"eyeGivesUp", [](oEnemyEyeTrig& trigger) { sendEyeTo(trigger, 0, -2160); }},
                            }};

}  // namespace
}  // namespace qp
