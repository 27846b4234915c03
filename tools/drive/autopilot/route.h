#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "drive/autopilot/hands.h"
#include "runtime/layout.h"

namespace qp {
struct oPlayer;
}

namespace qp::drive {

// Follows a room's "Route" from point to point, and does what the marks say. docs/rooms.md lists them.
class RouteFollower {
public:
    RouteFollower() = default;
    // Keeps only the legs for the game mode being played.
    explicit RouteFollower(std::span<const RoutePoint> route);

    void follow(const oPlayer& pyxa, Hands& hands);
    bool finished() const { return next_ >= route_.size(); }
    // The side on which the next point lies.
    int way(const oPlayer& pyxa) const;
    std::size_t next() const { return next_; }
    // On a leg that a lift, a cannon or a rail carries her along.
    bool riding() const;
    // Something has carried her off, perhaps to a leg before the one that she was on: she looks for the nearest.
    void lose() { joined_ = false; }

private:
    bool needsBomb() const;
    void keepTrack(const oPlayer& pyxa);
    void rejoin(const oPlayer& pyxa);
    bool reached(const oPlayer& pyxa, std::size_t index) const;
    bool setDownOffRide(const oPlayer& pyxa) const;
    Real strayFrom(const oPlayer& pyxa, std::size_t leg) const;
    void obeyMarks(const oPlayer& pyxa, Hands& hands) const;

    std::vector<RoutePoint> route_;
    std::size_t next_ = 0;
    int framesOnLeg_ = 0;
    // Frames for which she has stood off the ride of her leg, and how long she waits for it there.
    static constexpr int rideWait = 240;
    int stillOffRide_ = 0;
    Real lastX_ = 0, lastY_ = 0;
    bool joined_ = false;
};

}  // namespace qp::drive
