// Zevuv's bridge: the duel on one screen of it while the bridge runs past, then the run from his wave to the shore,
// where he leaves Pyxa with a last look at what she is up against.
#include "bosses/zevuv/zevuv.h"
#include "core/audio/triggers.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "dialogue/cast/actors.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "gimmicks/warps/teleport.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "progress/modes.h"
#include "rooms/common.h"
#include "rooms/treadmill.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

// The block runs before the controller has seen where she came from, so it asks the same question itself.
bool enteredToRewatch() { return game().lastRoom == Room::sceneSelect; }

void view(oCamera& eye) {
    playZoomAtPlayer(eye);
    eye.currentZoom = eye.zoom;
}

// A first attempt runs in with the meter full; a retry is under way at once, and past the bridge if it left it.
void pyxa(oPlayer& self) {
    constexpr Real runUp = 64, runInSpeed = 20.1, comboSpan = 5;
    if (enteredToRewatch()) return;
    self.rezPermaMax = true;
    if (game().checkpointX < 0) {
        self.noControlFrames = 10;
        self.x -= runUp;
        self.velX = runInSpeed;
        self.rezPercent = self.lastRezPercent = 100;
        self.comboTimer = comboSpan * oPlayer::maxComboTime;
        return;
    }
    self.hasControl = true;
    if (game().checkpointX != self.x) {
        if (Layer* bridge = findLayer("Bridge")) bridge->visible = false;
    }
}

// The Seed's own look, and over it the darker one that his coming casts until the goal scene lifts it. Both run past
// at the bridge's speed, nearer layers faster.
void backdrop(oBGController& sky) {
    constexpr Real s = -30;
    const auto scroll = [&](std::string_view layer, Real scrollX, Real speedX) {
        setLayerAsBackground(sky, layer, {.scrollX = scrollX, .speedX = speedX});
    };
    scroll("Sky", 1, 0);
    scroll("Falls", 0.8, 0.2 * s);
    scroll("PillarB", 0.7, 0.3 * s);
    scroll("PillarF", 0.6, 0.4 * s);
    scroll("Sun", 1, 0);
    setLayerAsBackground(sky, "Sparkles", {.scrollX = 0.5, .scrollY = 0.5, .speedX = -0.25 * abs(s), .speedY = 0.25});
    scroll("Falls2", 0.8, 0.2 * s);
    scroll("PillarB2", 0.7, 0.3 * s);
    scroll("PillarF2", 0.6, 0.4 * s);
    scroll("Sun2", 1, 0);
    scroll("Sky2", 1, 0);
}

// A retry that has seen his entrance hears his theme from the arena; a first attempt has it from the entrance.
void duel(oArena& arena) {
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oZevuv>;
    const bool seenHim = game().checkpointX > 0 && game().cutsceneSkip;
    arena.mainMusic = arena.pinchMusic = seenHim ? mZevuvDuel : Sound{};
    arena.introCustomOverlayCol = Color{33, 17, 84};
    arena.introDelay = 60;
}

void zevuv(oZevuv& self) { static_cast<ArenaBox&>(self) = mapBox("zevuv"); }

// The duel is seen whole: both walls with the bridge beyond them, the roof clear of the HUD above and the deck clear
// of his bar below, so that neither of them is ever half out of view or lost behind it.
void duelView(trigCameraFocus& area) { area.cameraScale = 0.75; }

void forceRun(oForceRun& zone, Real strength, Real speedUp) {
    zone.ignoreMomentum = true;
    zone.strengthX = strength;
    zone.speedUpCoeff = speedUp;
}

void lookAhead(trigCamOffset& zone) { zone.lookaheadX = 96; }

void wave(oLunarWave& self, Real speed, bool catchesUp) {
    self.expSpeed = speed;
    self.dist = catchesUp;
}

void escapeTheme(trig_music& zone) {
    zone.musicTarget = mZevuvEscape;
    zone.makeMainBGM = true;
}

void offTheBridge(trigBGSwap& swap) {
    swap.bgToHide = {"Bridge"};
    swap.instantSwap = true;
}

void goal(oGoalTrig& self) {
    self.postGoalScript = CUT_VDH_Goal_02;
    self.goalInPlace = true;
    self.camFocus = false;
    self.target = Room::finalBattleIntroScene;
}

const RoomSettings settings{Room::zevuvBattle1,
                            {
                                {"view", view},
                                {"pyxa", pyxa},
                                {"backdrop", backdrop},
                                {"duel", duel},
                                {"zevuv", zevuv},
                                {"treadmill", makeTreadmillHoldingMoves},
                                {"duelView", duelView},
                                {"runView", unfocusWide},
                                {"shoreView", unfocusWide},
                                {"lookAhead", lookAhead},
                                {"runFast", [](oForceRun& zone) { forceRun(zone, 14, 1.3); }},
                                {"runOn", [](oForceRun& zone) { forceRun(zone, 14, 1.15); }},
                                {"lastStretch", [](oForceRun& zone) { forceRun(zone, 13, 1.3); }},
                                {"escapeWave", [](oLunarWave& self) { wave(self, 19.5, true); }},
                                {"shoreWave", [](oLunarWave& self) { wave(self, 19.5, true); }},
                                {"slowWave", [](oLunarWave& self) { wave(self, 17.5, false); }},
                                {"parting", [](oLunarWaveCutscene& self) { self.expSpeed = 30; }},
                                // Far out of view, it has to be there still when the scene's wave arrives.
                                {"waveEnd", [](trigLavaWaveEnd& marker) { marker.deactiveOverride = true; }},
                                {"drop", [](trig_portal& portal) { portal.instant = true; }},
                                {"offTheBridge", offTheBridge},
                                {"escapeTheme", escapeTheme},
                                {"pod",
                                 [](oOgennaPod& self) {
                                     self.deactiveOverride = true;
                                     keepOnlyIf(self, !isAlternateGameMode());
                                 }},
                                {"heLeaves",
                                 [](trig_cut& trigger) {
                                     trigger.cutsceneScript = CUT_VDH_Goal_01;
                                     keepOnlyIf(trigger, !isAlternateGameMode());
                                 }},
                                {"goal", goal},
                                {"rushGoal", {}},
                                {"pyxaDouble", {}},
                                {"zevuvDouble", {}},
                            }};

}  // namespace
}  // namespace qp
