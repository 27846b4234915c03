// Cosmic Hazard: Pyxa crosses the sky in the hyper form to Zevuv, beats him in three forms, climbs to the meteor that
// he calls down, holds it back and ends the story. The sky comes in seven sets, which the fight and its triggers swap.
#include "art/dialogue/cast.h"
#include "bosses/zevuv/final.h"
#include "bosses/zevuv/manifest.h"
#include "core/audio/triggers.h"
#include "core/backdrop/parallax.h"
#include "dialogue/cast/actors.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/triggers.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "player/doubles.h"
#include "player/phases.h"
#include "progress/modes.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/checkpoint.h"
#include "stage/goal.h"

namespace qp {
namespace {

// --- The sky ---

const LayerNames firstSky{"P1_Sky",   "P1_Sky2",   "P1_Sky3",   "P1_Sky4",  "P1_Sky5",
                          "P1_Stars", "P1_Stars2", "P1_Stars3", "P1_Stars4"};
const LayerNames divasSky{"P12_Sky",   "P12_Sky2",   "P12_Sky3",   "P12_Sky4",  "P12_Sky5",
                          "P12_Stars", "P12_Stars2", "P12_Stars3", "P12_Stars4"};
const LayerNames sparkles{"Sparkles"};
const LayerNames manifestSky{"P2_Rays", "P2_Stars", "P2_Sky", "P2_Sky2", "P2_Sky3", "P2_Sky4"};
const LayerNames manifestClouds{"BossP2CloudsFF", "BossP2CloudsFM", "BossP2CloudsFB",
                                "BossP2CloudsBF", "BossP2CloudsBM", "BossP2CloudsBB"};
const LayerNames climbSky{"End_Stars", "End_Stars2", "End_Stars3", "End_Sky",
                          "End_Sky2",  "End_Sky3",   "End_Sky4",   "End_Sky5"};

LayerNames joined(std::initializer_list<const LayerNames*> sets) {
    LayerNames names;
    for (const LayerNames* set : sets) names.insert(names.end(), set->begin(), set->end());
    return names;
}

// The first phase's sky races left, farther layers slower; while the Divas are called it races right.
void registerSky(oBGController& self, const LayerNames& names, Real direction) {
    constexpr std::array<double, 9> scroll{0.75, 0.8, 0.85, 0.9, 0.95, 0.55, 0.6, 0.65, 0.7};
    constexpr std::array<double, 9> speed{1, 0.8, 0.6, 0.4, 0.25, 1, 0.9, 0.8, 0.7};
    constexpr Real fastest = 20;
    for (std::size_t i = 0; i < names.size(); ++i) {
        setLayerAsBackground(self, names[i], {.scrollX = scroll[i], .speedX = direction * fastest * speed[i]});
    }
}

void sky(oBGController& self) {
    constexpr std::array<double, 6> cloudSpeeds{-5, -3, -1.75, 1.75, 3, 5};
    constexpr std::array<double, 8> climbSpeeds{1, 0.95, 0.9, 0.85, 0.8, 0.75, 0.65, 0.55};
    constexpr Real sparkleRise = -40, climbFall = 90;

    registerSky(self, firstSky, -1);
    registerSky(self, divasSky, 1);
    setLayerAsBackground(self, "Sparkles", {.speedY = sparkleRise});
    for (const std::string& name : manifestSky) setLayerAsBackground(self, name, {});
    for (std::size_t i = 0; i < manifestClouds.size(); ++i) {
        setLayerAsBackground(self, manifestClouds[i], {.speedX = cloudSpeeds[i]});
    }
    // In the order the climb lists them: the skies first, the stars after.
    const LayerNames climbOrder{"End_Sky",  "End_Sky2",  "End_Sky3",   "End_Sky4",
                                "End_Sky5", "End_Stars", "End_Stars2", "End_Stars3"};
    for (std::size_t i = 0; i < climbOrder.size(); ++i) {
        setLayerAsBackground(self, climbOrder[i], {.speedY = climbFall * climbSpeeds[i]});
    }
    setLayerAsBackground(self, "SolarSystem", {});
}

void swap(trigBGSwap& self, const LayerNames& show, const LayerNames& hide) {
    self.bgToShow = show;
    self.bgToHide = hide;
}

// --- The manifest figure ---

// His arena starts no music of its own. On a first attempt in the story it waits a moment with her inside.
void manifestArena(oArena& arena) {
    constexpr Real settling = 15;
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oZevuvFinalP2>;
    arena.bgBossAsPortrait = true;
    arena.introCustomOverlayCol = Color{222, 145, 222};
    arena.introDelay = isAlternateGameMode() ? 19 : 60;
    arena.mainMusic = arena.pinchMusic = {};
    arena.musicOverride = true;
    const bool firstTime = !game().cutsceneSkip || game().checkpointX < arena.x;
    if (!isAlternateGameMode() && firstTime) arena.startDelay = settling;
}

// --- Music ---

// Whether a restart put her at the checkpoint that this area covers.
bool atItsCheckpoint(const Instance& self) {
    for (const oCheckpoint& post : each<oCheckpoint>()) {
        if (post.x == game().checkpointX && overlaps(self, post)) return true;
    }
    return false;
}

bool overCheckpoint(const Instance& self) {
    for (const oCheckpoint& post : each<oCheckpoint>()) {
        if (overlaps(self, post)) return true;
    }
    return false;
}

void tune(trig_music& self, Sound track, Sound interlude) {
    self.fadeTime = 0;
    self.musicTarget = track;
    if (!atItsCheckpoint(self)) self.interludeTarget = interlude;
}

// The manifest figure's arrival plays its own theme; only a restart that skips it, or a mode that cuts it short,
// has the area play it.
void phaseTwoMusic(trig_music& self) {
    self.fadeTime = 0;
    if (atItsCheckpoint(self) || (isAlternateGameMode() && overCheckpoint(self))) {
        self.musicTarget = mManifest;
    } else {
        self.musicTarget = {};
    }
}

// --- The ends ---

void storyGoal(oGoalTrig& goal) {
    goal.target = Room::credits;
    goal.clearMusic = mFinalClear;
    goal.postGoalScript = CUT_CSHEnd;
}

void openingWord(trig_dialogue& self) {
    self.diaStartID = "DIA_CMH-Final0";
    keepOnlyIf(self, !isAlternateGameMode() && !game().rewatchingScene && game().checkpointX <= 0);
}

// The scene figures stand in front of her, and so of the light of her last blow, which fills the view behind her.
void inFront(Instance& figure) { figure.depth = player().depth - 20; }

void figure(oZevuv_Cutscene& him, Sprite pose) {
    inFront(him);
    him.opacity = 1;
    him.sprite = pose;
}

// The two of the ending stand in front of the white that the last blow leaves, and of the cloud they are left on;
// the figures of the closing shot, and its wall of light, stay behind it.
void atTheEnd(Instance& figure) { figure.depth = layerDepth("Whiteout") - 20; }

// Unseen until the ending fades them in.
void silhouette(oZevuv_Cutscene& him) {
    atTheEnd(him);
    him.silhouette = true;
    him.opacity = 0;
    him.sprite = sZevuvDisappear;
}

void silhouette(oPlayerCutscene2& her) {
    atTheEnd(her);
    her.silhouette = true;
    her.opacity = 0;
}

// A boss rush begins at the end of the crossing, unless a restart puts her at a checkpoint.
void rushStart(Instance& marker) { keepOnlyIf(marker, !game().hasCheckpoint()); }

void pyxa(oPlayer& self) {
    self.status = PLAYER_STATUS_HYPER;
    self.statusTimer = 9999;
    self.nodes = 100;
}

// A view that cuts to its mark.
void held(trigCameraFocus& area, Real zoom) {
    area.instaFocus = true;
    area.cameraScale = zoom;
}

void wind(oWind& self, Real absVelX, Real strengthX) {
    self.absVelX = absVelX;
    self.strengthX = strengthX;
    self.forceDir = 1;
}

const RoomSettings settings{
    Room::finalBattle,
    {
        {"pyxa", pyxa},
        {"rushStart", rushStart},
        {"view", playZoomAtPlayer},
        {"sky", sky},
        // Each of Zevuv's first two forms opens the portal out of its arena itself, so neither arena opens one of its
        // own when it ends.
        {"phaseOne", [](oArena& arena) { arena.boss = kind<oZevuvFinalP1>; }},
        {"firstForm", [](oZevuvFinalP1& zevuv) { static_cast<ArenaBox&>(zevuv) = mapBox("firstForm"); }},
        {"summons", [](oArena& arena) { arena.boss = kind<oZevuvFinalP12>; }},
        {"manifest", manifestArena},
        {"zevuv", [](oZevuvFinalP2& zevuv) { zevuv.depth = zevuv.ogDepth = player().depth + 100; }},
        // Against her, with the lines; behind her, with the lines; with her; and at the edge, a wall of wind.
        {"headwind",
         [](oWind& self) {
             const Real run = player().runSpeed;
             wind(self, 0.75 * (run - 4), -(run - 4));
             self.forceShowLines = true;
         }},
        {"tailwind",
         [](oWind& self) {
             wind(self, 0, 5);
             self.forceShowLines = true;
         }},
        {"pull",
         [](oWind& self) {
             const Real run = player().runSpeed;
             wind(self, 0.75 * (run - 4), run - 4);
         }},
        {"edge",
         [](oWind& self) {
             const Real run = player().runSpeed;
             wind(self, 0.75 * 2.5 * run, -2.5 * run);
             self.hyperWind = self.windIgnoreOverride = true;
         }},
        {"tweak", [](oZevuv_Cutscene& him) { figure(him, sZevuv_unmaskedTweak); }},
        {"glare", [](oZevuv_Cutscene& him) { figure(him, sZevuv_unmaskedCrossGlare); }},
        // At the end they face each other: he from the left, she from the right.
        {"hisEnd",
         [](oZevuv_Cutscene& him) {
             silhouette(him);
             him.scaleX = 1;
         }},
        {"herEnd",
         [](oPlayerCutscene2& her) {
             silhouette(her);
             her.facingDir = -1;
         }},
        // Camera zones. Held on their marks: a wide look at the sky to start, each of Zevuv's boxes and the way up
        // to the last, the scene beside him, her launch seen from afar, and the meteor. The crossing and the climb
        // give the camera back to her.
        {"wideOpening", [](trigCameraFocus& area) { area.cameraScale = 4; }},
        {"firstView", focusWide},
        {"divasView", focusWide},
        {"upToHim", focusWide},
        {"manifestView", [](trigCameraFocus& area) { held(area, 1); }},
        {"sceneView", [](trigCameraFocus& area) { held(area, 0.5); }},
        {"launch", [](trigCameraFocus& area) { held(area, 4); }},
        {"meteorView", [](trigCameraFocus& area) { held(area, 2); }},
        {"crossing", unfocusWide},
        {"climb", unfocusWide},
        // Music
        {"opening",
         [](trig_music& self) {
             self.fadeTime = 0;
             self.musicTarget = mCosmicHazard;
             self.interludeTarget = mCosmicHazardIntro;
         }},
        {"second", [](trig_music& self) { tune(self, mZevuvAscendant, mZevuvAscendantInter); }},
        {"third", [](trig_music& self) { tune(self, mRivalsRecalled, mRivalsRecalledInter); }},
        {"phaseTwo", phaseTwoMusic},
        {"finale",
         [](trig_music& self) {
             self.fadeTime = 0;
             self.musicTarget = mInvincibleEX;
             self.interludeTarget = mInvincibleEXIntro;
         }},
        {"hush", [](trig_music& self) { self.fadeTime = 0; }},
        {"fadeOut", [](trig_music&) {}},
        // The sky
        {"intoTheDivas", [](trigBGSwap& self) { swap(self, divasSky, firstSky); }},
        {"intoTheManifest",
         [](trigBGSwap& self) {
             if (manifestZevuv() && manifestZevuv()->bgActive) return destroy(self);
             if (isAlternateGameMode()) {
                 swap(self, joined({&sparkles, &manifestClouds, &manifestSky}), joined({&firstSky, &divasSky}));
             } else {
                 swap(self, firstSky, divasSky);
             }
         }},
        {"returnToOne",
         [](trigBGSwap& self) {
             swap(self, firstSky, joined({&divasSky, &manifestClouds, &manifestSky}));
         }},
        {"ending",
         [](trigBGSwap& self) {
             swap(self, climbSky, joined({&sparkles, &firstSky, &divasSky, &manifestClouds, &manifestSky}));
             self.persist = true;
         }},
        // The ends
        {"goal", storyGoal},
        {"modeGoal", [](oGoalTrigAlt& goal) { goal.target = Room::modeSelect; }},
        {"beforeTheClimb", [](trig_cut& self) { self.cutsceneScript = CUT_CSH_PreQTE; }},
        {"ogennasWord", openingWord},
    }};

}  // namespace
}  // namespace qp
