/*
 * Keeps a track of a segment's recent positions and, once that is full, sets the next segment on
 * its far end, so that it follows with a delay.
 */
#include "enemies/segments.h"

namespace qp {

void EnemySegmentPosition(SegmentTrail& self, Real x, Real y) {
    if (self.duration < 1) return;
    if (std::ssize(self.positions) < self.duration) self.positions.resize(self.duration);
    // A shortened duration can leave curPos past the end; the clamp makes the track count as full.
    self.curPos = min(self.curPos, self.duration);

    // The track fills from the front, and only once it is full does it scroll, newest first.
    if (self.curPos == self.duration) {
        std::shift_right(self.positions.begin(), self.positions.begin() + self.duration, 1);
        self.positions.front() = {x, y};
    } else {
        self.positions[self.curPos++] = {x, y};
    }
    if (self.curPos < self.duration || !self.nextSeg) return;

    const SegmentTrail::Position& last = self.positions[self.duration - 1];
    self.nextSeg->x = last.xx;
    self.nextSeg->y = last.yy;

    auto* follower = as<SegmentTrail>(*self.nextSeg);
    if (!follower) return;
    follower->updateSeg = true;
    if (follower->segOffsets) {
        self.nextSeg->x += follower->segOffX;
        self.nextSeg->y += follower->segOffY;
    }
}

void EnemySegmentPositionReset(SegmentTrail& self) { self.curPos = 0; }

void EnemySegmentChangeDuration(SegmentTrail& self, int frames) {
    // A longer track may have slots never recorded, so it refills from the front, and the next
    // segment is not moved until it is full.
    if (frames > self.duration) EnemySegmentPositionReset(self);
    self.duration = frames;
}

}  // namespace qp
