/*
 * Builds a terrain theme out of the clips of one art family, telling them apart by how their names
 * end. loadTheme asks framesOf for each picture, and framesOf finds the clip, paints it and cuts
 * its frames to the clip's box. A missing clip comes back as an empty image, or as no patches, and
 * only the fill is insisted on.
 */
#include "bake/room/theme.h"

#include "bake/art/painted_sprite.h"
#include "runtime/tile_map.h"

namespace qp::bake {
namespace {

using namespace art;

// The untrimmed frames of the clip whose name ends so. None if there is no such clip.
std::vector<Image> framesOf(Library& library, const Source& family, const std::string& ending) {
    constexpr double cell = TileMap::tileSize;
    for (const Value* definition : family.clips()) {
        if (!definition->key.ends_with(ending)) continue;
        const Clip clip = readClip(library, family, *definition);
        Painter painter;
        PaintedSprite sprite = paintClip(clip, painter);
        if (!clip.box || std::fmod(clip.box->width(), cell) != 0 || std::fmod(clip.box->height(), cell) != 0 ||
            clip.box->left != 0 || sprite.density != Theme::density) {
            definition->fail("needs a size of whole tiles, its origin on the left, and density 2");
        }
        // The box has the units of the tile size and the frame has two texels to each, so a box 64
        // wide cuts out 128 texels.
        for (Image& frame : sprite.frames) frame = cropped(frame, clip.box->scaled(Theme::density));
        return sprite.frames;
    }
    return {};
}

}  // namespace

Theme loadTheme(Library& library, const std::string& name, const Where& askedAt) {
    const Source& family = library.family("terrain/" + name, askedAt);
    const auto picture = [&](const std::string& ending) {
        const std::vector<Image> frames = framesOf(library, family, ending);
        // Of a clip with several frames only the first counts here.
        return frames.empty() ? Image() : frames.front();
    };
    Theme theme{picture("_fill"), framesOf(library, family, "_patches"), picture("_floor"), picture("_wall"),
                picture("_ceiling")};
    if (theme.fill.texels.empty()) throw BakeError(askedAt, "the theme " + name + " has no clip that ends in _fill");
    return theme;
}

}  // namespace qp::bake
