#include "runtime/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "runtime/bare_world.h"
#include "runtime/disk.h"
#include "runtime/json.h"
#include "runtime/table.h"

namespace qp {
namespace {

using namespace std::string_literals;

struct SaveFolder : testing::Test {
    SaveFolder() { global<SaveArea>().folder = folder; }
    ~SaveFolder() override { remove_all(folder); }

    int filesOnDisk() const { return std::distance(std::filesystem::directory_iterator(folder), {}); }

    const std::filesystem::path folder = testing::TempDir() + "qp-saves-" + std::to_string(getpid());
    BareWorld game;
};

TEST_F(SaveFolder, KeepsEveryByteOnDiskAsInMemory) {
    for (const auto& place : {folder, std::filesystem::path()}) {
        global<SaveArea>().folder = place;
        EXPECT_EQ(readFile("slot"), std::nullopt);
        EXPECT_TRUE(writeFile("slot", "a longer first version"));
        EXPECT_TRUE(writeFile("slot", "a\0b\0"s));
        EXPECT_EQ(readFile("slot"), "a\0b\0"s);
        EXPECT_TRUE(fileExists("slot"));
        EXPECT_TRUE(deleteFile("slot"));
        EXPECT_FALSE(fileExists("slot"));
        EXPECT_EQ(filesOnDisk(), 0);
    }
}

TEST_F(SaveFolder, AFailedWriteSaysSoAndLeavesNoTrace) {
    ASSERT_TRUE(writeFile("taken/inner", "kept"));
    EXPECT_FALSE(writeFile("taken", "a folder is in the way"));
    EXPECT_FALSE(writeFile("taken/inner/deeper", "a file is in the way"));
    EXPECT_EQ(readFile("taken"), std::nullopt);
    EXPECT_EQ(readFile("taken/inner"), "kept");
    EXPECT_EQ(filesOnDisk(), 1);
}

// As in a browser, whose storage takes a change only once it is handed over, and may refuse it then or later.
TEST_F(SaveFolder, AChangeThatTheMachineWillNotKeepIsAFailure) {
    SaveArea& area = global<SaveArea>();
    int handedOver = 0;
    bool keeps = true;
    area.keep = [&] {
        ++handedOver;
        return keeps;
    };
    EXPECT_TRUE(writeFile("slot", "kept"));
    EXPECT_TRUE(renameFile("slot", "slot 2"));
    EXPECT_EQ(handedOver, 2);

    keeps = false;
    EXPECT_FALSE(writeFile("slot", "refused"));
    EXPECT_FALSE(renameFile("slot", "slot 3"));
    EXPECT_FALSE(deleteFile("slot 3"));
    EXPECT_FALSE(writeFile("slot 2/inner", "refused by the disk, and never handed over"));
    EXPECT_EQ(handedOver, 5);

    area.refusals = 2;  // told of a while after the change was taken
    EXPECT_TRUE(saveWasRefused());
    EXPECT_TRUE(saveWasRefused());
    EXPECT_FALSE(saveWasRefused());
}

TEST_F(SaveFolder, ReadsOnlyRegularFilesOfASaneSizeWithoutWaiting) {
    create_directories(folder / "a folder");
    ASSERT_EQ(mkfifo((folder / "a pipe").c_str(), 0600), 0);  // reading it whole would wait for a writer forever
    create_symlink("/dev/zero", folder / "endless");          // and this would fill the memory
    ASSERT_TRUE(writeFile("huge", "") && writeFile("just small enough", std::string(maxSaveAreaFile, 'x')));
    resize_file(folder / "huge", 100 << 20);
    create_symlink(folder / "just small enough", folder / "a link");

    const std::pair<const char*, const char*> refusals[] = {
        {"a folder", "not a regular file"},
        {"a pipe", "not a regular file"},
        {"endless", "not a regular file"},
        {"huge", "larger than 1 MB"},
    };
    for (const auto& [name, reason] : refusals) {
        EXPECT_EQ(readFile(name), std::nullopt);
        EXPECT_EQ(global<Console>().lines.back(), fmt::format("Could not read {}: {}", name, reason));
    }
    EXPECT_EQ(readFile("a link")->size(), maxSaveAreaFile);
    EXPECT_EQ(readFromDisk(folder / "just small enough", maxSaveAreaFile - 1).failure, "larger than 1023 kB");
    EXPECT_TRUE(readFromDisk(folder / "missing", 1).missing);
}

// A game killed before it put its file in place may have left the only copy: that one takes the place. A file that a
// game is writing, by its lock whatever its process number, and anything that is not the game's, stay as they are.
TEST_F(SaveFolder, ClearsOnlyTheGamesOwnTemporaryFilesThatNoGameWritesAndPutsBackWhatHadNoPlace) {
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    enum Fate { stays, putInPlace, removed };
    const struct {
        std::string name, bytes;
        Fate fate;
    } leftovers[] = {
        {fmt::format("qPSave0.sav.{}.tmp", gone), "new 0", putInPlace},
        {fmt::format("qPConfig.cfg.{}.tmp", getpid()), "new settings", putInPlace},  // an earlier game of this number
        {fmt::format("qPSave1.sav.{}.tmp", getppid()), "still written", stays},
        {fmt::format("qPSave2.sav.{}.tmp", gone), "new 2", removed},  // qPSave2.sav is there
        {fmt::format("qPSave3.sav.{}-0000abcd.tmp", gone), "written in another namespace", stays},
        {fmt::format("qPSave4.sav.{}-00000001.tmp", gone), "", removed},
        {fmt::format("qPSave4.sav.damaged1.{}-00000002.tmp", gone), "a copy", removed},
        {fmt::format("qPSave4.sav.earlier1.{}.tmp", gone), "", removed},
        {fmt::format("qPSave4.sav.damaged01.{}.tmp", gone), "not a name of ours", stays},
        {fmt::format("qPSave4.sav.old.{}.tmp", gone), "nor this", stays},
        {fmt::format("notes/qPSave4.sav.{}.tmp", gone), "the player's", stays},
        {"notes/diary.txt.4242.tmp", "b", stays},
        {fmt::format("photo.png.{}.tmp", gone), "d", stays},
        {"qPSave5.sav.tmp", "e", stays},
    };
    for (const auto& leftover : leftovers) ASSERT_TRUE(writeFile(leftover.name, leftover.bytes));
    ASSERT_TRUE(writeFile("qPSave2.sav", "old"));
    // The game that writes qPSave3.sav holds its lock.
    const int writing = open((folder / leftovers[4].name).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(writing, LOCK_EX), 0);

    const std::array<std::string, 6> names = {"qPSave0.sav", "qPSave1.sav", "qPSave2.sav",
                                              "qPSave3.sav", "qPSave4.sav", "qPConfig.cfg"};
    const std::array<std::string_view, 2> reasons = {"damaged", "earlier"};
    clearStaleTemporaryFiles(names, reasons);
    close(writing);
    for (const auto& [name, bytes, fate] : leftovers) {
        EXPECT_EQ(readFile(name), fate == stays ? std::optional(bytes) : std::nullopt) << name;
        if (fate == putInPlace) EXPECT_EQ(readFile(name.substr(0, name.rfind('.', name.size() - 5))), bytes) << name;
    }
    EXPECT_EQ(readFile("qPSave2.sav"), "old");
    for (const char* name : {"qPSave1.sav", "qPSave3.sav", "qPSave4.sav", "qPSave4.sav.damaged1"}) {
        EXPECT_FALSE(fileExists(name)) << name;
    }
}

// The file stays under its name until it is written anew, and a game stopped before that keeps the first copy.
TEST_F(SaveFolder, KeepsACopyAsideAndTheFileWhereItIs) {
    for (const auto& place : {folder, std::filesystem::path()}) {
        global<SaveArea>().folder = place;
        ASSERT_TRUE(writeFile("a.cfg", "first") && writeFile("b.cfg", "x"));
        EXPECT_EQ(copyFileAside("a.cfg", "damaged"), "a.cfg.damaged1");
        EXPECT_EQ(copyFileAside("a.cfg", "damaged"), "a.cfg.damaged1");
        EXPECT_EQ(readFile("a.cfg"), "first");
        ASSERT_TRUE(writeFile("a.cfg", "second"));
        EXPECT_EQ(readFile("a.cfg.damaged1"), "first");
        EXPECT_EQ(copyFileAside("a.cfg", "damaged"), "a.cfg.damaged2");
        EXPECT_EQ(readFile("a.cfg.damaged2"), "second");
        EXPECT_EQ(copyFileAside("missing.cfg", "damaged"), std::nullopt);
        // A copy of the same bytes, kept by a game stopped before it wrote the file anew, is not kept again.
        ASSERT_TRUE(writeFile("b.cfg.damaged1", "x"));
        EXPECT_EQ(copyFileAside("b.cfg", "damaged"), "b.cfg.damaged1");
        EXPECT_FALSE(fileExists("b.cfg.damaged2"));
        for (const char* name : {"a.cfg", "a.cfg.damaged1", "a.cfg.damaged2", "b.cfg", "b.cfg.damaged1"}) {
            ASSERT_TRUE(deleteFile(name));
        }
    }
    EXPECT_EQ(filesOnDisk(), 0);
}

TEST(IniFile, KeepsNumbersAndFallsBackOnAnythingElse) {
    BareWorld game;
    ASSERT_TRUE(writeFile("a.ini", "[S]\nquoted=\"232.5\"\nword=left\nodd=nan\n[Empty]\n"));
    IniFile edited = IniFile::read("a.ini");
    edited.set("S", "new", -42.25);
    ASSERT_TRUE(edited.write("a.ini"));

    const IniFile file = IniFile::read("a.ini");
    EXPECT_EQ(file.number("S", "quoted", 7), 232.5);
    EXPECT_EQ(file.number("S", "new", 7), -42.25);
    for (const char* key : {"word", "odd", "absent"}) EXPECT_EQ(file.number("S", key, 7), 7) << key;
    EXPECT_EQ(IniFile::read("missing.ini").number("S", "new", 7), 7);
}

TEST(Table, ReadsQuotedCellsAndCountsBlankLines) {
    const Table table = Table::parse("\xEF\xBB\xBFid,,\"a, \"\"b\"\"\nc\",\"\"\r\n\r\n5\" disk,\"open");
    EXPECT_EQ(table.rows(), 3);
    const std::tuple<int, int, std::string> cells[] = {
        {0, 0, "id"}, {0, 1, ""}, {0, 2, "a, \"b\"\nc"}, {0, 3, ""}, {1, 0, ""}, {2, 0, "5\" disk"}, {2, 1, "open"},
        {2, 2, ""},   {3, 0, ""}, {-1, 0, ""},
    };
    for (const auto& [row, column, text] : cells) EXPECT_EQ(table.cell(row, column), text) << row << ", " << column;
    EXPECT_THROW(Table::read("Missing.csv"), AssetError);
}

TEST(Json, NoTextOrShapeThrows) {
    for (const std::string& bad : {""s, "{\"a\":"s, "[1e999]"s, std::string(50000, '[') + std::string(50000, ']')}) {
        EXPECT_FALSE(parseJson(bad));
    }
    const Json file = parseJson(R"({"ROOT": [{"on": 1, "count": true, "name": 5}]})").value();
    const Json& section = element(member(file, "ROOT"), 0);
    EXPECT_EQ(asFlag(member(section, "on")), true);
    EXPECT_EQ(asNumber(member(section, "count")), Real(1));
    EXPECT_EQ(asText(member(section, "name")), std::nullopt);
    EXPECT_EQ(asNumber(member(element(member(section, "name"), 3), "x")), std::nullopt);
    EXPECT_EQ(encodeJson({Real(3), Real(0.25), "\xFF"}), "[3,0.25,\"\xEF\xBF\xBD\"]");
}

// What came whole before the damage is kept; a number that the cut may have shortened is not.
TEST(Json, ADamagedTextReadsAsFarAsItIsWhole) {
    const struct {
        std::string text, kept;
    } cases[] = {
        {R"({"a": 1, "b": [2, 3)", R"({"a":1,"b":[2]})"},
        {R"({"a": 1, "b": [2, 3 )", R"({"a":1,"b":[2,3]})"},
        {R"({"a": 1, "b2)", R"({"a":1})"},
        {R"({"a": "x", "b": "01/02/20)", R"({"a":"x"})"},
        {R"({"a": 0.7)", "{}"},
        {"12", "12"},
    };
    for (const auto& [text, kept] : cases) {
        const JsonRead read = readJson(text);
        EXPECT_EQ(encodeJson(read.value), kept) << text;
        EXPECT_EQ(read.whole, text == "12");
    }
    // Far deeper than any file of ours: refused early, and what was kept can be copied and written.
    const JsonRead deep = readJson(R"({"a": 1, "b": )" + std::string(400'000, '['));
    EXPECT_FALSE(deep.whole);
    EXPECT_TRUE(encodeJson(Json(deep.value)).starts_with(R"({"a":1,"b":[[)"));
}

// Only JSON itself: what another reader would refuse is damaged here too.
TEST(Json, ReadsJsonAndNothingElse) {
    const struct {
        std::string text, read;  // as written anew; none if refused
    } cases[] = {
        {"\xEF\xBB\xBF"
         R"( {"b": [true, false, null], "a": "x"} )",
         R"({"a":"x","b":[true,false,null]})"},
        {R"(["\"\\\/\b\f\n\r\t", "\u00e9\ud83d\ude00", "é😀"])", R"(["\"\\/\b\f\n\r\t","é😀","é😀"])"},
        {"[0, -0, 12, -7, 1.5E+3, 2e-2, 1e-400, 18446744073709551615, -9223372036854775808, 18446744073709551616]",
         "[0,0,12,-7,1500.0,0.02,0.0,18446744073709551615,-9223372036854775808,1.8446744073709552e+19]"},
        {R"({"a": 1, "a": 2})", R"({"a":2})"},
        {"", ""},
        {" ", ""},
        {"[1,]", ""},
        {"[1 2]", ""},
        {R"({"a" 1})", ""},
        {R"({"a": 1,})", ""},
        {"{1: 2}", ""},
        {"[1] [2]", ""},
        {"01", ""},
        {"+1", ""},
        {"1.", ""},
        {".5", ""},
        {"-", ""},
        {"1e", ""},
        {"1e999", ""},
        {"tru", ""},
        {"nul", ""},
        {"True", ""},
        {"'a'", ""},
        {"\"a\tb\"", ""},
        {R"("\x")", ""},
        {R"("\u12")", ""},
        {R"("\ud83d")", ""},
        {R"("\ude00")", ""},
        {R"("\ud83d\u0041")", ""},
        {"\"\x80\"", ""},
        {"\"\xC0\x80\"", ""},
        {"\"\xED\xA0\x80\"", ""},
        {"\"\xF5\x80\x80\x80\"", ""},
        {"\"\xE2\x82\"", ""},
        {"[1]\x01", ""},
    };
    for (const auto& [text, read] : cases) {
        const std::optional<Json> json = parseJson(text);
        EXPECT_EQ(json ? encodeJson(*json) : "", read) << text;
    }
}

// Far longer than any of ours: refused as soon as the reader reaches it, with what came before kept.
TEST(Json, ANumberStringOrKeyFarLongerThanOursIsRefused) {
    const std::string digits(48, '1'), letters(1024, 'a');
    const struct {
        std::string value;
        bool refused;
    } cases[] = {
        {digits, false},
        {digits + "1", true},
        {"-" + digits.substr(1), false},
        {"1." + digits.substr(2) + "e-9", true},
        {std::string(1 << 20, '1'), true},
        {'"' + letters + '"', false},
        {'"' + letters + "a\"", true},
        {'"' + letters.substr(2) + "\\n\"", false},  // as it stands in the file
        {'"' + letters.substr(1) + "\\n\"", true},
        {'"' + std::string(1 << 20, '7') + '"', true},  // no number, whatever it holds
    };
    for (const auto& [value, refused] : cases) {
        std::vector<std::string> texts = {R"({"a": 1, "b": )" + value + "}"};
        if (value.starts_with('"')) texts.push_back(R"({"a": 1, )" + value + ": 2}");  // as a key
        for (const std::string& text : texts) {
            SCOPED_TRACE(text.substr(0, 80));
            const JsonRead read = readJson(text);
            EXPECT_EQ(read.whole, !refused);
            if (refused) EXPECT_EQ(encodeJson(read.value), R"({"a":1})");
        }
    }
}

// Where only a few keys are wanted of an object with thousands.
TEST(Json, ASkimKeepsTheKeysItNamesAndTheFirstOfTheOthers) {
    const auto onlyNames = [](std::size_t depth, std::string_view key) { return depth < 2 || key == "name"; };
    std::string many;
    for (int key = 0; key < 1000; ++key) many += fmt::format(R"("k{}": [1, {{"x": 2, "name": 3}}], )", key);
    const std::string text =
        R"({"list": [{"z": 1, "name": "a", "y": 2}, {"y": 1}, {}], "big": {)" + many + R"("name": 4}})";
    const JsonRead skimmed = readJson(text, onlyNames);
    EXPECT_TRUE(skimmed.whole);
    EXPECT_EQ(encodeJson(skimmed.value),
              R"({"big":{"k0":[1,{"name":3,"x":2}],"name":4},"list":[{"name":"a","z":1},{"y":1},{}]})");
    // What it leaves out is read as closely as the rest.
    EXPECT_FALSE(readJson(text + " ]", onlyNames).whole);
    const auto deep = [](int depth) {
        return R"({"x": {"kept": 1, "left out": )" + std::string(depth, '[') + std::string(depth, ']') + "}}";
    };
    EXPECT_TRUE(readJson(deep(20), onlyNames).whole);
    EXPECT_FALSE(readJson(deep(40), onlyNames).whole);
}

// ./check runs every suite named Fuzz* under the sanitizers. Whatever the damage, a skim reads exactly as far as a full
// read, and what either kept is written and read back whole.
TEST(FuzzJson, ASkimIsAsWholeAsAFullRead) {
    const std::string document =
        R"({"ROOT": [{"obj": "a", "k": [1, -2.5e3, "x\u00e9\ud83d\ude00"], "n": {"m": null, "t": true}}, {"obj": "b"}]})";
    const auto onlyHolders = [](std::size_t depth, std::string_view key) { return depth < 3 || key == "obj"; };
    std::mt19937 random(7);
    const auto anywhere = [&](const std::string& text) { return random() % (text.size() + 1); };
    for (int round = 0; round < 5000; ++round) {
        std::string text = document;
        for (int change = 1 + random() % 3; change > 0; --change) {
            switch (random() % 3) {
                case 0: text.resize(anywhere(text)); break;
                case 1:
                    if (!text.empty()) text[anywhere(text) % text.size()] ^= static_cast<char>(1 << random() % 8);
                    break;
                default: text.insert(anywhere(text), std::string(random() % 1100, "1a[{\"\\"[random() % 6]));
            }
        }
        const JsonRead full = readJson(text), skimmed = readJson(text, onlyHolders);
        ASSERT_EQ(full.whole, skimmed.whole) << text;
        for (const Json* kept : {&full.value, &skimmed.value}) ASSERT_TRUE(parseJson(encodeJson(*kept))) << text;
    }
}

}  // namespace
}  // namespace qp
