#pragma once

#include "runtime/runtime.h"

namespace qp {

// The size of screen space.
inline constexpr int screenWidth = 1280, screenHeight = 720;

// What the player sets in the menus.
struct Options {
    bool fullscreen = false;
    Real masterVol = 1, musicVol = 0.2, soundVol = 0.25;

    bool optimized = false;  // low-effects mode
    Real fxOpacity = 1;
    Real screenShakeCoeff = 1;
    bool outlineEnemies = false;
    bool disableDistortion = false;
    bool damageText = false;
    bool directionCursor = false;
    bool showPassiveDialogue = false;
    bool frameBasedTimer = false;
    bool hideAllHUD = false;

    bool punchHold = false;  // hold to attack
    bool jumpHold = false;   // hold to wall-jump
    bool autoNextLevel = false;
    bool disableUpgrades = false;
    int gameSpeedArrIdx = 2;
};

// The freeze that gives hits their weight, and that time stop is made of. Anyone may raise it; only the controller
// counts it down.
struct Hitstop {
    static constexpr int maxHitstopCD = 10;

    Real hitstopFrames;
    bool hardStop = false;  // it also holds those who ignore hitstop
    int hitstopCD = 0;
};

struct Globals : Options, Hitstop {
    Real gameSpeed = 1;  // the factor now applied
    int ioFrames = 0;    // until the next door may read its record
    int fxDelay = 0;
    bool showHitboxes = false, trainingEnemyOverlay = false;
    bool steam_active = false;
};

inline Globals& globals() { return global<Globals>(); }

inline bool inHitstop() { return globals().hitstopFrames > 0; }
// Makes the hitstop last at least so long.
inline void raiseHitstop(Real frames) { globals().hitstopFrames = max(globals().hitstopFrames, frames); }

// Enemies of the Origin Seed come in crowds, so each has this share of its health.
inline constexpr Real originSeedHPCoeff = 0.45;

// The game-speed option changes the frame rate, so every duration stays a count of frames.
inline constexpr std::array<Real, 5> gameSpeedArray{0.5, 0.84, 1, 1.25, 1.5};
inline constexpr std::array<std::string_view, 5> gameSpeedArrayStr{"50% (Slow)", "84% (PAL Speed)", "100% (Normal)",
                                                                   "125% (Faster)", "150% (Fastest)"};
// Chooses a speed. The frame rate follows at the next setGameSpeedToCurrent.
void setGameSpeed(int index);
void setGameSpeedToCurrent();
// The chosen factor, whether or not it is applied just now.
Real getGameSpeedRatio();
// Normal speed for a menu or a scene; the option stays.
void resetGameSpeedTemp();
// Normal speed, and the option too.
void resetGameSpeed();

}  // namespace qp
