/*
 * Keeps one world current and gives game code free functions for making, removing and finding
 * instances, which work on that world's registry. Worlds nest: a new one takes over as current and
 * hands back to the one before it when destroyed, so they must end in the reverse of the order
 * they began.
 */
#include "runtime/world.h"

#include <atomic>

#include "runtime/console.h"
#include "runtime/math.h"

namespace qp {

World::World(std::span<const RoomName> rooms, std::uint64_t seed)
    : random(seed), roomNames(rooms), outer_(std::exchange(current, this)) {}

// A later global may lean on an earlier one, so they go last made first. This world stays current
// meanwhile, so their destructors can still call world().
World::~World() {
    while (!globals_.empty()) globals_.pop_back();
    current = outer_;
}

void World::shutDown() {
    leaveRoom();
    for (Instance* instance : instances.living()) instances.cleanUp(*instance);
    instances.sweep();
}

std::size_t World::newGlobalIndex() {
    static std::atomic<std::size_t> made{0};
    return made++;
}

void* World::addGlobal(std::size_t index, Global value) {
    // Indices are shared by all worlds, so a world can skip some. Asking for index 5 in a table of
    // 2 grows it to 6, and the gaps stay null, which global() reads as not made yet.
    if (index >= globalAt_.size()) globalAt_.resize(index + 1);
    globalAt_[index] = value.get();
    return globals_.emplace_back(std::move(value)).get();
}

std::int64_t clockMicros() { return world().clockMicros(); }

Instance& spawn(Kind kind, Real x, Real y, int depth) {
    if (!kind || !kind.info()->make) {
        reportError(fmt::format("cannot spawn {}", kind.name()));
        return suppressed<Instance>();
    }
    Instance& instance = world().instances.allocate(kind);
    // Set before the birth, so that the create event already sees its place and depth.
    instance.x = x;
    instance.y = y;
    instance.depth = depth;
    world().instances.giveBirth(instance);
    return instance;
}

void destroy(Instance& instance) { world().instances.destroy(instance); }

void destroy(Instance* instance) {
    if (instance) destroy(*instance);
}

void destroyAll(Kind kind) {
    for (Instance& instance : each(kind)) destroy(instance);
}

void deactivate(Instance& instance) { world().instances.deactivate(instance); }
void activate(Instance& instance) { world().instances.activate(instance); }
void activate(std::span<Instance* const> sleepers) { world().instances.activate(sleepers); }
void activateRegion(const Box& region) { world().instances.activateRegion(region); }

void deactivateAll(Kind kind) {
    for (Instance& instance : each(kind)) deactivate(instance);
}

void activateAll(Kind kind) { world().instances.activateAll(kind); }

Instances::Cursor cursorOver(Kind kind) { return {world().instances.active(kind), world().instances.nextBirth()}; }

Instance* first(Kind kind) { return world().instances.first(kind); }

int countOf(Kind kind) {
    int count = 0;
    for (const Instance* instance : world().instances.active(kind)) count += instance->exists();
    return count;
}

Instance* nearest(Kind kind, Real x, Real y) {
    Instance* best = nullptr;
    Real bestDistance;
    for (Instance& instance : each(kind)) {
        const Real distance = distanceBetween(x, y, instance.x, instance.y);
        // Strictly less, so in a tie the one created first wins.
        if (!best || distance < bestDistance) {
            best = &instance;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace qp
