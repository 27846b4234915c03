// Achievements belong to the installation, not to a slot. The tips share their pages' look.
#pragma once

#include "progress/panels.h"
#include "progress/record_map.h"
#include "runtime/table.h"

namespace qp {

inline constexpr std::string_view achievementsFileName = "qPAchievements.sav";

// The persistent holder of both tables and of what has been achieved.
struct game_achievements : class_system {
    Table achGrid, tipsGrid;
    std::vector<std::string> achievementIDs;  // with their "ACH_"
    RecordMap unlockedAchievementsMap;        // the date of each
    bool fileIsDamaged = false;               // a copy of it must be kept before it is written again
    bool fileIsUnreadable = false;            // the game may not read it, so it is never written over
    bool steamAchievementsChecked = false;

    void create() override;
    void step() override;
};

// From anywhere, any number of times. The id is one of data/Achievements.csv, with or without "ACH_".
void unlockAchievement(std::string_view id);
// The date on which it was unlocked. This id needs its "ACH_".
std::optional<std::string> achievementUnlocked(std::string_view id);
// The achievement for clearing that stage, if it has one.
void grantStageAchievement(Room stage);
// Those for the number of A-shards held.
void grantShardAchievements();
// At the start of a hub: grants what follows from the slot.
void roomStartAchievementsSystem();

// A row of the achievements page or the tips page.
struct ListEntry {
    std::string label, description;
    std::string date;  // a tip has none
    bool locked = false;
};
std::vector<ListEntry> setupAchievementsMenu();
std::vector<ListEntry> setupTipMenu();

// The panel for the entry under the cursor; null on "BACK". They advance `frames` themselves.
void drawAchievementStats(PanelClock& self, const ListEntry* entry);
void drawTipsMenu(PanelClock& self, const ListEntry* entry);

}  // namespace qp
