/*
 * Builds the shop's four shelves from the grid in unlocks(). Each walk starts at a fixed row and
 * ends at the first empty name cell; wareAt turns a row into a Ware, and shelve masks one that is
 * not on offer. Upgrades do without shelve and leave out the levels not yet reached. Colors and
 * trails share shelfOf, which also recounts what is owned. Fixed rows close each shelf, the last
 * of them leading back.
 */
#include "ui/shop/shelves.h"

#include <charconv>

#include "progress/records.h"
#include "progress/unlocks.h"

namespace qp {
namespace {

// These must match the grid, with a nameless row after each block: without one, the walk over the
// upgrades from 10 would run on into the perks at 46.
constexpr int firstUpgradeRow = 10, firstPerkRow = 46, firstColorRow = 64, firstTrailRow = 106;
enum Column { keyColumn, nameColumn, levelOrIdColumn, costColumn, descriptionColumn, previewColumn, lockTextColumn };

const std::string& cell(int line, Column column) { return unlocks().shopGrid.cell(line, column); }
bool isInBlock(int line) { return !cell(line, nameColumn).empty(); }

// 0 for a cell that holds none.
int number(int line, Column column) {
    const std::string& text = cell(line, column);
    int value = 0;
    // On failure from_chars leaves value alone, so text without leading digits, or a number too
    // big for an int, gives 0, while "12x" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Ware wareAt(int line, const std::string& key, MenuItemType type) {
    return {.row = {cell(line, nameColumn)},
            .description = cell(line, descriptionColumn),
            .type = type,
            .key = key,
            .cost = number(line, costColumn),
            .picture = findSprite(cell(line, previewColumn))};
}

// What is not on offer yet shows only its shadow and how to earn it, or, without such a hint, nothing at all.
void shelve(Shelf& shelf, Ware ware, int line, bool onOffer) {
    if (!onOffer) {
        ware.row.label = "????";
        ware.type = MENU_ITEM_LOCKED;
        ware.description = cell(line, lockTextColumn);
    }
    if (onOffer || !ware.description.empty()) shelf.push_back(std::move(ware));
}

Ware backRow() { return {backTo(MENU_PAGE_SHOP), "Go back to shop select."}; }

struct Cosmetics {
    bool areColors;
    int firstLine;
    MenuItemType (*checkBought)(std::string_view key);
    std::string_view collectorAchievement;
};

// ownedCount refers to the counter in unlocks(), so it is set to 0 and counted afresh whenever the
// shelf is built, and nothing is added twice.
Shelf shelfOf(const Cosmetics& sort, int& ownedCount, Ware none) {
    constexpr int collection = 10;
    Shelf shelf;
    ownedCount = 0;
    for (int line = sort.firstLine; isInBlock(line); ++line) {
        const std::string& key = cell(line, keyColumn);
        Ware ware = wareAt(line, key, sort.checkBought(key));
        ware.id = number(line, levelOrIdColumn);
        ware.preview = number(line, previewColumn);
        // The key is captured as a copy, so a later purchase does not depend on the grid's string
        // or on this loop's variables.
        ware.buy = [key, color = sort.areColors, id = *ware.id] {
            unlockCosmetic(key, color, id);
            return true;
        };
        ownedCount += checkThingUnlocked(key);
        // Debug mode puts every color on offer, but no trails.
        shelve(shelf, ware, line, checkCosmeticUnlockCondition(key) || (sort.areColors && game().debugMode));
    }
    if (ownedCount >= collection) unlockAchievement(sort.collectorAchievement);

    none.id = 0;
    shelf.push_back(none);
    shelf.push_back(backRow());
    return shelf;
}

}  // namespace

Shelf setupShopUpgradeMenu() {
    Shelf shelf;
    std::string key;  // only the first level of an upgrade names it
    for (int line = firstUpgradeRow; isInBlock(line); ++line) {
        const int level = number(line, levelOrIdColumn);
        // A row with a key starts an upgrade and is shelved whatever the level; the keyless rows
        // below it inherit that key and need checkUpgradeLevel to have reached theirs. When it
        // returns 2, the row of level 2 is shelved and that of level 3 skipped.
        if (!cell(line, keyColumn).empty()) {
            key = cell(line, keyColumn);
        } else if (checkUpgradeLevel(key) < level) {
            continue;
        }
        shelf.push_back(wareAt(line, key, checkUpgradeBought(key, level)));
        shelf.back().buy = [key] { return upgradeThing(key); };
    }

    const row::Action flip{toggleAllUpgrades};
    shelf.push_back(globals().disableUpgrades
                        ? Ware{{"ACTIVATE UPGRADES", flip}, "Turn on all of your purchased upgrades again."}
                        : Ware{{"DEACTIVATE UPGRADES", flip}, "Turn off ALL purchased upgrades. You still own them!"});
    shelf.push_back(backRow());
    return shelf;
}

Shelf setupShopPerksMenu() {
    Shelf shelf;
    for (int line = firstPerkRow; isInBlock(line); ++line) {
        const std::string& key = cell(line, keyColumn);
        const bool onOffer = checkPerkUnlockCondition(key);
        // This holds only while the perk is not on offer: once its condition is met, it is shelved
        // even if the final battle has not been cleared.
        if (!onOffer && key == "PERK_HYPER" && !stageCleared(Room::finalBattle))
            continue;  // it would give the end away
        Ware ware = wareAt(line, key, checkPerkBought(key));
        ware.buy = [key] { return unlockThing(key); };
        shelve(shelf, ware, line, onOffer);
    }
    shelf.push_back(
        {{"TOGGLE ALL PERKS OFF", row::Action{toggleAllPerksOff}}, "You can turn off all your activated perks here."});
    shelf.push_back(backRow());
    return shelf;
}

Shelf setupShopColorsMenu() {
    return shelfOf({true, firstColorRow, checkCosmeticColorBought, "10COLORS"}, unlocks().unlockedColors,
                   {{"DEFAULT"}, "Reset your colors back to default.", MENU_ITEM_COLOR_SELECT});
}

Shelf setupShopTrailsMenu() {
    return shelfOf({false, firstTrailRow, checkCosmeticTrailBought, "10TRAILS"}, unlocks().unlockedTrails,
                   {{"DISABLE"}, "Disable your trail", MENU_ITEM_TRAIL_SELECT});
}

}  // namespace qp
