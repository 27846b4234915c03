// Heat Core: up from the furnace floor by belt, geyser and lift, over the lava sea on the old freight rails, and into
// Zizu's furnace at the top.
#include "art/rivals/zizu/zizu.h"
#include "core/audio/triggers.h"
#include "core/camera/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/text.h"
#include "dialogue/triggers.h"
#include "enemies/moves.h"
#include "gimmicks/bombs/combo_bomb.h"
#include "gimmicks/launchers/cannon.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/platforms/shuttle.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/conveyor.h"
#include "music/tunes.h"
#include "player/player.h"
#include "rivals/zizu/heat_zone.h"
#include "rivals/zizu/ziduziv.h"
#include "rivals/zizu/zizu.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/hazards/lava.h"
#include "stage/hub/door.h"
#include "stage/spawners.h"
#include "stage/wiring/button.h"
#include "stage/wiring/wired_door.h"

namespace qp {
namespace {

// A fresh attempt bursts up out of the furnace floor.
void risesFromTheFloor(oPlayer& pyxa) {
    if (game().hasCheckpoint() || game().checkpointBoss) return;
    pyxa.state = PLAYER_STATE_DASH;
    pyxa.dashDirX = 0;
    pyxa.dashDirY = -1;
    PlayerState_Dash(pyxa);
}

template <int speed>
void belt(oConveyorBelt& conveyor) {
    conveyor.beltSpeed = speed;
}

void geyser(oLavaGeyser& lava) {
    lava.riseTileRange = 8;
    lava.fallingTimeTrig = 72;
    lava.riseCD = 2;
}

// Once she has stood on it, the lift runs up and down the shaft for good, resting a moment at either end: one who is
// knocked off it by the fire from the ledges sees it come back down for her.
void lift(oMovingPlat& platform) {
    constexpr Real rise = -3, legFrames = 900;
    platform.active = false;
    platform.vertSpeed = rise;
    platform.horzSpeed = 0;
    platform.setLeg(legFrames);
    platform.playerActivated = false;
}

// Over the gaps in the railway a cannon slides to and fro on its own, and fires her straight up.
void slides(oCannon& cannon, int startDir, Real speed) {
    cannon.aimable = false;
    cannon.lateral = cannon.autoLat = true;
    cannon.latRange = 480;
    cannon.autoLatDir = startDir;
    cannon.autoLatSpeed = speed;
}

void rapid(class_enemy& enemy) { enemy.attackCD = enemy.maxAttackCD = 1; }

// A bomb panel that swings its bomb to and fro along its way, so many frames to the radian.
template <int xDir, int yDir, int distance, int frames = 30>
void panelSwings(oComboBombPanel& panel) {
    panel.autoOsc = true;
    panel.xDir = xDir;
    panel.yDir = yDir;
    panel.oscDist = distance;
    panel.oscFrames = frames;
}

// A hatch stays shut for so long after its switch is hit. Her way to the switch may be long.
template <int frames>
void shutsFor(oButton& button) {
    button.maxTimer = frames;
    button.deactiveOverride = true;
}

// The vent at the foot of the side shaft never sinks: a wall of fire, or a lift for one who wears the shield.
void neverSinks(oLavaGeyser& lava) {
    lava.alwaysMaxHeight = true;
    lava.riseTileRange = 20;
}

void sheriffThenPenguin(spawn_wave& spawner) { sends(spawner, {"oEnemySheriff", "oEnemyPenguin"}); }
void launcherThenBomber(spawn_wave& spawner) { sends(spawner, {"oEnemyLauncher", "oEnemyBomber"}); }
void penguinThenLauncher(spawn_wave& spawner) { sends(spawner, {"oEnemyPenguin", "oEnemyLauncher", ""}); }
void threeToFinish(spawn_wave& spawner) { sends(spawner, {"oEnemySheriff", "oEnemyBomber", "oEnemyLauncher"}); }

void lastFights(oArena& arena) {
    arena.clearHazards = false;
    arena.altModeDestroy = true;
}

void invincibility(spawn_noArena& spawner) {
    spawner.itemToSpawn = kind<oMonitorInvinc>;
    spawner.spawnsLeft = 999;
    spawner.spawnDelay = 15;
}

void solarShield(spawn_noArena& spawner) {
    spawner.itemToSpawn = kind<oMonitorShieldFlame>;
    spawner.spawnsLeft = 99999;
}

void noDashing(oText& sign) {
    sign.txt = "NO DASHING WITHOUT A SOLAR SHIELD!";
    sign.size = 0.35;
}

// --- The backdrop ---

void backdrop(oBGController& sky) {
    for (const char* still : {"ArenaP2", "ArenaMarks", "ArenaLava", "Arena", "Floor"})
        setLayerAsBackground(sky, still, {});
    setLayerAsBackground(sky, "MainBG", {.scrollX = 0.985});
    setLayerAsBackground(sky, "StackF", {.scrollX = 0.84});
    setLayerAsBackground(sky, "LavaF", {.scrollX = 0.87, .speedX = -6});
    setLayerAsBackground(sky, "StackB", {.scrollX = 0.9});
    setLayerAsBackground(sky, "LavaB", {.scrollX = 0.925, .speedX = -4});
}

const LayerNames coreLayers{"ArenaP2", "MainBG", "StackF", "StackB", "LavaF", "LavaB", "Floor"};
const LayerNames furnaceLayers{"Arena", "ArenaLava", "ArenaMarks"};

// Through her gates the core's stacks give way to her furnace; the way back from the crown brings the furnace back.
template <bool persist>
void intoFurnace(trigBGSwap& swap) {
    swap.bgToHide = coreLayers;
    swap.bgToShow = furnaceLayers;
    swap.instantSwap = true;
    swap.persist = persist;
}

void upToTheCrown(trigBGSwap& swap) {
    swap.bgToShow = {"ArenaP2"};
    swap.bgToHide = furnaceLayers;
    swap.instantSwap = true;
    swap.persist = true;
}

// --- Zizu ---

void zizuFirst(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = kind<oZizu>;
    arena.arenaPreCutscene = true;
    arena.arenaPreCutsceneScript = CUT_HD4_B0;
}

void zizuSecond(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = kind<oZizu>;
    arena.ignoreIntro = true;
}

// Until her scene, she lounges in her own heat.
void zizu(oZizu& self) {
    self.facingDir = -1;
    self.firstBox = mapBox("firstBox");
    self.secondBox = mapBox("secondBox");
    if (game().cutsceneSkip) return;
    self.sprite = self.restingSprite = self.jumpingSprite = sZizu_base2;
}

void ziduziv(oZiduziv& gun) {
    gun.facingDir = -1;
    gun.phase = 2;
    setHealth(gun, 180);
    static_cast<ArenaBox&>(gun) = mapBox("secondBox");
}

// Before her scene she sits in her own heat. The heat of her crown waits for the sun of her ultimate.
void heatOverHer(oHeatZoneZizu& heat) {
    if (game().cutsceneSkip) return;
    heat.active = true;
    heat.activeTimer = 5'999'999'940;
}

// A way out of the core, at its foot and before her gates.
void backToTheHub(oDoor& door) {
    door.destination = Room::fireH;
    door.levelText = "Return to Hub";
    door.levelChar = "H";
    door.levelDoor = door.locked = false;
    door.maxActivateTimer = 9;
}

void goal(oGoal& end) {
    end.target = Room::fireH;
    end.clearMusic = mDistrictClear;
}

const RoomSettings settings{
    Room::fireAct4,
    {
        {"risesFromTheFloor", risesFromTheFloor},
        {"view", playZoomAtPlayer},
        {"facesLeft", facesLeft},
        {"standsStill", [](class_enemy& enemy) { enemy.walkSpeed = 0; }},
        {"wadesInLava", [](class_enemy& enemy) { enemy.hazardImmune = true; }},
        {"belt3", belt<3>},
        {"belt4", belt<4>},
        {"belt7", belt<7>},
        {"belt10", belt<10>},
        {"firm", firmLedge},
        {"dropThrough", softLedge},
        {"dropRail", dropRail},
        {"geyser", geyser},
        {"lift", lift},
        {"rapid", rapid},
        {"firesAtOnce", [](oCannon& cannon) { cannon.autoFire = true; }},
        {"slidesLeftSlow", [](oCannon& cannon) { slides(cannon, -1, 4.8); }},
        {"slidesRightFast", [](oCannon& cannon) { slides(cannon, 1, 8); }},
        {"slidesRightSlow", [](oCannon& cannon) { slides(cannon, 1, 4.8); }},
        {"slidesLeftFast", [](oCannon& cannon) { slides(cannon, -1, 8); }},
        {"openDoor", [](oDButtonDoor& door) { door.defaultOpen = true; }},
        {"panelBobs", panelSwings<0, 1, 80>},
        {"panelSwings", panelSwings<1, 0, 160, 15>},
        {"panelRises", panelSwings<0, -1, 80, 15>},
        {"panelDrifts", panelSwings<-1, 0, 160>},
        {"fixedAim", [](oCannon& cannon) { cannon.aimable = false; }},
        {"autoCannon", offers<oCannonAuto>},
        {"neverSinks", neverSinks},
        {"heldOnly", shutsFor<1>},
        {"hurry", shutsFor<81>},
        {"twoAndAHalfSeconds", shutsFor<150>},
        {"fiveSeconds", shutsFor<300>},
        {"fifteenSeconds", shutsFor<900>},
        {"crates",
         [](spawn_noArena& spawner) {
             spawner.itemToSpawn = kindNamed("oFCrate");
             spawner.spawnsLeft = 999;
         }},
        {"cache", [](spawn_noArena& spawner) { spawner.itemToSpawn = kindNamed("oNodeCache50"); }},

        {"firstFight", lastFights},
        {"beltFight", clearsInAlternateModes},
        {"workFight", clearsInAlternateModes},
        {"flueFight", clearsInAlternateModes},
        {"lastFight", lastFights},
        {"sheriffThenPenguin", sheriffThenPenguin},
        {"launcherThenBomber", launcherThenBomber},
        {"penguinThenLauncher", penguinThenLauncher},
        {"threeToFinish", threeToFinish},
        {"solarShield", solarShield},
        {"invincibility", invincibility},
        {"coreRunsHot", [](trig_dialogue& talk) { talk.diaStartID = "CUT_HD4-D1"; }},
        {"heatWarning", [](trig_dialogue& talk) { talk.diaStartID = "CUT_HD4-D2"; }},
        {"noDashing", noDashing},
        {"hush", [](trig_music& change) { change.musicTarget = mLastCorridor; }},

        {"backdrop", backdrop},
        {"intoFurnace", intoFurnace<false>},
        {"backInTheFurnace", intoFurnace<true>},
        {"upToTheCrown", upToTheCrown},
        {"zizuFirst", zizuFirst},
        {"zizuSecond", zizuSecond},
        {"wholeFirstBox", [](trigCameraFocus& area) { area.cameraScale = 0.6; }},
        {"wholeSecondBox", focusWide},
        {"unfocus", unfocusClose},
        {"wide", unfocusWide},
        {"close", unfocusClose},
        {"zizu", zizu},
        {"ziduziv", ziduziv},
        {"heatOverHer", heatOverHer},
        {"goal", goal},
        {"backToTheHub", backToTheHub},
    }};

}  // namespace
}  // namespace qp
