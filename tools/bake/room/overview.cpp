/*
 * Draws a room as annotated PNG pages, from which positions can be read. The room is cut from left
 * to right into slices as wide as a page, each trimmed to the heights where something is, and the
 * strips are stacked on a page until the next does not fit. StripPainter draws a strip in world
 * coordinates, back to front, under a transform that drawPage sets up, and multiplies sizes meant
 * for the page by pixel_. A cairo context keeps one current path, so a drawing step must leave it
 * empty for the next.
 */
#include "bake/room/overview.h"

#include <cairo.h>
#include <fmt/format.h>

#include <memory>
#include <utility>

#include "bake/art/geometry.h"
#include "bake/room/edges.h"
#include "bake/room/room.h"

namespace qp::bake {
namespace {

using art::Box;

// In pixels of the picture, as are the label's sizes below.
constexpr int pageWidth = 1260, pageHeight = 950, stripGap = 6;
constexpr double labelSize = 10, letterWidth = 6;
constexpr double headroom = 160;  // round what a strip shows, in world pixels
constexpr Color air = Color::hex(0x1b1738), gridColor = Color::hex(0x8d88b8), solidColor = Color::hex(0x5b63b7),
                wallColor = Color::hex(0x2e2b5c), nodeColor = Color::hex(0x5dffb0), routeColor = Color::hex(0xffd23e),
                sceneryColor = Color::hex(0x8a7fb8), boxColor = Color::hex(0xffd23e);

// The same for a kind in every room.
Color colorOf(const std::string& kind) {
    constexpr std::uint32_t palette[] = {0x38f2ff, 0xff7ab8, 0xff9a5d, 0xffffff, 0xb8a0ff, 0xc4f060, 0xff6070};
    // The colour follows from the name alone, so two kinds may share one of the seven.
    return kind == "oNode" ? nodeColor : Color::hex(palette[Sprite(kind).key() % std::size(palette)]);
}

// From the highest to the lowest thing worth seeing between two x.
Box contentBetween(const RoomPlan& plan, double left, double right) {
    Box content;
    const auto add = [&](double x, double y) {
        // The box spans the whole slice whatever x is, so the content is as wide as the strip.
        if (x >= left && x <= right) content.add(Box{left, y - headroom, right, y + headroom});
    };
    for (const Placement& placement : plan.layout.placements) add(placement.x, placement.y);
    for (const RoutePoint& point : plan.layout.route) add(point.x, point.y);
    for (int column = static_cast<int>(left / tileSize); column < right / tileSize; ++column) {
        for (int row = 0; row < plan.solid.rows(); ++row) {
            for (const Edge& edge : edgesOf(plan.solid, column, row)) {
                if (!edge.isWall()) add(column * tileSize, row * tileSize);
            }
        }
    }
    // A stretch with nothing in it still gets a strip, 320 pixels tall, so no part of the room's
    // width is left out.
    return content.empty() ? Box{left, 0, right, 2 * headroom} : content;
}

// The parts of the room that each page shows, one below the other.
std::vector<std::vector<Box>> cutIntoPages(const RoomPlan& plan, double zoom) {
    // At zoom 0.25 a page shows 5040 world pixels across, and a strip may be 3776 tall. The gap is
    // taken off so that the tallest strip fits a new page.
    const double width = pageWidth / zoom, tallest = (pageHeight - stripGap) / zoom;
    std::vector<std::vector<Box>> pages;
    // Starts at 0 so that the first strip opens a page.
    double room = 0;
    for (double left = 0; left < plan.layout.width; left += width) {
        const Box content = contentBetween(plan, left, std::min<double>(left + width, plan.layout.width));
        for (double top = content.top; top < content.bottom; top += tallest) {
            const Box strip{left, top, content.right, std::min(top + tallest, content.bottom)};
            // At zoom 0.25, strips 1600 tall take 406 with their gap: 950 leaves 544, then 138,
            // and the third opens a new page.
            if (strip.height() * zoom > room) {
                pages.emplace_back();
                room = pageHeight;
            }
            pages.back().push_back(strip);
            room -= strip.height() * zoom + stripGap;
        }
    }
    return pages;
}

// Draws in world pixels.
class StripPainter {
public:
    // pixel_ is the size of one picture pixel in world pixels, 4 at zoom 0.25.
    StripPainter(cairo_t* cairo, const Box& view, double zoom) : cairo_(cairo), view_(view), pixel_(1 / zoom) {}

    void paint(const RoomPlan& plan) {
        cairo_set_font_size(cairo_, labelSize * pixel_);
        cairo_rectangle(cairo_, view_.left, view_.top, view_.width(), view_.height());
        // The view stays as the path, so the next fill paints the background with it.
        cairo_clip_preserve(cairo_);
        fill(air);
        for (const TerrainLayer& layer : plan.terrains) {
            if (!layer.isSolid) paintTerrain(layer.terrain, wallColor);
        }
        // Stands for the solid layers that the loop above passes over.
        paintTerrain(plan.solid, solidColor);
        paintGrid();
        paintRoute(plan.layout.route);
        paintPlacements(plan.layout.placements);
        paintBoxes(plan.layout.boxes);
        for (const Layer& layer : plan.layout.layers) {
            for (const Scenery& prop : layer.scenery) dot({prop.x, prop.y}, 1.5, sceneryColor);
        }
    }

private:
    void use(Color color, double opacity = 1) {
        cairo_set_source_rgba(cairo_, color.r / 255.0, color.g / 255.0, color.b / 255.0, opacity);
    }
    void fill(Color color) {
        use(color);
        cairo_fill(cairo_);
    }
    void stroke(Color color, double width, double opacity = 1) {
        use(color, opacity);
        cairo_set_line_width(cairo_, width * pixel_);
        cairo_stroke(cairo_);
    }
    void dot(Spot spot, double radius, Color color) {
        cairo_arc(cairo_, spot.x, spot.y, radius * pixel_, 0, 2 * std::numbers::pi);
        fill(color);
    }
    void write(Spot spot, const std::string& text, Color color) {
        cairo_move_to(cairo_, spot.x, spot.y);
        use(color);
        cairo_show_text(cairo_, text.c_str());
        // Text leaves the current point at its end, and the next arc or line would be joined to
        // it.
        cairo_new_path(cairo_);
    }

    // Above the spot, and above any label that is in the way.
    void label(Spot spot, const std::string& text, Color color) {
        const double width = text.size() * letterWidth * pixel_, height = labelSize * pixel_;
        // What lies to the side of this strip gets no label here.
        if (spot.x < view_.left || spot.x > view_.right) return;
        // Pushed inwards at the sides of the view; a text wider than the view starts at its left.
        const double left = std::max(view_.left, std::min(spot.x - width / 2, view_.right - width));
        Box box{left, spot.y - 1.5 * height, left + width, spot.y - 0.5 * height};
        // Shrunk by a pixel, so that labels which just touch are not in the way. After a move up
        // all labels are checked again, since the box may have run into another.
        const auto isInTheWay = [&](const Box& other) { return !other.cutTo(box.grown(-pixel_)).empty(); };
        while (std::any_of(labels_.begin(), labels_.end(), isInTheWay)) box = art::Affine::shift(0, -height)(box);
        labels_.push_back(box);
        write({box.left, box.bottom}, text, color);
    }

    void paintTerrain(const Terrain& terrain, Color color) {
        // The view can start above the room, at a negative y, where a plain cast would round
        // towards 0.
        const auto cell = [](double pixel) { return static_cast<int>(std::floor(pixel / tileSize)); };
        for (int row = std::max(0, cell(view_.top)); row <= std::min(cell(view_.bottom), terrain.rows() - 1); ++row) {
            for (int column = cell(view_.left); column <= cell(view_.right); ++column) {
                for (const Spot& corner : terrain.at(column, row).corners()) {
                    cairo_line_to(cairo_, column * tileSize + corner.x, row * tileSize + corner.y);
                }
                // Ends this cell's outline, so the next corner starts a new one and a single fill
                // paints them all.
                cairo_new_sub_path(cairo_);
            }
        }
        fill(color);
    }

    void paintGrid() {
        // The smallest power of two that covers at least 100 picture pixels: at zoom 0.25 these
        // are 400 world pixels, so lines come every 512.
        const double step = std::exp2(std::ceil(std::log2(100 * pixel_)));
        for (double x = std::ceil(view_.left / step) * step; x < view_.right; x += step) {
            // The number is written before the line is laid out, as write clears the path.
            write({x + 2 * pixel_, view_.bottom - 2 * pixel_}, fmt::format("{:.0f}", x), gridColor);
            cairo_rectangle(cairo_, x, view_.top, 0, view_.height());
            stroke(gridColor, 1, 0.2);
        }
        for (double y = std::ceil(view_.top / step) * step; y < view_.bottom; y += step) {
            // Adding 0 turns the -0 that ceil gives for a view starting just above the room into
            // 0, so the label does not read "y -0".
            write({view_.left + 2 * pixel_, y - 2 * pixel_}, fmt::format("y {:.0f}", y + 0), gridColor);
            cairo_rectangle(cairo_, view_.left, y, view_.width(), 0);
            stroke(gridColor, 1, 0.2);
        }
    }

    void paintRoute(const std::vector<RoutePoint>& route) {
        // With an empty path, the first line_to only sets the start.
        for (const RoutePoint& point : route) cairo_line_to(cairo_, point.x, point.y);
        stroke(routeColor, 1, 0.6);
        for (const RoutePoint& point : route) {
            if (point.mark.empty()) continue;
            dot({point.x, point.y}, 2, routeColor);
            label({point.x, point.y}, point.mark, routeColor);
        }
    }

    void paintPlacement(const Placement& placement) {
        constexpr double usualHalfHeight = 16;
        const Color color = colorOf(placement.kind);
        // For a standing thing the dot goes 16 pixels above its y, roughly to its middle.
        const double y = placement.y - (placement.standing ? usualHalfHeight : 0);
        if (placement.width == 0) return dot({placement.x, y}, placement.kind == "oNode" ? 1.5 : 3, color);
        cairo_save(cairo_);
        cairo_translate(cairo_, placement.x, placement.y);
        // With y pointing down, cairo turns clockwise for positive angles; rotation counts the
        // other way.
        cairo_rotate(cairo_, -placement.rotation * std::numbers::pi / 180);
        cairo_rectangle(cairo_, -placement.width / 2, -placement.height / 2, placement.width, placement.height);
        // The path outlives the restore, as cairo does not save it with the state.
        cairo_restore(cairo_);
        // Without height the rectangle is a mere line, so it is drawn thicker.
        stroke(color, placement.height == 0 ? 2 : 1, 0.8);
    }

    // All that one object stands for shares one label.
    void paintPlacements(const std::vector<Placement>& placements) {
        int labelledLine = 0;
        for (const Placement& placement : placements) {
            paintPlacement(placement);
            if (std::exchange(labelledLine, placement.line) == placement.line || placement.kind == "oNode") continue;
            const std::string text = placement.name.empty() ? placement.kind : placement.kind + ":" + placement.name;
            const double top = placement.y - std::max(placement.height / 2, placement.standing ? 24.0 : 0.0);
            // For things with height the label's spot stays at least 16 picture pixels below the
            // view's top, so a tall area that starts above the strip still shows its name.
            label({placement.x, placement.height > 0 ? std::max(top, view_.top + 16 * pixel_) : top}, text,
                  colorOf(placement.kind));
        }
    }

    // Dashed, with a dot at the middle, since that need not be the centre.
    void paintBoxes(const std::vector<NamedBox>& boxes) {
        const double dashes[] = {6 * pixel_, 4 * pixel_};
        for (const NamedBox& box : boxes) {
            cairo_set_dash(cairo_, dashes, 2, 0);
            cairo_rectangle(cairo_, box.left, box.top, box.right - box.left, box.bottom - box.top);
            stroke(boxColor, 1.5, 0.9);
            // Dashes stay set on the context until cleared, and would show in later strokes.
            cairo_set_dash(cairo_, nullptr, 0, 0);
            dot({box.midX, box.midY}, 2.5, boxColor);
            label({(box.left + box.right) / 2, std::max(box.top, view_.top + 16 * pixel_)}, "box:" + box.name,
                  boxColor);
        }
    }

    cairo_t* cairo_;
    Box view_;
    double pixel_;  // of the picture
    // The places taken by this strip's labels. Each strip has its own painter, so none carry over.
    std::vector<Box> labels_;
};

void drawPage(const RoomPlan& plan, const std::vector<Box>& strips, double zoom, const fs::path& path) {
    // Starts one gap short, since three strips have two gaps between them.
    double height = -stripGap;
    for (const Box& strip : strips) height += strip.height() * zoom + stripGap;
    // There must be a strip. The first is as wide as any on the page, because just the room's last
    // slice can be narrower.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::ceil(strips[0].width() * zoom), std::ceil(height)),
        cairo_surface_destroy);

    double top = 0;
    for (const Box& strip : strips) {
        // A new context for each strip drops the clip and the transform of the one before.
        const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
        cairo_select_font_face(cairo.get(), "JetBrains Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        // Set before the scale, so it is in picture pixels: the strip's corner lands at (0, top).
        cairo_translate(cairo.get(), -strip.left * zoom, top - strip.top * zoom);
        cairo_scale(cairo.get(), zoom, zoom);
        StripPainter(cairo.get(), strip, zoom).paint(plan);
        top += strip.height() * zoom + stripGap;
    }
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) throw BakeError({path.string()}, cairo_status_to_string(status));
}

}  // namespace

std::vector<fs::path> drawOverview(const fs::path& root, const std::string& room, double zoom) {
    const std::string file = "content/rooms/" + room + ".tmx";
    const RoomPlan plan = planRoom(readTiledMap(readFile(root / file), file));
    // Absolute, so that the returned paths hold whatever folder they are used from.
    const fs::path folder = absolute(root / "build/overviews").lexically_normal();
    create_directories(folder);

    std::vector<fs::path> paths;
    for (const std::vector<Box>& strips : cutIntoPages(plan, zoom)) {
        // The size is read before the path is added, so pages count from 1.
        paths.push_back(folder / fmt::format("{}-{}.png", room, paths.size() + 1));
        drawPage(plan, strips, zoom, paths.back());
    }
    return paths;
}

}  // namespace qp::bake
