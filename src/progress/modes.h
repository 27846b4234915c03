// The alternate modes: a list of stages played back to back on one timer. getGameMode and isAlternateGameMode are the
// controller's.
#pragma once

#include "core/game_system.h"

namespace qp {

// Starts a run from its first stage, or goes back to the story.
void setGameMode(GameMode mode);
// Picks a mode in the menu, which then asks for confirmation...
void queueGameMode(GameMode mode);
inline GameMode getQueuedGameMode() { return game().queuedGameMode; }
// ...and starts it.
void setGameMode2();
// Starts the current run over.
void resetAltGameMode();

// An alternate mode in which upgrades and perks stay on.
bool isPerksAltMode();
// With or without them.
bool isStageRush();
// Whether this is the last stage of a run.
bool altModeFinalLevel();

// Empty for a mode that has none.
std::string_view getModeName(GameMode mode);
std::string_view getModeDescription(GameMode mode);
// The key of its record.
std::string_view getGameModeVarName(GameMode mode);

// A mode's bests. Each may come from a different run.
bool getModeCleared(GameMode mode);
std::optional<Real> getModeTime(GameMode mode);
std::optional<Real> getModeHits(GameMode mode);
std::optional<Real> getModeLosses(GameMode mode);
std::string getModeTimeString(GameMode mode);

void recordCurModeLoss();
// Forgets the run.
void resetModeScores();
// Readies a run: no checkpoint, no hits or losses, and no time yet.
void prepModeScores();
// At the last goal: takes the run's time and, if mdCur_cleared is set, keeps what beats the record. It does not save.
void recordAltModeData();

}  // namespace qp
