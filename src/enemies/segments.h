// Bodies made of segments that follow in each other's tracks.
#pragma once

#include "runtime/runtime.h"

namespace qp {

// A head and each of its segments derive from this as well.
struct SegmentTrail {
    struct Position {
        Real xx, yy;
    };

    int duration = 1;  // how many frames the follower lags
    std::vector<Position> positions;
    int curPos = 0;  // positions recorded since the last restart
    Ref<> nextSeg;
    bool segOffsets = false;  // it lies this far off the track of the one before it:
    Real segOffX, segOffY;
    bool updateSeg = false;  // it has been moved, and should record its own position in turn
};

// Records where a segment is, and moves its follower along the track.
void EnemySegmentPosition(SegmentTrail& self, Real x, Real y);
// Forgets the track.
void EnemySegmentPositionReset(SegmentTrail& self);
// A longer lag restarts the track.
void EnemySegmentChangeDuration(SegmentTrail& self, int frames);

}  // namespace qp
