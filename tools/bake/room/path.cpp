/*
 * Measures, bends and divides paths of points. A path is smoothed before stops are counted off
 * along it, because the stops follow the straight pieces between its points and take their heading
 * from the piece they stand on. The functions share no state and leave the path they are given as
 * it was.
 */
#include "bake/room/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qp::bake {
namespace {

// The Catmull-Rom spline, between its two middle values.
double spline(double before, double from, double to, double after, double t) {
    const double slopeFrom = (to - before) / 2, slopeTo = (after - from) / 2, rise = to - from;
    return from + t * (slopeFrom + t * (3 * rise - 2 * slopeFrom - slopeTo + t * (slopeFrom + slopeTo - 2 * rise)));
}

// The point that goes on from three others in a parabola, so that a curve of three points is a jump's arc.
Spot beyond(Spot end, Spot middle, Spot start) {
    // After 4, 1 and 0 comes 1, as in the squares of 2, 1, 0 and -1.
    return {3 * end.x - 3 * middle.x + start.x, 3 * end.y - 3 * middle.y + start.y};
}

}  // namespace

double distance(Spot from, Spot to) { return std::hypot(to.x - from.x, to.y - from.y); }

// Heights grow downward, so they are subtracted the other way round: from 0,0 to 0,-10 is 90.
// Adding 360 before the remainder lifts the negative angles of atan2.
double heading(Spot from, Spot to) {
    return std::fmod(std::atan2(from.y - to.y, to.x - from.x) * 180 / std::numbers::pi + 360, 360);
}

double lengthOf(const Path& path) {
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += distance(path[i - 1], path[i]);
    return length;
}

Path smoothed(const Path& path) {
    constexpr int steps = 8;
    if (path.size() < 3) return path;
    Path guides = path;
    guides.insert(guides.begin(), beyond(path[0], path[1], path[2]));
    guides.push_back(beyond(path.end()[-1], path.end()[-2], path.end()[-3]));

    Path curve = {path.front()};
    for (auto guide = guides.begin(); guide + 3 != guides.end(); ++guide) {
        // Starts at 1 because step 0 would repeat the last point of the piece before. Three points
        // give 1 + 2 * 8 = 17.
        for (int step = 1; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            curve.push_back({spline(guide[0].x, guide[1].x, guide[2].x, guide[3].x, t),
                             spline(guide[0].y, guide[1].y, guide[2].y, guide[3].y, t)});
        }
    }
    return curve;
}

// The path needs at least two points, since the search below looks two ahead.
std::vector<Stop> stopsAlong(const Path& path, int count, double spacing) {
    std::vector<Stop> stops;
    auto from = path.begin();
    for (double along = 0; std::ssize(stops) < count; along += spacing) {
        // The distance is counted from the start of the current side: with sides of 30 and 100 and
        // a spacing of 48, the second stop lies 18 into the second side. The last side is not
        // left, so rounding cannot run off the path.
        while (from + 2 != path.end() && along >= distance(from[0], from[1])) {
            along -= distance(from[0], from[1]);
            ++from;
        }
        const double t = along / std::max(distance(from[0], from[1]), 1e-9);
        const Spot spot{std::round(std::lerp(from[0].x, from[1].x, t)), std::round(std::lerp(from[0].y, from[1].y, t))};
        stops.push_back({spot, heading(from[0], from[1])});
    }
    return stops;
}

}  // namespace qp::bake
