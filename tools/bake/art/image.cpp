/*
 * Draws, outlines and crops images whose colours are premultiplied by alpha. Images carry their
 * own position and are addressed in shared coordinates, so a crop or an outline stays where its
 * original was. Compositing walks the canvas and looks back into the source, which leaves no gaps
 * when the source is enlarged.
 */
#include "bake/art/image.h"

namespace qp::bake::art {
namespace {

struct Sample {
    float r = 0, g = 0, b = 0, a = 0;
};

// Adds a half to round to the nearest, and caps the sum before the cast, as a byte holds no more.
// The value must not be negative.
std::uint8_t toByte(float value) { return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.f)); }

// x and y count from the centre of the first texel.
Sample bilinear(const Image& image, float x, float y) {
    // Four neighbours are needed, so a point beyond the outer texel centres gives nothing. Art
    // keeps its full edge if it has a clear margin.
    if (x < 0 || y < 0 || x >= image.width - 1 || y >= image.height - 1) return {};
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const Texel* upper = &image.texels[row * image.width + column];
    const Texel* lower = upper + image.width;
    if ((upper[0].a | upper[1].a | lower[0].a | lower[1].a) == 0) return {};

    const float u = x - column, v = y - row;
    Sample sum;
    const auto weigh = [&](Texel t, float w) {
        sum = {sum.r + t.r * w, sum.g + t.g * w, sum.b + t.b * w, sum.a + t.a * w};
    };
    weigh(upper[0], (1 - u) * (1 - v));
    weigh(upper[1], u * (1 - v));
    weigh(lower[0], (1 - u) * v);
    weigh(lower[1], u * v);
    return sum;
}

Texel over(Sample top, Texel under) {
    // With a top alpha of 51, 0.8 of what lies beneath remains.
    const float rest = 1 - top.a / 255;
    return {toByte(top.r + under.r * rest), toByte(top.g + under.g * rest), toByte(top.b + under.b * rest),
            toByte(top.a + under.a * rest)};
}

Texel added(Sample light, Texel under) {
    Texel sum{toByte(light.r + under.r), toByte(light.g + under.g), toByte(light.b + under.b)};
    // Alpha rises to the brightest channel, as a premultiplied colour should not exceed its alpha.
    sum.a = std::max({under.a, sum.r, sum.g, sum.b});
    return sum;
}

// Edge texels are those of the solid shape that touch one which is not.
bool isEdge(const Image& image, int x, int y) {
    const auto solid = [&](int dx, int dy) { return image.at(x + dx, y + dy).a >= 128; };
    return solid(0, 0) && !(solid(-1, 0) && solid(1, 0) && solid(0, -1) && solid(0, 1));
}

}  // namespace

Image::Image(const Box& area) {
    if (area.empty()) return;
    const Box whole = area.roundedOut();
    left = static_cast<int>(whole.left);
    top = static_cast<int>(whole.top);
    width = static_cast<int>(whole.width());
    height = static_cast<int>(whole.height());
    texels.resize(static_cast<std::size_t>(width) * height);
}

void composite(Image& canvas, const Image& source, const Affine& toCanvas, const Paint& paint) {
    const Box area = toCanvas(source.area()).roundedOut().cutTo(canvas.area());
    if (area.empty()) return;
    // Half a texel comes off because bilinear counts from texel centres.
    const Affine toSource = Affine::shift(-source.left - 0.5, -source.top - 0.5) * toCanvas.inverse();
    // Splits the opacity into a white share and the picture's own: 0.8 with a flash of 0.25 gives
    // 0.2 and 0.6.
    const float opacity = paint.opacity, white = paint.flash * opacity, own = opacity - white;
    const float red = paint.red * own, green = paint.green * own, blue = paint.blue * own;

    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Point from = toSource(Point{x + 0.5, y + 0.5});
            const Sample s = bilinear(source, from.x, from.y);
            if (s.a == 0) continue;
            const float glare = s.a * white;
            const Sample painted{s.r * red + glare, s.g * green + glare, s.b * blue + glare, s.a * opacity};
            Texel& texel = canvas.at(x, y);
            texel = paint.adds ? added(painted, texel) : over(painted, texel);
        }
    }
}

Image outlined(const Image& image, double radiusX, double radiusY, Color color) {
    // A radius of 1.25 reaches 3 texels. The margin of one more keeps the neighbour and pen
    // lookups below inside the result.
    const int reachX = static_cast<int>(radiusX) + 2, reachY = static_cast<int>(radiusY) + 2;
    Image result = cropped(image, image.area().grown(std::max(reachX, reachY) + 1));

    // How much of each texel a pen on the edge covers, before it is clamped.
    std::vector<float> pen;
    for (int dy = -reachY; dy <= reachY; ++dy) {
        for (int dx = -reachX; dx <= reachX; ++dx) {
            // For radii of 1.25 the pen holds 1.25 at its centre, 0.25 one texel out and -0.75 two
            // out. Negative values are kept because the edge texel's fill is still to be added.
            // Both radii must be above 0, as they divide.
            pen.push_back((1 - std::hypot(dx / radiusX, dy / radiusY)) * std::min(radiusX, radiusY));
        }
    }

    std::vector<float> line(result.texels.size());
    for (int y = image.top; y < image.top + image.height; ++y) {
        for (int x = image.left; x < image.left + image.width; ++x) {
            if (!isEdge(result, x, y)) continue;
            const float fill = result.at(x, y).a / 255.f;
            const float* nib = pen.data();
            for (int dy = -reachY; dy <= reachY; ++dy) {
                float* row = &line[&result.at(x, y + dy) - result.texels.data()];
                // Two texels out from a full edge texel, -0.75 + 1 covers a quarter; a fainter
                // edge texel gives less, so the line follows the smooth edge. The pen is read in
                // the order in which it was filled.
                for (int dx = -reachX; dx <= reachX; ++dx) row[dx] = std::max(row[dx], *nib++ + fill);
            }
        }
    }

    for (std::size_t i = 0; i < line.size(); ++i) {
        const float cover = std::min(line[i], 1.f);
        if (cover == 0) continue;
        Texel& texel = result.texels[i];
        const Texel ink{toByte(color.r * cover), toByte(color.g * cover), toByte(color.b * cover), toByte(255 * cover)};
        // The picture goes over the ink, so the line shows around it and through its translucent
        // texels.
        texel = over({1.f * texel.r, 1.f * texel.g, 1.f * texel.b, 1.f * texel.a}, ink);
    }
    return result;
}

Box coverage(const Image& image, int minAlpha) {
    Box box;
    for (int y = image.top; y < image.top + image.height; ++y) {
        int first = image.left, end = image.left + image.width;
        while (first < end && image.at(first, y).a < minAlpha) ++first;
        while (first < end && image.at(end - 1, y).a < minAlpha) --end;
        // In a row without such a texel first meets end, which makes an empty box that add
        // ignores.
        box.add(Box{1.0 * first, 1.0 * y, 1.0 * end, y + 1.0});
    }
    return box;
}

// An area larger than the image adds a margin, which outlined relies on.
Image cropped(const Image& image, const Box& area) {
    Image result(area);
    const Box shared = result.area().cutTo(image.area());
    if (shared.empty()) return result;
    const int left = shared.left, width = shared.width();
    for (int y = shared.top; y < shared.bottom; ++y) std::copy_n(&image.at(left, y), width, &result.at(left, y));
    return result;
}

}  // namespace qp::bake::art
