#include "core/rooms.h"

#include "core/game.h"

namespace qp {

std::span<const RoomName> roomNames() {
#define QP_ROOM_NAME(name, index) {Room::name, #name},
    static constexpr RoomName names[] = {QP_ROOMS(QP_ROOM_NAME)};
#undef QP_ROOM_NAME
    return names;
}

RoomType roomTypeOf(Room room) {
    using enum Room;
    // clang-format off
    switch (room) {
        case menu: case start: case warnings: case controls: case thankYouDemo: case shop: case devLevelSelect:
        case gameIntroCutscene: case levelSelect: case modeSelect: case sceneSelect:
            return ROOM_TYPE_FRONT_END;
        case neoH: case globalH: case fireH: case groundH: case windH: case waterH: case originH: case backerRoom:
            return ROOM_TYPE_HUB;
        case training_room: case training_sim: case finalBattleTutorial: case training_rzBreaker: case getMoreShards:
            return ROOM_TYPE_TRAINING;
        case globalHubScene: case originSeedScene: case originSeedSceneF: case finalBattleIntroScene:
            return ROOM_TYPE_SCENE;
        default:
            return ROOM_TYPE_STAGE;
    }
    // clang-format on
}

Room roomAfter(Room room) {
    std::optional<Room> next;
    for (const RoomName& entry : roomNames()) {
        if (entry.room > room && (!next || entry.room < *next)) next = entry.room;
    }
    return next.value_or(room);
}

}  // namespace qp
