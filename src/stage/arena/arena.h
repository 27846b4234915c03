// An arena shuts the player in until all that fights inside it is beaten. Whatever overlaps it belongs to it.
#pragma once

#include "core/active.h"

namespace qp {

struct class_attackable;

// How a fight is presented. Every type but the plain one gives the stage its tune back at the end.
enum ArenaType {
    ARENA_TYPE_PLAIN = 0,
    ARENA_TYPE_MAJOR = 1,  // has music of its own
    ARENA_TYPE_MINI = 2,
    ARENA_TYPE_BOSS = 3,        // a warning, a title card, and a tune for each phase
    ARENA_TYPE_LEVEL_BOSS = 5,  // a title card, and a second tune for the pinch
};

// What rooms, bosses and scenes tune.
struct ArenaSetup {
    ArenaType type = ARENA_TYPE_PLAIN;
    Real startDelay;              // she must be inside for so long before anything happens
    bool clearHazards = true;     // at the end
    bool altModeDestroy = false;  // in an alternate mode it clears itself
    bool arenaTreadmill = false;  // its wind and its camera focus go with it
    bool showArenaStats = false;  // pointers show its off-screen enemies

    // Each runs once, as the arena. Wrap a call with arguments: `endScript = [](oArena& self) { arenaDialogue(self,
    // "DIA_KEY"); }`.
    Script<> postStartScript, endScript;
    // A scene that comes before the start. It clears the flag when it ends.
    bool arenaPreCutscene = false;
    Script<> arenaPreCutsceneScript;

    Sound mainMusic, pinchMusic;
    bool musicOverride = false;  // a boss arena leaves the music alone

    Target boss;
    Real bossStartPhase = 2;  // the last phase before the pinch
    Real introDelay;          // holds a level boss's title card back
    bool ignoreIntro = false;
    bool bgBossAsPortrait = false;
    std::optional<Color> introCustomOverlayCol;
};

// The window in which an arena's spawners may release the next wave.
struct ArenaWaves {
    static constexpr int waveMaxSpawnDelay = 15, waveMaxSpawnTime = 15;

    bool needNewWave = true;                 // the window is open
    int waveSpawnDelay = waveMaxSpawnDelay;  // its first half, in which the spawners are left to themselves
    int waveSpawnTime = 0;                   // its second half, in which the arena hurries them
};

// How far the start sequence has come.
struct ArenaOpening {
    bool arenaStart = false;
    bool bossCutsceneActive = false, bossCutsceneDone = false;  // the warning before a boss
    int phase = 1;                                              // the boss phase whose music plays
    Ref<class_attackable> heldBoss;                             // whose bar the warning hides
};

struct oArena : Zone, ArenaSetup, ArenaWaves, ArenaOpening {
    bool active = false;  // she is inside and clear of the walls. `init` says that she has ever touched it
    bool hasBeenActive = false;
    bool done = false;  // it was found empty, and its walls are released
    int numberEnemiesLeft = 0;
    std::optional<int> endTimer;

    oArena();
    void create() override;
    void step() override;
    void draw() override;
    void cleanUp() override;
};

// The arena that an instance belongs to, or null.
inline oArena* arenaOf(const Instance& self) { return touching<oArena>(self); }
// Whether it belongs to one whose fight is on.
bool inActiveArena(const Instance& self);

// For an arena's scripts: starts a conversation that does not hold the player.
void arenaDialogue(oArena& self, std::string_view key);

}  // namespace qp
