/*
 * Turns the art folder into bake jobs, one for each family of sprites and one for the fonts when
 * their table exists. addArtJobs first fingerprints the families, then follows the names they
 * mention to find whom each may borrow from, and puts all those contents in the job's key. The job
 * itself runs bakeFamily, which reads, paints and packs clip after clip and hands the index and
 * claims to the Product.
 */
#include "bake/art/art_jobs.h"

#include <set>

#include "bake/art/fonts.h"
#include "bake/art/pages.h"
#include "bake/art/painted_sprite.h"

namespace qp::bake {
namespace {

using namespace art;

// Frame n shows the first character of text n, so a text of AB maps A to frame 0 and B to frame 1.
// A frame without a text gets no glyph, and a repeated character keeps its last frame.
FontInfo stripFont(const Clip& clip, const SpriteInfo& sprite) {
    FontInfo font{.name = clip.font, .lineHeight = 1.f * sprite.height, .strip = Sprite(clip.name)};
    for (Glyph& glyph : font.glyphs) glyph.advance = clip.advance.value_or(sprite.width);
    for (int frame = 0; frame < std::min<int>(clip.frames, clip.texts.size()); ++frame) {
        Glyph& glyph = font.glyphs[clip.texts[frame][0]];
        glyph.exists = true;
        glyph.frame = frame;
    }
    return font;
}

SpriteArt packFrames(const Clip& clip, const PaintedSprite& sprite, PageWriter& pages) {
    SpriteArt packed{.density = static_cast<float>(sprite.density), .slice = clip.slice, .palette = clip.palette};
    pages.startClip();
    for (const Image& frame : sprite.frames) {
        // An invisible clip still gets an entry for each frame, with an empty rectangle, so its
        // frame count stays right while it takes no room on the pages.
        const PageRect rect = clip.invisible ? PageRect() : pages.add(frame);
        packed.frames.push_back({rect, frame.left / packed.density, frame.top / packed.density});
    }
    return packed;
}

void bakeFamily(const fs::path& root, const std::string& name, Product& product) {
    Library library(root);
    Painter painter;
    PageWriter pages(4);
    FamilyIndex index;
    const Source& family = library.family(name, {});
    for (const Value* definition : family.clips()) {
        const Clip clip = readClip(library, family, *definition);
        const PaintedSprite sprite = paintClip(clip, painter);
        index.sprites.push_back({sprite.info, packFrames(clip, sprite, pages)});
        product.claims.push_back({"Sprite", clip.name, clip.where, clip.number});
        if (clip.font.empty()) continue;
        index.fonts.push_back(stripFont(clip, sprite.info));
        product.claims.push_back({"Font", clip.font, clip.where});
    }
    pages.finish(name, index, product);
}

// What a family's key needs, found without parsing it.
struct Fingerprint {
    std::string content;
    std::vector<std::string> mentions;  // any of which may be a family that it borrows from
};

Fingerprint fingerprint(const fs::path& root, const std::string& name) {
    const std::string text = readFile(root / (artFolder + name + ".toml"));
    // Splitting on quotes and punctuation pulls the family out of a borrowed name: hero:run gives
    // hero and run. A word that merely looks like a family costs at most a needless rebuild.
    return {Key().add(text).addPath(root, artFolder + name + ".svg").text(), split(text, " \t\r\n\"':;=|")};
}

void addLenders(const std::string& name, const std::map<std::string, Fingerprint>& families,
                std::set<std::string>& found) {
    // A family already found is not entered again, which ends the recursion when two families
    // borrow from each other. The lookup below throws on a word that is no family, so mentions
    // must be filtered beforehand.
    if (!found.insert(name).second) return;
    for (const std::string& lender : families.at(name).mentions) addLenders(lender, families, found);
}

}  // namespace

void addArtJobs(const fs::path& root, std::vector<Job>& jobs) {
    Key baker = Key().addPath(root, "tools/bake/art");
    for (const std::string header : {"art_index", "atlas", "mask"}) baker.addPath(root, "src/runtime/" + header + ".h");

    if (exists(root / fontTable)) {
        // Captures root by value, since the job may run after addArtJobs has returned.
        const auto make = [=](Product& product) { bakeFonts(root, product); };
        jobs.push_back({"fonts", Key(baker).addPath(root, "content/fonts"), make});
    }

    std::map<std::string, Fingerprint> families;
    for (const std::string& path : listFiles(root, artFolder, ".toml")) {
        const std::string name = fs::path(path.substr(artFolder.size())).replace_extension();
        families[name] = fingerprint(root, name);
    }
    // This needs a pass of its own: until all files are listed, a lender later in the list would
    // be taken for an ordinary word.
    for (auto& family : families) {
        std::erase_if(family.second.mentions, [&](const std::string& word) { return !families.contains(word); });
    }
    for (const auto& family : families) {
        const std::string& name = family.first;
        // Comes to include the family itself, and being sorted it gives the key a stable order.
        std::set<std::string> sources;
        addLenders(name, families, sources);
        Key key = baker;
        for (const std::string& source : sources) key.add(source).add(families.at(source).content);
        jobs.push_back({"art/" + name, key, [=](Product& product) { bakeFamily(root, name, product); }});
    }
}

}  // namespace qp::bake
