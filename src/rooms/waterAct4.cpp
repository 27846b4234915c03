// Everfrozen: along the frozen shore by moonlight and over the floes, down the glacier's crevasse and back west under
// the ice, to the mirror that stands where Daruv's shrine should be. It draws Pyxa into the shrine itself.
#include "core/audio/triggers.h"
#include "core/backdrop/distorter.h"
#include "core/camera/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/platforms/path_platform.h"
#include "gimmicks/platforms/shuttle.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/warps/teleport.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "player/player.h"
#include "progress/modes.h"
#include "rivals/daruv/daruv.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/checkpoint.h"
#include "stage/goal.h"
#include "stage/hub/door.h"
#include "stage/spawners.h"

namespace qp {
namespace {

bool freshStoryAttempt() { return !isAlternateGameMode() && !game().checkpointBoss && !game().hasCheckpoint(); }

// A fresh attempt comes in at a run off the sea road, and slows to a walk.
void entersAtARun(oPlayer& pyxa) {
    if (game().hasCheckpoint() || game().checkpointBoss) return;
    pyxa.velX = pyxa.runSpeed + 5;
    pyxa.decelToWalkSpeed = true;
}

// --- The fights on the way ---

void meleeThenShark(spawn_wave& spawner) { sends(spawner, {"", "oEnemyCarT", "oEnemyMeleeT"}); }
void rangedThenShark(spawn_wave& spawner) { sends(spawner, {"oEnemyCarT", "", "oEnemyRangedT"}); }
void spiritThenShark(spawn_wave& spawner) { sends(spawner, {"oEnemyCarT", "oEnemyRangedT"}); }

void invincibility(spawn_noArena& spawner) {
    spawner.itemToSpawn = kind<oMonitorInvinc>;
    spawner.spawnsLeft = 999;
}

// The sentry frozen at its post before the mirror never fires again.
void frozenSentry(class_enemy& sentry) {
    constexpr Real never = 59999940;
    sentry.facingDir = -1;
    setEnemyArenaCoords(sentry, sentry.x, sentry.x, sentry.x, sentry.y, sentry.y, sentry.y);
    sentry.maxAttackCD = sentry.attackCD = never;
}

// --- The crevasse ---

// The bars down its western side turn at their own pace.
template <int rate>
void spin(class_movingPlat& bar) {
    bar.spinRate = rate;
}

// The lift at the foot of the crevasse waits for her, then rises all the way back to the shore.
void lift(oMovingPlat& platform) {
    constexpr Real rise = -6, legFrames = 1320;
    platform.active = false;
    platform.vertSpeed = rise;
    platform.horzSpeed = 0;
    platform.setLeg(legFrames);
    platform.playerActivated = true;
}

// Over the first gap in the sea wall a draught off the water lifts one who falls short.
void updraught(oWindPad& wind) { wind.windCap = 14; }

// --- The backdrop ---

const LayerNames outdoors{"Rocks1", "Rocks2", "Rocks3", "Water", "Stars", "RocksB", "Sky"};
const LayerNames shrine{"ArenaSky", "ArenaStars", "ArenaOrb", "ArenaPlatform"};

LayerNames joined(const LayerNames& a, const LayerNames& b) {
    LayerNames both = a;
    both.insert(both.end(), b.begin(), b.end());
    return both;
}

void backdrop(oBGController& sky) {
    setLayerAsBackground(sky, "Rocks1", {.scrollX = 0.75});
    setLayerAsBackground(sky, "Rocks2", {.scrollX = 0.8});
    setLayerAsBackground(sky, "Rocks3", {.scrollX = 0.85});
    for (const char* still : {"RocksB", "Stars", "Water", "Sky", "ArenaP2", "ArenaFake", "ArenaOrb", "ArenaPlatform",
                              "ArenaStars", "ArenaSky"})
        setLayerAsBackground(sky, still, {});
}

void swapTo(trigBGSwap& swap, const LayerNames& show, const LayerNames& hide) {
    swap.bgToShow = show;
    swap.bgToHide = hide;
    swap.instantSwap = true;
    swap.persist = true;
}

void backOutside(trigBGSwap& swap) { swapTo(swap, outdoors, joined(shrine, {"ArenaP2", "ArenaFake"})); }
void toTheMirror(trigBGSwap& swap) { swapTo(swap, {"ArenaFake"}, {}); }
void intoTheShrine(trigBGSwap& swap) { swapTo(swap, shrine, joined(outdoors, {"ArenaP2", "ArenaFake"})); }

void intoTheSanctum(trigBGSwap& swap) {
    swapTo(swap, {"ArenaP2"}, joined(joined(outdoors, shrine), {"ArenaFake"}));
    swap.instantSwap = false;
}

// The moon's ripple hangs over a fresh story attempt, until the mirror has drawn her in.
void ripples(oBGDistorter& distorter) {
    distorter.active = freshStoryAttempt();
    if (!distorter.active) return;
    for (oForteBGDistorter& forte : each<oForteBGDistorter>()) forte.active = false;
}

// --- Daruv ---

void daruvArena(oArena& arena) {
    arena.type = ARENA_TYPE_BOSS;
    arena.boss = kind<oDaruv>;
    arena.arenaPreCutscene = true;
    arena.arenaPreCutsceneScript = CUT_TD4_B1;
}

void daruv(oDaruv& self) {
    self.facingDir = -1;
    self.firstBox = mapBox("firstBox");
    self.secondBox = mapBox("secondBox");
}

// A boss rush that comes back to her second phase starts inside her sanctum, and she carries on from there.
void rushRetry(Instance& marker) {
    keepOnlyIf(marker, game().checkpointPhase2 && isAlternateGameMode());
    if (!marker.exists()) return;
    marker.x = 7856;
    marker.y = 8416;
    for (oDaruv& daruv : each<oDaruv>()) daruv.bossRushContinue = true;
}

// A stage rush finds no fight in Daruv's hall: a portal shows up once the hall is clear, and takes her on to the goal.
void wayOut(spawn_noArena& spawner) {
    keepOnlyIf(spawner, isStageRush());
    spawner.itemToSpawn = kind<trig_portal>;
    spawner.scale = true;
}

// A boss rush begins on the way to the mirror, unless it comes back to her second phase.
void rushStart(Instance& marker) { keepOnlyIf(marker, !game().checkpointPhase2); }

// Only her switch carries anyone as far as her sanctum, so a restart there is a retry of her second phase.
void sanctumRetry(oCheckpoint& post) {
    if (game().hasCheckpoint() && game().checkpointX == post.x && game().checkpointY == post.y)
        game().checkpointPhase2 = true;
}

// The line on the way to her shrine plays on the way, not on a restart from the checkpoint under it.
void nearlyThere(trig_dialogue& talk) {
    const oCheckpointBoss* under = touching<oCheckpointBoss>(talk);
    if (under && (game().checkpointBoss || game().checkpointX == under->x)) return destroy(talk);
    talk.diaStartID = "CUT_TD4-D3";
}

void shoreTalk(trig_dialogue& talk) { talk.diaStartID = "CUT_TD4-D0"; }

void underTheIce(trig_dialogue& talk) {
    talk.diaStartID = "CUT_TD4-D2";
    keepOnlyIf(talk, !isAlternateGameMode());
}

void stageTrack(trig_music& change) {
    change.musicTarget = mEverfrozen;
    change.makeMainBGM = true;
}

void mirror(trig_portal& portal) { portal.resetState = true; }

void backToTheHub(oDoor& door) {
    door.destination = Room::waterH;
    door.levelText = "Return to Hub";
    door.levelChar = "H";
    door.levelDoor = door.locked = false;
}

void goal(oGoal& end) {
    end.target = Room::waterH;
    end.clearMusic = mDistrictClear;
}

const RoomSettings settings{Room::waterAct4,
                            {
                                {"entersAtARun", entersAtARun},
                                {"view", playZoomAtPlayer},
                                {"backdrop", backdrop},
                                {"wide", unfocusWide},
                                {"close", unfocusClose},
                                {"facesLeft", facesLeft},
                                {"frozenSentry", frozenSentry},
                                {"firm", firmLedge},
                                {"dropThrough", softLedge},
                                {"dropRail", dropRail},
                                {"spin15", spin<-15>},
                                {"spin12", spin<-12>},
                                {"spinBack12", spin<12>},
                                {"lift", lift},
                                {"updraught", updraught},
                                {"invincibility", invincibility},
                                {"shoreFight", clearsInAlternateModes},
                                {"jettyFight", clearsInAlternateModes},
                                {"caveFight", clearsInAlternateModes},
                                {"iceFight", clearsInAlternateModes},
                                {"meleeThenShark", meleeThenShark},
                                {"rangedThenShark", rangedThenShark},
                                {"spiritThenShark", spiritThenShark},
                                {"shoreTalk", shoreTalk},
                                {"underTheIce", underTheIce},
                                {"nearlyThere", nearlyThere},
                                {"floesDrift", [](trig_dialogue& talk) { talk.diaStartID = "CUT_TD4-D4"; }},
                                {"iceBreaks", [](trig_dialogue& talk) { talk.diaStartID = "CUT_TD4-B3"; }},
                                {"stageTrack", stageTrack},
                                {"hush", [](trig_music& change) { change.musicTarget = mLastCorridor; }},

                                {"backOutside", backOutside},
                                {"toTheMirror", toTheMirror},
                                {"intoTheShrine", intoTheShrine},
                                {"intoTheSanctum", intoTheSanctum},
                                {"ripples", ripples},
                                {"approach", [](trig_cut& scene) { scene.cutsceneScript = CUT_TD4_D1; }},
                                {"mirror", mirror},
                                {"daruvFirst", daruvArena},
                                {"daruvSecond", daruvArena},
                                {"wholeFirstBox", [](trigCameraFocus& area) { area.cameraScale = 0.66; }},
                                {"wholeSecondBox", focusWide},
                                {"daruv", daruv},
                                {"sanctumRetry", sanctumRetry},
                                {"rushRetry", rushRetry},
                                {"rushStart", rushStart},
                                {"wayOut", wayOut},
                                {"backToTheHub", backToTheHub},
                                {"goal", goal},
                            }};

}  // namespace
}  // namespace qp
