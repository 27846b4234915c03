#include <gmock/gmock.h>
#include <lz4.h>
#include <zlib.h>

#include "bake/web/web_pack.h"
#include "project.h"
#include "runtime/art_index.h"
#include "runtime/inflate.h"
#include "runtime/packed.h"

namespace qp::bake {
namespace {

std::vector<FamilyIndex> familiesIn(const fs::path& assets) {
    const std::string bytes = readFile(assets / artIndexFile);
    std::vector<FamilyIndex> families;
    for (Unpacker in(bytes, artIndexFile); !in.done();) transfer(in, families.emplace_back());
    return families;
}

std::vector<std::uint8_t> texelsOf(const PageEntry& page) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(page.width) * page.height * page.channels);
}

// Two families of a few pages each, baked as for the desktop, and packed for the browser.
class WebPack : public testing::Test {
protected:
    WebPack() {
        project.write("content/art/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
  <rect id="block" x="-4" y="-4" width="8" height="8" fill="#ff3048"/>
  <rect id="bar" width="600" height="300" fill="#38f2ff"/></svg>)");
        project.write("content/art/a.toml", "sBlock = 'block x10'\nsBar = 'bar'\nsBigBar = 'bar x2'");
        project.write("content/art/b.svg", parts);
        project.write("content/art/b.toml", "sOther = 'block x3'");
        EXPECT_EQ(project.bake(), "");
    }

    bool pack() const { return packForBrowser(assets, into, project.root / "web-cache"); }

    static constexpr const char* parts =
        R"(<svg xmlns="http://www.w3.org/2000/svg"><rect id="block" width="8" height="8" fill="#150f2e"/></svg>)";
    Project project;
    fs::path assets = project.output / "assets", into = project.root / "web";
};

TEST_F(WebPack, HoldsTheSameArtWithEveryPageDeflatedAndEveryOtherFileAsItWas) {
    ASSERT_TRUE(pack());

    const std::vector<FamilyIndex> desktop = familiesIn(assets), web = familiesIn(into);
    ASSERT_EQ(web.size(), desktop.size());
    int pages = 0;
    for (std::size_t family = 0; family < desktop.size(); ++family) {
        ASSERT_EQ(web[family].pageFile, desktop[family].pageFile);
        ASSERT_EQ(web[family].sprites.size(), desktop[family].sprites.size());
        const std::string desktopFile = readFile(assets / desktop[family].pageFile);
        const std::string webFile = readFile(into / web[family].pageFile);
        ASSERT_EQ(web[family].pages.size(), desktop[family].pages.size());
        for (std::size_t page = 0; page < desktop[family].pages.size(); ++page, ++pages) {
            const PageEntry &before = desktop[family].pages[page], &after = web[family].pages[page];
            EXPECT_EQ(std::tuple(after.width, after.height, after.channels),
                      std::tuple(before.width, before.height, before.channels));
            std::vector<std::uint8_t> expected = texelsOf(before), got = texelsOf(after);
            LZ4_decompress_safe(desktopFile.data() + before.offset, reinterpret_cast<char*>(expected.data()),
                                static_cast<int>(before.size), static_cast<int>(expected.size()));
            ASSERT_LE(after.offset + after.size, webFile.size());
            ASSERT_TRUE(inflateInto(std::string_view(webFile).substr(after.offset, after.size), got));
            EXPECT_EQ(got, expected) << web[family].pageFile << " page " << page;
        }
    }
    EXPECT_GE(pages, 3);

    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path name = entry.path().lexically_relative(assets);
        if (!entry.is_regular_file() || name == artIndexFile || name.extension() == ".pages") continue;
        ASSERT_TRUE(exists(into / name)) << name;
        EXPECT_EQ(readFile(into / name), readFile(entry.path())) << name;
    }
}

TEST_F(WebPack, SaysWhenItChangedAndDropsWhatTheAssetsNoLongerHold) {
    ASSERT_TRUE(pack());
    EXPECT_FALSE(pack());

    writeFile(assets / "rooms/extra.room", "a room");
    EXPECT_TRUE(pack());
    EXPECT_EQ(readFile(into / "rooms/extra.room"), "a room");

    fs::remove(assets / "rooms/extra.room");
    EXPECT_TRUE(pack());
    EXPECT_FALSE(exists(into / "rooms/extra.room"));

    project.write("content/art/b.toml", "sOther = 'block x5'");
    ASSERT_EQ(project.bake(), "");
    EXPECT_TRUE(pack());
    EXPECT_EQ(familiesIn(into).size(), familiesIn(assets).size());
}

TEST(Inflate, FailsOnAStreamThatIsDamagedOrOfAnotherSize) {
    std::vector<std::uint8_t> texels(5000);
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = i * i % 251;
    uLongf size = compressBound(texels.size());
    std::string stream(size, '\0');
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(texels.data()),
                        texels.size(), 9),
              Z_OK);
    stream.resize(size);
    std::string damaged = stream;
    damaged[damaged.size() / 2] ^= 0x5a;
    std::string badSum = stream;
    badSum.back() ^= 1;

    const struct {
        std::string_view packed;
        std::size_t size;
        bool whole;
    } cases[] = {
        {stream, texels.size(), true},
        {stream, texels.size() + 1, false},
        {stream, texels.size() - 1, false},
        {std::string_view(stream).substr(0, stream.size() / 2), texels.size(), false},
        {damaged, texels.size(), false},
        {badSum, texels.size(), false},
        {"", texels.size(), false},
    };
    for (const auto& [packed, length, whole] : cases) {
        std::vector<std::uint8_t> out(length);
        EXPECT_EQ(inflateInto(packed, out), whole) << packed.size() << " bytes into " << length;
        if (whole) EXPECT_EQ(out, texels);
    }
}

}  // namespace
}  // namespace qp::bake
