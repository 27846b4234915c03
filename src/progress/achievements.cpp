#include "progress/achievements.h"

#include "art/progress/panels.h"
#include "core/store.h"
#include "progress/json_file.h"
#include "progress/notice.h"
#include "progress/records.h"
#include "progress/side_panel.h"
#include "progress/tables.h"
#include "progress/unlocks.h"
#include "runtime/files.h"
#include "sound/progress.h"

namespace qp {
namespace {

constexpr std::string_view fileName = achievementsFileName, holderName = "game_achievements";
constexpr const char *idPrefix = "ACH_", *noDate = "--/--/----";

constexpr int firstDataRow = 10;
enum AchievementColumn { idColumn, nameColumn, descriptionColumn, secretColumn };
enum TipColumn { titleColumn, textColumn };

game_achievements& achievements() { return the<game_achievements>(); }

// What a damaged file still holds: the date of each listed achievement that came before the damage. The holder's name
// comes last, and may be lost with it.
void salvageAchievements(game_achievements& self, const Json& root) {
    for (const Json& section : root) {
        const std::optional<std::string> holder = asText(member(section, "obj"));
        if (holder && holder != holderName) continue;
        for (const std::string& id : self.achievementIDs) {
            if (const std::optional<std::string> date = asText(member(section, id))) {
                self.unlockedAchievementsMap.setText(id, *date);
            }
        }
    }
}

// Another game on the same folder may have unlocked some since this one read the file, and an achievement once
// unlocked stays so: they are added before the file is written, or the write would take them away.
void takeInAchievementsUnlockedElsewhere(game_achievements& self) {
    const std::optional<Json> file = LoadJSONFromFile(fileName);
    if (!file) return;
    const Json& root = member(*file, "ROOT");
    if (!root.is_array()) return;
    for (const Json& section : root) {
        if (asText(member(section, "obj")) == holderName) self.unlockedAchievementsMap.addMissing(fromSection(section));
    }
}

bool saveUnlockedAchievements(game_achievements& self) {
    if (self.fileIsUnreadable) return true;  // the player was told at start
    const SaveAreaLock lock;                 // until the file is written with what the other game unlocked
    takeInAchievementsUnlockedElsewhere(self);
    if (self.fileIsDamaged && fileExists(fileName) && !copyFileAside(fileName, "damaged")) return false;
    self.fileIsDamaged = false;
    Json file;
    file["ROOT"] = Json::array({Json::object(), toSection(self.unlockedAchievementsMap, holderName)});
    return WriteToFile(fileName, encodeJson(file));
}

// A copy kept, and the player told. What could be read of it is written over it, so that the next start finds it whole.
void putDamagedFileAside(game_achievements& self) {
    self.fileIsDamaged = !copyFileAsideAndTell(fileName, "damaged", "ACHIEVEMENTS FILE IS DAMAGED");
    if (self.fileIsDamaged) return;
    const bool done = self.unlockedAchievementsMap.entries().empty()
                          ? deleteFile(fileName)  // we never write an empty one
                          : saveUnlockedAchievements(self);
    if (!done) showSaveFailure();
}

void loadUnlockedAchievements(game_achievements& self) {
    if (!fileExists(fileName)) return;
    const SaveAreaLock lock;  // so that a damaged file is not mended over another game's mending
    const JsonRead file = LoadJSONAsFarAsItReads(fileName);
    if (!file.whole && fileMayNotBeRead(fileName)) {
        self.fileIsUnreadable = true;
        return showUnreadableFile(fileName, "ACHIEVEMENTS CANNOT BE READ", "new ones not kept");
    }
    const Json& root = member(file.value, "ROOT");
    if (!root.is_array()) return putDamagedFileAside(self);
    if (!file.whole) {
        salvageAchievements(self, root);
        return putDamagedFileAside(self);
    }
    for (const Json& section : root) {
        if (asText(member(section, "obj")) == holderName) self.unlockedAchievementsMap = fromSection(section);
    }
    if (self.unlockedAchievementsMap.entries().empty()) putDamagedFileAside(self);  // we never write an empty one
}

// Its place in achievementIDs, if it is listed.
std::optional<int> findAchievement(const game_achievements& self, std::string_view id) {
    for (int i = 0; i < std::ssize(self.achievementIDs); ++i) {
        if (id == self.achievementIDs[i] || id == self.achGrid.cell(firstDataRow + i, idColumn)) return i;
    }
    return std::nullopt;
}

bool isSecret(const std::string& cell) { return cell == "1" || cell == "true" || cell == "TRUE"; }

// False while there is nothing to write on it.
bool drawEntryPanel(PanelClock& clock, const ListEntry* entry) {
    clock.frames = entry ? clock.frames + 1 : 0;
    constexpr Real overHub = 0.94;  // any clearer, and the signs of the hub get in among the words
    panel::drawToothedSheet(clock, here().mainMenu ? 1 : overHub);
    return entry && panel::drawTitle(clock.frames, "-" + entry->label + "-");
}

}  // namespace

REGISTER_KIND(game_achievements);

void game_achievements::create() {
    if (!becomeHolder()) return;
    achGrid = readTableOrEmpty("Achievements.csv");
    tipsGrid = readTableOrEmpty("Tips.csv");
    for (int row = firstDataRow; !achGrid.cell(row, idColumn).empty(); ++row) {
        achievementIDs.push_back(idPrefix + achGrid.cell(row, idColumn));
    }
    loadUnlockedAchievements(*this);
    shareByAdding(fileName);
}

void game_achievements::step() {
    // Another tab wrote the file before this one's write was handed over: it now holds theirs, to which ours are added.
    if (additionWasOvertaken(fileName) && !saveUnlockedAchievements(*this)) showSaveFailure();
    if (steamAchievementsChecked || !SteamIsReady()) return;
    for (const std::string& id : achievementIDs) {
        if (achievementUnlocked(id)) SteamUnlockAchievement(id);
    }
    steamAchievementsChecked = true;
}

void unlockAchievement(std::string_view id) {
    game_achievements& self = achievements();
    const std::optional<int> index = findAchievement(self, id);
    if (!index) return debugLog("Invalid achievement name");
    const std::string& fullID = self.achievementIDs[*index];
    SteamUnlockAchievement(fullID);  // every time, so that the store catches up
    if (achievementUnlocked(fullID)) return;

    const Date today = world().date();
    self.unlockedAchievementsMap.setText(fullID, fmt::format("{:02}/{:02}/{}", today.month, today.day, today.year));
    if (!saveUnlockedAchievements(self)) showSaveFailure();
    debugLog("UNLOCKED ACHIEVEMENT: " + fullID);
    restartSound(snAchievement, {.gain = 0.5});
    // The store shows a card of its own.
    if (!SteamIsReady())
        showNotice({sNoticeTrophy, "ACHIEVEMENT", self.achGrid.cell(firstDataRow + *index, nameColumn)});
}

std::optional<std::string> achievementUnlocked(std::string_view id) {
    const RecordMap& unlocked = achievements().unlockedAchievementsMap;
    if (!unlocked.has(id)) return std::nullopt;
    return unlocked.text(id).value_or(noDate);
}

void grantStageAchievement(Room stage) {
    const std::string_view id = roomFacts(stage).achievements.clear;
    if (!id.empty()) unlockAchievement(id);
}

void grantShardAchievements() {
    if (game().aShards >= 77) unlockAchievement("77SHARDS");
    if (game().aShards >= 130) unlockAchievement("MAXSHARDS");
}

void roomStartAchievementsSystem() {
    if (unlocks().colorID > 0 && unlocks().trailID > 0) unlockAchievement("COLORTRAIL");
    grantShardAchievements();
    if (game().nodeBank >= 10'000) unlockAchievement("MANYNODES");
    if (const std::string_view id = here().achievements.arrival; !id.empty()) unlockAchievement(id);
    for (const RoomFacts& facts : roomTable()) {
        const std::string_view id = facts.achievements.clear;
        if (!id.empty() && stageCleared(facts.room)) unlockAchievement(id);
    }
    if (stageCleared(Room::finalBattle)) {
        unlockAchievement("EXCEED");
        unlockAchievement("BEATGAME");
    }
    if (checkThingUnlocked("PERK_HYPER")) unlockAchievement("BUYEXCEED");
    if (checkThingUnlocked("COLOR_VELL")) unlockAchievement("FINALCOLOR");
}

std::vector<ListEntry> setupAchievementsMenu() {
    const Table& table = achievements().achGrid;
    // The main menu belongs to no slot, so it gives away no secrets.
    const bool gameBeaten = stageCleared(Room::finalBattle) && !here().mainMenu;
    std::vector<ListEntry> entries;
    for (int row = firstDataRow; !table.cell(row, nameColumn).empty(); ++row) {
        const std::optional<std::string> date = achievementUnlocked(idPrefix + table.cell(row, idColumn));
        const bool hidden = !date && isSecret(table.cell(row, secretColumn)) && !gameBeaten;
        entries.push_back({.label = date ? table.cell(row, nameColumn) : "?????",
                           .description = hidden ? "TOP SECRET" : table.cell(row, descriptionColumn),
                           .date = date.value_or(noDate),
                           .locked = !date});
    }
    return entries;
}

std::vector<ListEntry> setupTipMenu() {
    const Table& table = achievements().tipsGrid;
    std::vector<ListEntry> entries;
    for (int row = firstDataRow; !table.cell(row, titleColumn).empty(); ++row) {
        entries.push_back({table.cell(row, titleColumn), table.cell(row, textColumn)});
    }
    return entries;
}

void drawAchievementStats(PanelClock& self, const ListEntry* entry) {
    if (!drawEntryPanel(self, entry)) return;
    const Color color = entry->locked ? colors::grey : colors::white;
    drawText(entry->date, panel::middle, panel::subtitleY, panel::lettering(0.75, color));
    panel::drawProse(entry->description, panel::firstRowY, color);
}

void drawTipsMenu(PanelClock& self, const ListEntry* entry) {
    constexpr Real textTop = 107.2, wrapWidth = 528;
    if (drawEntryPanel(self, entry)) panel::drawProse(entry->description, textTop, colors::white, wrapWidth);
}

}  // namespace qp
