/*
 * Puts save files of many shapes, whole, old, cut, forbidden or hostile, before the loaders and
 * checks what the game takes from them and what it leaves on disk. The files live in the global
 * SaveArea, in its memory map unless a test gives it a folder; the tests that need real disk
 * limits, kills or several processes do. Most start from the two hand-written files, changed by
 * replaced() or damage(), and load them through the same calls as the file page. A file that is
 * refused must end up under a numbered name beside the original, never lost.
 */
#include "progress/saves.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "core/core.h"
#include "progress/achievements.h"
#include "progress/json_file.h"
#include "progress/modes.h"
#include "progress/records.h"
#include "progress/unlocks.h"
#include "runtime/files.h"
#include "sound/common.h"
#include "support/drawn.h"
#include "support/fixture.h"
#include "ui/bindings.h"
#include "ui/config.h"
#include "ui/touch/layout.h"

namespace qp {
namespace {

constexpr const char *slot0 = "qPSave0.sav", *achievementsFile = "qPAchievements.sav";

// Both are written by hand, with no final zero byte.
const std::string handWrittenSlot = R"({
    "ROOT": [
        {"obj": "game_system", "currentWorld": "fireH", "nodeBank": 1234.0, "aShards": 3, "gameVersion": "0.3"},
        {"obj": "game_data", "fireAct1": "fireAct1", "fireAct1-clear": 1.0, "fireAct1-time": 83456800,
         "fireAct1-rankLetter": "S", "fireAct1-rezPercent": 41.5, "fireAct1-shards": "10110", "fireAct3-clear": 0},
        {"obj": "game_unlock", "UPGR_SHIELD": 2, "PERK_ULT": true, "colorID": 17, "trailID": 3},
        {"obj": "game_perk", "PERK_ULT": 1},
        {"obj": "someone_else"}],
    "QUICKSTATS": [{"qStats_Levels": 1, "qStats_Nodes": 1234, "qStats_Shards": 3, "qStats_SRanks": 1,
                    "qStats_World": "fireH", "qStats_GameClear": false}],
    "MODES": [{"obj": "game_data", "mdTimeAtk": "mdTimeAtk", "mdTimeAtk_time": 754321000, "mdTimeAtk_cleared": true}]})";
// The achievements stand in the second entry of ROOT, after an empty one. Both dates end in 2030
// and a quote, which the test of cut files uses to find where each is whole.
const std::string handWrittenAchievements =
    R"({"ROOT": [{}, {"obj": "game_achievements", "ACH_NEWGAME": "01/02/2030", "ACH_DRANK": "01/03/2030"}]})";

// A failed ASSERT leaves only this helper, not the test that called it.
void put(const char* name, const std::string& bytes) { ASSERT_TRUE(writeFile(name, bytes)); }

// Only the first match changes: "game_data" is replaced in ROOT and stays as it is in MODES. The
// text must contain it, or replace() throws for a position past the end.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

// Every value here is one that handWrittenSlot spells out, so this serves after a first load,
// after a round trip and after a save that failed. A clear of 1.0 counts and one of 0 does not.
void expectTheHandWrittenGame() {
    EXPECT_EQ(std::tuple(game().currentWorld, game().nodeBank, game().aShards), std::tuple(Room::fireH, 1234, 3));
    EXPECT_TRUE(checkStageSRanked(Room::fireAct1) && !stageCleared(Room::fireAct3));
    EXPECT_EQ(records().levelMap.number("fireAct1-rezPercent"), 41.5);
    EXPECT_EQ(checkStageAShards(Room::fireAct1), (Shards{1, 0, 1, 1, 0}));
    EXPECT_EQ(std::tuple(checkUpgradeLevel("UPGR_SHIELD"), unlocks().colorID, unlocks().trailID), std::tuple(2, 17, 3));
    EXPECT_TRUE(checkPerkStatus("PERK_ULT") && !perks().perksMap.has("PERK_BREAK"));
    EXPECT_EQ(getModeTimeString(GAME_MODE_STAGE_RUSH_PURE), "12:34.32");
}

TEST(Saves, AHandWrittenSlotLoadsAndSurvivesARoundTrip) {
    TestWorld world;
    put(slot0, handWrittenSlot);
    fileSelectLoadGame(0);
    // The game is in place before a frame has run; the move to the saved hub comes later.
    expectTheHandWrittenGame();
    EXPECT_EQ(world.runUntil([] { return the<oTrans>().mode == TRANS_MODE_GOTO_ROOM; }), 30);
    EXPECT_EQ(the<oTrans>().target, Room::fireH);

    ASSERT_TRUE(SaveCurrentFile());
    const std::string saved = *readFile(slot0);
    // The first zero byte must also be the last byte: our own saves end in one, though the
    // hand-written slot has none.
    EXPECT_EQ(saved.find('\0'), saved.size() - 1);
    Json expected = *parseJson(handWrittenSlot);
    // The fifth entry, "someone_else", is not ours and is dropped by the save; all the rest must
    // come back equal.
    expected["ROOT"].erase(4);
    EXPECT_EQ(LoadJSONFromFile(slot0), expected);

    // Everything is forgotten first, so that the second check can only pass on what the file
    // holds.
    saveFileClearSystemData();
    EXPECT_FALSE(stageCleared(Room::fireAct1) || checkPerkStatus("PERK_ULT"));
    ASSERT_TRUE(LoadGame(0));
    expectTheHandWrittenGame();
}

TEST(Saves, TheDemoWritesOnlyTheRoot) {
    TestWorld world;
    // Set before the slot is created, since it decides what is written: ROOT alone. The game still
    // loads from that, but there are no quick stats to glance at.
    game().demoBuild = true;
    createNewSaveFile(0);
    EXPECT_EQ(LoadJSONFromFile(slot0)->size(), 1);
    EXPECT_TRUE(LoadGame(0) && !LoadQuickStats(0));
}

TEST(Saves, UpgradesSwitchedOffInOneSlotAreOnAgainInTheNextGame) {
    for (const bool newGame : {true, false}) {
        TestWorld world;
        put(slot0, handWrittenSlot);
        globals().disableUpgrades = true;
        // Both ways into a game have to clear the switch that was set just before. The level is
        // set after the start, as a new game has no upgrades of its own.
        newGame ? fileSelectNewGame(1) : fileSelectLoadGame(0);
        unlocks().unlocksMap.setNumber("UPGR_SHIELD", 2);
        EXPECT_EQ(checkUpgradeLevel("UPGR_SHIELD"), 2) << (newGame ? "new game" : "continued");
    }
}

TEST(Saves, SlotsRunFrom0To99) {
    TestWorld world;
    // One past either end is refused, and the refusal leaves no file behind.
    EXPECT_FALSE(SaveGame(100) || SaveGame(-1) || anySaveFileExists());
    createNewSaveFile(99);
    EXPECT_TRUE(anySaveFileExists() && achievementUnlocked("ACH_NEWGAME"));
    // Deletion takes two steps: the first call chooses the slot, the second removes its file.
    queueFileDeletionMenu(99);
    deleteCurrentSaveFile();
    EXPECT_FALSE(anySaveFileExists());
}

TEST(Saves, ValuesAreKeptWithinReason) {
    TestWorld world;
    // Each value is wrong in its own way, yet the slot loads, because every one is mended alone. A
    // stage is no hub, so the district becomes neoH; -5 and "many" become 0; 1e300 is held to
    // level 3 and color 4000 falls back to 0. Stage records of the wrong type or below zero are
    // dropped.
    put(slot0, R"({"ROOT": [
        {"obj": "game_system", "currentWorld": "fireAct1", "nodeBank": -5, "aShards": "many", "gameVersion": 1},
        {"obj": "game_data", "fireAct1-clear": [true], "fireAct3-time": -1},
        {"obj": "game_unlock", "UPGR_SHIELD": 1e300, "colorID": 4000, "trailID": null}]})");
    ASSERT_TRUE(LoadGame(0));
    EXPECT_EQ(std::tuple(game().currentWorld, game().nodeBank, game().aShards), std::tuple(Room::neoH, 0, 0));
    EXPECT_TRUE(records().levelMap.entries().empty());
    EXPECT_EQ(std::tuple(checkUpgradeLevel("UPGR_SHIELD"), unlocks().colorID), std::tuple(3, 0));
}

// Only what the earlier format had is taken over, and the slot is written anew with it at once: a game left before its
// next save is still there. The earlier file is kept beside it, since a game of ours that lost its version would read
// the same.
TEST(Saves, ASlotOfTheEarlierFormatIsWrittenAnewAtOnceAndKeptBesideIt) {
    const std::string issuesFile =
        R"({"ROOT":[{"obj":"game_system","currentWorld":"fireH","nodeBank":1234,"aShards":3}]})";
    // Two signs of the earlier format: the first file has no gameVersion, and the second has one
    // but keeps its stage records under "oDoor". Those records are not taken over, so fireAct1 is
    // not cleared afterwards in either case.
    for (const std::string& earlier : {issuesFile, replaced(handWrittenSlot, "game_data", "oDoor")}) {
        SCOPED_TRACE(earlier);
        TestWorld world;
        put(slot0, earlier);
        fileSelectLoadGame(0);
        EXPECT_EQ(readFile("qPSave0.sav.earlier1"), earlier);
        world.run(20);
        EXPECT_TRUE(drewText("SAVE 1 WAS OF AN EARLIER VERSION") && drewText("Kept as qPSave0.sav.earlier1"));

        // Left at once, and continued.
        saveFileClearSystemData();
        // Without this the quick stats could come from an earlier look at the slot instead of the
        // file that now stands there.
        forgetSlotGlances();
        ASSERT_TRUE(LoadQuickStats(0));
        EXPECT_EQ(std::tuple(files().qStats_World, files().qStats_Nodes), std::tuple(Room::fireH, 1234));
        fileSelectLoadGame(0);
        EXPECT_TRUE(files().queueLoad);
        EXPECT_EQ(std::tuple(game().currentWorld, game().nodeBank, game().aShards), std::tuple(Room::fireH, 1234, 3));
        EXPECT_FALSE(stageCleared(Room::fireAct1));
        // By the second load the slot is of today's format, so nothing more is set aside.
        EXPECT_FALSE(fileExists("qPSave0.sav.earlier2"));
    }
}

// The copy comes first; if the new slot cannot then be written, the earlier file stays in the slot, and is kept only
// once however often that happens.
TEST(Saves, AnEarlierSlotThatCannotBeWrittenAnewStaysInItsSlot) {
    TestWorld world;
    // The process id keeps test processes that run side by side out of each other's folders.
    const std::filesystem::path folder = testing::TempDir() + fmt::format("qp-earlier-{}", getpid());
    global<SaveArea>().folder = folder;
    const std::string earlier = replaced(handWrittenSlot, R"(, "gameVersion": "0.3")", "");
    put(slot0, earlier);

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, or the process could not raise the limit
    // again without privileges.
    const rlimit tiny{100, usual.rlim_max};  // far less than a slot of today
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error that the game can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    for (int load : {1, 2}) {
        // The limit holds for every file the process writes, so it stands only around the load.
        setrlimit(RLIMIT_FSIZE, &tiny);
        fileSelectLoadGame(0);
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_EQ(readFile(slot0), earlier) << load;
        EXPECT_EQ(game().nodeBank, 1234);
    }
    std::signal(SIGXFSZ, handler);
    world.runUntil([] { return drewText("COULD NOT SAVE"); });  // after where the earlier file went

    // With room to write again, the same load now finishes the move to today's format.
    fileSelectLoadGame(0);
    EXPECT_EQ(LoadJSONFromFile(slot0).value()["ROOT"][0]["gameVersion"], "0.3");
    EXPECT_EQ(readFile("qPSave0.sav.earlier1"), earlier);
    // remove_all counts what it deletes, so a second copy or a leftover temporary file would show
    // here.
    EXPECT_EQ(remove_all(folder), 3);  // the folder, the slot and the one copy
}

TEST(Saves, ADamagedSlotIsSetAsideAndThePlayerTold) {
    // Two slots with one misspelt name, an empty file, an array at the top, a ROOT that is no
    // array, nesting 5000 deep, and a sound slot with two mebibytes of spaces behind it, which
    // only its size makes unreadable.
    const std::string damages[] = {
        replaced(handWrittenSlot, "gameVersion", "gameVersioN"),  // not of the earlier format for want of it
        replaced(handWrittenSlot, "game_system", "game_systen"),  // its node bank and district would be lost
        "",
        "[1]",
        R"({"ROOT": 7})",
        std::string(5000, '['),
        handWrittenSlot + std::string(2 << 20, ' '),
    };
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged.substr(0, 100));
        TestWorld world;
        put(slot0, damaged);
        // The first name is already taken, so the damaged slot has to go to the next number
        // instead of over an older file.
        put("qPSave0.sav.damaged1", "set aside before");
        EXPECT_TRUE(saveFileIsDamaged(0) && !LoadGame(0) && !LoadQuickStats(0));

        fileSelectLoadGame(0);
        EXPECT_TRUE(soundIsPlaying(snHit));
        EXPECT_FALSE(files().queueLoad || saveFileExists(0));
        EXPECT_EQ(game().nodeBank, 0);
        EXPECT_TRUE(global<SaveArea>().memory["qPSave0.sav.damaged2"] == damaged);  // even one too large to read
        world.run(20);
        EXPECT_TRUE(drewText("SAVE 1 IS DAMAGED") && drewText("Kept as qPSave0.sav.damaged2"));
    }
}

TEST(Saves, ASlotThatWasNotLoadedIsNeverOverwritten) {
    TestWorld world;
    put("qPSave3.sav", handWrittenSlot);
    // Slot 0 is the game being played. A look at slot 3 moves the current number there without
    // loading it, and a save at that moment would put slot 0's game over it.
    createNewSaveFile(0);
    ASSERT_TRUE(LoadQuickStats(3));  // as highlighting it does
    EXPECT_EQ(getCurrentSaveFileNumber(), 3);
    EXPECT_FALSE(SaveCurrentFile());

    // With this set, even a slot that was loaded is not written back.
    game().wvKBuild = true;
    fileSelectLoadGame(3);
    EXPECT_TRUE(files().queueLoad && !SaveCurrentFile());
    EXPECT_EQ(readFile("qPSave3.sav"), handWrittenSlot);
}

TEST(Saves, AWriteThatIsCutShortIsReportedAndLeavesTheOldSave) {
    TestWorld world;
    const std::filesystem::path folder = testing::TempDir() + fmt::format("qp-saves-{}", getpid());
    global<SaveArea>().folder = folder;
    put(slot0, handWrittenSlot);
    ASSERT_TRUE(LoadGame(0));
    // This is the change that must not reach the disk: after the failed save the slot has to give
    // back 1234.
    game().nodeBank = 1;

    // The disk fills up after 100 bytes.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{100, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // The limit is lifted before anything is checked, since the test's own output may go to a file
    // as well.
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = SaveCurrentFile();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    world.run(20);
    EXPECT_TRUE(drewText("COULD NOT SAVE"));
    EXPECT_TRUE(LoadGame(0));
    expectTheHandWrittenGame();
    EXPECT_EQ(remove_all(folder), 2);  // the folder and the save: no half-written file is left
}

TEST(Saves, KillsWhileSavingLeaveEveryFileOldOrNewAndWholeAndTheNextStartTidiesUp) {
    constexpr int kills = 200;
    const std::filesystem::path folder = testing::TempDir() + fmt::format("qp-kills-{}", getpid());
    const auto onDisk = [&] { global<SaveArea>().folder = folder; };
    // The files that each call of save() writes, in the same order as the rows of written.
    const std::array<const char*, 3> files = {slot0, "touchconfig.ini", "qPConfig.cfg"};
    const auto isTemporary = [](const auto& entry) { return entry.path().extension() == ".tmp"; };
    {
        // The folder is set before boot, so that the game reads and writes there from its start.
        TestWorld world("", {.beforeBoot = onDisk});
        createNewSaveFile(0);
        // Every file as each of the two saves that take turns leaves it.
        std::array<std::array<std::string, 2>, files.size()> written;
        const auto save = [&](int turn) {
            // The node bank and the button scale tell the two turns apart in the slot and in the
            // touch layout. Nothing here changes the controls, so for qPConfig.cfg the check is
            // mainly that it is whole.
            game().nodeBank = turn;
            TouchLayout layout;
            layout.button_scale = 1 + turn;
            static_cast<void>(SaveCurrentFile());
            saveTouchLayout(layout);
            SaveControlConfig();
        };
        // Recorded before any child exists, so these bytes are what an undisturbed save leaves;
        // later every file must match one of its two versions to the byte.
        for (int turn : {0, 1}) {
            save(turn);
            for (size_t file = 0; file < files.size(); ++file) written[file][turn] = *readFile(files[file]);
        }

        const auto interrupted = [&] {
            return std::ranges::count_if(std::filesystem::directory_iterator(folder), isTemporary);
        };
        // On a busy machine a kill may land between writes more often: go on until enough have landed inside one.
        for (int kill = 0; kill < kills || (interrupted() <= kills / 10 && kill < 10 * kills); ++kill) {
            std::array<int, 2> saving{};
            ASSERT_EQ(pipe(saving.data()), 0);
            const pid_t saver = fork();
            if (saver == 0) {
                // One full save comes before the byte on the pipe, so the parent never kills a
                // child that has not yet saved. After it the child alternates between the turns
                // and leaves the loop only by being killed.
                save(0);
                static_cast<void>(write(saving[1], "", 1));
                for (int turn = 1;; turn ^= 1) save(turn);
            }
            // However busy the machine, the kill comes once the saver has begun.
            char signal = 0;
            const bool begun = read(saving[0], &signal, 1) == 1;
            // Both ends are closed in each round, or hundreds of rounds would use up the file
            // descriptors.
            close(saving[0]);
            close(saving[1]);
            // A wait of up to 1.5 milliseconds spreads the kills over the different moments of a
            // save.
            std::this_thread::sleep_for(std::chrono::microseconds(randomInt(0, 1500)));
            ::kill(saver, SIGKILL);
            // Once the child is reaped nothing writes to the folder, so the files can be read. The
            // check of begun also waits until here, so that a failure leaves no saver running.
            waitpid(saver, nullptr, 0);
            ASSERT_TRUE(begun);
            for (size_t file = 0; file < files.size(); ++file) {
                const std::optional<std::string> bytes = readFile(files[file]);
                ASSERT_TRUE(bytes == written[file][0] || bytes == written[file][1]) << files[file] << " after " << kill;
            }
        }
        // Each game that was killed while it wrote left its temporary file.
        EXPECT_GT(interrupted(), kills / 10);
    }
    // The first world has ended with its block; this one boots on the folder as the kills left it
    // and must clear away the temporary files, leaving the three real ones.
    TestWorld nextStart("", {.beforeBoot = onDisk});
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(folder), isTemporary), 0);
    EXPECT_EQ(remove_all(folder), files.size() + 1);
}

// Makes the achievements read their file again, as a new start of the game would, without a new
// world.
void rebootAchievements() {
    destroyAll<game_achievements>();
    spawn<game_achievements>(0, 0);
}

TEST(Saves, AchievementsOutliveTheGameAndADamagedFileIsSetAside) {
    TestWorld world("", {.beforeBoot = [] { put(achievementsFile, handWrittenAchievements); }});
    // Unlocking takes the short name, while asking takes the full one with ACH_ and gives back the
    // date.
    unlockAchievement("SRANK");
    rebootAchievements();
    EXPECT_EQ(achievementUnlocked("ACH_DRANK"), "01/03/2030");
    EXPECT_TRUE(achievementUnlocked("ACH_SRANK") && !achievementUnlocked("SRANK"));

    // Each round unlocks something after the damage, which writes a new file over nothing: both
    // damaged files must still be there under their own numbers.
    for (const char* damaged : {"first", "second"}) {
        put(achievementsFile, damaged);
        rebootAchievements();
        unlockAchievement("SRANK");
    }
    EXPECT_EQ(readFile("qPAchievements.sav.damaged1"), "first");
    EXPECT_EQ(readFile("qPAchievements.sav.damaged2"), "second");
}

// Two games on one folder, each unlocking its own half of the list at once: the file ends with every one of them.
TEST(Saves, TwoGamesOnOneFolderKeepEachOthersAchievements) {
    const std::filesystem::path folder = testing::TempDir() + fmt::format("qp-two-games-{}", getpid());
    const auto onDisk = [&] { global<SaveArea>().folder = folder; };
    std::vector<std::string> ids;
    {
        TestWorld world("", {.beforeBoot = onDisk});
        // The list is taken from a world that ends before the forks, so each child builds its own
        // game.
        ids = the<game_achievements>().achievementIDs;
    }
    std::array<int, 2> start{};
    ASSERT_EQ(pipe(start.data()), 0);
    std::array<pid_t, 2> games{};
    for (size_t half = 0; half < games.size(); ++half) {
        games[half] = fork();
        if (games[half] != 0) continue;
        // The child boots before it closes its writing end. As read() returns only when every copy
        // of that end is closed, neither child unlocks anything until both have read the
        // achievements file without the other's additions.
        TestWorld world("", {.beforeBoot = onDisk});
        close(start[1]);
        char go = 0;
        static_cast<void>(read(start[0], &go, 1));  // both begin together, once the parent closes its end
        // One child takes entries 0, 2, 4 and so on, the other 1, 3, 5.
        for (size_t id = half; id < ids.size(); id += games.size()) unlockAchievement(ids[id]);
        // Leaves at once, so that the child does not run on into the parent's part of the test;
        // its failures reach the parent as the exit status.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t game : games) {
        int status = 0;
        waitpid(game, &status, 0);
        // A child that died from a signal fails here as well, as it has no exit status.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TestWorld nextStart("", {.beforeBoot = onDisk});
    for (const std::string& id : ids) EXPECT_TRUE(achievementUnlocked(id)) << id;
    remove_all(folder);
}

// However short the file is cut, every achievement whose date came whole before the cut is kept and written anew, and
// the player learns where the cut file went.
TEST(Saves, AnAchievementsFileCutShortKeepsEveryDateBeforeTheCut) {
    TestWorld world;
    const std::string& whole = handWrittenAchievements;
    // The text searched for is five characters long, so each position lies just past a date's
    // closing quote. A cut exactly there still keeps that date.
    const size_t firstDateEnds = whole.find("2030\"") + 5, secondDateEnds = whole.rfind("2030\"") + 5;
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(whole.substr(0, cut));
        // The whole save area is replaced, which also removes the file set aside in the round
        // before; the name is therefore damaged1 each time.
        global<SaveArea>().memory = {{achievementsFile, whole.substr(0, cut)}};
        rebootAchievements();
        const size_t kept = (cut >= firstDateEnds) + (cut >= secondDateEnds);
        ASSERT_EQ(the<game_achievements>().unlockedAchievementsMap.entries().size(), kept);
        ASSERT_EQ(readFile("qPAchievements.sav.damaged1"), whole.substr(0, cut));
        if (kept) ASSERT_EQ(achievementUnlocked("ACH_NEWGAME"), "01/02/2030");
        // One more than the dates, for the "obj" entry that names the record. Where no date was
        // kept, nothing is asked of the new file.
        if (kept) ASSERT_EQ(LoadJSONFromFile(achievementsFile).value()["ROOT"][1].size(), kept + 1);
    }
    world.run(20);
    EXPECT_TRUE(drewText("ACHIEVEMENTS FILE IS DAMAGED") && drewText("Kept as qPAchievements.sav.damaged1"));
}

// Neither is damaged: the game plays on with what it has, tells the player, and writes over neither.
TEST(Saves, SettingsAndAchievementsThatTheGameMayNotReadAreLeftAsTheyAre) {
    const std::map<std::string, std::string, std::less<>> files = {{"qPConfig.cfg", R"({"ROOT": [{"k_jump": 74}]})"},
                                                                   {achievementsFile, handWrittenAchievements}};
    TestWorld world("", {.beforeBoot = [&] {
                        // The forbidden names exist but may not be read, which must be told apart
                        // from both a missing and a damaged file.
                        global<SaveArea>().memory = files;
                        global<SaveArea>().forbidden = {"qPConfig.cfg", achievementsFile};
                    }});
    // The file asks for 74, but as it cannot be read the default stays.
    EXPECT_EQ(bindings().k_jump, Bindings().k_jump);
    unlockAchievement("SRANK");
    EXPECT_TRUE(achievementUnlocked("ACH_SRANK"));
    // The attempt to save must be held back without a word of its own: the two notices below are
    // the only ones, and the files stay equal to the copy.
    SaveControlConfig();
    world.runUntil([] { return drewText("SETTINGS CANNOT BE READ"); });
    world.runUntil([] { return drewText("ACHIEVEMENTS CANNOT BE READ"); });
    EXPECT_FALSE(drewText("COULD NOT SAVE"));
    EXPECT_EQ(global<SaveArea>().memory, files);
}

// Far more values than any file of ours, each well formed: the reader stops early, as at a depth beyond ours.
TEST(Saves, AFileOfFarMoreValuesThanOursIsDamagedAndRefusedAtOnce) {
    std::string manyRecords;
    for (int key = 0; key < 30'000; ++key) manyRecords += fmt::format(R"(, "k{}": 1)", key);
    const std::string wide =
        replaced(handWrittenSlot, R"("fireAct3-clear": 0)", R"("fireAct3-clear": 0)" + manyRecords);
    std::string shallow = R"({"ROOT":[)";
    for (int array = 0; array < 349'000; ++array) shallow += "[],";
    // The last comma becomes the closing bracket, so the text is well formed: 349'000 empty arrays
    // in about 1'047'000 bytes.
    shallow.back() = ']';
    shallow += '}';
    // Both fit within the size limit, so only the number of values can be the reason for refusing
    // them.
    ASSERT_LT(std::max(wide.size(), shallow.size()), maxSaveAreaFile);

    TestWorld world;
    // The cast gives both pointers one type; the list could not be deduced from a const and a
    // plain one.
    for (const std::string* slot : {&wide, static_cast<const std::string*>(&shallow)}) {
        put(slot0, *slot);
        auto fastest = std::chrono::steady_clock::duration::max();
        // The fastest of the rounds counts, since a busy machine can only make a reading slower.
        // Each round forgets the last look, or it would time the remembered answer.
        for (int round = 0; round < 3; ++round) {
            forgetSlotGlances();
            const auto start = std::chrono::steady_clock::now();
            ASSERT_TRUE(saveFileIsDamaged(0));
            fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
        }
        EXPECT_LT(fastest, std::chrono::milliseconds(15)) << slot->size() << " bytes";
        fileSelectLoadGame(0);
        EXPECT_EQ(readFile("qPSave0.sav.damaged1"), *slot);
        // Removed so that the next slot is set aside under the same name.
        ASSERT_TRUE(deleteFile("qPSave0.sav.damaged1"));
    }

    // k_jump stands before the flood of keys and is still taken from the file. The settings are
    // then written anew without the extra keys, hence the small size.
    global<SaveArea>().memory = {{"qPConfig.cfg", R"({"ROOT": [{"k_jump": 74)" + manyRecords + "}]}"}};
    resetAllControls();
    LoadControlConfig();
    EXPECT_EQ(bindings().k_jump, Key::J);
    EXPECT_TRUE(fileExists("qPConfig.cfg.damaged1") && readFile("qPConfig.cfg")->size() < 2000);
}

// Each nearly a megabyte: one number, one string, one key, or thousands of keys in one object, which is still a slot
// of ours. The file page reads any of them within a few milliseconds, since it keeps none of the records.
TEST(Saves, SlotsOfHostileShapesAreReadQuickly) {
    const std::string start =
        R"({"ROOT": [{"obj": "game_system", "currentWorld": "fireH", "nodeBank": 1234, "aShards": 3,
                                  "gameVersion": "0.3"}, {"obj": "game_data", )";
    // The 16 bytes are spare room for the closing brackets.
    const size_t room = maxSaveAreaFile - start.size() - 16;
    std::string manyRecords;
    constexpr int recordCount = 9'990;  // with the rest, as many values as any file may hold
    for (int key = 0; key < recordCount; ++key) {
        // Zeros pad each number to the same width and keep the keys distinct. A record takes seven
        // characters besides its key, so with a width of room / recordCount - 8 all of them
        // together stay below room.
        manyRecords += fmt::format(R"("{:0>{}}": 1, )", key, room / recordCount - 8);
    }
    // Drops the comma and space after the last record, which would make the slot malformed.
    manyRecords.resize(manyRecords.size() - 2);
    const struct {
        std::string name, records;
        bool damaged;
    } shapes[] = {
        {"a long number", R"("fireAct1-time": )" + std::string(room - 20, '1'), true},
        {"a long string", R"("fireAct1": ")" + std::string(room - 20, 'a') + '"', true},
        {"a long key", '"' + std::string(room - 20, 'a') + R"(": 1)", true},
        {"many keys", manyRecords, false},
    };
    TestWorld world;
    for (const auto& [name, section, damaged] : shapes) {
        SCOPED_TRACE(name);
        const std::string slot = start + section + "}]}";
        ASSERT_LT(slot.size(), maxSaveAreaFile);
        put(slot0, slot);
        auto fastest = std::chrono::steady_clock::duration::max();
        for (int round = 0; round < 5; ++round) {
            forgetSlotGlances();
            const auto begun = std::chrono::steady_clock::now();
            EXPECT_EQ(saveFileIsDamaged(0), damaged);
            fastest = std::min(fastest, std::chrono::steady_clock::now() - begun);
        }
        EXPECT_LT(fastest, std::chrono::milliseconds(5));
        EXPECT_EQ(LoadGame(0), !damaged);
    }
    // "many keys" is the last shape and the only one that loads, so its records are the ones in
    // place here.
    EXPECT_EQ(records().levelMap.entries().size(), recordCount);
}

// --- ./check also runs every suite named Fuzz* under the sanitizers. ---

constexpr int fuzzRounds = 1500;

// Cut short, with a few bits flipped, or with one value of the wrong type.
std::string damage(std::string bytes) {
    // The last index is size - 1, so the bytes must not be empty, and a cut in the first case
    // always loses at least one byte.
    const auto anywhere = [&] { return randomInt(0, bytes.size() - 1); };
    switch (randomInt(0, 2)) {
        case 0: return bytes.substr(0, anywhere());
        case 1:
            for (int flips = randomInt(1, 3); flips > 0; --flips) {
                char& byte = bytes[anywhere()];
                byte ^= 1 << randomInt(0, 7);
            }
            return bytes;
        default:
            Json file = *parseJson(bytes);
            Json* value = &file;
            // Walks down from the top, going one level deeper nine times in ten, so that mostly
            // single values are hit but now and then a whole section or the whole file is
            // replaced.
            while (value->is_structured() && !value->empty() && Chance(0.9)) {
                value = &*std::next(value->begin(), randomInt(0, value->size() - 1));
            }
            *value = *parseJson(choose({"null", "true", "-1", "0.5", "1e308", "-1e308", "18446744073709551615", R"("")",
                                        R"("text")", "[]", "[[1]]", "{}", R"({"obj": 1})"}));
            return encodeJson(file);
    }
}

TEST(FuzzLoaders, Slot) {
    TestWorld world;
    int refused = 0;
    for (int round = 0; round < fuzzRounds; ++round) {
        const std::string bytes = damage(handWrittenSlot);
        SCOPED_TRACE(bytes);
        saveFileClearSystemData();
        put(slot0, bytes);
        // The flag tells whether this round's slot was accepted, so the last round's answer must
        // not linger.
        files().queueLoad = false;
        LoadQuickStats(0);
        fileSelectLoadGame(0);
        if (!files().queueLoad) {
            ++refused;
            ASSERT_FALSE(saveFileExists(0));
            // Deleting the copy keeps the name free for the next refusal, which expects damaged1
            // again.
            ASSERT_TRUE(readFile("qPSave0.sav.damaged1") == bytes && deleteFile("qPSave0.sav.damaged1"));
            continue;
        }
        // Whatever was let in must be fit to show, to add to and to save.
        ASSERT_EQ(roomTypeOf(game().currentWorld), ROOM_TYPE_HUB);
        ASSERT_TRUE(game().nodeBank >= 0 && game().aShards >= 0 && checkUpgradeLevel("UPGR_SHIELD") <= 3);
        // These two are called only to see that they cope with whatever was let in; their results
        // do not matter.
        doorCheckLevelData(Room::fireAct1);
        getModeTimeString(GAME_MODE_STAGE_RUSH_PURE);
        recordLevelData(Room::fireAct1, {.shards = {1, 1}});
        ASSERT_TRUE(SaveCurrentFile() && LoadGame(0) && stageCleared(Room::fireAct1));
    }
    // Between 375 and 1125 of the 1500 slots must be refused: outside that range the damage would
    // be too mild or too harsh to try both paths.
    EXPECT_TRUE(refused > fuzzRounds / 4 && refused < fuzzRounds * 3 / 4) << refused;
}

TEST(FuzzLoaders, Config) {
    const std::string handWrittenConfig =
        R"({"ROOT": [{"k_jump": 74, "b_dash": 32771, "m_punch": -4, "stick_deadzone": 0.5, "musicVol": 0.75}]})";
    TestWorld world;
    for (int round = 0; round < fuzzRounds; ++round) {
        const std::string bytes = damage(handWrittenConfig);
        SCOPED_TRACE(bytes);
        global<SaveArea>().memory = {{"qPConfig.cfg", bytes}};
        // Back to the defaults first, so that no value of the round before can pass for one read
        // from this file.
        resetAllControls();
        LoadControlConfig();
        ASSERT_TRUE(bindings().stick_deadzone >= minDeadzone && bindings().stick_deadzone <= maxDeadzone);
        ASSERT_TRUE(globals().musicVol >= 0 && globals().musicVol <= 1);
        // Whatever was kept reads back whole, and a damaged file waits beside it.
        const std::optional<std::string> aside = readFile("qPConfig.cfg.damaged1");
        ASSERT_TRUE(!aside || (aside == bytes && LoadJSONFromFile("qPConfig.cfg")));
        // The second load must give the same keys and find nothing damaged, which shows that what
        // the first one left on disk is whole.
        const Bindings kept = bindings();
        resetAllControls();
        LoadControlConfig();
        ASSERT_TRUE(bindings().k_jump == kept.k_jump && bindings().m_punch == kept.m_punch);
        ASSERT_FALSE(fileExists("qPConfig.cfg.damaged2"));
    }
}

TEST(FuzzLoaders, Achievements) {
    TestWorld world;
    for (int round = 0; round < fuzzRounds; ++round) {
        const std::string bytes = damage(handWrittenAchievements);
        SCOPED_TRACE(bytes);
        global<SaveArea>().memory = {{achievementsFile, bytes}};
        rebootAchievements();
        // A copy, taken before SRANK joins the map and before the reboot destroys its owner.
        const RecordMap understood = the<game_achievements>().unlockedAchievementsMap;
        unlockAchievement("SRANK");
        setupAchievementsMenu();
        // When nothing could be understood, the file must have been set aside with its bytes
        // unchanged.
        if (understood.entries().empty()) ASSERT_EQ(readFile("qPAchievements.sav.damaged1"), bytes);

        rebootAchievements();
        // SRANK is always one more: the file does not hold it, and turning the D of DRANK into an
        // S would take four flipped bits, while damage() flips three at most.
        ASSERT_EQ(the<game_achievements>().unlockedAchievementsMap.entries().size(), understood.entries().size() + 1);
    }
}

}  // namespace
}  // namespace qp
