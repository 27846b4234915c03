#include "drive/autopilot/guard.h"

#include <optional>

#include "core/core.h"
#include "drive/autopilot/legs.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/gimmick.h"
#include "player/hurtbox.h"
#include "player/player.h"
#include "stage/arena/arena.h"

namespace qp::drive {
namespace {

constexpr int reaction = 12;    // frames that a player needs to see a danger coming
constexpr int dashLead = 2;     // a dash must meet the blow this soon, or it is over before the blow lands
constexpr int jumpLead = 9;     // a shot along the ground is jumped this early
constexpr Real sight = 320;     // how far off a hazard can be and still matter
constexpr Real kinship = 192;   // how near an enemy or warning a danger has to spring up to be foreseen
constexpr int laneMemory = 60;  // frames for which a band that has gone still tells of what comes along it

struct Threat {
    const class_hazard* hazard = nullptr;
    int inFrames = 0;
    Real velX, velY;
};

// What is out of view cannot be seen coming.
bool inView(const Box& box) {
    const View& shown = view();
    return box.right >= shown.x && box.left <= shown.x + shown.width && box.bottom >= shown.y &&
           box.top <= shown.y + shown.height;
}
bool inView(Real x, Real y) { return inView(Box{toInt(x), toInt(y), toInt(x), toInt(y)}); }

// A band can reach into view from a source that is out of it.
bool bandInView(const oDangerRect& band) {
    constexpr Real step = 32;
    for (Real along = 0; along <= band.length; along += step) {
        if (inView(band.x + alongX(along, band.rotation), band.y + alongY(along, band.rotation))) return true;
    }
    return false;
}

// Her moves wait out a hitstop that is not hers, and a press made then would be lost.
bool heldStill(const oPlayer& pyxa) {
    return globals().hitstopFrames > 1 && !(pyxa.hitstopIgnore || pyxa.dashDodge || pyxa.dashCounter);
}

// Nothing can hurt her now anyway.
bool untouchable(const oPlayer& pyxa) {
    return pyxa.state == PLAYER_STATE_DASH || pyxa.state == PLAYER_STATE_HIT || pyxa.state == PLAYER_STATE_DEAD ||
           pyxa.timeStopped || pyxa.recoveryFrames > dashLead || pyxa.hyperForm();
}

bool inABossFight(const oPlayer& pyxa) {
    const oArena* arena = touching<oArena>(pyxa);
    return arena && arena->active && !arena->done && arena->type == ARENA_TYPE_BOSS;
}

// On the jet her dash is a boost, which nothing hurts her through, and it needs both her dashes.
bool canDodge(const oPlayer& pyxa) {
    if (inGimmick(pyxa, PlayerGimmick_Jet)) return pyxa.dashes >= pyxa.maxDashes && pyxa.jetCommitFrames <= 0;
    const bool lockedMove = pyxa.breakAttack && pyxa.elapsedATKFrames <= 1;
    return pyxa.dashes >= 1 && pyxa.dodgeCD <= 0 && !pyxa.dashCounter && !lockedMove &&
           (pyxa.state != PLAYER_STATE_GIMMICK || pyxa.gimmickCanDash);
}

// Whether a point lies on a band, widened by that margin.
bool onLane(Real x, Real y, Real bandX, Real bandY, Real length, Real width, Real rotation, Real margin) {
    const Real dirX = alongX(1, rotation), dirY = alongY(1, rotation);
    const Real along = (x - bandX) * dirX + (y - bandY) * dirY;
    const Real across = (x - bandX) * -dirY + (y - bandY) * dirX;
    return along >= -margin && along <= length + margin && abs(across) <= width / 2 + margin;
}

// On the jet and in drill ground she steers up and down as freely as across.
bool steersFreely(const oPlayer& pyxa) { return flies(pyxa) || inGimmick(pyxa, PlayerGimmick_Drill); }

struct Way {
    int x, y;
};

// The way across a line at that angle, to the side of it that the point (dx, dy) from the line lies on.
Way across(Real rotation, Real dx, Real dy) {
    const Real dirX = alongX(1, rotation), dirY = alongY(1, rotation);
    const Real side = dx * -dirY + dy * dirX;
    const int way = side < 0 ? -1 : 1;
    return {sign(-dirY * way), sign(dirX * way)};
}

// Which way she has to go to leave a warning that covers her, or nothing if it does not. A band is left across its
// length, a ring away from its middle.
std::optional<Way> wayOutOf(const oDangerRect& band, Real x, Real y) {
    constexpr Real herHalfWidth = 24;
    const Real dirX = alongX(1, band.rotation), dirY = alongY(1, band.rotation);
    const Real along = (x - band.x) * dirX + (y - band.y) * dirY;
    const Real side = (x - band.x) * -dirY + (y - band.y) * dirX;
    if (along < 0 || along > band.length || abs(side) > band.baseWidth / 2 + herHalfWidth) return {};
    return across(band.rotation, x - band.x, y - band.y);
}

std::optional<Way> wayOutOf(const oDangerCircle& ring, Real x, Real y) {
    constexpr Real herHalfWidth = 24;
    if (distanceBetween(x, y, ring.x, ring.y) > ring.maxRadius + herHalfWidth) return {};
    return Way{sign(x - ring.x), sign(y - ring.y)};
}

// Held fast under a ring that closes on her, she struggles with the dash key, the one way a player has out.
bool struggle(const oPlayer& pyxa, Hands& hands) {
    if (pyxa.state != PLAYER_STATE_GIMMICK || pyxa.gimmickCanDash) return false;
    for (const oDangerCircle& ring : each<oDangerCircle>()) {
        if (ring.target.covers(pyxa)) {
            hands.dash();
            return true;
        }
    }
    return false;
}

// --- On the jet ---

// What she sees coming at her on the jet: a thing that will hurt, with the way it has been going, or a warning band,
// which bites where it lies once it runs out.
struct Danger {
    Box box;
    Real velX = 0, velY = 0;
    const oDangerRect* band = nullptr;
    int from = 0, until = 0;  // the frames ahead in which a band's blow lands
};

// A course on the jet: a heading held for some frames, and then let go.
struct Course {
    int x = 0, y = 0, frames = 0;
};

constexpr int lookAhead = 36;   // frames of flight she weighs a course over
constexpr int boltLasts = 24;   // frames for which the blow of a warning band goes on once it runs out
constexpr Real jetReach = 800;  // how far off a danger can be and still meet her within that time
constexpr Real shave = 4;       // what she keeps between herself and a danger

// Her speed on one axis, frame by frame, as the jet gives it: it builds up while held and dies away once let go.
Real nextJetSpeed(const oPlayer& pyxa, Real speed, int held) {
    if (held != 0) return held * clamp(abs(speed) * pyxa.jetAccFactor, 1, pyxa.jetMaxSpeed);
    speed /= pyxa.jetAccFactor;
    return abs(speed) <= 0.5 ? 0 : speed;
}

// The first frame ahead in which that course meets a danger, or one past the look-ahead if it meets none; and how far
// it carries her from where she is. The jet keeps her within the view.
std::pair<int, Real> weigh(const oPlayer& pyxa, const Box& body, const std::vector<Danger>& dangers,
                           const Course& course) {
    const View& shown = view();
    const Real halfW = body.width() / 2.0 + 48, halfH = body.height() / 2.0 + 48;
    Real x = pyxa.x, y = pyxa.y, speedX = pyxa.velX + pyxa.addlX, speedY = pyxa.velY + pyxa.addlY;
    for (int t = 1; t <= lookAhead; ++t) {
        const bool held = t <= course.frames;
        speedX = nextJetSpeed(pyxa, speedX, held ? course.x : 0);
        speedY = nextJetSpeed(pyxa, speedY, held ? course.y : 0);
        x = clamp(x + speedX, shown.x + halfW, shown.x + shown.width - halfW);
        y = clamp(y + speedY, shown.y + halfH, shown.y + shown.height - halfH);
        const Real dx = x - pyxa.x, dy = y - pyxa.y;
        for (const Danger& danger : dangers) {
            if (danger.band) {
                if (t < danger.from || t > danger.until) continue;
                const oDangerRect& band = *danger.band;
                if (onLane(x, y, band.x, band.y, band.length, band.baseWidth, band.rotation, body.width() / 2.0)) {
                    return {t, distanceBetween(x, y, pyxa.x, pyxa.y)};
                }
                continue;
            }
            const Real shiftX = dx - danger.velX * t, shiftY = dy - danger.velY * t;
            const Box moved{toInt(body.left + shiftX - shave), toInt(body.top + shiftY - shave),
                            toInt(body.right + shiftX + shave), toInt(body.bottom + shiftY + shave)};
            if (moved.meets(danger.box)) return {t, distanceBetween(x, y, pyxa.x, pyxa.y)};
        }
    }
    return {lookAhead + 1, distanceBetween(x, y, pyxa.x, pyxa.y)};
}

}  // namespace

// On the jet in a boss's fight she can go any way at once. She looks ahead at where each shot, rock, wall and warning
// that she has seen is going, and when the way she is flying meets one, she takes the course that keeps her clear the
// longest: up or down into a gap in a wall, out of the side of a spread, from under a band. She keeps shooting
// meanwhile.
bool Guard::flyClear(const oPlayer& pyxa, const std::vector<Sighting>& before, Hands& hands) const {
    constexpr int soonest = 24;
    const Box body = pyxa.hurtbox->box();
    std::vector<Danger> dangers;
    for (const class_hazard& hazard : each<class_hazard>()) {
        if (hazard.attackDamage <= 0 || gapBetween(pyxa, hazard) > jetReach || !inView(hazard.box())) continue;
        if (!foreseen(hazard)) continue;
        Danger danger{.box = hazard.box()};
        for (const Sighting& last : before) {
            if (last.thing == Handle(&hazard)) danger.velX = hazard.x - last.x, danger.velY = hazard.y - last.y;
        }
        dangers.push_back(danger);
    }
    for (const oDangerRect& band : each<oDangerRect>()) {
        const Sighting* seen = sighting(band);
        if (!seen || frame_ - seen->since < reaction) continue;
        const int left = toInt(band.duration);
        dangers.push_back({.band = &band, .from = left - dashLead, .until = left + boltLasts});
    }
    if (dangers.empty()) return false;

    const int headingX = sign(pyxa.jetSpeedHorz), headingY = sign(pyxa.jetSpeedVert);
    const int onCourse = std::min(weigh(pyxa, body, dangers, {headingX, headingY, lookAhead}).first,
                                  weigh(pyxa, body, dangers, {}).first);
    if (onCourse > soonest) return false;

    Course best;
    std::pair<int, Real> bestWeight{-1, 0};
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            for (const int frames : {6, 14, 24, lookAhead}) {
                const Course course{x, y, x == 0 && y == 0 ? 0 : frames};
                const std::pair<int, Real> weight = weigh(pyxa, body, dangers, course);
                if (weight.first > bestWeight.first ||
                    (weight.first == bestWeight.first && weight.second < bestWeight.second)) {
                    best = course;
                    bestWeight = weight;
                }
            }
        }
    }
    // Nothing clears a blow that lands now: her boost is the way through that.
    if (bestWeight.first <= dashLead + 1 && canDodge(pyxa)) return false;
    if (bestWeight.first <= onCourse) return false;
    hands.steer(best.x, best.y);
    if (frame_ % 2 == 0) hands.attack();
    return true;
}

void Guard::look() {
    std::vector<Sighting> seen;
    const auto note = [&](const Instance& thing, bool warning) {
        const Sighting* before = sighting(thing);
        seen.push_back({Handle(&thing), thing.x, thing.y, before ? before->since : frame_, warning});
    };
    for (const class_attackable& thing : each<class_attackable>()) {
        if (inView(thing.box())) note(thing, !is<class_hazard>(thing));
    }
    for (const oDangerLine& line : each<oDangerLine>()) {
        if (inView(line.x1, line.y1) || inView(line.x2, line.y2)) note(line, true);
    }
    for (const oDangerRect& band : each<oDangerRect>()) {
        if (bandInView(band)) note(band, true);
    }
    for (const DangerMark& mark : each<DangerMark>()) {
        if (inView(mark.x, mark.y)) note(mark, true);
    }
    seen_ = std::move(seen);
    rememberLanes();
}

void Guard::rememberLanes() {
    std::erase_if(lanes_, [&](const Lane& lane) { return lane.until < frame_; });
    for (const oDangerRect& band : each<oDangerRect>()) {
        const Sighting* seen = sighting(band);
        if (!seen || frame_ - seen->since < reaction) continue;
        const Lane lane{Handle(&band), band.x, band.y, band.length, band.baseWidth, band.rotation, frame_ + laneMemory};
        const auto known = std::ranges::find(lanes_, lane.band, &Lane::band);
        known == lanes_.end() ? lanes_.push_back(lane) : void(*known = lane);
    }
}

const Guard::Sighting* Guard::sighting(const Instance& thing) const {
    for (const Sighting& sighting : seen_) {
        if (sighting.thing == Handle(&thing)) return &sighting;
    }
    return nullptr;
}

bool Guard::foreseen(const class_hazard& hazard) const {
    const auto longInView = [&](const Sighting& sighting) { return frame_ - sighting.since >= reaction; };
    if (const Sighting* itself = sighting(hazard); itself && longInView(*itself)) return true;
    for (const Sighting& other : seen_) {
        if (other.warning && longInView(other) && gapBetween(hazard, other.x, other.y) <= kinship) return true;
    }
    const Box body = hazard.box();
    const Real margin = max(body.right - body.left, body.bottom - body.top) / 2;
    return std::ranges::any_of(lanes_, [&](const Lane& lane) {
        return onLane(hazard.x, hazard.y, lane.x, lane.y, lane.length, lane.width, lane.rotation, margin);
    });
}

// Without a dash to meet the blow with, she gets out from under what a warning says is coming.
bool Guard::heedWarnings(const oPlayer& pyxa, int way, Hands& hands) const {
    const auto heeded = [&](const Instance& warning) {
        const Sighting* seen = sighting(warning);
        return seen && frame_ - seen->since >= reaction;
    };
    std::optional<Way> out;
    for (const oDangerRect& band : each<oDangerRect>()) {
        if (!out && heeded(band)) out = wayOutOf(band, pyxa.x, pyxa.y);
    }
    for (const oDangerCircle& ring : each<oDangerCircle>()) {
        if (!out && heeded(ring)) out = wayOutOf(ring, pyxa.x, pyxa.y);
    }
    if (!out) return false;
    if (steersFreely(pyxa)) {
        hands.steer(out->x, out->y);
        return true;
    }
    hands.steer(out->x != 0 ? out->x : way != 0 ? way : pyxa.facingDir);
    // Off a rail, which would carry her on into it.
    if (pyxa.state == PLAYER_STATE_GIMMICK) hands.jump();
    return true;
}

// A danger that has risen round her and is about to bite, and that no dash can pass through, she gets out of.
bool Guard::leaveWhatWillHurt(const oPlayer& pyxa, Hands& hands) const {
    const oHurtbox& hurtbox = *pyxa.hurtbox;
    for (const class_hazard& hazard : each<class_hazard>()) {
        const bool arming = hazard.attackDamage <= 0 && hazard.damage > 0 && !hazard.counterable;
        if (!arming || !hazard.visible || !overlaps(hurtbox, hazard) || !foreseen(hazard)) continue;
        const int away = sign(pyxa.x - hazard.x);
        hands.steer(away != 0 ? away : -pyxa.facingDir);
        canDodge(pyxa) ? hands.dash() : hands.jump();
        return true;
    }
    return false;
}

bool Guard::protect(const oPlayer& pyxa, int way, Hands& hands) {
    ++frame_;
    const std::vector<Sighting> before = seen_;
    look();

    const oHurtbox* hurtbox = pyxa.hurtbox.get();
    if (!hurtbox || untouchable(pyxa) || heldStill(pyxa)) return false;
    if (struggle(pyxa, hands)) return true;
    if (leaveWhatWillHurt(pyxa, hands)) return true;
    if (inGimmick(pyxa, PlayerGimmick_Jet) && inABossFight(pyxa) && flyClear(pyxa, before, hands)) return true;
    const Real herVelX = pyxa.velX + pyxa.addlX, herVelY = pyxa.velY + pyxa.addlY;
    std::optional<Threat> threat;
    for (const class_hazard& hazard : each<class_hazard>()) {
        if (hazard.attackDamage <= 0 || gapBetween(pyxa, hazard) > sight || !inView(hazard.box())) continue;
        Real velX = 0, velY = 0;
        for (const Sighting& last : before) {
            if (last.thing == Handle(&hazard)) velX = hazard.x - last.x, velY = hazard.y - last.y;
        }
        for (int frames = 0; frames <= jumpLead && (!threat || frames < threat->inFrames); ++frames) {
            const Real shiftX = frames * (herVelX - velX), shiftY = frames * (herVelY - velY);
            if (overlaps({*hurtbox, hurtbox->x + shiftX, hurtbox->y + shiftY}, hazard)) {
                threat = Threat{&hazard, frames, velX, velY};
            }
        }
    }
    // Flying or drilling, she can leave a warning whatever lies across it, and whether or not she could dash.
    if (!threat || !foreseen(*threat->hazard)) {
        return (steersFreely(pyxa) || !canDodge(pyxa)) && heedWarnings(pyxa, way, hands);
    }

    const Box body = threat->hazard->box();
    const int side = sign(body.midX() - pyxa.x);
    const class_hazard& hazard = *threat->hazard;
    // She gets out of the way of what comes at her, across its path, and out of a beam across its length; only what
    // is on its way past her she may boost through instead.
    const bool moving = abs(threat->velX) + abs(threat->velY) > 1;
    if (steersFreely(pyxa) && !(moving && canDodge(pyxa))) {
        const Way out = moving ? across(directionOf(threat->velX, threat->velY), pyxa.x - hazard.x, pyxa.y - hazard.y)
                               : across(hazard.rotation, pyxa.x - hazard.x, pyxa.y - hazard.y);
        hands.steer(out.x, out.y);
        return true;
    }
    // In a boss's fight, what cannot be countered she dashes out of, across its length, rather than into.
    if (canDodge(pyxa) && !hazard.counterable && inABossFight(pyxa) && threat->inFrames <= dashLead) {
        const Way out = across(hazard.rotation, pyxa.x - hazard.x, pyxa.y - hazard.y);
        hands.steer(out.x, out.y);
        hands.dash();
        return true;
    }
    if (canDodge(pyxa)) {
        if (threat->inFrames > dashLead) return false;
        // Straight on, so that a dash over a gap or off a rail still lands where she was going. Its first frames
        // sweep through the blow anyway, which is what stops time.
        hands.steer(way != 0 ? way : side == 0 ? pyxa.facingDir : side);
        hands.dash();
        return true;
    }
    // A shot that comes at her along the ground goes under her feet.
    const bool shot = abs(threat->velX) > abs(threat->velY) && sign(threat->velX) == -side;
    if (pyxa.onGround && shot && body.top > pyxa.box().top - 16) {
        hands.steer(way);
        hands.jump();
        return true;
    }
    if (threat->inFrames > dashLead) return false;
    hands.steer(side == 0 ? -pyxa.facingDir : -side);
    return true;
}

}  // namespace qp::drive
