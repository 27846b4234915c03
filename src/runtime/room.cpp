/*
 * Swaps one room for the next and sets up what its layout places. The old room's end events and
 * clean-up run before its layout is replaced; then the new placements are allocated and posed,
 * created one by one with the room's settings applied after each, and the start events come last.
 * The list `placed` runs parallel to the layout's placements, with an empty Ref where one was
 * refused, and the lookups by id and name count on that shared index.
 */
#include "runtime/room.h"

#include <algorithm>
#include <map>

#include "runtime/console.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/sprite.h"
#include "runtime/world.h"

namespace qp {
namespace {

// Filled before main() and constant from then on.
std::map<Room, std::vector<RoomSettings::Entry>>& allSettings() {
    // Built at first use, because RoomSettings constants in other files may register before the
    // globals of this one are set up.
    static std::map<Room, std::vector<RoomSettings::Entry>> settings;
    return settings;
}

// A placement that the instance's kind cannot take, from a damaged room or a kind that has changed: either way the
// room's file is where to look.
void reportPlacement(const Instance& instance, std::string_view problem) {
    reportError(fmt::format("{}: {} {}", layoutFile(roomName(room())).string(), Kind::of(instance).name(), problem));
}

// Scales and moves the instance so that its mask fills the rectangle or line that the author drew.
void fitToShape(Instance& instance, const Placement& placement) {
    const MaskRect& bounds = info(instance.mask ? instance.mask : instance.sprite).mask.bounds;
    if (bounds.right == bounds.left) return reportPlacement(instance, "is drawn as a shape, but starts without a mask");
    // A mask 32 wide that is drawn 96 wide multiplies scaleX by 3. A width of 0 leaves the scale
    // as the placement set it.
    if (placement.width > 0) instance.scaleX *= placement.width / (bounds.right - bounds.left);
    if (placement.height > 0) instance.scaleY *= placement.height / (bounds.bottom - bounds.top);

    // The scaled middle of the mask, seen from the origin. Subtracting it, turned by the rotation,
    // brings that middle to the placement's point: with bounds from 0 to 32 and a scale of 3 it is
    // 48, so an unrotated instance moves 48 to the left.
    const Real midX = (bounds.left + bounds.right) / 2 * instance.scaleX;
    // A line has no height to centre on: the origin runs along it.
    const Real midY = placement.height > 0 ? (bounds.top + bounds.bottom) / 2 * instance.scaleY : 0;
    instance.x -= alongX(midX, instance.rotation) + alongX(midY, instance.rotation - 90);
    instance.y -= alongY(midX, instance.rotation) + alongY(midY, instance.rotation - 90);
}

void standOnGround(Instance& instance, const Placement& placement) {
    if (!instance.posedMask().mask) return reportPlacement(instance, "is put on the ground, but starts without a mask");
    // The bottom is the last row inside the box, so the row after it is what lands on placement.y:
    // a bottom of 99 and a placement at 120 move the instance down by 20.
    instance.y += placement.y - (instance.box().bottom + 1);
}

void applySettings(Instance& instance, std::string_view name) {
    // An instance may have been destroyed by its own create event, which runs just before this.
    if (name.empty() || instance.isDestroyed()) return;
    for (const RoomSettings::Entry& entry : RoomSettings::of(room())) {
        if (entry.name == name) return entry.apply(instance);
    }
}

}  // namespace

RoomSettings::RoomSettings(Room room, std::initializer_list<Entry> entries) {
    std::vector<Entry>& all = allSettings()[room];
    // Several RoomSettings for one room add up. If they repeat a name, the entry registered first
    // is the one applied.
    all.insert(all.end(), entries);
}

std::span<const RoomSettings::Entry> RoomSettings::of(Room room) {
    const auto found = allSettings().find(room);
    return found == allSettings().end() ? std::span<const Entry>{} : found->second;
}

// The order matters: fitToShape() multiplies the scales set here, and standOnGround() measures the
// box that results.
void pose(Instance& instance, const Placement& placement) {
    instance.x = placement.x;
    instance.y = placement.y;
    instance.scaleX = placement.scaleX;
    instance.scaleY = placement.scaleY;
    instance.rotation = placement.rotation;
    if (placement.width > 0 || placement.height > 0) fitToShape(instance, placement);
    if (placement.standing) standOnGround(instance, placement);
}

void World::enterRoom(Room next) {
    std::optional<Layout> nextLayout = layoutSource(roomName(next));
    if (!nextLayout) {
        debugLog(fmt::format("warning: the room {} has no layout", roomName(next)));
        // Falls back on starting the current room again, with an empty layout if that one has none
        // either.
        next = room;
        nextLayout = layoutSource(roomName(room)).value_or(Layout{});
    }

    // Comes before `room` and `layout` change, so that end events still see the room they belong
    // to.
    leaveRoom();
    clearVirtualKeys();
    // Drops a gotoRoom() made by an end event, since the next room is already settled. One made
    // from here on, by a create or start event, stays pending.
    pendingRoom.reset();
    room = next;
    layout = std::move(*nextLayout);
    view = {};
    ++roomsEntered;
    placeInstances();
    for (Instance& instance : each<Instance>()) instance.roomStart();
    instances.sweep();
}

void World::leaveRoom() {
    for (Instance& instance : each<Instance>()) instance.roomEnd();
    // Clean-up is finished for all that leave before the loop below discards the first of them.
    for (Instance* instance : instances.living()) {
        if (!instance->persistent) instances.cleanUp(*instance);
    }
    for (Instance* instance : instances.living()) {
        if (!instance->persistent) instances.discard(*instance);
        // Persistent instances stay, but layer indexes and placement ids belong to the old layout
        // and would point at unrelated entries in the next.
        instance->layer_ = -1;
        instance->placedId_ = 0;
    }
    instances.sweep();
}

// All exist before the first is created, so that settings can refer to an instance further down the list.
void World::placeInstances() {
    placed.clear();
    for (const Placement& placement : layout.placements) {
        // Only a layout that was not read from a file, such as one with instances added, can place these.
        if (const std::string problem = cannotPlace(placement.kind); !problem.empty()) {
            reportError(fmt::format("{}: {}", layoutFile(roomName(room)).string(), problem));
            placed.emplace_back();
            continue;
        }
        Instance& instance = instances.allocate(findKind(placement.kind));
        instance.placedId_ = placement.id;
        instance.layer_ = placement.layer;
        // A layer index outside the layout makes at() throw.
        instance.depth = layout.layers.at(placement.layer).depth;
        pose(instance, placement);
        placed.emplace_back(instance);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Skips refused placements and those that an earlier instance destroyed before their turn.
        // A deactivated one is still created.
        if (!placed[i].alive()) continue;
        instances.giveBirth(*placed[i]);
        applySettings(*placed[i], layout.placements[i].name);
    }
}

Room room() { return world().room; }

std::string_view roomName(Room room) {
    for (const RoomName& entry : world().roomNames) {
        if (entry.room == room) return entry.name;
    }
    return {};
}

std::optional<Room> findRoom(std::string_view name) {
    for (const RoomName& entry : world().roomNames) {
        if (entry.name == name) return entry.room;
    }
    return {};
}

int roomWidth() { return world().layout.width; }
int roomHeight() { return world().layout.height; }
void gotoRoom(Room room) { world().pendingRoom = room; }
void restartRoom() { gotoRoom(room()); }
View& view() { return world().view; }

Layer* findLayer(std::string_view name) {
    for (Layer& layer : world().layout.layers) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

void showLayer(std::string_view name, bool visible) {
    if (Layer* layer = findLayer(name)) layer->visible = visible;
}

int layerDepth(std::string_view name) {
    const Layer* layer = findLayer(name);
    return layer ? layer->depth : 0;
}

namespace {

template <class Matches>
Instance* findPlacedWhere(Matches matches) {
    for (std::size_t i = 0; i < world().placed.size(); ++i) {
        // Passes over dead matches, so once the first of two placements with the same name is
        // destroyed, the second is found.
        if (matches(world().layout.placements[i]) && world().placed[i].alive()) return &*world().placed[i];
    }
    return nullptr;
}

}  // namespace

Instance* findPlaced(int id) {
    return findPlacedWhere([&](const Placement& placement) { return placement.id == id; });
}

Instance* findPlaced(std::string_view name) {
    return findPlacedWhere([&](const Placement& placement) { return placement.name == name; });
}

const NamedBox& findBox(std::string_view name) {
    const std::vector<NamedBox>& boxes = world().layout.boxes;
    const auto found = std::find_if(boxes.begin(), boxes.end(), [&](const NamedBox& box) { return box.name == name; });
    if (found == boxes.end()) {
        throw AssetError(layoutFile(roomName(room())), fmt::format("lacks the box \"{}\"", name));
    }
    // Points into the current layout, so it must not be kept past the next enterRoom().
    return *found;
}

}  // namespace qp
