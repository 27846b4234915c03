// A lesson's panel and what is written on it, which it shows and hides as one.
#pragma once

#include "core/active.h"

namespace qp {

// It shows while she is near it and it is the nearest one, and only while the whole of it is on the screen and clear
// of the gauges. A text box or a menu hides it.
struct oLessonSign : class_active {
    static constexpr Real readingReach = 448;  // how far from her it may stand and still show

    std::vector<Ref<>> writing;

    oLessonSign();
    void roomStart() override;
    void step() override;
    void draw() override;

    // Where the panel hangs in the room.
    struct Area {
        Real left, top, right, bottom;
        bool holds(Real atX, Real atY) const { return atX >= left && atX <= right && atY >= top && atY <= bottom; }
    };
    Area panel() const;
    // Whether the whole panel is on the screen and clear of the gauges.
    bool inPlainView() const;
};

}  // namespace qp
