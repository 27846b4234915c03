/*
 * Walks a picture's commands in order and turns them into quads for the batch. Shader and clip
 * commands draw nothing: they set state in the batch that holds for the commands after them, so
 * the order matters. Sprites, repeats, tiles and strip text all come down to paintPiece, which
 * drops what is out of view, finds the texels and adds one quad. Distance-field text, shapes and
 * canvases add their quads themselves. Sprite pieces are measured in world pixels from the
 * sprite's origin until the command's transform places them.
 */
#include "platform/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/font.h"
#include "runtime/sprite.h"
#include "runtime/text.h"

namespace qp {
namespace {

// The corners run top-left, top-right, bottom-right, bottom-left, before the transform turns or
// mirrors them.
Corners cornersOf(const DrawArea& box, const Affine& place) {
    return {place(box.left, box.top), place(box.right, box.top), place(box.right, box.bottom),
            place(box.left, box.bottom)};
}

// The upright box around four corners that may be turned, for comparing with the view.
DrawArea boundsOf(const Corners& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right, bottom};
}

DrawArea moved(const DrawArea& box, float x, float y) {
    return {box.left + x, box.top + y, box.right + x, box.bottom + y};
}

// Where a frame's texels lie, in world pixels from the sprite's origin.
DrawArea extentOf(const AtlasFrame& frame, float density) {
    // Density is texels per world pixel: at density 2, a frame 100 texels wide covers 50 world
    // pixels.
    return {frame.left, frame.top, frame.left + frame.rect.width / density, frame.top + frame.rect.height / density};
}

Source sourceFor(const Shader& shader) {
    switch (shader.type) {
        case Shader::Type::outline: return Source::outlinedSprite;
        case Shader::Type::distortion: return Source::distortedSprite;
        default: return Source::sprite;
    }
}

// Keeps the colour and drops only the opacity, so that a fade towards it does not change hue.
Ink transparent(Ink ink) { return {ink.color, 0}; }

// Where a nine-slice sprite is cut along one axis, before and after it is stretched.
struct Cuts {
    // Both lists hold the outer edge, the two inner cuts and the other outer edge, so entries i
    // and i + 1 bound slice i in each.
    std::array<float, 4> source, stretched;
};

// From 0 to 100 with borders of 10 at scale 2, the stretched cuts are 5 and 95, and the transform
// makes each border 10 again. At scale 0.1 the factor stops at 100 / 20 = 5, so both cuts meet at
// 50 and the middle vanishes. A mirrored sprite has a negative scale, hence the absolute value;
// the 1 avoids dividing by zero when there are no borders.
Cuts cutsOf(float from, float to, int nearBorder, int farBorder, float scale) {
    // The borders undo the scale, until there is no room left between them.
    const float borderScale = std::min(1 / std::abs(scale), (to - from) / std::max(nearBorder + farBorder, 1));
    return {{from, from + nearBorder, to - farBorder, to},
            {from, from + nearBorder * borderScale, to - farBorder * borderScale, to}};
}

// Visited once for each command. It only borrows what it is given, so it must not outlive the call
// to paint.
class Painter {
public:
    Painter(const Picture& picture, std::span<const gl::Texture* const> stills, Textures& textures, Batch& batch)
        : picture_(picture), stills_(stills), textures_(textures), batch_(batch) {}

    void operator()(const ShaderCommand& command) { batch_.setShader(command.shader); }
    void operator()(const ClipCommand& command) { batch_.setClip(command.area); }
    void operator()(const SnapshotCommand& still) {
        paintCanvas(*stills_[still.index], still.transform, still.ink, batch_);
    }

    void operator()(const SpriteCommand& command) {
        const SpriteInfo& facts = info(command.sprite);
        const SpriteArt& sprite = art(command.sprite);
        const Brush brush{sprite, sprite.frames[command.frame], command.transform, command.ink};
        // A sliced sprite is painted whole: the command's part plays no role here.
        if (command.nineSlice && sprite.slice) return paintNineSlice(brush);

        // A whole sprite also shows the border that lies outside its box, where its outline goes.
        const bool whole = command.part == DrawArea{0, 0, 1.0f * facts.width, 1.0f * facts.height};
        // The part counts from the corner of the sprite's box, the extent from its origin. With
        // the origin at 16, 16, a part that begins at 0, 0 begins at -16, -16 in the extent's
        // terms.
        const DrawArea piece =
            whole ? brush.extent() : moved(command.part, -facts.originX, -facts.originY).within(brush.extent());
        paintPiece(brush, piece, piece);
    }

    void operator()(const RepeatCommand& command) {
        const SpriteInfo& facts = info(command.sprite);
        const SpriteArt& sprite = art(command.sprite);
        const Brush brush{sprite, sprite.frames[command.frame], command.transform, command.ink};
        for (int row = 0; row < command.rows; ++row) {
            for (int column = 0; column < command.columns; ++column) {
                // The steps are taken before the transform, so the grid is scaled and turned as
                // one.
                paintCell(brush, facts, column * facts.width, row * facts.height);
            }
        }
    }

    void operator()(const TilesCommand& command) {
        const SpriteInfo& facts = info(command.tileSet);
        const SpriteArt& sprite = art(command.tileSet);
        // The tiles lie row after row from the first one. The pointer moves on in the loop's
        // header, so a skipped tile still uses up its cell.
        const TileMap::Tile* tile = &picture_.tiles[command.first];
        for (int row = 0; row < command.rows; ++row) {
            for (int column = 0; column < command.columns; ++column, ++tile) {
                // The map may hold numbers that the tile set has no frame for; they are passed
                // over like empty cells.
                if (*tile == TileMap::empty || *tile >= sprite.frames.size()) continue;
                paintCell({sprite, sprite.frames[*tile], {command.corner.x, command.corner.y}, command.ink}, facts,
                          column * TileMap::tileSize, row * TileMap::tileSize);
            }
        }
    }

    void operator()(const TextCommand& line) {
        const FontInfo& font = info(line.font);
        if (font.strip) return paintStripText(line, font);

        const Shader& shader = batch_.shader();
        // The rim is the same text with its glyphs grown, painted first so that the text proper
        // covers its middle.
        if (shader.type == Shader::Type::outline) {
            constexpr float usableSpread = 0.85f;
            const ShaderColor& rim = shader.color;
            const float growth = static_cast<float>(shader.amount) * font.density;
            // The shader's colour runs from 0 to 1, the ink's to 255. The rim fades along with the
            // line. The growth is in texels and stays within 85% of the field's spread: with a
            // spread of 8, it stops at 6.8.
            paintFieldText(line, font, inkOf(rgb(rim.r * 255, rim.g * 255, rim.b * 255), rim.a * line.ink.opacity),
                           std::min(growth, font.spread * usableSpread));
        }
        paintFieldText(line, font, line.ink, 0);
    }

    void operator()(const QuadCommand& quad) {
        batch_.add(quad.corners, quad.inks);
        featherSlantedEdges(quad);
    }

    void operator()(const RingCommand& ring) {
        // Half a pixel on either side of an edge makes a fade one pixel wide, centred on the true
        // radius.
        const float feather = batch_.pixelSize() / 2;
        // Larger rings get more segments, by the square root of the radius: with a feather of 0.5,
        // a radius of 50 gives 6 * 10 = 60.
        const int segments = std::clamp(static_cast<int>(6 * std::sqrt(ring.outerRadius / feather)), 12, 256);
        // An inner radius of 0 makes a full disc, which has no inner edge to fade.
        const float inner = ring.innerRadius > 0 ? ring.innerRadius + feather : 0;
        // In a ring thinner than a pixel the solid band shrinks to nothing and only the fades
        // remain.
        const float outer = std::max(ring.outerRadius - feather, inner);
        paintBand(ring.center, segments, inner, ring.ink, outer, ring.ink);
        paintBand(ring.center, segments, outer, ring.ink, outer + 2 * feather, transparent(ring.ink));
        if (inner > 0) paintBand(ring.center, segments, inner - 2 * feather, transparent(ring.ink), inner, ring.ink);
    }

private:
    // A frame, and how it is to be put down.
    struct Brush {
        // Both are references, so a brush may not outlive the sprite's art.
        const SpriteArt& sprite;
        const AtlasFrame& frame;
        Transform transform;
        Ink ink;

        DrawArea extent() const { return extentOf(frame, sprite.density); }
    };

    // Spreads a piece of the frame, measured from the sprite's origin, over a box that is then transformed.
    void paintPiece(const Brush& brush, const DrawArea& piece, const DrawArea& box) {
        // Nine-slice borders of 0, or a middle that has been squeezed out, end here.
        if (piece.empty()) return;
        const Corners corners = cornersOf(box, Affine(brush.transform));
        // Tested before the texture is looked up, so a sprite out of view does not ask for one.
        if (!boundsOf(corners).overlaps(batch_.view())) return;

        const Shader& shader = batch_.shader();
        const auto [texture, rect] = shader.type == Shader::Type::paletteSwap
                                         ? textures_.find(brush.frame.rect, shader.palette, shader.row)
                                         : textures_.find(brush.frame.rect);
        const float density = brush.sprite.density;
        // Goes from the sprite's origin to the frame's corner, then to texels, then to the frame's
        // place in its texture. With density 2, frame.left at -16 and rect.left at 100, a piece
        // that starts at -6 starts at texel 10 * 2 + 100 = 120.
        const DrawArea inFrame = moved(piece, -brush.frame.left, -brush.frame.top);
        const DrawArea texels =
            moved({inFrame.left * density, inFrame.top * density, inFrame.right * density, inFrame.bottom * density},
                  rect.left, rect.top);
        Swatch swatch{texture, sourceFor(shader), texels, texels};
        if (swatch.source == Source::outlinedSprite) {
            // Dividing by the scale keeps the outline equally thick however the sprite is scaled:
            // an amount of 2 at density 2 and scale 2 reaches 2 texels, which is 1 world pixel
            // before scaling and 2 after. The cap keeps the reach below the frame's border.
            // Dividing by the texture's size turns texels into a fraction of it.
            const float thickness = static_cast<float>(shader.amount) * density;
            const auto reach = [&](float scale) {
                return std::min<float>(thickness / std::abs(scale), frameBorder - 1);
            };
            swatch.reach = {reach(brush.transform.scaleX) / texture->width,
                            reach(brush.transform.scaleY) / texture->height};
        }
        batch_.add(corners, swatch, brush.ink);
    }

    // Paints the sprite's box with its top-left corner at x, y.
    void paintCell(const Brush& brush, const SpriteInfo& facts, float x, float y) {
        // The box is first laid around the origin, to cut the piece out of the frame; adding the
        // origin back then puts its corner at x, y.
        const DrawArea box = moved({0, 0, 1.0f * facts.width, 1.0f * facts.height}, -facts.originX, -facts.originY);
        const DrawArea piece = box.within(brush.extent());
        paintPiece(brush, piece, moved(piece, x + facts.originX, y + facts.originY));
    }

    void paintNineSlice(const Brush& brush) {
        const NineSlice& slice = brush.sprite.slice;
        const DrawArea extent = brush.extent();
        const Cuts x = cutsOf(extent.left, extent.right, slice.left, slice.right, brush.transform.scaleX);
        const Cuts y = cutsOf(extent.top, extent.bottom, slice.top, slice.bottom, brush.transform.scaleY);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Each of the nine pieces keeps its texels and is only given a new box, so the
                // corners keep their size while the rest stretches.
                paintPiece(brush, {x.source[column], y.source[row], x.source[column + 1], y.source[row + 1]},
                           {x.stretched[column], y.stretched[row], x.stretched[column + 1], y.stretched[row + 1]});
            }
        }
    }

    // Moves a pen along the line, one glyph for each byte that starts a character; other bytes do
    // not move it. A glyph that does not exist is not visited, but its advance still counts. The
    // cast matters where char is signed: bytes above 127 would turn into negative numbers.
    template <class Visit>
    void forEachGlyph(const TextCommand& line, const FontInfo& font, Visit visit) const {
        DrawPoint pen = line.corner;
        for (char byte : picture_.textOf(line)) {
            if (!startsCharacter(byte)) continue;
            const Glyph& glyph = font.glyph(static_cast<unsigned char>(byte));
            if (glyph.exists) visit(glyph, pen);
            pen.x += glyph.advance;
        }
    }

    void paintStripText(const TextCommand& line, const FontInfo& font) {
        const SpriteInfo& facts = info(font.strip);
        const SpriteArt& strip = art(font.strip);
        forEachGlyph(line, font, [&](const Glyph& glyph, DrawPoint pen) {
            const Brush brush{strip, strip.frames[glyph.frame], line.transform, line.ink};
            // The pen marks the corner of the strip's box, while the extent counts from its
            // origin, so the origin is added back.
            paintPiece(brush, brush.extent(), moved(brush.extent(), pen.x + facts.originX, pen.y + facts.originY));
        });
    }

    void paintFieldText(const TextCommand& line, const FontInfo& font, Ink ink, float growth) {
        const Affine place(line.transform);
        forEachGlyph(line, font, [&](const Glyph& glyph, DrawPoint pen) {
            // A glyph without texels, such as a space may be, only moves the pen.
            if (glyph.rect.width == 0) return;
            const DrawArea box = extentOf({glyph.rect, pen.x + glyph.left, pen.y + glyph.top}, font.density);
            const auto [texture, texels] = textures_.find(glyph.rect);
            batch_.add(cornersOf(box, place), {texture, Source::distanceField, texels, texels, {growth, font.spread}},
                       ink);
        });
    }

    // Fades each slanted edge out over one pixel, which hides its stairs.
    void featherSlantedEdges(const QuadCommand& quad) {
        const auto& [a, b, c, d] = quad.corners;
        // The cross product of the diagonals tells which way the corners run, and so which side of
        // an edge is outside. For 0,0 10,0 10,10 0,10 it is 200, which gives 1; the reverse order
        // gives -1.
        const float winding = (c.x - a.x) * (d.y - b.y) - (c.y - a.y) * (d.x - b.x) > 0 ? 1 : -1;
        for (std::size_t i = 0; i < quad.corners.size(); ++i) {
            const std::size_t next = (i + 1) % quad.corners.size();
            const DrawPoint from = quad.corners[i], to = quad.corners[next];
            // Upright and level edges have no stairs. This also drops edges of no length, which
            // would divide by zero below.
            if (from.x == to.x || from.y == to.y) continue;
            const float scale = winding * batch_.pixelSize() / std::hypot(to.x - from.x, to.y - from.y);
            // The edge turned by a quarter and cut to one pixel's length. From 0,0 to 10,5 with
            // winding 1, it points along 5,-10: up, as y grows downwards.
            const DrawPoint out{(to.y - from.y) * scale, (from.x - to.x) * scale};
            batch_.add({from, to, {to.x + out.x, to.y + out.y}, {from.x + out.x, from.y + out.y}},
                       {quad.inks[i], quad.inks[next], transparent(quad.inks[next]), transparent(quad.inks[i])});
        }
    }

    void paintBand(DrawPoint center, int segments, float inner, Ink innerInk, float outer, Ink outerInk) {
        const auto point = [&](int segment, float radius) {
            // The remainder brings the last point back to angle 0 exactly, so the band closes
            // without a seam.
            const float angle = 2 * std::numbers::pi_v<float> * (segment % segments) / segments;
            return DrawPoint{center.x + std::cos(angle) * radius, center.y + std::sin(angle) * radius};
        };
        for (int i = 0; i < segments; ++i) {
            batch_.add({point(i, inner), point(i, outer), point(i + 1, outer), point(i + 1, inner)},
                       {innerInk, outerInk, outerInk, innerInk});
        }
    }

    const Picture& picture_;
    std::span<const gl::Texture* const> stills_;
    Textures& textures_;
    Batch& batch_;
};

}  // namespace

void paint(const Picture& picture, std::span<const gl::Texture* const> stills, Textures& textures, Batch& batch) {
    Painter painter(picture, stills, textures, batch);
    // One painter serves all the commands, and the batch carries the shader and clip from one to
    // the next.
    for (const DrawCommand& command : picture.commands) std::visit(painter, command);
}

void paintCanvas(const gl::Texture& canvas, const Transform& transform, Ink ink, Batch& batch) {
    const float width = canvas.width, height = canvas.height;
    const DrawArea upsideDown{0, height, width, 0};  // GL draws a canvas from its bottom row
    // Only a distortion changes how a canvas is drawn; under an outline or a palette swap it goes
    // in as a plain sprite.
    const Source source = batch.shader().type == Shader::Type::distortion ? Source::distortedSprite : Source::sprite;
    batch.add(cornersOf(DrawList::screenArea, Affine(transform)), {&canvas, source, upsideDown, {0, 0, width, height}},
              ink);
}

}  // namespace qp
