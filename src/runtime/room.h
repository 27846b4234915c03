#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/layout.h"
#include "runtime/ref.h"
#include "runtime/script.h"

namespace qp {

// The game gives the enumerators and their names.
enum class Room : int;
struct RoomName {
    Room room;
    std::string_view name;
};

Room room();
std::string_view roomName(Room room);
std::optional<Room> findRoom(std::string_view name);
int roomWidth();
int roomHeight();

// These take effect when the frame ends; the last call wins.
void gotoRoom(Room room);
void restartRoom();

// The part of the room that fills the screen. Each room starts with the default.
struct View {
    Real x, y;  // top-left corner
    Real width = 1280, height = 720;
};
View& view();

// Null if the room has no such layer. Good until the room ends.
Layer* findLayer(std::string_view name);
// A layer that the room lacks is ignored, and lies at depth 0.
void showLayer(std::string_view name, bool visible = true);
int layerDepth(std::string_view name);

// A placed instance of this room, by id or the first of that name, even if its turn to be created has not come.
// Null if there is none or it has been destroyed.
Instance* findPlaced(int id);
Instance* findPlaced(std::string_view name);
template <class T = Instance>
Ref<T> placed(std::string_view name) {
    return as<T>(findPlaced(name));
}

// A box of this room's map, by name. A name that the map lacks throws AssetError: the room cannot be played without it.
const NamedBox& findBox(std::string_view name);

// Gives an instance that is not yet created the position, scale and rotation of a placement.
void pose(Instance& instance, const Placement& placement);

// What a room tunes on its placed instances, right after each one's create event. One constant per room:
//     const RoomSettings settings{Room::neoH, {{"firstDoor", [](oDoor& door) { door.firstLevel = true; }}}};
class RoomSettings {
public:
    struct Entry {
        std::string_view name;  // of the objects in the room's map
        Script<> apply;
    };

    RoomSettings(Room room, std::initializer_list<Entry> entries);
    static std::span<const Entry> of(Room room);
};

}  // namespace qp
