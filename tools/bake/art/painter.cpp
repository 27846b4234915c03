/*
 * Renders the SVG markup of parts with librsvg and cairo, and composites the result onto canvases.
 * find keeps one entry per markup, with the part's measured reach and its images by scale and
 * outline. paint and rim both get their image from render, which fills that cache on demand. A
 * reference from render holds only until the next call, because a full cache is emptied.
 */
#include "bake/art/painter.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace qp::bake::art {
namespace {

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// A document that shows this box of the part on so many texels.
Svg openSvg(const Part& part, const Box& view, int width, int height) {
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
        R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        width, height, view.left, view.top, view.width(), view.height(), part.markup);
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    if (svg) return svg;
    const std::string reason = error->message;
    g_error_free(error);
    throw BakeError(part.where, reason);
}

Box measure(const Part& part) {
    // View and viewport are both one unit wide and high, so the ink comes back in the part's own
    // units.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    const Svg svg = openSvg(part, {0, 0, 1, 1}, 1, 1);
    if (!rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, nullptr, nullptr)) return {};
    const Box box{ink.x, ink.y, ink.x + ink.width, ink.y + ink.height};
    if (box.empty()) return {};
    // What a filter spreads is not measured.
    const bool isFiltered = part.markup.find("filter") != std::string::npos;
    // The word "filter" anywhere in the markup counts. Ink of 20 by 10 is then grown by 18 on each
    // side.
    return box.grown(isFiltered ? 8 + std::max(ink.width, ink.height) / 2 : 0.5);
}

Image renderSvg(const Part& part, const Box& reach, Point scale) {
    Image image(Affine::scale(scale.x, scale.y)(reach));
    // The image has whole texels, so the view is worked back from its area; the reach itself would
    // be stretched slightly to fit.
    const Svg svg = openSvg(part, Affine::scale(1 / scale.x, 1 / scale.y)(image.area()), image.width, image.height);
    // cairo draws straight into the texels, so the surface must be gone before the image is
    // changed or moved.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(&image.texels[0].r, CAIRO_FORMAT_ARGB32, image.width,
                                                                   image.height, image.width * sizeof(Texel));
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, 1.0 * image.width, 1.0 * image.height};
    const bool rendered = rsvg_handle_render_document(svg.get(), cairo, &viewport, nullptr);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!rendered) throw BakeError(part.where, "the part cannot be rendered");

    for (Texel& texel : image.texels) std::swap(texel.r, texel.b);  // cairo keeps blue first
    // The extra texel is the transparent rim that composite needs.
    return cropped(image, coverage(image, 1).grown(1));
}

// The next quarter octave up, so that a part which eases in size is not rendered anew for every frame.
double roundedScale(double scale) { return std::exp2(std::ceil(std::log2(scale) * 4 - 1e-6) / 4); }

// Twice as fine as needed, which makes a turned part as smooth as an upright one, unless that takes too many texels.
Point renderScale(const Box& reach, Point needed) {
    constexpr double mostTexels = 3e6, longestSide = 16000;
    // 1.5 becomes 1.68, three quarters of an octave above 1. The small subtraction in roundedScale
    // keeps an exact 2 at 2.
    Point scale{roundedScale(needed.x), roundedScale(needed.y)};
    // The 4 counts the texels after doubling: 100 by 100 at scale 2 would make 160,000, so the
    // scale goes to 4.
    if (reach.width() * scale.x * reach.height() * scale.y * 4 < mostTexels) scale = {scale.x * 2, scale.y * 2};
    while (reach.width() * scale.x > longestSide) scale.x /= 2;
    while (reach.height() * scale.y > longestSide) scale.y /= 2;
    return scale;
}

bool isVisible(const Stamp& stamp) { return stamp.paint.opacity > 0 && std::abs(stamp.place.determinant()) > 1e-6; }

}  // namespace

Box Painter::reach(const Stamp& stamp) {
    return isVisible(stamp) ? stamp.place(find(stamp.part).reach).grown(stamp.outline + 1) : Box();
}

void Painter::paint(Image& canvas, const Stamp& stamp, double density) {
    // Invisible stamps have an empty reach and stop here too, which keeps needed above zero for
    // the divisions below.
    if (reach(stamp).scaled(density).cutTo(canvas.area()).empty()) return;
    const Affine toCanvas = Affine::scale(density, density) * stamp.place;
    const Point needed{std::hypot(toCanvas.a, toCanvas.b), std::hypot(toCanvas.c, toCanvas.d)};
    const Point scale = renderScale(find(stamp.part).reach, needed);
    // In texels of the rendered image: an outline of 1 at density 2, rendered twice as fine, is 4.
    // Quarter steps let nearly equal radii share a cached image.
    const auto radius = [&](double fineness) { return std::round(stamp.outline * density * fineness * 4) / 4; };

    const Image& image = render(stamp.part, scale, {radius(scale.x / needed.x), radius(scale.y / needed.y)});
    composite(canvas, image, toCanvas * Affine::scale(1 / scale.x, 1 / scale.y), stamp.paint);
}

std::vector<Point> Painter::rim(const Stamp& stamp) {
    constexpr int faintest = 48;
    std::vector<Point> points;
    if (find(stamp.part).reach.empty()) return points;
    const Point scale = renderScale(find(stamp.part).reach, {1, 1});
    const Image& image = render(stamp.part, scale, {});
    const Affine toSprite = stamp.place * Affine::scale(1 / scale.x, 1 / scale.y);
    for (double y = image.top; y < image.top + image.height; ++y) {
        const Box row = coverage(cropped(image, image.area().cutTo({-1e9, y, 1e9, y + 1})), faintest);
        if (row.empty()) continue;
        // Only the ends of a row matter to a convex hull. Both its top and bottom edge are taken,
        // so that the hull covers whole texels.
        for (double x : {row.left, row.right}) {
            for (double edge : {row.top, row.bottom}) points.push_back(toSprite(Point{x, edge}));
        }
    }
    return points;
}

Painter::Rendered& Painter::find(const Part& part) {
    const auto known = parts_.find(part.markup);
    return known != parts_.end() ? known->second : parts_[part.markup] = {measure(part)};
}

const Image& Painter::render(const Part& part, Point scale, Point outline) {
    constexpr std::size_t mostTexelsKept = 32 << 20;
    Rendered& rendered = find(part);
    const std::tuple size{scale.x, scale.y, outline.x, outline.y};
    if (const auto known = rendered.bySize.find(size); known != rendered.bySize.end()) return known->second;

    Image image = outline.x > 0 && outline.y > 0 ? outlined(render(part, scale, {}), outline.x, outline.y, inkColor)
                                                 : renderSvg(part, rendered.reach, scale);
    // Empties the images but keeps the entries and their reaches, so rendered stays valid. It must
    // follow outlined, which reads a cached image.
    if (texelsKept_ > mostTexelsKept) {
        for (auto& entry : parts_) entry.second.bySize.clear();
        texelsKept_ = 0;
    }
    texelsKept_ += image.texels.size();
    return rendered.bySize[size] = std::move(image);
}

}  // namespace qp::bake::art
