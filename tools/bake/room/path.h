#pragma once

#include <vector>

#include "bake/room/tiled_map.h"

namespace qp::bake {

using Path = std::vector<Spot>;

double distance(Spot from, Spot to);
// In degrees as the game counts them: counter-clockwise, from 0 up to 360.
double heading(Spot from, Spot to);
double lengthOf(const Path& path);

// A curve through the same points, in short steps.
Path smoothed(const Path& path);

struct Stop {
    Spot spot;
    double heading = 0;
};

// So many stops, so far apart, from the path's start.
std::vector<Stop> stopsAlong(const Path& path, int count, double spacing);

}  // namespace qp::bake
