/*
 * Draws the clips of a family as labelled grids of frames on PNG contact sheets. drawContactSheets
 * reads and paints the clips whose keys match, measureBlock picks zoom and columns for each,
 * arrange sets their corners and shares them out over sheets, and drawSheet writes one sheet to
 * disk. The sheets hold pointers to the blocks, so the vector must be complete before arrange and
 * stay untouched until the last sheet is drawn.
 */
#include "bake/art/sheet.h"

#include <cairo.h>
#include <fmt/core.h>

#include "bake/art/painted_sprite.h"

namespace qp::bake {
namespace {

using namespace art;

constexpr int sheetWidth = 1260, sheetHeight = 950, margin = 8, labelHeight = 18, gap = 3;
// Blocks are measured without a cairo context, so label widths are estimated from this ratio. It
// needs a monospaced font, like the one that drawSheet selects.
constexpr double labelSize = 12, letterWidth = labelSize * 0.6;
constexpr Color paper = Color::hex(0x221d3d), cellColor = Color::hex(0x4d4878), maskColor = Color::hex(0x5dff70),
                originColor = Color::hex(0xffe95e);

// A clip's label and its grid of frames.
struct Block {
    Clip clip;
    PaintedSprite sprite;
    std::string label;
    Box view;  // what a cell shows, in world pixels
    double zoom = 1;
    int columns = 1;
    // In sheet pixels: cell includes the gap, size includes the label, and corner is set by
    // arrange.
    Point cell, size, corner;
};

std::string labelOf(const Clip& clip, const SpriteInfo& info) {
    std::string label = fmt::format("{} {}x{}", info.name, info.width, info.height);
    if (clip.number) label += fmt::format(" #{}", *clip.number);
    // 8 frames at speed 0.25 take 32 ticks.
    if (info.frames > 1 && info.speed > 0) label += fmt::format(" {:.0f} ticks", info.frames / info.speed);
    return label;
}

Block measureBlock(Clip clip, PaintedSprite sprite, double zoom) {
    Block block{std::move(clip), std::move(sprite)};
    const SpriteInfo& info = block.sprite.info;
    block.label = labelOf(block.clip, info);
    block.view = Affine::shift(-info.originX, -info.originY)(Box{0, 0, 1.0 * info.width, 1.0 * info.height});
    // Mask and pictures may reach beyond the sprite's size, and the cell must show them too.
    block.view.add(Box{info.mask.bounds.left, info.mask.bounds.top, info.mask.bounds.right, info.mask.bounds.bottom});
    for (const Image& frame : block.sprite.frames) block.view.add(coverage(frame, 1).scaled(1 / block.sprite.density));

    constexpr double smallestCell = 32, swatchSize = 16, shrink = 0.95, leastShrink = 0.7;
    // Small clips are enlarged by a whole factor: 10 by 8 pixels get at least 3, while anything
    // longer than 32 gets 0 here and keeps the zoom asked for.
    block.zoom = std::max(zoom, std::floor(smallestCell / std::max(block.view.width(), block.view.height())));
    // A clip reads best in one row, which is worth a little zoom.
    const double oneRow = ((sheetWidth - 2.0 * margin) / info.frames - gap - 1) / block.view.width();
    if (oneRow >= block.zoom * leastShrink) block.zoom = std::min(block.zoom, oneRow);
    if (!block.clip.palette.empty()) block.zoom = swatchSize;
    for (;; block.zoom *= shrink) {
        block.cell = {std::ceil(block.view.width() * block.zoom) + gap,
                      std::ceil(block.view.height() * block.zoom) + gap};
        block.columns = std::min<int>((sheetWidth - 2 * margin) / block.cell.x, info.frames);
        // One cell is wider than the sheet; continue still shrinks the zoom.
        if (block.columns == 0) continue;
        const int rows = (info.frames + block.columns - 1) / block.columns;
        block.size = {std::max(block.columns * block.cell.x, block.label.size() * letterWidth),
                      labelHeight + rows * block.cell.y};
        // A block of this height fits on an empty sheet, which arrange relies on when it starts
        // one.
        if (block.size.y <= sheetHeight - 2 * margin) return block;
    }
}

// Left to right, top to bottom, sheet after sheet.
std::vector<std::vector<const Block*>> arrange(std::vector<Block>& blocks) {
    std::vector<std::vector<const Block*>> sheets(1);
    Point pen{margin, margin};
    double bottom = 0;
    for (Block& block : blocks) {
        // bottom is the lowest edge reached on the sheet so far, so a new row clears the tallest
        // block above it.
        if (pen.x + block.size.x > sheetWidth - margin) pen = {margin, bottom};
        if (pen.y + block.size.y > sheetHeight) {
            sheets.emplace_back();
            pen = {margin, margin};
            bottom = 0;
        }
        block.corner = pen;
        sheets.back().push_back(&block);
        pen.x += std::ceil(block.size.x) + margin;
        bottom = std::max(bottom, pen.y + block.size.y);
    }
    return sheets;
}

void setColor(cairo_t* cairo, Color color, double opacity = 1) {
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, opacity);
}

void fill(cairo_t* cairo, const Box& box, Color color) {
    setColor(cairo, color);
    cairo_rectangle(cairo, box.left, box.top, box.width(), box.height());
    cairo_fill(cairo);
}

void write(cairo_t* cairo, Point at, const std::string& text, double opacity) {
    setColor(cairo, colors::white, opacity);
    // cairo places text by its baseline, so the label size is added to let the point stand for the
    // top of the line.
    cairo_move_to(cairo, at.x, at.y + labelSize);
    cairo_show_text(cairo, text.c_str());
    // cairo_show_text leaves a current point after the text, which the next path would otherwise
    // start from.
    cairo_new_path(cairo);
}

// Takes a copy, because the channels are swapped in place.
void drawPicture(cairo_t* cairo, Image image, double density, double opacity) {
    if (image.texels.empty()) return;
    for (Texel& texel : image.texels) std::swap(texel.r, texel.b);  // cairo keeps blue first
    cairo_surface_t* surface = cairo_image_surface_create_for_data(&image.texels[0].r, CAIRO_FORMAT_ARGB32, image.width,
                                                                   image.height, image.width * sizeof(Texel));
    cairo_save(cairo);
    cairo_scale(cairo, 1 / density, 1 / density);
    cairo_set_source_surface(cairo, surface, image.left, image.top);
    cairo_paint_with_alpha(cairo, opacity);
    // Restoring drops the surface as source. It borrows the copy's texels, so nothing may use it
    // once this function returns.
    cairo_restore(cairo);
    cairo_surface_destroy(surface);
}

// In world pixels from the origin.
void drawFrame(cairo_t* cairo, const Block& block, int frame) {
    const Clip& clip = block.clip;
    fill(cairo, block.view, cellColor);
    for (double row = 0; row < clip.palette.size(); ++row) {
        for (double i = 0; i < clip.palette[row].size(); ++i)
            fill(cairo, {row, i, row + 1, i + 1}, clip.palette[row][i]);
    }
    drawPicture(cairo, block.sprite.frames[frame], block.sprite.density, clip.invisible ? 0.45 : 1);

    // Divided by the zoom, so lines are one sheet pixel wide at any scale.
    cairo_set_line_width(cairo, 1 / block.zoom);
    if (const auto& masks = block.sprite.info.mask.frames; !masks.empty()) {
        // A mask that does not change has a single frame, hence the modulo.
        for (const MaskShape& shape : masks[frame % masks.size()]) {
            for (MaskPoint point : shape) cairo_line_to(cairo, point.x, point.y);
            cairo_close_path(cairo);
            setColor(cairo, maskColor, clip.invisible ? 0.2 : 0);
            cairo_fill_preserve(cairo);
            setColor(cairo, maskColor, clip.invisible ? 1 : 0.55);
            cairo_stroke(cairo);
        }
    }
    const double arm = 4 / block.zoom, half = 0.5 / block.zoom;
    fill(cairo, {-arm, -half, arm, half}, originColor);
    fill(cairo, {-half, -arm, half, arm}, originColor);
}

void drawBlock(cairo_t* cairo, const Block& block) {
    write(cairo, block.corner, block.label, 1);
    for (int frame = 0; frame < block.clip.frames; ++frame) {
        const int column = frame % block.columns, row = frame / block.columns;
        const Point corner{block.corner.x + column * block.cell.x, block.corner.y + labelHeight + row * block.cell.y};
        cairo_save(cairo);
        // Read from the last call up: the view's corner moves to zero, is scaled, and then moves
        // to the cell's corner.
        cairo_translate(cairo, corner.x, corner.y);
        cairo_scale(cairo, block.zoom, block.zoom);
        cairo_translate(cairo, -block.view.left, -block.view.top);
        drawFrame(cairo, block, frame);
        cairo_restore(cairo);
        // After the restore, so the number is not enlarged with the picture.
        if (block.clip.frames > 1) write(cairo, {corner.x + 2, corner.y}, std::to_string(frame), 0.5);
    }
}

void drawSheet(const std::vector<const Block*>& blocks, const fs::path& path) {
    Box used;
    // Only the right and bottom edges are needed to cut the sheet to size.
    for (const Block* block : blocks) used.add(Point{block->corner.x + block->size.x, block->corner.y + block->size.y});
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, used.right + margin, used.bottom + margin);
    cairo_t* cairo = cairo_create(surface);
    setColor(cairo, paper);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "JetBrains Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, labelSize);
    for (const Block* block : blocks) drawBlock(cairo, *block);

    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw BakeError({path.string()}, cairo_status_to_string(status));
}

}  // namespace

std::vector<fs::path> drawContactSheets(const fs::path& root, const std::string& name, const SheetOptions& options) {
    Library library(root);
    Painter painter;
    const Source& family = library.family(name, {artFolder});
    std::vector<Block> blocks;
    for (const Value* definition : family.clips()) {
        // Matches part of the key, so an empty filter takes all clips.
        if (definition->key.find(options.only) == std::string::npos) continue;
        const Clip clip = readClip(library, family, *definition);
        blocks.push_back(measureBlock(clip, paintClip(clip, painter), options.zoom));
    }
    if (blocks.empty()) throw BakeError(family.toml.where, "no clip's name contains \"" + options.only + "\"");

    std::string stem = name;
    // A slash would name a folder that is not created here.
    std::replace(stem.begin(), stem.end(), '/', '-');
    create_directories(root / "build/sheets");
    std::vector<fs::path> paths;
    for (const auto& sheet : arrange(blocks)) {
        // Numbered from 1, as the size is read before the path is added.
        paths.push_back(
            absolute(root / fmt::format("build/sheets/{}-{}.png", stem, paths.size() + 1)).lexically_normal());
        drawSheet(sheet, paths.back());
    }
    return paths;
}

}  // namespace qp::bake
