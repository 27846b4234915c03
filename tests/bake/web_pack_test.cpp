/*
 * Packs a small baked project for the browser and checks that unpacking gives the desktop's
 * content back, then tests the steps of the packing alone. A page may be filtered by rows, is
 * deflated once or twice, and is led by a form byte that says which. A sound is turned into small
 * differences before it is deflated. The later tests build such streams by hand, whole and
 * damaged, since the readers have to refuse bad input instead of returning wrong bytes.
 */
#include <gmock/gmock.h>
#include <lz4.h>
#include <zlib.h>

#include <cmath>
#include <set>

#include "bake/web/web_pack.h"
#include "project.h"
#include "runtime/art_index.h"
#include "runtime/inflate.h"
#include "runtime/packed.h"
#include "runtime/row_filter.h"
#include "runtime/sample_prediction.h"

namespace qp::bake {
namespace {

// Of the desktop's assets or the browser's, whose index is deflated.
std::vector<FamilyIndex> familiesIn(const fs::path& assets) {
    const std::string bytes = unpackedFile(readFile(assets / artIndexFile), artIndexFile);
    std::vector<FamilyIndex> families;
    for (Unpacker in(bytes, artIndexFile); !in.done();) transfer(in, families.emplace_back());
    return families;
}

std::vector<std::uint8_t> texelsOf(const PageEntry& page) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(page.width) * page.height * page.channels);
}

std::string zlibStream(std::string_view bytes) {
    // compressBound gives the worst case, compress2 sets size to the length really used, and the
    // rest is cut off.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                        bytes.size(), 9),
              Z_OK);
    stream.resize(size);
    return stream;
}

std::string fourBytes(std::uint32_t value) {
    // Lowest byte first, as both the WAV header and the packed formats store their sizes.
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

std::span<std::uint8_t> bytesOf(std::string& text) {
    // A view to change the string in place; it lasts only while the string keeps its buffer.
    return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

// A second of a falling tone, as the baker writes sounds: 16-bit mono PCM.
std::string toneWave() {
    std::string samples;
    for (int i = 0; i < 44100; ++i) {
        // The phase's slope falls from 0.05 to about 0.015 a sample, which is from about 350 Hz to
        // 103 Hz. Such a smooth wave is easy to predict.
        const auto sample = static_cast<std::int16_t>(std::lround(9000 * std::sin(i * (0.05 - i * 4e-7))));
        samples += {static_cast<char>(sample & 0xff), static_cast<char>(sample >> 8 & 0xff)};
    }
    const auto two = [](int value) { return std::string{static_cast<char>(value), static_cast<char>(value >> 8)}; };
    // The RIFF size leaves out its own first 8 bytes, so it is the remaining 36 header bytes plus
    // the samples. A second takes 44100 * 2 = 88200 bytes.
    return "RIFF" + fourBytes(36 + samples.size()) + "WAVEfmt " + fourBytes(16) + two(1) + two(1) + fourBytes(44100) +
           fourBytes(88200) + two(2) + two(16) + "data" + fourBytes(samples.size()) + samples;
}

// Two families of a few pages each, baked as for the desktop, and packed for the browser.
class WebPack : public testing::Test {
protected:
    WebPack() {
        project.write("content/art/a.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
  <rect id="block" x="-4" y="-4" width="8" height="8" fill="#ff3048"/>
  <rect id="bar" width="600" height="300" fill="#38f2ff"/>
  <filter id="soft"><feGaussianBlur stdDeviation="24"/></filter>
  <g id="glow"><circle cx="250" cy="200" r="150" fill="#b04cff" filter="url(#soft)"/>
    <circle cx="250" cy="200" r="90" fill="#ff9a3c" filter="url(#soft)"/></g></svg>)svg");
        project.write("content/art/a.toml",
                      "sBlock = 'block x10'\nsBar = 'bar'\nsBigBar = 'bar x2'\nsGlow = 'glow x2'");
        project.write("content/art/b.svg", parts);
        project.write("content/art/b.toml", "sOther = 'block x3'");
        // ASSERT would not compile in a constructor, so a failed bake is reported here and the
        // test runs on.
        EXPECT_EQ(project.bake(), "");
        // Put straight into the finished assets, because the project has no sound or room sources.
        // The room is nearly one letter repeated, which deflates well.
        writeFile(assets / "sounds/tone.wav", toneWave());
        writeFile(assets / "rooms/long.room", std::string(5000, 'r') + "oom");
    }

    // True if the browser's folder had to change.
    bool pack() const { return packForBrowser(assets, into, project.root / "web-cache"); }

    static constexpr const char* parts =
        R"(<svg xmlns="http://www.w3.org/2000/svg"><rect id="block" width="8" height="8" fill="#150f2e"/></svg>)";
    Project project;
    fs::path assets = project.output / "assets", into = project.root / "web";
};

TEST_F(WebPack, HoldsTheSameAssetsWithPagesRoomsAndSoundsPackedSmaller) {
    ASSERT_TRUE(pack());

    EXPECT_TRUE(isPackedFile(readFile(into / artIndexFile)));
    const std::vector<FamilyIndex> desktop = familiesIn(assets), web = familiesIn(into);

    // Families, sprites and pages must keep their order, since the rest compares them by position.
    ASSERT_EQ(web.size(), desktop.size());
    std::set<int> forms;
    for (std::size_t family = 0; family < desktop.size(); ++family) {
        ASSERT_EQ(web[family].pageFile, desktop[family].pageFile);
        ASSERT_EQ(web[family].sprites.size(), desktop[family].sprites.size());
        const std::string desktopFile = readFile(assets / desktop[family].pageFile);
        const std::string webFile = readFile(into / web[family].pageFile);
        ASSERT_EQ(web[family].pages.size(), desktop[family].pages.size());
        for (std::size_t page = 0; page < desktop[family].pages.size(); ++page) {
            const PageEntry &before = desktop[family].pages[page], &after = web[family].pages[page];
            EXPECT_EQ(std::tuple(after.width, after.height, after.channels),
                      std::tuple(before.width, before.height, before.channels));
            std::vector<std::uint8_t> expected = texelsOf(before), got = texelsOf(after);
            // Desktop pages are LZ4 blocks and browser pages have the form that unpackPage reads,
            // so the two are compared as texels.
            LZ4_decompress_safe(desktopFile.data() + before.offset, reinterpret_cast<char*>(expected.data()),
                                static_cast<int>(before.size), static_cast<int>(expected.size()));
            ASSERT_LE(after.offset + after.size, webFile.size());
            const std::string_view packed = std::string_view(webFile).substr(after.offset, after.size);
            ASSERT_TRUE(unpackPage(packed, after.width * after.channels, after.channels, got));
            EXPECT_EQ(got, expected) << web[family].pageFile << " page " << page;
            forms.insert(packed[0]);
        }
    }
    // The soft glow's rows are best told from the texels beside and above them.
    EXPECT_TRUE(std::ranges::any_of(forms, [](int form) { return form & rowsFiltered; }));

    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path name = entry.path().lexically_relative(assets);
        // The index and pages were compared above, by content, as their bytes are meant to differ.
        if (!entry.is_regular_file() || name == artIndexFile || name.extension() == ".pages") continue;
        ASSERT_TRUE(exists(into / name)) << name;
        const std::string original = readFile(entry.path()), web = readFile(into / name);
        const bool packs = name.extension() == ".wav" || name.extension() == ".room";
        EXPECT_EQ(isPackedFile(web), packs) << name;
        EXPECT_EQ(packs ? unpackFile(web, original.size()) : web, original) << name;
    }
    // The tone's differences from the line through the two samples before each are small: it deflates to much less.
    const std::string tone = readFile(into / "sounds/tone.wav");
    // Plain deflate of the same wave is the yardstick: the prediction has to save more than a
    // third on top of it.
    EXPECT_LT(tone.size(), zlibStream(toneWave()).size() * 2 / 3);
}

TEST_F(WebPack, SaysWhenItChangedAndDropsWhatTheAssetsNoLongerHold) {
    ASSERT_TRUE(pack());
    EXPECT_FALSE(pack());

    writeFile(assets / "rooms/extra.room", "a room");
    EXPECT_TRUE(pack());
    // Six bytes cannot shrink, as the form byte and size alone take five, so the room is copied
    // plain.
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
    const std::string stream = zlibStream({reinterpret_cast<const char*>(texels.data()), texels.size()});
    std::string damaged = stream;
    // Either the broken bits cannot be decoded, or the checksum at the end no longer fits.
    damaged[damaged.size() / 2] ^= 0x5a;
    std::string badSum = stream;
    // A zlib stream ends in a checksum of its content, so here the content decodes in full and
    // only the sum is wrong.
    badSum.back() ^= 1;

    // The output's length is part of the check: a stream that holds one byte more or less than
    // asked for fails as well.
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

TEST(RowFilters, EachIsUndoneFromTheTexelToTheLeftAboveOrAboveLeft) {
    // Two rows of two texels of two bytes; the second row told from the first by each filter in turn.
    const std::vector<std::uint8_t> texels = {10, 20, 30, 20, 5, 25, 40, 60};
    // For the second row, 5 25 40 60: left subtracts the byte one texel, so two bytes, back, 40 -
    // 5 = 35; up wraps round, 5 - 10 = 251; average rounds down, 40 - (5 + 30) / 2 = 40 - 17 = 23.
    // A missing left neighbour counts as 0, as in 5 - (0 + 10) / 2 = 0.
    const struct {
        RowFilter filter;
        std::vector<std::uint8_t> differences;
    } cases[] = {
        {noFilter, {5, 25, 40, 60}},      {leftFilter, {5, 25, 35, 35}},     {upFilter, {251, 5, 10, 40}},
        {averageFilter, {0, 15, 23, 38}}, {nearestFilter, {251, 5, 10, 35}},  // above, above, above, then left: 25 + 20
                                                                              // - 20 is nearest to 25
    };
    for (const auto& [filter, differences] : cases) {
        // Each row is led by its filter byte, so the first row fills bytes 0 to 4 and byte 5 is
        // the second row's filter.
        std::vector<std::uint8_t> filtered = {noFilter, 10, 20, 30, 20, filter};
        filtered.insert(filtered.end(), differences.begin(), differences.end());
        std::vector<std::uint8_t> got(texels.size());
        EXPECT_TRUE(unfilterRows(filtered, 4, 2, got)) << int(filter);
        EXPECT_EQ(got, texels) << int(filter);

        filtered[5] = nearestFilter + 1;
        EXPECT_FALSE(unfilterRows(filtered, 4, 2, got));
        filtered.pop_back();
        EXPECT_FALSE(unfilterRows(filtered, 4, 2, got));
    }
}

TEST(RowFilters, FilteredRowsComeBackAsTheyWere) {
    std::vector<std::uint8_t> ramp(60 * 40), noise(ramp.size()), flat(ramp.size(), 77);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        // At most 59 * 3 + 39 = 216, so the ramp never wraps within a byte.
        ramp[i] = static_cast<std::uint8_t>(i % 60 * 3 + i / 60);
        noise[i] = static_cast<std::uint8_t>(i * 7919 % 251 ^ i / 13);
    }
    for (const std::vector<std::uint8_t>* texels : {&ramp, &noise, &flat}) {
        // With 4 bytes to the texel the same 60-byte row is 15 texels, and left means four bytes
        // back.
        for (const int texelBytes : {1, 4}) {
            const std::string filtered = filterRows(*texels, 60, texelBytes);
            ASSERT_EQ(filtered.size(), 40u * 61);
            std::vector<std::uint8_t> got(texels->size());
            ASSERT_TRUE(unfilterRows({reinterpret_cast<const std::uint8_t*>(filtered.data()), filtered.size()}, 60,
                                     texelBytes, got));
            EXPECT_EQ(got, *texels) << texelBytes;
        }
    }
    // A row that climbs by one texel after another is best told by its left.
    EXPECT_EQ(filterRows(ramp, 60, 1)[0], leftFilter);
}

TEST(SamplePrediction, KeepsEachSamplesDifferenceFromTheLineThroughTheTwoBefore) {
    // 100, 110, 120, 125: differences 100, 110 - 200, 120 - 220 + 100, 125 - 240 + 110; the odd byte stays.
    std::string bytes = {100, 0, 110, 0, 120, 0, 125, 0, 7};
    const std::string original = bytes;
    predictSamples(bytesOf(bytes));
    // The differences 100, -90, 0 and -5 are split: first their low bytes, 100 a6 0 fb, then their
    // high bytes, 0 ff 0 ff. Alike bytes side by side deflate better.
    EXPECT_EQ(bytes, std::string({100, char(0xa6), 0, char(0xfb), 0, char(0xff), 0, char(0xff), 7}));
    unpredictSamples(bytesOf(bytes));
    EXPECT_EQ(bytes, original);
}

TEST(PackedPages, UnpackEveryFormAndRefuseWhatIsDamaged) {
    // A page of three rows of two texels of one byte.
    const std::string texels = {1, 2, 3, 4, 5, 6};
    // Nothing is above the first row, so up keeps 1 2 as it is; the second row holds 3 and 4 - 3 =
    // 1.
    const std::string filtered = {upFilter, 1, 2, leftFilter, 3, 1, noFilter, 5, 6};
    const std::string plain = zlibStream(texels), rows = zlibStream(filtered);
    // The size between form and stream is that of the inner stream, so the reader knows how long
    // the first inflating has to come out.
    const auto twice = [](int form, const std::string& stream) {
        return char(form | deflatedTwice) + fourBytes(stream.size()) + zlibStream(stream);
    };
    // Only the first row's filter byte changes, to 9; the length stays nine, so the filter alone
    // is at fault.
    const std::string badFilter = zlibStream(std::string{9, 1, 2} + filtered.substr(3));

    // Without filters this page inflates to 6 bytes, with them to 9, so a form that does not match
    // its stream shows up as a wrong size. The one cut to 7 bytes keeps the form, the size and two
    // bytes of stream.
    const struct {
        std::string packed;
        bool whole;
    } cases[] = {
        {char(0) + plain, true},
        {char(rowsFiltered) + rows, true},
        {twice(0, plain), true},
        {twice(rowsFiltered, rows), true},
        {char(4) + plain, false},             // a form of no known flags
        {char(rowsFiltered) + plain, false},  // of another size
        {char(0) + rows, false},
        {char(rowsFiltered) + badFilter, false},                                 // a row of no known filter
        {char(deflatedTwice) + fourBytes(1u << 30) + zlibStream(plain), false},  // far larger than a page
        {char(deflatedTwice) + fourBytes(plain.size() - 1) + zlibStream(plain), false},
        {twice(0, plain).substr(0, 7), false},
        {"", false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::vector<std::uint8_t> got(texels.size());
        EXPECT_EQ(unpackPage(cases[i].packed, 2, 1, got), cases[i].whole) << "case " << i;
        if (cases[i].whole) EXPECT_EQ(std::string(got.begin(), got.end()), texels) << "case " << i;
    }
}

TEST(PackedFiles, UnpackAsTheyWereAndRefuseWhatIsDamagedOrTooLarge) {
    const std::string room = "a room, a room, a room", wave = toneWave();
    std::string predicted = wave;
    // The whole file goes through, header included, so its 44 bytes are taken as samples too.
    predictSamples(bytesOf(predicted));
    // Z marks plain deflated content and S predicted samples; the size is that of the finished
    // file.
    const auto packed = [](char form, std::size_t size, const std::string& content) {
        return std::string(packedFileSignature) + form + fourBytes(size) + zlibStream(content);
    };
    std::string damaged = packed('Z', room.size(), room);
    damaged[damaged.size() / 2] ^= 0x21;

    const struct {
        std::string bytes;
        std::optional<std::string> file;
    } cases[] = {
        {packed('Z', room.size(), room), room},
        {packed('S', wave.size(), predicted), wave},
        {packed('Z', 0, ""), ""},
        {packed('Z', room.size() + 1, room), std::nullopt},
        {packed('X', room.size(), room), std::nullopt},
        {packed('Z', 1u << 30, room), std::nullopt},  // more than the reader takes
        {damaged, std::nullopt},
        {std::string(packedFileSignature) + "Z", std::nullopt},
        {room, std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The reader takes at most 1 << 20 bytes, which the wave's 88244 fit, while a claimed 1 <<
        // 30 is refused. Failing gives no value, which is not the same as the empty file of the
        // third case.
        EXPECT_EQ(unpackFile(cases[i].bytes, 1 << 20), cases[i].file) << "case " << i;
    }
    EXPECT_FALSE(isPackedFile(room));
}

}  // namespace
}  // namespace qp::bake
