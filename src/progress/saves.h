// Save slots. There is no save in memory apart from the holders: saving writes their state, loading overwrites it.
#pragma once

#include <map>

#include "core/active.h"
#include "core/rooms.h"

namespace qp {

inline constexpr int maxSaveFileNumber = 99;

// What the file page shows of a slot.
struct QuickStats {
    Real qStats_Levels, qStats_Nodes, qStats_Shards, qStats_SRanks;
    Room qStats_World = Room::neoH;
    bool qStats_GameClear = false;
};

// What the file page shows of a slot.
struct SlotGlance {
    bool damaged = false;     // it can be neither continued nor overwritten
    bool unreadable = false;  // nor this, for want of the right to read it; but it is left as it is
    std::optional<QuickStats> stats;
};

// The persistent holder of the slot in use.
struct game_files : class_system, QuickStats {
    static constexpr int maxTimer = 30;

    int saveFileNumber = 0;
    // The slot that the holders' progress came from or was saved to. No other slot's file is ever overwritten.
    std::optional<int> loadedSlot;
    bool queueLoad = false;  // a slot is loaded, and the slide to its hub waits for the timer
    int timer = maxTimer;
    // Each slot as the file page saw it, read once a visit and again only after the game has changed its file.
    std::map<int, SlotGlance> glances;

    void create() override;
    void step() override;
};

inline game_files& files() { return the<game_files>(); }

bool saveFileNumberValid(int slot);
// For a slot that is not valid, a name that never exists.
std::string getSaveFileName(int slot);
inline int getCurrentSaveFileNumber() { return files().saveFileNumber; }
inline std::string getCurrentSaveFileName() { return getSaveFileName(getCurrentSaveFileNumber()); }
void setSaveFileNumber(int slot);
bool saveFileExists(int slot);
// Its file cannot be read whole, as the file page saw it. It can be neither continued nor overwritten.
bool saveFileIsDamaged(int slot);
// The game may not read its file, as the file page saw it. It can be neither continued nor overwritten, and is left be.
bool saveFileIsUnreadable(int slot);
bool anySaveFileExists();
// A visit of the file page begins: the slots are read anew, once each, as the page asks for them.
void forgetSlotGlances();

// False if nothing was written. If the disk is to blame, the player is told.
bool SaveGame(int slot);
bool SaveCurrentFile();
// False if the file is missing or damaged; it and the holders are then as they were.
bool LoadGame(int slot);
// Reads the quick stats of a slot (once a visit of the file page), and makes it the slot in use. False if it has none.
bool LoadQuickStats(int slot);
// Resets every holder to a new game.
void saveFileClearSystemData();
// Starts a new game in a slot that has no file.
void createNewSaveFile(int slot);

// --- The rows of the file pages ---

// A slot that another game has started since the page read it (its file is there, and this game did not make it)
// is not started anew: the player is told, and may continue it.
void fileSelectNewGame(int slot);
bool saveFileStartedElsewhere(int slot);
// A damaged file is not loaded: it is set aside, which frees its slot, and the player is told. One that the game may
// not read is left where it is, and the player told so; one that another game has deleted is not played.
void fileSelectLoadGame(int slot);
void queueFileDeletionMenu(int slot);
void deleteCurrentSaveFile();

}  // namespace qp
