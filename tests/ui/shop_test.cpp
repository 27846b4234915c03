/*
 * Drives the shop through its menu and checks the bank, the unlocks, the rows and the save file.
 * The tests share the Shop fixture, whose world opens in the shop and whose user picks rows by
 * label. Where a price matters, nodeBank is set first and compared afterwards to tell a sale from
 * a refusal.
 */
#include "ui/shop/shop.h"

#include "player/player.h"
#include "progress/saves.h"
#include "progress/unlocks.h"
#include "support/drawn.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

using testing::Contains, testing::Not;

struct Shop : testing::Test {
    // Choosing the row asks for confirmation with the cursor on No, so it takes a step right to
    // reach Yes before confirming.
    void buy(std::string_view label) {
        user.choose(label);
        user.right();
        user.confirm();
    }

    // The room set as lastRoom is where RETURN TO HUB leads in the tests below.
    TestWorld world{Room::shop, {.beforeRoom = [] { game().lastRoom = Room::bgTestRoom; }}};
    MenuUser user{world};
};

TEST_F(Shop, OnlyYesSpendsAndTheNextLevelAppears) {
    EXPECT_TRUE(drewText("What can I do for ya?"));
    game().nodeBank = 119;
    user.choose("UPGRADES", "Head Start I");
    EXPECT_FALSE(user.menu().mSelected);

    game().nodeBank = 120;
    user.confirm();
    EXPECT_TRUE(drewText("Are you sure? It'll cost you 120 Nodes."));
    user.confirm();
    // The confirm before this one answered No. This one asks again, and then Yes is left by going
    // back, so neither way out may spend anything.
    user.confirm();
    user.right();
    user.back();
    EXPECT_EQ(game().nodeBank, 120);
    EXPECT_THAT(user.labels(), Not(Contains("Head Start II")));

    buy("Head Start I");
    EXPECT_EQ(game().nodeBank, 0);
    EXPECT_EQ(user.labels()[1], "Head Start II");
    EXPECT_TRUE(saveFileExists(0));
}

TEST_F(Shop, WhatIsBoughtIsWornInPlay) {
    game().nodeBank = 1000;
    user.choose("PERKS");
    buy("Resonance Breaker");
    EXPECT_TRUE(checkPerkStatus("PERK_ULT"));
    user.confirm();
    EXPECT_TRUE(drewText("> Resonance Breaker (OFF)"));

    user.choose("BACK", "COLORS");
    buy("Fresh Mint");
    user.choose("BACK", "RETURN TO HUB");
    world.runUntil([] { return inRoom(Room::bgTestRoom); });
    EXPECT_EQ(player().palette, 18);
}

TEST_F(Shop, WhatMustBeEarnedIsHiddenAndNotForSale) {
    game().nodeBank = 9999;
    user.choose("PERKS");
    const auto hidden = [&] {
        const std::vector<std::string> labels = user.labels();
        return std::count(labels.begin(), labels.end(), "????");
    };
    const auto beforeTheEnd = hidden();
    buy("????");
    EXPECT_EQ(game().nodeBank, 9999);

    markCleared({Room::finalBattle});
    // The list is opened afresh so that its rows take in the cleared room.
    user.choose("BACK", "PERKS");
    EXPECT_EQ(hidden(), beforeTheEnd + 1);
}

TEST_F(Shop, AFailedPurchaseCostsNothingAndLowersNoLevel) {
    game().nodeBank = 500;
    game().demoBuild = true;  // every level reads as 0
    // The stored level is 3 while the shop reads 0 and offers the first level, so writing the
    // bought level would show as a drop from 3.
    unlocks().unlocksMap.setNumber("UPGR_SHIELD", 3);
    user.choose("UPGRADES");
    buy("Head Start I");
    EXPECT_EQ(game().nodeBank, 500);
    EXPECT_EQ(unlocks().unlocksMap.number("UPGR_SHIELD"), 3);
}

TEST_F(Shop, LeavingSavesTheSwitchesThatDoNotSaveThemselves) {
    user.choose("UPGRADES", "DEACTIVATE UPGRADES");
    EXPECT_EQ(user.menu().cursorRow().label, "ACTIVATE UPGRADES");
    EXPECT_FALSE(saveFileExists(0));
    user.choose("BACK", "RETURN TO HUB");
    EXPECT_TRUE(saveFileExists(0));
}

}  // namespace
}  // namespace qp
