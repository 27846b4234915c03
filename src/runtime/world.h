#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/instances.h"
#include "runtime/random.h"
#include "runtime/room.h"

namespace qp {

struct Date {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// One whole game in progress. While it lives it is the world that world() gives.
class World {
public:
    explicit World(std::span<const RoomName> rooms = {}, std::uint64_t seed = 0);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    void runFrame();
    // At once, so only between frames; game code calls gotoRoom.
    void enterRoom(Room next);
    // Ends the room and cleans up every instance, as the program does before it exits.
    void shutDown();

    // The world's one T, made on first use.
    template <class T>
    T& global() {
        static const std::size_t index = newGlobalIndex();  // the same for T in every world
        if (index < globalAt_.size() && globalAt_[index]) return *static_cast<T*>(globalAt_[index]);
        return *static_cast<T*>(addGlobal(index, {new T(), [](void* value) { delete static_cast<T*>(value); }}));
    }

    Instances instances;
    Random random;

    std::int64_t frame = 0;  // frames run so far
    // Time since the start. It runs on the frame count unless the platform supplies the real one.
    std::function<std::int64_t()> clockMicros = [this] { return frameNanos_ / 1000; };
    std::function<Date()> date = [] { return Date{}; };

    std::span<const RoomName> roomNames;
    std::function<std::optional<Layout>(std::string_view)> layoutSource = loadLayout;
    Room room{};
    std::optional<Room> pendingRoom;
    int roomsEntered = 0;
    Layout layout;
    std::vector<Ref<>> placed;  // one for each of the layout's placements
    View view;

    static inline World* current = nullptr;

private:
    using Global = std::unique_ptr<void, void (*)(void*)>;
    static std::size_t newGlobalIndex();
    void* addGlobal(std::size_t index, Global value);

    void leaveRoom();
    void placeInstances();
    void draw();
    void sortForDrawing();

    World* outer_;
    std::int64_t frameNanos_ = 0;
    std::vector<Global> globals_;  // in the order they were made, which they are unmade against
    std::vector<void*> globalAt_;  // by their index
    std::vector<Instance*> drawOrder_, sorted_;
    std::vector<int> drawDepths_, depthsInUse_;  // the depth of each in the draw order; every depth, deepest first
    std::vector<std::size_t> depthStarts_;
    std::vector<const Layer*> layerOrder_;
};

inline World& world() { return *World::current; }

template <class T>
T& global() {
    return world().global<T>();
}

std::int64_t clockMicros();

// --- Making and removing ---

// Runs its create event at once. The result is safe to write to until the frame ends, even if it is already destroyed.
Instance& spawn(Kind kind, Real x, Real y, int depth = 0);
template <class T>
T& spawn(Real x, Real y, int depth = 0) {
    return static_cast<T&>(spawn(kind<T>, x, y, depth));
}
// An instance that takes no part in the world, for a maker that declines to make one but must give its caller one.
template <class T>
T& suppressed() {
    return static_cast<T&>(world().instances.blank(kind<T>));
}

// Hides it from queries at once, then runs its destroy and clean-up events. Its running code goes on.
void destroy(Instance& instance);
// These do nothing if there is no instance.
void destroy(Instance* instance);
template <class T>
void destroy(const Ref<T>& ref) {
    destroy(ref.handle().find());
}
// Every active one.
void destroyAll(Kind kind);
template <class T>
void destroyAll() {
    destroyAll(kind<T>);
}

// A deactivated instance gets no events and is found by no query, but keeps its place in the step order.
void deactivate(Instance& instance);
void activate(Instance& instance);
// Many at once, in any order: each goes back to its place.
void activate(std::span<Instance* const> sleepers);
void deactivateAll(Kind kind = qp::kind<Instance>);
void activateAll(Kind kind = qp::kind<Instance>);
// Those whose box meets the region.
void activateRegion(const Box& region);

// --- Finding active instances, of a kind or any derived from it, in creation order ---

// What a query for T gives: a T, or for a tag a plain instance.
template <class T>
using Member = std::conditional_t<std::derived_from<T, Instance>, T, Instance>;

// `for (oNode& node : each<oNode>())`. The body may do anything; what it creates is not visited.
template <class T>
class Each {
public:
    struct End {};
    explicit Each(Instances::Cursor cursor) : cursor_(cursor) {}

    Each begin() const { return *this; }
    End end() const { return {}; }
    T& operator*() const { return static_cast<T&>(*cursor_.get()); }
    void operator++() { cursor_.advance(); }
    bool operator!=(End) const { return cursor_.get() != nullptr; }

private:
    Instances::Cursor cursor_;
};

Instances::Cursor cursorOver(Kind kind);
inline Each<Instance> each(Kind kind) { return Each<Instance>(cursorOver(kind)); }
template <class T>
Each<Member<T>> each() {
    return Each<Member<T>>(cursorOver(kind<T>));
}

// Null if there is none.
Instance* first(Kind kind);
template <class T>
Member<T>* first() {
    return static_cast<Member<T>*>(first(kind<T>));
}

// The first, where one must exist. If none does, that is reported as an error and a blank stands in.
template <class T>
T& the() {
    T* found = first<T>();
    return found ? *found : static_cast<T&>(standIn(kind<T>));
}

template <class T>
bool any() {
    return first(kind<T>) != nullptr;
}

int countOf(Kind kind);
template <class T>
int countOf() {
    return countOf(kind<T>);
}

// By the distance between origins. Null if there is none.
Instance* nearest(Kind kind, Real x, Real y);
template <class T>
Member<T>* nearest(Real x, Real y) {
    return static_cast<Member<T>*>(nearest(kind<T>, x, y));
}

}  // namespace qp
