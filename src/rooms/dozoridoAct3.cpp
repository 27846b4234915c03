// Third Eye Spire: the climb to Vavezirov, and the first meeting with Deradu.
#include "art/scenery/spire.h"
#include "bosses/vavezirov/vavezirov.h"
#include "combat/moves.h"
#include "core/audio/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "gimmicks/launchers/spring.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/platforms/shuttle.h"
#include "gimmicks/zones/conveyor.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "progress/records.h"
#include "rooms/common.h"
#include "roster/street/chargers/wheel.h"
#include "roster/street/gunner.h"
#include "roster/street/mortarphant.h"
#include "roster/street/pawn.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/hazards/crusher.h"
#include "stage/props/crate.h"
#include "stage/spawners.h"
#include "stage/wiring/button.h"
#include "stage/zones/zones.h"

namespace qp {
namespace {

// A fresh attempt opens with her smashing the front doors.
void breaksIn(oPlayer& pyxa) {
    // Either sign of a restart is enough to skip the entrance, a checkpoint's position or a boss
    // checkpoint, since by then the doors are behind her.
    if (game().checkpointX > 0 || game().checkpointBoss) return;
    // Her buttons are cleared before control is taken away, so that a press from before the room
    // does not linger.
    PlayerButtonReset(pyxa);
    pyxa.noControlFrames = 15;
    pyxa.hasControl = false;
    pyxa.dashes = 0;
    // She is put straight into the attack, with no button pressed. State, script and direction
    // describe one and the same move, so they have to be changed together.
    pyxa.state = PLAYER_STATE_ATTACK;
    pyxa.attackScript = BATK_Neutral;
    pyxa.attackDirection = ATTACK_DIR_NEUTRAL;
    // Marks the blow as one that breaks things, which is what it needs against the doors.
    pyxa.breakAttack = true;
    pyxa.breakLevel = 1;
}

// --- Switches and crates ---

template <int frames>
void holdsFor(oButton& button) {
    // The time is a template argument, so each length makes a plain function that the table can
    // name. It counts frames: holdsFor<120> is two seconds, holdsFor<12> a fifth of one.
    button.maxTimer = frames;
    button.deactiveOverride = true;  // its door or its crate may be screens away
}

// A switch to hit and then outrun.
template <int frames>
void timedSwitch(oButton& button) {
    // holdsFor sets the limit and the override; filling the timer as well is what sets a timed
    // switch apart, as it begins at its full count. timedSwitch<375>, the long run, gives her six
    // and a quarter seconds.
    holdsFor<frames>(button);
    button.timer = frames;
}

// The hatches differ only in their range, so that alone is a parameter: 640 for the archive, 960
// for the trench and 1280 for the dam.
template <int range>
void crateHatch(spawn_timer& hatch) {
    hatch.enemyToSpawn = kind<oFCrate>;
    hatch.spawnsLeft = 100;
    // Both the running delay and the one it is reset to are set, so the first crate keeps the same
    // pace as the rest: one a second, which makes the hundred last well over a minute.
    hatch.spawnDelay = hatch.maxSpawnDelay = 60;
    hatch.spawnRange = range;
}

// --- The way up ---

void freightLift(oMovingPlat& lift) {
    // The lift is still until she stands on it. Its speed is negative because up is negative y,
    // and with no sideways speed it climbs straight.
    lift.sprite = sSpireFreightLift;
    lift.active = false;
    lift.playerActivated = true;
    lift.horzSpeed = 0;
    lift.vertSpeed = -3;
    lift.setLeg(1320);
}

// Positive y is down, so callers pass positive strengths: 20 for the downdraught and 25.6 for the
// flue, the stronger of the two.
void blowDown(oWind& wind, Real strength) {
    wind.strengthX = 0;
    wind.strengthY = strength;
}

// The count is far beyond what a climb can use up, so the monitor keeps coming back for her.
void invincibility(spawn_noArena& spawner) {
    spawner.itemToSpawn = kind<oMonitorInvinc>;
    spawner.spawnsLeft = 10000;
}

// --- Fights ---

void countedFight(oArena& arena) { arena.showArenaStats = arena.altModeDestroy = true; }

// Two of one kind from a single spawner; the table picks the kind by type.
template <class Enemy>
void twoOf(spawn_wave& spawner) {
    spawner.enemyToSpawn = kind<Enemy>;
    spawner.spawnsLeft = 2;
}

void warning(trigIntroText& banner) {
    banner.topText = banner.bottomText = "WARNING !!!!";
    banner.color = colors::red;
    banner.textSpeed = 1.25;
    banner.duration = 180;
    // This comes last because it may remove the banner: it stays only while scenes are not being
    // skipped, and nothing should be set on it afterwards.
    keepOnlyIf(banner, !game().cutsceneSkip);
}

// The arena only names its boss. The space he moves in is given to him separately, by spireTop.
void vavezirov(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = kind<oVavezirov>;
}

// He keeps 16 px off the hall's walls, and goes no higher than 624 px over its floor.
void spireTop(oVavezirov& boss) { static_cast<ArenaBox&>(boss) = mapBox("spireTop"); }

// Up is negative y, so enemies are pushed out through the top of the floor. The wall pushers in
// the table work the same way along x: 1 away from the left wall, -1 away from the right.
void outOfFloor(trigEnemyPusher& pusher) {
    pusher.yDir = -1;
    pusher.yLimit = 64;
}

// --- The roof ---

void goal(oGoal& end) {
    // This is asked while the goal is being set up, before the present run can count as a clear. A
    // first clear therefore leads to the hub's scene, and a later one to neoH.
    end.target = stageCleared(Room::dozoridoAct3) ? Room::neoH : Room::globalHubScene;
    end.clearMusic = mDistrictClear;
    end.postGoalScript = CUT_FEncounter1_Start;
}

// The ordinary close focus, which then also holds during scenes, as the meeting is one.
void meeting(trigCameraFocus& area) {
    focusClose(area);
    focusInScenesToo(area);
}

// offbeat halves whatever cooldown the press already has, so 120 would become 60; it must run once
// per press, or the cooldown shrinks again. hush does not bring silence, but changes the tune to
// that of the last corridor.
const RoomSettings settings{
    Room::dozoridoAct3,
    {
        {"breaksIn", breaksIn},
        {"view", playZoomAtPlayer},
        {"night", [](oBGController& sky) { setLayerAsBackground(sky, "Background", {.scale = 2}); }},
        {"focus", focusClose},
        {"unfocus", unfocusClose},
        {"facesLeft", facesLeft},

        {"oneSecond", timedSwitch<60>},
        {"twoSeconds", holdsFor<120>},
        {"threeSeconds", timedSwitch<180>},
        {"longRun", timedSwitch<375>},
        {"heldBriefly", holdsFor<12>},
        {"heldTight", holdsFor<2>},
        {"heldOnly", holdsFor<1>},
        {"ceilingButton", [](spawn_noArena& spawner) { spawner.itemToSpawn = kind<oButton>; }},
        {"archiveCrates", crateHatch<640>},
        {"dammedCrates", crateHatch<1280>},
        {"trenchCrates", crateHatch<960>},
        {"dam", [](class_active& gate) { gate.deactiveOverride = true; }},  // the crates arrive before she does
        {"slowBelt", [](oConveyorBelt& belt) { belt.beltSpeed = 3; }},
        {"offbeat", [](oCrusher& press) { press.cooldown /= 2; }},

        {"catwalk", firmLedge},
        {"dropThrough", softLedge},
        {"elevator", [](spawn_noArena& spawner) { spawner.itemToSpawn = kind<oElevator>; }},
        {"lookUp", [](trigCamOffset& area) { area.lookaheadY = -360; }},
        {"freightLift", freightLift},
        {"halfway", [](trig_dialogue& talk) { talk.diaStartID = "ActDia_CD4-7.5"; }},
        {"downdraught", [](oWind& wind) { blowDown(wind, 20); }},
        {"flue", [](oWind& wind) { blowDown(wind, 25.6); }},
        {"invincibility", invincibility},
        {"tailwind", [](oForceRun& zone) { zone.strengthX = 15; }},
        {"greatSpring", [](oSpring& spring) { spring.strength = 112; }},

        {"countedFight", countedFight},
        {"lastFight", clearsInAlternateModes},
        {"pawns", twoOf<oEnemy>},
        {"gunners", twoOf<oEnemyGun>},
        {"mortars", twoOf<oEnemyMortar>},
        {"wheels", twoOf<oEnemyWheel>},

        {"hush", [](trig_music& change) { change.musicTarget = mLastCorridor; }},
        {"warning", warning},
        {"beforeVavezirov", [](trig_dialogue& talk) { talk.diaStartID = "ActDia_CD4-10"; }},
        {"vavezirov", vavezirov},
        {"spireTop", spireTop},
        {"wholeHall", focusWide},
        {"outOfFloor", outOfFloor},
        {"outOfLeftWall", [](trigEnemyPusher& pusher) { pusher.xDir = 1; }},
        {"outOfRightWall", [](trigEnemyPusher& pusher) { pusher.xDir = -1; }},

        {"goal", goal},
        {"followsInScenes", [](trigCameraUnfocus& area) { area.cutsceneOverride = true; }},
        {"deraduSpeaks", [](trig_dialogue& talk) { talk.diaStartID = "CUT_Deradu1-D1"; }},
        {"meeting", meeting},
        {"hidden", [](Instance& deradu) { deradu.visible = false; }},
    }};

}  // namespace
}  // namespace qp
