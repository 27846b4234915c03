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

const std::filesystem::path roomFile = "rooms/smallAct.room";

// A room with one of everything that its file holds.
Layout smallRoom() {
    Layout layout{.width = 640, .height = 320, .backdrop = Color::hex(0x150f2e)};
    Layer& ground = layout.layers.emplace_back(Layer{.name = "Ground", .depth = 100, .tiles = TileMap(sTTest, 20, 10)});
    ground.tiles.setRun(2, 8, std::vector<TileMap::Tile>{1, 2, 3, 1});
    ground.scenery.push_back({sTTest, 64, 32});
    layout.layers.push_back({.name = "Sky", .depth = 200, .background = sTTest, .repeatX = true, .speedX = 0.5});
    layout.placements.push_back(
        {.id = 100000, .kind = "oRoomFileProbe", .name = "guard", .layer = 1, .x = 96, .y = 224});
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

// --- ./check also runs every suite named Fuzz* under the sanitizers. ---

// A file with a few bits flipped, or cut short, is refused by name, or else it is a room that can be entered and
// played, whose every sprite and tile is in the art.
TEST(FuzzRoomFiles, AreRefusedOrPlayable) {
    BareWorld world;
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
        world.enterRoom(Room{9000});
        world.run();
    }
    EXPECT_TRUE(refused > 300 && refused < 2700) << refused;
}

}  // namespace
}  // namespace qp
