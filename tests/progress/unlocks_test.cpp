/*
 * Checks what the player owns, what may be bought and which achievements are granted. Each test
 * builds its own TestWorld, whose slot starts without the purchases, then changes the shared
 * unlocks, records and game state and asks the checks again. Owning a thing and having it count
 * are separate questions, so a purchase can succeed while the check still answers 0. The table
 * test walks the whole shop in row order, buying as it goes, and the achievement tests look at the
 * save file, the sound, the screen and the store.
 */
#include "progress/unlocks.h"

#include <set>

#include "core/core.h"
#include "core/effects/ribbon.h"
#include "progress/achievements.h"
#include "progress/records.h"
#include "runtime/files.h"
#include "runtime/store.h"
#include "sound/progress.h"
#include "support/drawn.h"
#include "support/fixture.h"

namespace qp {
namespace {

TEST(Unlocks, CountOnlyWhereTheyAreAllowed) {
    struct Case {
        Room room;
        GameMode mode;
        bool demo, switchedOff;
        int level;
        bool ultimate, thrift;
        int unknownLevel;  // of a key that the slot does not hold
    };
    // Switching upgrades off takes the level from 2 to 0 in a stage but not in the shop, and
    // leaves both perks alone. Pure boss rush refuses everything, and the demo keeps just
    // PERK_ULT; these two answer 0 even for an unknown key, where the other cases give -4.
    for (const Case& c : {Case{Room::fireAct1, GAME_MODE_STORY, 0, 0, 2, 1, 1, -4},
                          {Room::fireAct1, GAME_MODE_BOSS_RUSH, 0, 0, 2, 1, 1, -4},
                          {Room::fireAct1, GAME_MODE_BOSS_RUSH_PURE, 0, 0, 0, 0, 0, 0},
                          {Room::fireAct1, GAME_MODE_STORY, 1, 0, 0, 1, 0, 0},
                          {Room::fireAct1, GAME_MODE_STORY, 0, 1, 0, 1, 1, -4},
                          {Room::shop, GAME_MODE_STORY, 0, 1, 2, 1, 1, -4},
                          {Room::training_sim, GAME_MODE_STORY, 0, 0, 0, 0, 0, -4}}) {
        TestWorld world("", {.room = c.room});
        if (c.room != Room::training_sim)
            EXPECT_TRUE(upgradeThing("UPGR_WAVE") && upgradeThing("UPGR_WAVE") && !upgradeThing("UPGR_WAVE"));
        // The simulator skipped the purchases above, so the level is written directly. Its
        // expected 0 then comes from the room and not from an empty slot.
        unlocks().unlocksMap.setNumber("UPGR_WAVE", 2);
        unlockThing("PERK_ULT");
        EXPECT_FALSE(achievementUnlocked("ACH_PERKS"));
        unlockThing("PERK_BREAK");
        // The restrictions come after the purchases, so they can affect just the reading and not
        // the buying.
        game().gameMode = c.mode;
        game().demoBuild = c.demo;
        globals().disableUpgrades = c.switchedOff;
        EXPECT_EQ(std::tuple(checkUpgradeLevel("UPGR_WAVE"), checkPerkStatus("PERK_ULT"), checkPerkStatus("PERK_BREAK"),
                             checkUpgradeLevel("UPGR_WAVES")),
                  std::tuple(c.level, c.ultimate, c.thrift, c.unknownLevel));
    }
}

TEST(Unlocks, AreOfferedOnceEarned) {
    TestWorld world;
    recordLevelData(Room::fireAct4, {.rankLetter = "A"});
    game().aShards = 9;
    EXPECT_FALSE(checkPerkUnlockCondition("PERK_ZIZU") || checkCosmeticUnlockCondition("COLOR_AGN"));
    game().aShards = 77;
    EXPECT_TRUE(checkPerkUnlockCondition("PERK_ZIZU"));

    recordLevelData(Room::finalBattle, {});
    for (const char* perk : {"PERK_ZIZU", "PERK_SOMA", "PERK_RUDEZ", "PERK_ZAVO", "PERK_DARUV"}) {
        // Asked before each unlock, so the last pass proves that four of the five perks are not
        // enough.
        EXPECT_FALSE(checkPerkUnlockCondition("PERK_HYPER"));
        unlockThing(perk);
    }
    EXPECT_TRUE(checkPerkUnlockCondition("PERK_HYPER"));
    EXPECT_FALSE(checkCosmeticUnlockCondition("COLOR_VELL"));
}

TEST(Unlocks, ATrailIsWornAsSoonAsItIsBought) {
    TestWorld world("P\n#");
    unlockCosmetic("TRAIL_GOLD", false, 3);
    // An id out of range is refused and leaves the bought trail on, so the ribbon below still
    // wears sprite 3. The 36 set later is replaced by 1 within a frame.
    EXPECT_FALSE(setCosmeticTrailID(100));
    world.run(2);
    EXPECT_EQ(the<fx_flagTrail>().sprite, trailSprites()[3]);
    setCosmeticTrailID(36);
    world.run();
    EXPECT_EQ(unlocks().trailID, 1);
}

TEST(Tables, TheShopSellsEverythingOnce) {
    enum { key, name, id, cost, description, preview, lockText };
    TestWorld world;
    const Table& shop = unlocks().shopGrid;
    std::set<std::string> keys;
    std::string current;
    // Each pair is a first row and a row count, so 10 and 21 cover rows 10 to 30. The row after
    // each block must have no name, which catches a block that has grown past its count.
    for (auto [top, rows] : {std::pair{10, 21}, {46, 12}, {64, 24}, {106, 35}}) {
        EXPECT_EQ(shop.cell(top + rows, name), "");
        for (int row = top; row < top + rows; ++row) {
            SCOPED_TRACE(row);
            const auto cell = [&](int column) { return shop.cell(row, column); };
            // A row without a key belongs to the last key above it, so current has to outlive the
            // row. The insert fails on a key that is sold twice.
            if (!cell(key).empty()) EXPECT_TRUE(keys.insert(current = cell(key)).second);
            EXPECT_TRUE(!cell(name).empty() && !cell(description).empty() && std::stoi(cell(cost)) > 0);
            EXPECT_TRUE(top < 64 ? bool(findSprite(cell(preview))) : cell(preview) == cell(id));
            EXPECT_EQ(cell(lockText).empty(),
                      checkPerkUnlockCondition(current) && checkCosmeticUnlockCondition(current));
            // The id of an upgrade row is the level owned before buying it. Each row is bought at
            // once so that the next row of the same key finds its level, which makes the row order
            // matter.
            if (top == 10) EXPECT_TRUE(checkUpgradeLevel(current) == std::stoi(cell(id)) && upgradeThing(current));
            if (top == 46) EXPECT_TRUE(unlockThing(current));
        }
    }
    EXPECT_EQ(setupAchievementsMenu().size(), 55);
    for (const ListEntry& tip : setupTipMenu()) EXPECT_TRUE(tip.label != "BACK" && !tip.description.empty());
}

TEST(Achievements, AreGrantedOnceAndSentToTheStoreEveryTime) {
    struct CountingStore : StoreClient {
        int sent = 0;
        // Counts a call when the id arrives with its prefix, so the short "NODECAP" below must
        // have been completed on the way.
        void setAchievement(std::string_view id) override { sent += id == "ACH_NODECAP"; }
    };
    TestWorld world;
    useStoreClient(std::make_unique<CountingStore>());
    world.date = [] { return Date{2031, 3, 9}; };
    unlockAchievement("NONSENSE");
    EXPECT_FALSE(fileExists("qPAchievements.sav"));

    unlockAchievement("NODECAP");
    EXPECT_TRUE(soundIsPlaying(snAchievement));
    world.run(20);
    EXPECT_TRUE(drewText("DEEP POCKETS"));

    // Silences the first jingle, which could otherwise be taken for a second one.
    stopAllSounds();
    world.date = [] { return Date{2032}; };
    unlockAchievement("ACH_NODECAP");
    EXPECT_FALSE(soundIsPlaying(snAchievement));
    EXPECT_EQ(static_cast<CountingStore&>(storeClient()).sent, 2);
    // The date of the first grant stays although the clock now says 2032, and the file ends in a
    // zero byte that the comparison includes.
    EXPECT_EQ(readFile("qPAchievements.sav"),
              std::string(R"({"ROOT":[{},{"ACH_NODECAP":"03/09/2031","obj":"game_achievements"}]})") + '\0');
}

TEST(Achievements, KeepTheirSecretsUntilTheStoryIsOver) {
    for (Room where : {Room::menu, Room::fireAct1}) {
        TestWorld world("", {.room = where});
        const auto secret = [] { return setupAchievementsMenu()[7]; };
        EXPECT_EQ(secret().description, "TOP SECRET");
        recordLevelData(Room::finalBattle, {});
        // Finishing the story reveals the description in a stage but not in the menu. The label
        // and the date stay masked in both, since the achievement itself has not been granted.
        EXPECT_EQ(secret().description, where == Room::menu ? "TOP SECRET" : "Beat Rudez.");
        EXPECT_EQ(secret().label + secret().date,
                  "?????"
                  "--/--/----");
    }
}

}  // namespace
}  // namespace qp
