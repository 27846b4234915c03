/*
 * Gathers what happened in a run and writes it as JSON. After each frame, noteFrame stores the
 * duration and compares the world with what was remembered from the frame before, so that a room,
 * hit, death or line of talk is recorded when it begins and not on each frame it lasts. The number
 * of durations stored is also the frame count that Run goes by. The JSON mixes these records with
 * the world's state at the moment of the call, so it must be made while that world is still
 * current.
 */
#include "drive/report.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include "dialogue/box/table.h"
#include "dialogue/textbox.h"
#include "player/body.h"
#include "player/player.h"
#include "runtime/console.h"
#include "runtime/json.h"
#include "runtime/world.h"

namespace qp::drive {
namespace {

void checkPositions() {
    for (const Instance& instance : each<Instance>()) {
        if (!std::isfinite(instance.x.value()) || !std::isfinite(instance.y.value())) {
            reportError(fmt::format("the position of a {} is not a number", Kind::of(instance).name()));
        }
    }
}

// Two runs that end in the same state give the same 16 digits. Each value is xored into the hash
// and scrambled through the generator, so the order of the instances matters. Numbers go in by
// their bits, so even the smallest difference in a position shows.
std::string worldHash() {
    std::uint64_t hash = world().random.state();
    const auto mix = [&](std::uint64_t bits) { hash = Random(hash ^ bits).next(); };
    mix(static_cast<int>(room()));
    for (const Instance* instance : world().instances.living()) {
        for (char letter : Kind::of(*instance).name()) mix(letter);
        mix(instance->exists());
        mix(instance->sprite.key());
        for (Real number : {instance->x, instance->y, instance->animFrame, instance->scaleX, instance->scaleY,
                            instance->rotation, instance->opacity}) {
            mix(std::bit_cast<std::uint64_t>(number.value()));
        }
    }
    return fmt::format("{:016x}", hash);
}

// Takes a copy, since sorting must not disturb the caller's list. The index is rounded down: with
// 10 values, p50 takes index 9 * 50 / 100 = 4, p99 index 8 and max index 9. No values give zeros,
// which also keeps size() - 1 from wrapping.
Json percentiles(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](size_t percent) {
        return values.empty() ? 0 : std::lround(values[(values.size() - 1) * percent / 100]);
    };
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    const long mean = values.empty() ? 0 : std::lround(sum / static_cast<double>(values.size()));
    return {{"p50", at(50)}, {"p99", at(99)}, {"max", at(100)}, {"mean", mean}};
}

Json player() {
    // The pause deactivates her, so no query would find her then.
    for (const Instance* instance : world().instances.living()) {
        // The cast below is valid only because of this check on the kind.
        if (Kind::of(*instance) != findKind("oPlayer")) continue;
        const auto& pyxa = static_cast<const oPlayer&>(*instance);
        return {{"x", pyxa.x}, {"y", pyxa.y}, {"state", static_cast<int>(pyxa.state)}, {"HP", pyxa.HP}};
    }
    return nullptr;
}

}  // namespace

void Report::noteRoom() {
    // Compares the count of entries and not the room, so entering the same room again adds its
    // name again.
    if (std::exchange(roomsEntered_, world().roomsEntered) != world().roomsEntered) {
        rooms_.emplace_back(roomName(room()));
    }
}

void Report::noteEntry(std::chrono::nanoseconds duration) {
    entryMicros_ = std::chrono::duration<double, std::micro>(duration).count();
}

void Report::noteFrame(std::chrono::nanoseconds duration) {
    frameMicros_.push_back(std::chrono::duration<double, std::micro>(duration).count());
    // Must come before the goal check below, which uses roomsEntered_ to tell one visit from the
    // next.
    noteRoom();
    checkPositions();
    const oPlayer* pyxa = first<oPlayer>();
    // Control is missing if the flag is off or the countdown still runs. A frame in which she is
    // not found ends the stretch, just as regained control does.
    if (pyxa && !(pyxa->hasControl && pyxa->noControlFrames <= 0)) {
        longestWithoutControl_ = std::max(longestWithoutControl_, ++framesWithoutControl_);
    } else {
        framesWithoutControl_ = 0;
    }
    // Standing at the goal for many frames counts once per room entry. The exchange runs only when
    // she is at a goal, so lastCleared_ keeps the last entry that was cleared.
    if (pyxa && pyxa->atGoal && std::exchange(lastCleared_, roomsEntered_) != roomsEntered_) {
        cleared_.emplace_back(roomName(room()));
    }
    noteHurt(pyxa);
    noteTalk();
}

void Report::noteTalk() {
    const obj_textbox* box = first<obj_textbox>();
    const int line = box ? box->current_line : -1;
    // With no box the line is -1, so closing one resets the memory and the same conversation is
    // noted again when it reopens. A new line whose row has no valid key adds nothing.
    if (std::exchange(talkLine_, line) == line || line < 0) return;
    const std::string_view key = dialogueTable().row(line).id;
    if (data_is_valid(key)) talks_.emplace_back(key);
}

void Report::noteHurt(const oPlayer* pyxa) {
    const bool hit = pyxa && pyxa->state == PLAYER_STATE_HIT;
    // Counts the change into the hit state, so a hit lasting 20 frames counts once. A hit with no
    // other instance behind it is filed under "nothing".
    if (hit && !wasHit_) ++hitsBy_[pyxa->otherInst ? std::string(Kind::of(*pyxa->otherInst).name()) : "nothing"];
    wasHit_ = hit;

    const player_dead* body = first<player_dead>();
    // The place is taken on the first frame a body is found, and no other is noted until a frame
    // has passed without one.
    if (body && !wasDead_) deaths_.emplace_back(std::lround(body->x.value()), std::lround(body->y.value()));
    wasDead_ = body;
}

std::string Report::json() const {
    return encodeJson({{"frames", frames()},
                       {"room", roomName(room())},
                       {"rooms", rooms_},
                       {"cleared", cleared_},
                       {"talks", talks_},
                       {"player", player()},
                       {"instances", world().instances.living().size()},
                       {"frame_us", percentiles(frameMicros_)},
                       {"entry_us", std::lround(entryMicros_)},
                       {"without_control", {{"longest", longestWithoutControl_}, {"at_end", framesWithoutControl_}}},
                       {"hits", hitsBy_},
                       {"deaths", deaths_},
                       {"hash", worldHash()},
                       {"errors", global<Console>().errors}});
}

}  // namespace qp::drive
