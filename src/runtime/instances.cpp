/*
 * Owns the instances in reusable slots and keeps, for each kind that has been asked for, a list of
 * its members in order of birth. An instance that dies or falls asleep stops existing at once, but
 * its list entries, and a dead one's memory, stay until sweep(), so that a walk under way does not
 * lose its place; readers of a list must therefore test exists(). Sleepers leave the lists and are
 * filed in a grid of cells under their boxes, so that waking a region searches only the cells near
 * it. Whatever wakes goes back to its place by birth.
 */
#include "runtime/instances.h"

#include <algorithm>

namespace qp {
namespace {

// A cell far outside any room, which is always searched. It holds the sleepers that may have moved since the last
// search, and those that would span too many cells.
constexpr Box looseCell{1 << 24, 1 << 24, 1 << 24, 1 << 24};
constexpr int maxCellsSpanned = 256;

// Cells are 512 pixels wide. The shift rounds down, so pixel -1 lies in cell -1 rather than 0, and
// a box from 500 to 530 spans cells 0 and 1.
Box cellsUnder(const Box& box) {
    constexpr int cellShift = 9;
    return {box.left >> cellShift, box.top >> cellShift, box.right >> cellShift, box.bottom >> cellShift};
}

// Multiplied in 64 bits, as the sides of a huge box could overflow an int. 16 by 16 cells still
// pass, 17 by 16 do not.
bool isOversize(const Box& cells) { return std::int64_t{cells.width()} * cells.height() > maxCellsSpanned; }

template <class Visit>
void forEachCell(const Box& cells, Visit visit) {
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            // Row in the high half, column in the low. The column is made unsigned at 32 bits
            // first, or a negative one would fill the row's half with ones: row 1, column -1 is
            // 0x1ffffffff.
            visit(std::uint64_t{static_cast<std::uint32_t>(row)} << 32 | static_cast<std::uint32_t>(column));
        }
    }
}

}  // namespace

void Instances::Cursor::advance() {
    // Activation may have moved the current instance along; nothing leaves a list before the sweep.
    while ((*list_)[index_] != current_) ++index_;
    ++index_;
    settle();
}

void Instances::Cursor::settle() {
    while (index_ < list_->size() && !(*list_)[index_]->exists()) ++index_;
    // The list is in order of birth, so the first one born too late ends the walk: all after it
    // are younger still.
    current_ = index_ < list_->size() && (*list_)[index_]->birth_ < bornBefore_ ? (*list_)[index_] : nullptr;
}

// The list of all instances must be the first in listed_: active() fills later lists from its
// front, and solids() reads it.
Instances::Instances() { active(kind<Instance>); }
Instances::~Instances() = default;

Instance& Instances::allocate(Kind kind) {
    std::unique_ptr<Instance> instance(kind.info()->make());
    if (freeSlots_.empty()) {
        freeSlots_.push_back(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[freeSlots_.back()];
    instance->kind_ = kind.info();
    instance->slot_ = freeSlots_.back();
    // Raised each time the slot is used, so that its new holder can be told from an earlier one.
    instance->generation_ = ++slot.generation;
    freeSlots_.pop_back();
    slot.instance = std::move(instance);
    return *slot.instance;
}

void Instances::giveBirth(Instance& instance) {
    instance.birth_ = nextBirth_++;
    instance.xStart = instance.x;
    instance.yStart = instance.y;
    // Listed before create() runs, so that the instance can already be found, or destroy itself,
    // from there. Its position must be set before this call, as xStart and yStart are copied from
    // it.
    enlist(instance);
    instance.create();
}

void Instances::destroy(Instance& instance) {
    if (instance.isDestroyed()) return;
    // One that was never born gets no events.
    if (instance.life_ == Instance::Life::Unborn) return discard(instance);
    // It is gone before its events run, so a destroy() of itself from within them returns at once.
    // Its memory lasts until the sweep, so they can still use its fields.
    discard(instance);
    instance.onDestroy();
    instance.cleanUp();
}

void Instances::cleanUp(Instance& instance) {
    if (instance.isDestroyed()) return;
    discard(instance);
    instance.cleanUp();
}

void Instances::discard(Instance& instance) {
    if (instance.isDestroyed()) return;
    // Both tests read life_, so they must come before it changes.
    if (instance.isDeactivated()) unfileAsleep(instance);
    if (instance.exists()) delist(instance);
    instance.life_ = Instance::Life::Gone;
    removedSlots_.push_back(instance.slot_);
}

void Instances::sweep() {
    // Cells and lists drop their pointers to the gone before the slots below free them. Erasing
    // shifts the members, so no list may be under way here.
    dropOutdatedFilings();
    for (KindRecord* list : listed_) {
        if (std::exchange(list->stale, false)) std::erase_if(list->members, [](Instance* i) { return !i->exists(); });
        if (list->oldest && !list->oldest->exists()) list->oldest = nullptr;
    }
    for (std::uint32_t slot : removedSlots_) {
        slots_[slot].instance.reset();
        freeSlots_.push_back(slot);
    }
    removedSlots_.clear();
}

void Instances::deactivate(Instance& instance) {
    if (!instance.exists()) return;
    delist(instance);
    instance.life_ = Instance::Life::Deactivated;
    // Filed loose, without working out its box: it may still be moved before the next search.
    fileAsleep(instance, looseCell);
}

void Instances::disturb(Instance& sleeper) {
    // One already loose is left alone, so many moves between two searches file it only once.
    if (sleeper.sleepCells_ == looseCell) return;
    unfileAsleep(sleeper);
    fileAsleep(sleeper, looseCell);
}

void Instances::activate(Instance& instance) {
    if (!instance.isDeactivated()) return;
    unfileAsleep(instance);
    enlist(instance);
}

void Instances::activateRegion(const Box& region) {
    // Gives those that may have moved their proper cells, so that later searches elsewhere need
    // not test them again.
    settleSleepers();
    waking_.clear();
    const auto gather = [&](const std::vector<Filed>& sleepers) {
        for (const Filed& filed : sleepers) {
            // A sleeper that spans several cells may be gathered more than once; wake() skips the
            // repeats.
            if (filed.holds() && filed.sleeper->box().meets(region)) waking_.push_back(filed.sleeper);
        }
    };
    const auto gatherCell = [&](std::uint64_t cell) {
        if (const auto found = asleep_.find(cell); found != asleep_.end()) gather(found->second);
    };
    // For a very large region it is cheaper to go through the cells that hold something than all
    // those beneath it. That walk meets the loose cell too, which the other branch must add.
    if (const Box cells = cellsUnder(region); isOversize(cells)) {
        for (const auto& cell : asleep_) gather(cell.second);
    } else {
        forEachCell(cells, gatherCell);
        forEachCell(looseCell, gatherCell);
    }
    wake(waking_);
}

// The order in which they wake does not matter: each goes back to its place in every list.
void Instances::activateAll(Kind kind) {
    if (sleepers_ == 0 || !kind) return;
    const KindRecord* wanted = &record(kind);
    // Called for its effect: it makes the kind one of the listed. Otherwise a kind nobody had
    // asked for would be in no sleeper's lists, and none would wake.
    active(kind);
    waking_.clear();
    const KindInfo* lastKind = nullptr;
    bool lastWakes = false;
    for (const auto& cell : asleep_) {
        for (const Filed& filed : cell.second) {
            if (!filed.holds()) continue;
            Instance* sleeper = filed.sleeper;
            if (sleeper->kind_ != std::exchange(lastKind, sleeper->kind_)) {
                lastWakes = std::ranges::find(listsOf(*sleeper), wanted) != listsOf(*sleeper).end();
            }
            if (lastWakes) waking_.push_back(sleeper);
        }
    }
    wake(waking_);
}

// Many at once, as the camera and the room's start wake them: each list takes them in one merge, where one by one
// each would shift the members born after it.
void Instances::wake(std::span<Instance* const> sleepers) {
    std::vector<KindRecord*>& merging = merging_;
    merging.clear();
    for (Instance* sleeper : sleepers) {
        if (!sleeper->isDeactivated()) continue;  // filed in more than one cell
        unfileAsleep(*sleeper);
        sleeper->life_ = Instance::Life::Active;
        if (sleeper->solid) solidsChanged();
        for (KindRecord* list : listsOf(*sleeper)) {
            // The first sleeper for a list records how many members were already in order. Those
            // pushed behind them are sorted and merged below.
            if (list->settled == notMerging) {
                list->settled = list->members.size();
                list->oldest = nullptr;
                merging.push_back(list);
            }
            list->members.push_back(sleeper);
        }
    }
    for (KindRecord* list : merging) {
        List& members = list->members;
        const auto settled = members.begin() + static_cast<std::ptrdiff_t>(std::exchange(list->settled, notMerging));
        // Births 2, 5, 9 followed by the woken 7, 3 become 2, 5, 9, 3, 7 and then 2, 3, 5, 7, 9.
        // The exchange above has already reset the mark for the next wake.
        std::sort(settled, members.end(), bornEarlier);
        std::inplace_merge(members.begin(), settled, members.end(), bornEarlier);
        // One that was put to sleep this frame may still be listed.
        members.erase(std::unique(members.begin(), members.end()), members.end());
    }
}

const Instances::List& Instances::active(Kind kind) {
    static const List none;
    if (!kind) return none;

    KindRecord& list = record(kind);
    // Once listed, a kind is kept up to date by enlist(), wake() and sweep(), so it is gathered
    // only the first time.
    if (list.listed) return list.members;

    list.listed = true;
    listed_.push_back(&list);
    if (listed_.size() > 1) {
        // Each exact kind is tested once, not each instance, and neighbours are often of one kind.
        const KindInfo* lastKind = nullptr;
        bool belongs = false;
        // Copied in the order of the first list, so the new one needs no sorting.
        for (Instance* instance : listed_.front()->members) {
            if (!instance->exists()) continue;
            if (instance->kind_ != std::exchange(lastKind, instance->kind_)) {
                belongs = std::ranges::find(listsOf(*instance), &list) != listsOf(*instance).end();
            }
            if (belongs) list.members.push_back(instance);
        }
    }
    return list.members;
}

Instance* Instances::first(Kind kind) {
    if (!kind) return nullptr;
    KindRecord& list = record(kind);
    if (list.oldest && list.oldest->exists()) return list.oldest;
    for (Instance* member : active(kind)) {
        // Members are in order of birth, so the first that exists is the oldest. It is remembered
        // until it goes or another may have come in ahead of it.
        if (member->exists()) return list.oldest = member;
    }
    return nullptr;
}

std::span<Instance* const> Instances::solids() {
    // Gathered again only after a change. Those gone this frame are still in the list of all,
    // hence the test of exists().
    if (std::exchange(solidsStale_, false)) {
        solids_.clear();
        for (Instance* instance : listed_.front()->members) {
            if (instance->solid && instance->exists()) solids_.push_back(instance);
        }
    }
    return solids_;
}

Instances::List Instances::living() const {
    List all;
    for (const Slot& slot : slots_) {
        Instance* instance = slot.instance.get();
        if (instance && (instance->exists() || instance->isDeactivated())) all.push_back(instance);
    }
    // Slots are used again, so their order says nothing about age.
    std::sort(all.begin(), all.end(), bornEarlier);
    return all;
}

Instance& Instances::blank(Kind kind) {
    std::unique_ptr<Instance>& blank = record(kind).blank;
    if (!blank) {
        blank.reset(kind.info()->make());
        blank->kind_ = kind.info();
        // It has no slot and is in no list. Counting as gone, it does not exist to any query, and
        // destroy() leaves it alone.
        blank->life_ = Instance::Life::Gone;
    }
    return *blank;
}

Instances::KindRecord& Instances::record(Kind kind) {
    if (KindRecord* known = recordOf_.find(kind.info())) return *known;
    // Pointers to records are kept in recordOf_, in listed_ and in each record's lists, so
    // records_ must not move its elements as it grows.
    records_.push_back({kind});
    recordOf_.insert(kind.info(), &records_.back());
    return records_.back();
}

// Each exact kind is tested once against each list, when it first meets it.
std::span<Instances::KindRecord* const> Instances::listsOf(const Instance& instance) {
    KindRecord& exact = record(Kind::of(instance));
    // listed_ only grows, so the check resumes where it stopped: with 2 of 5 lists checked, three
    // are left to test.
    for (; exact.listsChecked < listed_.size(); ++exact.listsChecked) {
        KindRecord* list = listed_[exact.listsChecked];
        if (list->kind.includes(instance)) exact.lists.push_back(list);
    }
    return exact.lists;
}

void Instances::enlist(Instance& instance) {
    instance.life_ = Instance::Life::Active;
    if (instance.solid) solidsChanged();
    for (KindRecord* list : listsOf(instance)) {
        List& members = list->members;
        const bool youngest = members.empty() || bornEarlier(members.back(), &instance);
        const auto place =
            youngest ? members.end() : std::lower_bound(members.begin(), members.end(), &instance, bornEarlier);
        // One put to sleep and woken in the same frame is still listed and must not go in twice.
        // Reading *place is sound: unless it is the youngest, the last member is not older, so the
        // search stops before the end.
        if (youngest || *place != &instance) members.insert(place, &instance);
        if (!youngest) list->oldest = nullptr;  // it may have come back ahead of the oldest
    }
}

void Instances::delist(Instance& instance) {
    if (instance.solid) solidsChanged();
    // Only marked, as taking members out now would shift them under a walk.
    for (KindRecord* list : listsOf(instance)) list->stale = true;
}

void Instances::settleSleepers() {
    forEachCell(looseCell, [&](std::uint64_t cell) {
        // The entries are taken out first, because fileAsleep may put an oversize sleeper back
        // into this very cell.
        for (const Filed& filed : std::exchange(asleep_[cell], {})) {
            if (!filed.holds()) continue;
            // fileAsleep counts it again.
            --sleepers_;
            const Box cells = cellsUnder(filed.sleeper->box());
            fileAsleep(*filed.sleeper, isOversize(cells) ? looseCell : cells);
        }
    });
}

void Instances::fileAsleep(Instance& instance, const Box& cells) {
    ++sleepers_;
    instance.sleepCells_ = cells;
    // Each filing has its own number, and leaving raises the count too: filed as 1, unfiled at 2
    // and filed again as 3, the sleeper no longer answers to the entry numbered 1.
    const Filed filed{&instance, ++instance.filings_};
    forEachCell(instance.sleepCells_, [&](std::uint64_t cell) { asleep_[cell].push_back(filed); });
}

// Its entries stay until the sweep, which would otherwise be a search of each cell for each sleeper that wakes.
void Instances::unfileAsleep(Instance& instance) {
    --sleepers_;
    ++instance.filings_;
    forEachCell(instance.sleepCells_, [&](std::uint64_t cell) { outdatedCells_.push_back(cell); });
}

void Instances::dropOutdatedFilings() {
    // Many sleepers may have left the same cell; sorted and without repeats, each cell is cleared
    // once.
    std::sort(outdatedCells_.begin(), outdatedCells_.end());
    outdatedCells_.erase(std::unique(outdatedCells_.begin(), outdatedCells_.end()), outdatedCells_.end());
    for (std::uint64_t cell : outdatedCells_) {
        const auto found = asleep_.find(cell);
        if (found == asleep_.end()) continue;
        std::erase_if(found->second, [](const Filed& filed) { return !filed.holds(); });
        // Empty cells go, so that walks over the whole grid pass only those in use.
        if (found->second.empty()) asleep_.erase(found);
    }
    outdatedCells_.clear();
}

}  // namespace qp
