#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "runtime/address_map.h"
#include "runtime/kind.h"

namespace qp {

// Owns every instance of a world, and knows which are active and of what kind. Game code uses the free functions of
// world.h instead.
class Instances {
public:
    // In creation order. Until the frame ends it may still hold instances that no longer exist.
    using List = std::vector<Instance*>;

    // Walks a list while the loop's body creates, destroys, deactivates and activates what it likes.
    class Cursor {
    public:
        Cursor(const List& list, std::uint64_t bornBefore) : list_(&list), bornBefore_(bornBefore) { settle(); }
        Instance* get() const { return current_; }
        void advance();

    private:
        void settle();

        const List* list_;
        std::uint64_t bornBefore_;
        std::size_t index_ = 0;
        Instance* current_ = nullptr;
    };

    Instances();
    ~Instances();

    // An instance that can be referred to and given fields, but takes no part until it is born.
    Instance& allocate(Kind kind);
    void giveBirth(Instance& instance);
    void destroy(Instance& instance);
    // Removes it with no destroy event.
    void cleanUp(Instance& instance);
    // Removes it with no event at all.
    void discard(Instance& instance);
    // Frees what was removed. No list may be in use.
    void sweep();

    void deactivate(Instance& instance);
    void activate(Instance& instance);
    void activate(std::span<Instance* const> sleepers) { wake(sleepers); }
    void activateRegion(const Box& region);
    // Every sleeper of the kind.
    void activateAll(Kind kind);
    // Somebody holds this deactivated instance, and may move it.
    void disturb(Instance& sleeper);

    const List& active(Kind kind);
    // The oldest active one, or null.
    Instance* first(Kind kind);
    std::span<Instance* const> solids();
    void solidsChanged() { solidsStale_ = true; }
    // The active and the deactivated, in creation order.
    List living() const;
    std::uint64_t nextBirth() const { return nextBirth_; }

    Instance* inSlot(std::uint32_t slot, std::uint32_t generation) const {
        return slot < slots_.size() && slots_[slot].generation == generation ? slots_[slot].instance.get() : nullptr;
    }
    // An instance outside the world that is safe to read and write.
    Instance& blank(Kind kind);

private:
    static constexpr std::size_t notMerging = ~std::size_t{0};

    // A sleeper's place in a cell, which it left if it has since woken, gone or been filed again.
    struct Filed {
        Instance* sleeper;
        std::uint32_t filing;
        bool holds() const { return sleeper->filings_ == filing; }
    };

    struct Slot {
        std::unique_ptr<Instance> instance;
        std::uint32_t generation = 0;
    };
    struct KindRecord {
        Kind kind;
        bool listed = false;  // somebody has asked for its instances
        bool stale = false;
        List members;
        std::vector<KindRecord*> lists;  // those that its exact instances belong in
        std::size_t listsChecked = 0;
        std::size_t settled = notMerging;  // while sleepers are merged in: how many members were there before
        // The oldest member that exists, while none can have come before it. Many kinds have one instance that is
        // asked for all the time.
        Instance* oldest = nullptr;
        std::unique_ptr<Instance> blank;
    };

    KindRecord& record(Kind kind);
    void wake(std::span<Instance* const> sleepers);
    std::span<KindRecord* const> listsOf(const Instance& instance);
    void enlist(Instance& instance);
    void delist(Instance& instance);
    void settleSleepers();
    void fileAsleep(Instance& instance, const Box& cells);
    void unfileAsleep(Instance& instance);
    void dropOutdatedFilings();
    static bool bornEarlier(const Instance* a, const Instance* b) { return a->birth_ < b->birth_; }

    std::vector<Slot> slots_{1};  // the first stays empty, for the empty Ref
    std::vector<std::uint32_t> freeSlots_, removedSlots_;
    std::uint64_t nextBirth_ = 1;

    std::deque<KindRecord> records_;
    AddressMap<KindRecord> recordOf_;
    std::vector<KindRecord*> listed_;

    List solids_;
    bool solidsStale_ = false;

    std::unordered_map<std::uint64_t, std::vector<Filed>> asleep_;  // deactivated instances, by grid cell
    std::vector<std::uint64_t> outdatedCells_;                      // that hold a filing which no longer holds
    std::size_t sleepers_ = 0;
    List waking_;
    std::vector<KindRecord*> merging_;
};

}  // namespace qp
