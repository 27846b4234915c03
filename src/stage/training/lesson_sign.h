// A lesson's panel and what is written on it, which it shows and hides as one.
#pragma once

#include "core/active.h"

namespace qp {

// It comes up when it is the nearest one in view and within her reach, and stays up until another does, so that she
// cannot run past a lesson unseen: meanwhile it slides along the screen as far as it must to stay whole on it and
// clear of the gauges, and it goes back to where it hangs when another takes over. It shows only while the whole
// of it is on the screen and clear of the gauges. A text box or a menu hides it.
struct oLessonSign : class_active {
    static constexpr Real readingReach = 448;  // how far from her it may hang and come up

    std::vector<Ref<>> writing;
    bool current = false;  // the sign of the lesson that she is at
    Real slid = 0;         // how far it stands to the right of where it hangs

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
    // How much further it must stand, along the screen, for that.
    Real slideIntoView() const;
    void slideTo(Real away);
};

}  // namespace qp
