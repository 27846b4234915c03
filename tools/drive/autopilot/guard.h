#pragma once

#include <vector>

#include "drive/autopilot/hands.h"
#include "runtime/ref.h"

namespace qp {
struct class_hazard;
struct oPlayer;
}  // namespace qp

namespace qp::drive {

// Keeps her out of harm as a player would, by what there is to see: the blows, shots and beams that are about to
// land on her. With a dash left she dashes through them, which stops time, and then counters the attacker or gets
// clear; without one she jumps a shot or backs away. Flying or drilling, she steers out of a warning or a beam across
// its width, and out of the path of what comes at her. She only meets what she has had time to see coming: a danger, or
// an enemy or warning beside it, in view for as long as a player needs to react. It knows nothing of who attacks, so
// it serves every enemy and boss alike.
class Guard {
public:
    // Called every frame, so that it can tell what has been in view and where things are going. `way` is the side she
    // is bound for, or 0. True when it has taken the hands for this frame.
    bool protect(const oPlayer& pyxa, int way, Hands& hands);

private:
    struct Sighting {
        Handle thing;
        Real x, y;
        int since;     // the frame it came into view
        bool warning;  // an enemy or a telegraph, which tells of the danger that springs up beside it
    };
    // A warning band that she has watched long enough tells her of what comes along it, also for a while after it
    // has gone: a blow that it announced can still be on its way.
    struct Lane {
        Handle band;
        Real x, y, length, width, rotation;
        int until;
    };
    void look();
    void rememberLanes();
    const Sighting* sighting(const Instance& thing) const;
    bool foreseen(const class_hazard& hazard) const;
    bool heedWarnings(const oPlayer& pyxa, int way, Hands& hands) const;
    bool leaveWhatWillHurt(const oPlayer& pyxa, Hands& hands) const;
    bool flyClear(const oPlayer& pyxa, const std::vector<Sighting>& before, Hands& hands) const;

    std::vector<Sighting> seen_;
    std::vector<Lane> lanes_;
    int frame_ = 0;
};

}  // namespace qp::drive
