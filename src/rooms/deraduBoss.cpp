// The centre of the Origin Seed: Deradu fights Pyxa in all her forms, one after another. Her first form, her construct
// and her brute fight at the rim, each in an arena of its own, and each KO carries Pyxa through a portal to the next;
// the brute's leads to the Seed's heart, where her fused fighter waits in its hall, and its KO sets Pyxa down in the
// pit under it, where her last form waits. Her KO there is the goal.
#include "bosses/deradu/deradu.h"
#include "bosses/deradu/final.h"
#include "bosses/deradu/fused.h"
#include "bosses/deradu/wall.h"
#include "core/audio/triggers.h"
#include "core/globals.h"
#include "music/tunes.h"
#include "progress/records.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/checkpoint.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"

namespace qp {
namespace {

// Her lab at the rim, and the heart of the Seed under her pit.
const LayerNames rim{"P1_Falls", "P1_FallsB", "Mist1",  "Mist2",  "Mist3",   "Mist4",
                     "PillarF",  "PillarB",   "P1_Sky", "P1_Sun", "P1_Stars"};
const LayerNames heart{"P2_Pillars", "P2_Lake", "P2_Falls", "P2_FallsB", "P2_Sun", "P2_Stars", "P2_Sky"};

// The pit lies at the far left of the room, the rim at the far right.
constexpr Real heartEndsAtX = 8000;

void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX, scrollY = 1, speedX = 0, speedY = 0;
    } rows[] = {
        {"P1_Falls", 0.9},       {"P1_FallsB", 0.925},  {"Mist1", 0.7, 1, -7}, {"Mist2", 0.725, 1, -5.5},
        {"Mist3", 0.775, 1, -4}, {"Mist4", 0.8, 1, -2}, {"PillarF", 0.75},     {"PillarB", 0.85},
        {"P1_Sky", 1},           {"P1_Sun", 1},         {"P1_Stars", 1},       {"Sparkles", 0.5, 0.5, -0.25, 0.25},
        {"P2_Pillars", 1},       {"P2_Lake", 1},        {"P2_Falls", 1},       {"P2_FallsB", 1},
        {"P2_Sun", 1},           {"P2_Stars", 1},       {"P2_Sky", 1},
    };
    for (const auto& row : rows) {
        setLayerAsBackground(
            sky, row.layer,
            {.scrollX = row.scrollX, .scrollY = row.scrollY, .speedX = row.speedX, .speedY = row.speedY});
    }
    // A retry at her last form starts over the heart.
    const bool overTheHeart = game().hasCheckpoint() && game().checkpointX < heartEndsAtX;
    for (const std::string_view layer : rim) showLayer(layer, !overTheHeart);
    for (const std::string_view layer : heart) showLayer(layer, overTheHeart);
}

// The portal into the pit shows the heart of the Seed in place of the rim.
void intoTheCore(trigBGSwap& swap) {
    swap.bgToShow = heart;
    swap.bgToHide = rim;
    swap.instantSwap = true;
}

// A fresh attempt keeps the room's start as its checkpoint, with what she brought; a retry keeps the one it has.
void startMarker(Instance& marker) {
    if (game().hasCheckpoint() || game().cutsceneSkip) return destroy(marker);
    setCheckpoint(marker.x, marker.y);
}

// Her first form has a lab of its own, beside the construct's arena rather than in it.
void lab(oDeraduP0& deradu) { static_cast<ArenaBox&>(deradu) = mapBox("lab"); }

void construct(oDeraduPhase1& walls) { static_cast<ArenaBox&>(walls) = mapBox("construct"); }

// The arenas of the forms at the rim are plain ones: the room's own music plays on through them, and each form brings
// its own bar. They name their boss all the same.
template <class Form>
void formArena(oArena& arena) {
    arena.boss = kind<Form>;
}

void hangar(trigCameraUnfocus& area) { area.cameraScale = 1.5; }
void hall(trigCameraFocus& area) { area.cameraScale = 1.25; }

// Her fused fighter shows her title card once its delay has run, and fights to the theme of all her fight, so that
// the track never changes.
void fusedFight(oArena& arena) {
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oDeraduP2>;
    arena.bossStartPhase = BOSS_PHASE_PINCH;
    arena.mainMusic = arena.pinchMusic = mDeraduBoss;
    arena.introDelay = 60;
    arena.introCustomOverlayCol = Color{255, 34, 0};
}

// Whether the stored checkpoint is the one in her pit, on a retry after her introduction.
bool retryAtHerPit(const Instance& near) {
    const oCheckpoint* post = nearest<oCheckpoint>(near.x, near.y);
    return game().cutsceneSkip && post && game().checkpointX == post->x;
}

// Her introduction plays her interlude and her theme, and her title card shows herself. A retry at her pit skips it.
void finalForm(oArena& arena) {
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oDeraduFinal>;
    arena.bgBossAsPortrait = true;
    arena.introCustomOverlayCol = Color{255, 120, 0};
    arena.introDelay = 60;
    arena.mainMusic = arena.pinchMusic = {};
    const oCheckpoint* post = touching<oCheckpoint>(arena);
    const bool retry =
        game().cutsceneSkip && post && game().checkpointX == post->x && game().checkpointY >= arena.box().top;
    if (!retry) arena.startDelay = 15;
}

// On a retry at her pit her theme plays at once, since her introduction, which starts it, is skipped.
void finalTheme(trig_music& change) {
    change.musicTarget = mDeraduFinal;
    change.fadeTime = 0;
    keepOnlyIf(change, retryAtHerPit(change));
}

// The first time through, the Seed's centre leads on to the one who has been watching.
void goal(oGoalTrig& exit) {
    exit.visible = false;
    exit.goalInPlace = true;
    const bool revisit = stageCleared(Room::zevuvBattle1) && !globals().autoNextLevel;
    exit.target = revisit ? Room::originH : Room::originSeedScene;
}

const RoomSettings settings{Room::deraduBoss,
                            {
                                {"view", playZoomAtPlayer},
                                {"backdrop", backdrop},
                                {"intoTheCore", intoTheCore},
                                {"start", startMarker},
                                {"wide", focusWide},
                                {"hangar", hangar},
                                {"hall", hall},
                                {"fusedFight", fusedFight},
                                {"labFight", formArena<oDeraduP0>},
                                {"constructFight", formArena<oDeraduPhase1>},
                                {"bruteFight", formArena<oDeraduP1>},
                                {"lab", lab},
                                {"construct", construct},
                                {"fighter", facesLeft},
                                {"finalForm", finalForm},
                                {"finalTheme", finalTheme},
                                {"goal", goal},
                            }};

}  // namespace
}  // namespace qp
