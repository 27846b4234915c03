#include <gmock/gmock.h>

#include <random>

#include "art/terrain/collision.h"
#include "bare_world.h"
#include "runtime/layout_file.h"
#include "runtime/packed.h"

namespace qp {
namespace {

struct oRoomFileProbe : Instance {
    oRoomFileProbe() { sprite = sTTest; }
};
REGISTER_KIND(oRoomFileProbe);

// A kind with nothing to collide with, as a room's controllers are.
struct oRoomFileController : Instance {};
REGISTER_KIND(oRoomFileController);

// A tag, which names a group of kinds but cannot be made.
struct RoomFileTag {};
REGISTER_KIND(RoomFileTag);

const std::filesystem::path roomFile = "rooms/smallAct.room";
const Room smallAct{9000};
const RoomName roomNames[] = {{smallAct, "smallAct"}};

// A room with one of everything that its file holds.
Layout smallRoom() {
    Layout layout{.width = 640, .height = 320, .backdrop = Color::hex(0x150f2e)};
    Layer& ground = layout.layers.emplace_back(Layer{.name = "Ground", .depth = 100, .tiles = TileMap(sTTest, 20, 10)});
    ground.tiles.setRun(2, 8, std::vector<TileMap::Tile>{1, 2, 3, 1});
    ground.scenery.push_back({sTTest, 64, 32});
    layout.layers.push_back({.name = "Sky", .depth = 200, .background = sTTest, .repeatX = true, .speedX = 0.5});
    layout.placements.push_back(
        {.id = 100000, .kind = "oRoomFileProbe", .name = "guard", .layer = 1, .x = 96, .y = 224});
    layout.placements.push_back({.id = 100001, .kind = "oRoomFileController", .name = "lights", .x = 320, .y = 160});
    layout.route.push_back({32, 256, "jump"});
    layout.boxes.push_back({"arena", 0, 0, 640, 320, 320, 160});
    return layout;
}

template <class... Values>
std::string packed(const Values&... values) {
    Packer out;
    out(values...);
    return out.bytes();
}

// Where the bytes of `part` begin, the nth time that they appear.
std::size_t find(const std::string& bytes, const std::string& part, int nth = 0) {
    std::size_t at = bytes.find(part);
    while (nth-- > 0) at = bytes.find(part, at + 1);
    if (at == std::string::npos) throw std::logic_error("no such bytes in the room");
    return at;
}

void flip(std::string& bytes, std::size_t at, int bit) { bytes.at(at) = static_cast<char>(bytes.at(at) ^ (1 << bit)); }

TEST(RoomFiles, ReadBackAsTheyWereWritten) {
    const Layout read = readLayout(packLayout(smallRoom()), roomFile);
    EXPECT_EQ(read.layers.at(0).tiles.at(4, 8), 3);
    EXPECT_EQ(read.layers.at(1).background, sTTest);
    EXPECT_EQ(read.placements.at(0).layer, 1);
    EXPECT_EQ(read.boxes.at(0).midX, 320);
}

// Whatever part is damaged, the file is refused by its name, as a damaged page or art index is.
TEST(RoomFiles, ADamagedOneIsRefusedByName) {
    const std::string whole = packLayout(smallRoom());
    const std::string sprite = packed(sTTest);
    const std::size_t run = find(whole, packed(8, 2));
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"a placement on a layer that is not there", [&](auto& b) { flip(b, find(b, "guard") + 5, 5); }},
        {"an unknown tile set", [&](auto& b) { flip(b, find(b, sprite), 3); }},
        {"unknown scenery", [&](auto& b) { flip(b, find(b, sprite, 1) + 2, 0); }},
        {"an unknown background", [&](auto& b) { flip(b, find(b, sprite, 2) + 7, 7); }},
        {"a flag that is neither on nor off", [&](auto& b) { flip(b, find(b, "Ground") + 6 + 4, 1); }},
        {"a tile that its set lacks",
         [&](auto& b) { b.replace(run + 12, 2, packed(TileMap::Tile(info(sTTest).frames))); }},
        {"a run below the map", [&](auto& b) { flip(b, run, 4); }},
        {"a run past the map's side", [&](auto& b) { flip(b, run + 4, 4); }},
        {"a map as wide as the sky", [&](auto& b) { flip(b, find(b, sprite) + 8 + 3, 4); }},
        {"a place far beyond the room", [&](auto& b) { flip(b, find(b, "guard") + 9 + 7, 5); }},
        {"a count of layers beyond the file", [&](auto& b) { b[packed(640, 320, Color()).size() + 7] = 0x40; }},
        {"a name longer than the file", [&](auto& b) { flip(b, find(b, "guard") - 1, 6); }},
        {"a room wider than any", [&](auto& b) { flip(b, 3, 6); }},
        {"a cut", [&](auto& b) { b.resize(b.size() / 2); }},
        {"bytes left over", [&](auto& b) { b += '\0'; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        std::string bytes = whole;
        test.damage(bytes);
        ASSERT_NE(bytes, whole);
        try {
            readLayout(bytes, roomFile);
            ADD_FAILURE() << "read as a room";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(roomFile.string() + ": "));
        }
    }
}

// What the file is refused with, or nothing if it is read.
std::string refusal(const std::string& bytes) {
    try {
        readLayout(bytes, roomFile);
    } catch (const AssetError& error) {
        return error.what();
    }
    return {};
}

// A room is refused at once for a kind that it cannot place, rather than running on without the instance; a damaged
// name is shown escaped, never as the bytes themselves.
TEST(RoomFiles, AKindThatCannotBePlacedIsRefusedByName) {
    const auto placing = [](std::string kind) {
        Layout layout = smallRoom();
        layout.placements.at(0).kind = std::move(kind);
        return packLayout(layout);
    };
    std::string flipped = packLayout(smallRoom());
    flip(flipped, find(flipped, "oRoomFileProbe") + 4, 7);
    const struct {
        std::string bytes;
        std::string_view problem;
    } cases[] = {
        {flipped, R"(places the unknown kind "oRoo\xedFileProbe")"},
        {placing("oRoomFile\x1b[2JProbe"), R"(places the unknown kind "oRoomFile\x1b[2JProbe")"},
        {placing("oRoomFileProbe\n"), R"(places the unknown kind "oRoomFileProbe\n")"},
        {placing(""), R"(places the unknown kind "")"},
        {placing("RoomFileTag"), R"(places the abstract kind "RoomFileTag")"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.problem);
        EXPECT_EQ(refusal(test.bytes), roomFile.string() + ": " + std::string(test.problem));
    }
}

// A placement that only the kind can tell is wrong, such as a controller drawn as a shape because a bit of its width
// flipped, is reported by the room's file and by the kind.
TEST(RoomFiles, APlacementThatItsKindCannotTakeNamesTheRoom) {
    BareWorld world;
    world.roomNames = roomNames;
    const std::string whole = packLayout(smallRoom());
    const std::size_t lights = find(whole, "lights") + 6;
    const std::size_t width = lights + 4 + 5 * 8, standing = width + 2 * 8;
    const std::string file = layoutFile("smallAct").string();
    const struct {
        std::size_t at;
        int bit;
        std::string error;
    } cases[] = {
        {width + 7, 0, file + ": oRoomFileController is drawn as a shape, but starts without a mask"},
        {standing, 0, file + ": oRoomFileController is put on the ground, but starts without a mask"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.error);
        std::string bytes = whole;
        flip(bytes, test.at, test.bit);
        Layout layout = readLayout(bytes, roomFile);
        global<Console>().errors.clear();
        world.layoutSource = [&](std::string_view) { return layout; };
        world.enterRoom(smallAct);
        EXPECT_THAT(global<Console>().errors, testing::ElementsAre(test.error));
    }
    global<Console>().errors.clear();
}

// --- ./check also runs every suite named Fuzz* under the sanitizers. ---

// A file with a few bits flipped, or cut short, is refused by name, or else it is a room that can be entered and
// played, whose every sprite and tile is in the art, and whose every error names it.
TEST(FuzzRoomFiles, AreRefusedOrPlayable) {
    BareWorld world;
    world.roomNames = roomNames;
    const std::string file = layoutFile("smallAct").string();
    const std::string whole = packLayout(smallRoom());
    std::mt19937 random(43);
    const auto anywhere = [&] { return std::uniform_int_distribution<std::size_t>(0, whole.size() - 1)(random); };
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = whole;
        if (round % 10 == 0) {
            bytes.resize(anywhere());
        } else {
            for (int flips = 1 + round % 3; flips > 0; --flips) flip(bytes, anywhere(), static_cast<int>(random() % 8));
        }
        SCOPED_TRACE(round);
        Layout layout;
        try {
            layout = readLayout(bytes, roomFile);
        } catch (const AssetError& error) {
            ++refused;
            ASSERT_THAT(error.what(), testing::StartsWith(roomFile.string() + ": "));
            continue;
        }
        for (const Layer& layer : layout.layers) {
            ASSERT_NO_THROW(info(layer.background));
            for (const Scenery& prop : layer.scenery) ASSERT_NO_THROW(info(prop.sprite));
            const TileMap& tiles = layer.tiles;
            if (tiles.isBare()) continue;
            const int frames = info(tiles.tileSet()).frames;
            for (int row = 0; row < tiles.rows(); ++row) {
                for (int column = 0; column < tiles.columns(); ++column) ASSERT_LT(tiles.at(column, row), frames);
            }
        }
        world.layoutSource = [&](std::string_view) { return layout; };
        world.enterRoom(smallAct);
        world.run();
        for (const std::string& error : std::exchange(global<Console>().errors, {})) {
            ASSERT_THAT(error, testing::StartsWith(file + ": "));
        }
    }
    EXPECT_TRUE(refused > 300 && refused < 2700) << refused;
}

}  // namespace
}  // namespace qp
