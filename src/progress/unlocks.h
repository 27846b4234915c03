// What the shop sells: upgrades, perks, colours and trails. Keys are those of data/Shop.csv.
#pragma once

#include "core/active.h"
#include "progress/record_map.h"
#include "runtime/table.h"
#include "ui/menu_item.h"

namespace qp {

// The persistent holder of what is owned and worn.
struct game_unlock : class_system {
    static constexpr int colorMaxID = 99, trailMaxID = 99;

    Table shopGrid;
    RecordMap unlocksMap;                        // a level for an upgrade, a flag for all else
    int colorID = 0, trailID = 0;                // 0 is her own colours, and no trail
    int unlockedColors = 0, unlockedTrails = 0;  // as the shop last counted them

    void create() override;
    void roomStart() override;
    void step() override;
};

// The persistent holder of which perks are switched on.
struct game_perk : class_system {
    static constexpr int perkMaxSlots = 200;

    RecordMap perksMap;
    int perkSlotsUsed = 0;

    void create() override;
};

inline game_unlock& unlocks() { return the<game_unlock>(); }
inline game_perk& perks() { return the<game_perk>(); }

// These add the keys that a map lacks, and leave the others alone.
void initUnlocksMap();
void initPerksMap();

// --- In play ---

// 0 wherever upgrades are switched off, and -4 for a key that the slot does not hold.
int checkUpgradeLevel(std::string_view key);
// Switched on, and allowed here.
bool checkPerkStatus(std::string_view key);
// Owned, whatever the mode.
bool checkThingUnlocked(std::string_view key);

// --- What the shop shows ---

MenuItemType checkUpgradeBought(std::string_view key, int level);
MenuItemType checkPerkBought(std::string_view key);
MenuItemType checkCosmeticColorBought(std::string_view key);
MenuItemType checkCosmeticTrailBought(std::string_view key);
// Whether it is on offer yet.
bool checkPerkUnlockCondition(std::string_view key);
bool checkCosmeticUnlockCondition(std::string_view key);

// --- Buying and switching. The shop takes the price and saves. False means that nothing changed. ---

bool upgradeThing(std::string_view key);
// A perk is switched on as it is bought...
bool unlockThing(std::string_view key);
// ...and a colour (or else a trail) put on.
void unlockCosmetic(std::string_view key, bool color, int id);
bool lockThing(std::string_view key);
bool togglePerk(std::string_view key);
void toggleAllPerksOff();
// Recounts perkSlotsUsed.
int checkNumberOfPerks();
void toggleAllUpgrades();
bool setCosmeticColorID(int id);
bool setCosmeticTrailID(int id);
// For developers: sells everything back, for nothing.
void devResetUpgrades();

}  // namespace qp
