#include "drive/autopilot/route.h"

#include <algorithm>
#include <charconv>

#include "core/core.h"
#include "drive/autopilot/legs.h"
#include "gimmicks/blocks/strong_block.h"
#include "gimmicks/bombs/combo_bomb.h"
#include "player/player.h"
#include "runtime/console.h"

namespace qp::drive {
namespace {

constexpr std::string_view knownMarks[] = {"jump", "hop",    "dash", "attack", "break",  "drop",
                                           "ride", "land",   "wait", "left",   "right",  "up",
                                           "down", "repeat", "bomb", "mode",   "notmode"};

// Calls `visit(name, number)` for each word of a mark such as "wait=30 jump".
template <class Visit>
void forEachWord(std::string_view mark, Visit visit) {
    while (!mark.empty()) {
        const std::string_view word = mark.substr(0, mark.find(' '));
        mark.remove_prefix(std::min(mark.size(), word.size() + 1));
        const std::size_t equals = std::min(word.find('='), word.size());
        int number = 0;
        if (equals < word.size()) std::from_chars(word.data() + equals + 1, word.data() + word.size(), number);
        if (!word.empty()) visit(word.substr(0, equals), number);
    }
}

std::optional<int> marked(const RoutePoint& point, std::string_view wanted) {
    std::optional<int> found;
    forEachWord(point.mark, [&](std::string_view name, int number) {
        if (name == wanted) found = number;
    });
    return found;
}

// Goes back to the point, and hits each bomb that appears beside it.
void sendBomb(const oPlayer& pyxa, const RoutePoint& point, Hands& hands) {
    constexpr Real slack = 20, reach = 64;
    if (abs(point.x - pyxa.x) > slack) return headFor(pyxa, point.x, point.y, hands);
    const oComboBomb* bomb = nearest<oComboBomb>(point.x, point.y);
    if (!bomb || bomb->active || gapBetween(pyxa, *bomb) > reach) return;

    const int side = sign(bomb->x - pyxa.x);
    const bool facesIt = side != -pyxa.facingDir;
    hands.steer(facesIt ? 0 : side, marked(point, "up") ? -1 : 0);
    if (facesIt && world().frame % 4 == 0) hands.attack();
}

}  // namespace

// A leg marked `mode=N` or `notmode=N`, with the unmarked points after it, holds only in that game mode or in every
// other.
RouteFollower::RouteFollower(std::span<const RoutePoint> route) {
    bool holds = true;
    for (const RoutePoint& point : route) {
        forEachWord(point.mark, [&](std::string_view name, int) {
            if (std::find(std::begin(knownMarks), std::end(knownMarks), name) != std::end(knownMarks)) return;
            reportError(fmt::format("{}: unknown route mark {:?} at {}, {}", layoutFile(roomName(room())).string(),
                                    name, point.x, point.y));
        });
        if (!point.mark.empty()) {
            const std::optional<int> only = marked(point, "mode"), except = marked(point, "notmode");
            holds = (!only || *only == getGameMode()) && (!except || *except != getGameMode());
        }
        if (holds) route_.push_back(point);
    }
}

void RouteFollower::follow(const oPlayer& pyxa, Hands& hands) {
    if (needsBomb()) return sendBomb(pyxa, route_[next_ - 1], hands);
    keepTrack(pyxa);
    if (finished()) return;
    if (next_ == 0 || route_[next_ - 1].mark.empty()) {
        headFor(pyxa, route_[next_].x, route_[next_].y, hands);
    } else {
        obeyMarks(pyxa, hands);
    }
    ++framesOnLeg_;
}

bool RouteFollower::riding() const { return next_ > 0 && !finished() && marked(route_[next_ - 1], "ride"); }

int RouteFollower::way(const oPlayer& pyxa) const { return finished() ? 0 : sign(route_[next_].x - pyxa.x); }

// She has come to a `bomb` mark, and strong blocks lie across the next few legs.
bool RouteFollower::needsBomb() const {
    constexpr std::size_t lookAhead = 3;
    if (next_ == 0 || !marked(route_[next_ - 1], "bomb")) return false;
    for (std::size_t leg = next_; leg < std::min(route_.size(), next_ + lookAhead); ++leg) {
        const RoutePoint &from = route_[leg - 1], &to = route_[leg];
        if (touching<oStrongBlock>(Probe::line(from.x, from.y, to.x, to.y))) return true;
    }
    return false;
}

// The distance to the leg that ends at that point.
Real RouteFollower::strayFrom(const oPlayer& pyxa, std::size_t leg) const {
    const RoutePoint &from = route_[leg == 0 ? 0 : leg - 1], &to = route_[leg];
    const Real dx = to.x - from.x, dy = to.y - from.y;
    const Real along = clamp(ratio((pyxa.x - from.x) * dx + (pyxa.y - from.y) * dy, dx * dx + dy * dy), 0, 1);
    return distanceBetween(pyxa.x, pyxa.y, from.x + along * dx, from.y + along * dy);
}

// A point is reached when she is at it, or has gone by it on a leg that runs across.
bool RouteFollower::reached(const oPlayer& pyxa, std::size_t index) const {
    const RoutePoint& point = route_[index];
    if (marked(point, "land") && !pyxa.onGround) return false;

    const Real dx = point.x - pyxa.x, dy = point.y - pyxa.y;
    const Real legX = index == 0 ? 0 : point.x - route_[index - 1].x;
    const Real legY = index == 0 ? 0 : point.y - route_[index - 1].y;
    const bool near = abs(dx) <= 12 + abs(pyxa.velX) && abs(dy) <= 36;
    const bool goneBy = abs(legX) > 32 && sign(dx) != sign(legX) && dy > -48 && dy < 200;
    const bool goneThrough = abs(legY) > 2 * abs(legX) && sign(dy) != sign(legY) && abs(dx) < 64;
    return near || goneBy || goneThrough;
}

void RouteFollower::keepTrack(const oPlayer& pyxa) {
    constexpr Real onTrack = 48, lost = 240;
    constexpr std::size_t lookAhead = 8;
    constexpr int patience = 240;

    const std::size_t before = next_;
    const bool waiting = next_ > 0 && framesOnLeg_ < marked(route_[next_ - 1], "wait").value_or(0);
    const bool settled = pyxa.onGround && pyxa.state == PLAYER_STATE_FREE;
    if (!std::exchange(joined_, true)) return rejoin(pyxa);
    if (finished() || waiting) return;
    if (reached(pyxa, next_)) {
        ++next_;
    } else if (settled && (strayFrom(pyxa, next_) > lost || framesOnLeg_ % patience == patience - 1)) {
        rejoin(pyxa);
    } else if (strayFrom(pyxa, next_) > 2 * onTrack) {
        // A gimmick may have thrown her past several points.
        for (std::size_t leg = next_ + 1; leg < std::min(route_.size(), next_ + lookAhead); ++leg) {
            if (strayFrom(pyxa, leg) > onTrack) continue;
            next_ = leg;
            break;
        }
    }
    if (next_ != before) framesOnLeg_ = 0;
    // Standing still off the ride that this leg takes, away from where it starts, such as on the ground under it after
    // a chase, she waits for it in vain: she goes back to where it starts, and takes it again.
    const bool still = distanceBetween(pyxa.x, pyxa.y, lastX_, lastY_) < 1;
    lastX_ = pyxa.x;
    lastY_ = pyxa.y;
    const bool offRide = settled && riding() && !setDownOffRide(pyxa) && strayFrom(pyxa, next_ - 1) > onTrack;
    stillOffRide_ = next_ == before && offRide && (still || stillOffRide_ > rideWait) ? stillOffRide_ + 1 : 0;
}

// After a fall or at a checkpoint: the nearest leg, preferring one near where she was, and not one high above her.
void RouteFollower::rejoin(const oPlayer& pyxa) {
    const auto cost = [&](std::size_t leg) {
        const Real lowestEnd = max(route_[leg].y, route_[leg == 0 ? 0 : leg - 1].y);
        const Real detour = min(abs(Real(leg) - Real(next_)), 8) * 8;
        return strayFrom(pyxa, leg) + max(0, pyxa.y - lowestEnd) + detour;
    };
    if (route_.empty()) return;
    // She may be lost after the route's last point: at a checkpoint behind it, or in a fall after the end.
    std::size_t best = std::min(next_, route_.size() - 1);
    for (std::size_t leg = 0; leg < route_.size(); ++leg) {
        if (cost(leg) < cost(best)) best = leg;
    }
    next_ = best;
}

// A ride may set her down off the spot, or something may have moved her on the way: she walks on to its end.
bool RouteFollower::setDownOffRide(const oPlayer& pyxa) const {
    const RoutePoint &from = route_[next_ - 1], &to = route_[next_];
    const auto has = [&](std::string_view name) { return marked(from, name).has_value(); };
    const int heldX = has("right") - has("left"), heldY = has("down") - has("up");
    return pyxa.onGround && pyxa.state == PLAYER_STATE_FREE && abs(to.y - pyxa.y) <= 36 && abs(to.x - pyxa.x) > 48 &&
           heldX == 0 && heldY == 0;
}

void RouteFollower::obeyMarks(const oPlayer& pyxa, Hands& hands) const {
    const RoutePoint &from = route_[next_ - 1], &to = route_[next_];
    const auto has = [&](std::string_view name) { return marked(from, name).has_value(); };

    int t = framesOnLeg_ - marked(from, "wait").value_or(0);
    if (t < 0) return;
    if (const int period = marked(from, "repeat").value_or(0); period > 0) t %= period;
    const auto due = [&](std::string_view name) { return marked(from, name) == t; };

    const int heldX = has("right") - has("left"), heldY = has("down") - has("up");
    if (has("ride") && stillOffRide_ > rideWait) return headFor(pyxa, from.x, from.y, hands);
    if (!has("ride") || setDownOffRide(pyxa)) headFor(pyxa, to.x, to.y, hands);
    if (due("dash")) aimAt(pyxa, to.x, to.y, hands);
    // Beside `bomb` a direction only aims the blow, and that is behind her.
    if ((heldX != 0 || heldY != 0) && !has("bomb")) hands.steer(heldX, heldY);
    if (due("drop")) hands.steer(0, 1);

    if (due("jump")) hands.jump();
    if (due("hop") || due("drop")) hands.jump(Hands::hop);
    if (due("dash")) hands.dash();
    if (due("attack")) hands.attack();
    if (due("break")) hands.breakAttack();
}

}  // namespace qp::drive
