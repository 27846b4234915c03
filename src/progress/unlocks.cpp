/*
 * Keeps what is owned and what is switched on, and answers the shop and the play from it. Two maps
 * share the perk keys: unlocksMap says whether a perk is owned, perksMap whether it is on. The
 * init functions fill in missing keys first, because most of the buying and switching functions
 * refuse a key that its map lacks. What is stored is not always what counts: the check functions
 * also weigh the mode, the demo build and the tutorial.
 */
#include "progress/unlocks.h"

#include "core/effects/ribbon.h"
#include "core/game_system.h"
#include "player/player.h"
#include "progress/achievements.h"
#include "progress/modes.h"
#include "progress/records.h"
#include "progress/tables.h"
#include "ui/shop/shop.h"

namespace qp {
namespace {

// An upgrade's levels run from 0, not bought, to maxLevel.
struct Upgrade {
    std::string_view key;
    int maxLevel;
};

constexpr Upgrade upgradeIDList[] = {
    {"UPGR_WAVE", 2},    {"UPGR_STOPDASH", 2}, {"UPGR_SHIELD", 3}, {"UPGR_MAXSHIELD", 1}, {"UPGR_REZLOSS", 3},
    {"UPGR_REZGAIN", 2}, {"UPGR_LIVES", 3},    {"UPGR_DASHCD", 2}, {"UPGR_NODES", 2},     {"UPGR_DASHES", 1}};
constexpr std::string_view perksIDList[] = {"PERK_ULT",    "PERK_DASH",   "PERK_SPEED", "PERK_BREAK",
                                            "PERK_CHARGE", "PERK_MAGNET", "PERK_RUDEZ", "PERK_ZIZU",
                                            "PERK_DARUV",  "PERK_ZAVO",   "PERK_SOMA",  "PERK_HYPER"};
// The developers' shop rows, which act only through their price.
constexpr std::string_view debugKeys[] = {"TEST_POOR", "TEST_RICH"};

// 0 for a key that is no upgrade.
int maxLevelOf(std::string_view key) {
    for (const Upgrade& upgrade : upgradeIDList) {
        if (upgrade.key == key) return upgrade.maxLevel;
    }
    return 0;
}

void addMissingFlags(RecordMap& map, std::span<const std::string_view> keys) {
    for (std::string_view key : keys) {
        if (!map.has(key)) map.setFlag(key, false);
    }
}

// The tutorial and the pure modes are played with nothing from the shop.
bool playsBare() { return here().tutorial || (isAlternateGameMode() && !isPerksAltMode()); }

MenuItemType onceOwned(std::string_view key, MenuItemType type) {
    return checkThingUnlocked(key) ? type : MENU_ITEM_BUY;
}

// Both ends are allowed, so 0 and 99 pass for a maxID of 99. An id outside leaves the choice as it
// was.
bool wear(int& chosen, int id, int maxID) {
    if (id < 0 || id > maxID) return false;
    chosen = id;
    return true;
}

}  // namespace

REGISTER_KIND(game_unlock);
REGISTER_KIND(game_perk);

void game_unlock::create() {
    // An instance that does not become the holder stops here, without reading the table or
    // touching the map.
    if (!becomeHolder()) return;
    shopGrid = readTableOrEmpty("Shop.csv");
    initUnlocksMap();
}

void game_unlock::roomStart() { unlockedColors = unlockedTrails = 0; }

void game_unlock::step() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || trailID <= 0) return;
    // An id may be as high as 99 whatever the number of sprites, so one past the end falls back to
    // the first trail. With 12 sprites, 12 becomes 1.
    if (trailID >= std::ssize(trailSprites())) trailID = 1;
    if (!any<fx_flagTrail>()) spawn<fx_flagTrail>(pyxa->x, pyxa->y, pyxa->depth);
    // Set at each step, so that a ribbon already there takes on a newly chosen trail.
    for (fx_flagTrail& ribbon : each<fx_flagTrail>()) ribbon.sprite = trailSprites()[trailID];
}

void game_perk::create() {
    if (!becomeHolder()) return;
    initPerksMap();
}

void initUnlocksMap() {
    RecordMap& map = unlocks().unlocksMap;
    for (const Upgrade& upgrade : upgradeIDList) {
        if (!map.has(upgrade.key)) map.setNumber(upgrade.key, 0);
    }
    addMissingFlags(map, debugKeys);
    addMissingFlags(map, perksIDList);
}

void initPerksMap() { addMissingFlags(perks().perksMap, perksIDList); }

// The order of the tests matters: alternate modes without perks and the demo give 0 even for a key
// that is not held, while the tutorial gives -4 for one. The result is held to the upgrade's
// range, so a stored 5 for UPGR_WAVE reads as 2.
int checkUpgradeLevel(std::string_view key) {
    constexpr int notHeld = -4;
    if ((isAlternateGameMode() && !isPerksAltMode()) || isDemoBuild()) return 0;
    if (!unlocks().unlocksMap.has(key)) return notHeld;
    // The shop sees what is owned even while it is switched off.
    if (here().tutorial || (globals().disableUpgrades && !inRoom(Room::shop))) return 0;
    return clamp(toInt(unlocks().unlocksMap.number(key).value_or(0)), 0, maxLevelOf(key));
}

bool checkPerkStatus(std::string_view key) {
    return !playsBare() && (!isDemoBuild() || key == "PERK_ULT") && perks().perksMap.flag(key);
}

bool checkThingUnlocked(std::string_view key) { return unlocks().unlocksMap.flag(key); }

// Levels count from 0 here: with 2 held, levels 0 and 1 are owned and level 2 can be bought.
// Asking about an owned level also grants the achievement.
MenuItemType checkUpgradeBought(std::string_view key, int level) {
    if (level >= checkUpgradeLevel(key)) return MENU_ITEM_BUY_UPGRADE;
    unlockAchievement("FIRSTUPGRADE");
    return MENU_ITEM_OWNED;
}

MenuItemType checkPerkBought(std::string_view key) { return onceOwned(key, MENU_ITEM_PERK_TOGGLE); }
MenuItemType checkCosmeticColorBought(std::string_view key) { return onceOwned(key, MENU_ITEM_COLOR_SELECT); }
MenuItemType checkCosmeticTrailBought(std::string_view key) { return onceOwned(key, MENU_ITEM_TRAIL_SELECT); }

bool upgradeThing(std::string_view key) {
    debugLog(fmt::format("trying to upgrade {}", key));
    if (maxLevelOf(key) == 0 || !unlocks().unlocksMap.has(key)) {
        debugLog("upgrade failed");
        return false;
    }
    // One step at a time. With UPGR_SHIELD at 3 this gives 4, past its maximum; with 2 owned but
    // switched off it gives 1, which is not above 2. Both are refused.
    const int level = checkUpgradeLevel(key) + 1;
    // Where upgrades are switched off the level reads as 0, which must not cost her the ones that she owns.
    if (level > maxLevelOf(key) || level <= unlocks().unlocksMap.number(key).value_or(0)) return false;
    unlocks().unlocksMap.setNumber(key, level);
    debugLog(fmt::format("{} successfully upgraded to level {}", key, level));
    unlockAchievement("FIRSTUPGRADE");
    return true;
}

bool unlockThing(std::string_view key) {
    if (std::count(std::begin(debugKeys), std::end(debugKeys), key)) return true;
    if (!unlocks().unlocksMap.has(key)) return false;
    // This flips the switch, so the perk should be off beforehand. The result is ignored: a key
    // that is no perk is still marked as owned, and so is a perk that finds no free slot.
    togglePerk(key);
    if (key == "PERK_HYPER") unlockAchievement("BUYEXCEED");
    unlocks().unlocksMap.setFlag(key, true);
    return true;
}

// Unlike unlockThing, this does not ask whether the map has the key; setting the flag adds it.
void unlockCosmetic(std::string_view key, bool color, int id) {
    constexpr int collection = 10;
    game_unlock& owned = unlocks();
    (color ? owned.colorID : owned.trailID) = id;
    int& count = color ? owned.unlockedColors : owned.unlockedTrails;
    // The new one is counted before the test, so a count of 9 reaches the collection of 10.
    if (++count >= collection) unlockAchievement(color ? "10COLORS" : "10TRAILS");
    if (key == "COLOR_VELL") unlockAchievement("FINALCOLOR");
    debugLog(fmt::format("unlocked {}", key));
    owned.unlocksMap.setFlag(key, true);
}

// Clears the owned flag alone; perksMap and the chosen colour and trail stay as they are.
bool lockThing(std::string_view key) {
    if (!unlocks().unlocksMap.has(key)) return false;
    unlocks().unlocksMap.setFlag(key, false);
    return true;
}

bool togglePerk(std::string_view key) {
    RecordMap& map = perks().perksMap;
    if (!map.has(key)) return false;
    const bool switchingOn = !map.flag(key);
    // Tested before the switch, so the last free slot can still be taken. Switching off is not
    // held back by the limit.
    if (switchingOn && checkNumberOfPerks() >= game_perk::perkMaxSlots) return false;
    if (switchingOn && key != "PERK_ULT") unlockAchievement("PERKS");
    map.setFlag(key, switchingOn);
    checkNumberOfPerks();
    return true;
}

void toggleAllPerksOff() {
    RecordMap& map = perks().perksMap;
    // Goes through every key in the map, not just those of perksIDList. The count is then set
    // directly, since checkNumberOfPerks may be the caller.
    for (const auto& [key, on] : map.entries()) map.setFlag(key, false);
    perks().perkSlotsUsed = 0;
}

// More than a count: if more perks are on than there are slots, it switches them all off and
// returns 0.
int checkNumberOfPerks() {
    game_perk& holder = perks();
    holder.perkSlotsUsed = 0;
    for (std::string_view key : perksIDList) holder.perkSlotsUsed += holder.perksMap.flag(key);
    if (holder.perkSlotsUsed > holder.perkMaxSlots) toggleAllPerksOff();
    return holder.perkSlotsUsed;
}

void toggleAllUpgrades() {
    globals().disableUpgrades = !globals().disableUpgrades;
    refreshShopMenu();
}

bool setCosmeticColorID(int id) { return wear(unlocks().colorID, id, game_unlock::colorMaxID); }
bool setCosmeticTrailID(int id) { return wear(unlocks().trailID, id, game_unlock::trailMaxID); }

// Clearing drops the keys of colours and trails too, and initUnlocksMap puts back only upgrades,
// debug rows and perks. initPerksMap leaves perks that are on as they are, so toggleAllPerksOff
// has to follow. colorID and trailID are not reset.
void devResetUpgrades() {
    unlocks().unlocksMap.clear();
    initUnlocksMap();
    initPerksMap();
    toggleAllPerksOff();
}

}  // namespace qp
