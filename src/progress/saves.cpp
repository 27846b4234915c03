#include "progress/saves.h"

#include "art/progress/panels.h"
#include "core/core.h"
#include "progress/achievements.h"
#include "progress/modes.h"
#include "progress/notice.h"
#include "progress/records.h"
#include "progress/slot_file.h"
#include "progress/stages.h"
#include "progress/unlocks.h"
#include "runtime/files.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/progress.h"
#include "ui/menu/menu.h"

namespace qp {
namespace {

void updateSaveQuickStats() {
    QuickStats& stats = files();
    stats = {.qStats_Nodes = game().nodeBank,
             .qStats_Shards = game().aShards,
             .qStats_World = game().currentWorld,
             .qStats_GameClear = stageCleared(Room::finalBattle)};
    for (Room stage : validLevelIDs()) {
        stats.qStats_Levels += stageCleared(stage);
        stats.qStats_SRanks += checkStageSRanked(stage);
    }
}

// One step of the wait between choosing a slot and sliding to its hub.
void queueGameLoad(game_files& self) {
    if (self.timer > 0) {
        --self.timer;
        return;
    }
    SlideTrans(game().currentWorld);
    self.queueLoad = false;
    self.timer = self.maxTimer;
}

// Says so if the slot is not valid.
bool refuses(int slot, std::string_view refusal) {
    if (saveFileNumberValid(slot)) return false;
    debugLog(refusal);
    return true;
}

const SlotGlance& glanceAt(int slot) {
    std::map<int, SlotGlance>& glances = files().glances;
    auto seen = glances.find(slot);
    if (seen == glances.end()) seen = glances.emplace(slot, glanceAtSlotFile(getSaveFileName(slot))).first;
    return seen->second;
}

// Kept for the player to mend or to send us, and out of the way of a new game.
void setDamagedSlotAside(int slot) {
    playSound(snHit);
    setFileAsideAndTell(getSaveFileName(slot), "damaged", fmt::format("SAVE {} IS DAMAGED", slot + 1));
    files().glances.erase(slot);
}

// Its file is the player's to mend, so it keeps its slot.
void tellOfUnreadableSlot(int slot) {
    playSound(snHit);
    showUnreadableFile(getSaveFileName(slot), fmt::format("SAVE {} CANNOT BE READ", slot + 1));
    files().glances.erase(slot);
}

// What could be taken over of a file of the earlier format has been, and the slot is written anew with it at once, so
// that a game left before its next save is still there. The earlier file is kept beside it, in case it was a game of
// ours that lost its version. Its copy comes first: whenever the game is stopped, the slot holds the earlier file, or
// the new one with the copy beside it. If the new one cannot be written, the earlier file stays in the slot too.
bool takeOverEarlierSlot(int slot) {
    const std::string name = getSaveFileName(slot);
    files().glances.erase(slot);
    if (!copyFileAsideAndTell(name, "earlier", fmt::format("SAVE {} WAS OF AN EARLIER VERSION", slot + 1))) {
        return false;
    }
    files().loadedSlot = slot;
    static_cast<void>(SaveGame(slot));  // which tells the player if it fails; the next save point tries again
    return true;
}

// Another game has made or deleted the slot's file since the page read it: the page shows it as it is now, and the
// player learns why nothing happened.
void tellOfSlotChangedElsewhere(int slot, std::string_view change) {
    playSound(snHit);
    showNotice({sNoticeWarning, fmt::format("SAVE {} WAS {} IN ANOTHER WINDOW", slot + 1, change),
                change == "STARTED" ? "Continue it, or pick a free slot" : "Nothing is left to continue"});
    files().glances.erase(slot);
}

}  // namespace

REGISTER_KIND(game_files);

void game_files::create() { becomeHolder(); }

void game_files::step() {
    if (queueLoad) queueGameLoad(*this);
}

bool saveFileNumberValid(int slot) {
    if (slot >= 0 && slot <= maxSaveFileNumber) return true;
    debugLog(fmt::format("Save file {} out of acceptable range.", slot));
    return false;
}

std::string getSaveFileName(int slot) {
    return saveFileNumberValid(slot) ? fmt::format("qPSave{}.sav", slot) : "randomlyPlacedText12312412475.invalidFile";
}

void setSaveFileNumber(int slot) {
    if (saveFileNumberValid(slot)) files().saveFileNumber = slot;
}

bool saveFileExists(int slot) { return saveFileNumberValid(slot) && fileExists(getSaveFileName(slot)); }

bool saveFileIsDamaged(int slot) { return saveFileNumberValid(slot) && glanceAt(slot).damaged; }

bool saveFileIsUnreadable(int slot) { return saveFileNumberValid(slot) && glanceAt(slot).unreadable; }

bool anySaveFileExists() {
    for (int slot = 0; slot <= maxSaveFileNumber; ++slot) {
        if (!saveFileExists(slot)) continue;
        unlockAchievement("NEWGAME");
        return true;
    }
    return false;
}

void forgetSlotGlances() { files().glances.clear(); }

bool SaveGame(int slot) {
    if (refuses(slot, "Save aborted.")) return false;
    if (files().loadedSlot != slot && saveFileExists(slot)) {
        debugLog(fmt::format("Save aborted: {} holds a game that was not loaded.", getSaveFileName(slot)));
        return false;
    }
    updateSaveQuickStats();
    files().glances.erase(slot);
    if (!writeSlotFile(getSaveFileName(slot))) {
        showSaveFailure();
        return false;
    }
    files().loadedSlot = slot;
    return true;
}

bool SaveCurrentFile() { return SaveGame(getCurrentSaveFileNumber()); }

bool LoadGame(int slot) {
    if (game().wvKBuild || refuses(slot, "Load aborted.")) return false;
    const std::string name = getSaveFileName(slot);
    switch (loadSlotFile(name)) {
        case SlotKind::missing:
        case SlotKind::unreadable:
        case SlotKind::damaged: return false;
        case SlotKind::earlier: return takeOverEarlierSlot(slot);
        case SlotKind::current: break;
    }
    files().loadedSlot = slot;
    return true;
}

bool LoadQuickStats(int slot) {
    if (refuses(slot, "Stats load aborted.")) return false;
    const std::optional<QuickStats> stats = glanceAt(slot).stats;
    if (!stats) return false;
    static_cast<QuickStats&>(files()) = *stats;
    setSaveFileNumber(slot);
    debugLog(fmt::format("Successfully loaded quickstats from file {}", slot));
    return true;
}

void saveFileClearSystemData() {
    files().loadedSlot.reset();
    game().nodeBank = game().aShards = 0;
    game().currentWorld = Room::neoH;

    records().levelMap.clear();
    records().modeMap.clear();
    resetModeScores();

    game_unlock& owned = unlocks();
    owned.colorID = owned.trailID = owned.unlockedColors = owned.unlockedTrails = 0;
    owned.unlocksMap.clear();
    initUnlocksMap();
    perks().perksMap.clear();
    initPerksMap();
}

void createNewSaveFile(int slot) {
    if (!saveFileNumberValid(slot)) return;
    if (saveFileExists(slot)) return debugLog(fmt::format("Save file {} already exists.", getSaveFileName(slot)));
    saveFileClearSystemData();
    if (SaveGame(slot)) debugLog(fmt::format("Save file {} created.", getSaveFileName(slot)));
}

bool saveFileStartedElsewhere(int slot) { return saveFileExists(slot) && files().loadedSlot != slot; }

void fileSelectNewGame(int slot) {
    if (!saveFileNumberValid(slot)) return;
    if (saveFileStartedElsewhere(slot)) return tellOfSlotChangedElsewhere(slot, "STARTED");
    globals().disableUpgrades = false;  // switched off in another slot's shop, not in this one
    setSaveFileNumber(slot);
    createNewSaveFile(slot);
    playSound(snVDHSwing);
    unlockAchievement("NEWGAME");
    FadeTrans(Room::gameIntroCutscene, 0.1, colors::black);
}

void fileSelectLoadGame(int slot) {
    if (!saveFileNumberValid(slot)) return;
    // As it is now, not as the page last saw it.
    switch (slotFileKind(getSaveFileName(slot))) {
        case SlotKind::damaged: return setDamagedSlotAside(slot);
        case SlotKind::unreadable: return tellOfUnreadableSlot(slot);
        case SlotKind::missing: return tellOfSlotChangedElsewhere(slot, "DELETED");
        default: break;
    }
    globals().disableUpgrades = false;
    saveFileClearSystemData();
    setSaveFileNumber(slot);
    LoadGame(slot);
    debugLog(fmt::format("Loading save file {}.", slot));

    game_files& holder = files();
    holder.queueLoad = true;
    holder.timer = holder.maxTimer;
    holdMenus(holder.maxTimer + 10);  // until the slide has begun
    queueGameLoad(holder);
}

void queueFileDeletionMenu(int slot) {
    if (!saveFileExists(slot)) return;
    // The page must not show another slot's figures for one that has none.
    if (!LoadQuickStats(slot)) static_cast<QuickStats&>(files()) = {};
    setSaveFileNumber(slot);
    turnMenuTo(MENU_PAGE_FILE_DELETE_CONFIRM);
    debugLog(fmt::format("Queued file {} for deletion. Be careful.", slot));
}

void deleteCurrentSaveFile() {
    const std::string name = getCurrentSaveFileName();
    if (!fileExists(name)) return;
    files().glances.erase(getCurrentSaveFileNumber());
    if (!deleteFile(name)) {
        playSound(snHit);
        return;
    }
    debugLog(fmt::format("Save file {} deleted.", name));
    saveFileClearSystemData();
    playSound(snResonanceBreaker);
    FadeTrans(Room::menu, 0.025, colors::white);
}

}  // namespace qp
