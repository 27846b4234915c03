#pragma once

#include "runtime/room.h"

// Every room with its place in the room order. Save files know a room by its name, so never rename one.
// clang-format off
#define QP_ROOMS(ROOM)                                                                                                 \
    /* Front end. Nothing up to the main menu can be paused. */                                                        \
    ROOM(gameInit, 0) ROOM(controls, 1) ROOM(warnings, 2) ROOM(start, 3) ROOM(menu, 4)                                 \
    ROOM(thankYouDemo, 19) ROOM(shop, 25) ROOM(gameIntroCutscene, 56) ROOM(levelSelect, 57) ROOM(modeSelect, 72)       \
    ROOM(sceneSelect, 73)                                                                                              \
    /* Hubs */                                                                                                         \
    ROOM(neoH, 6) ROOM(fireH, 12) ROOM(waterH, 13) ROOM(groundH, 14) ROOM(windH, 15) ROOM(globalH, 16)                 \
    ROOM(originH, 62) ROOM(backerRoom, 71)                                                                             \
    /* Central, Hexane, Phospha, Nitra and Tritium */                                                                  \
    ROOM(dozoridoAct1, 7) ROOM(dozoridoBoss1, 8) ROOM(dozoridoAct2, 9) ROOM(dozoridoAct3, 10) ROOM(dozoridoBoss2, 11)  \
    ROOM(fireAct1, 24) ROOM(fireAct2, 23) ROOM(fireAct3, 28) ROOM(fireAct4, 41)                                        \
    ROOM(groundAct1, 30) ROOM(groundAct2, 27) ROOM(groundAct3, 31) ROOM(groundAct4, 43)                                \
    ROOM(windAct1, 33) ROOM(windAct2, 32) ROOM(windAct3, 34) ROOM(windAct4, 45)                                        \
    ROOM(waterAct1, 35) ROOM(waterAct2, 39) ROOM(waterAct3, 40) ROOM(waterAct4, 46)                                    \
    /* The end of the story */                                                                                         \
    ROOM(originSeed, 54) ROOM(deraduBoss, 64) ROOM(zevuvBattle1, 53) ROOM(finalBattle, 59) ROOM(credits, 68)           \
    /* Training and scenes */                                                                                          \
    ROOM(training_sim, 20) ROOM(training_room, 21) ROOM(training_rzBreaker, 55) ROOM(finalBattleTutorial, 60)          \
    ROOM(getMoreShards, 69) ROOM(originSeedScene, 63) ROOM(originSeedSceneF, 65) ROOM(finalBattleIntroScene, 67)       \
    ROOM(globalHubScene, 70)                                                                                           \
    /* Off the beaten path: tests, jokes and prototypes */                                                             \
    ROOM(bgTestRoom, 17) ROOM(testRoom, 18) ROOM(devLevelSelect, 37) ROOM(controlTestRoom, 74)                         \
    ROOM(blankLevelTemplate, 75)                                                                                       \
    ROOM(memeRun, 22) ROOM(memeft, 26) ROOM(memeGrubwick, 44)                                                          \
    ROOM(spireAct1_Fi, 47) ROOM(spireAct1_Gr, 48) ROOM(spireAct1_I, 49) ROOM(spireAct2_Fi_old, 50)                     \
    ROOM(deraduBossOLDER, 51) ROOM(deraduBossOLD, 52) ROOM(zevuvBattle2OLD, 58)
// clang-format on

namespace qp {

#define QP_ROOM_ENUMERATOR(name, index) name = (index),
enum class Room : int { QP_ROOMS(QP_ROOM_ENUMERATOR) };
#undef QP_ROOM_ENUMERATOR

// What a room is for, which decides what its start resets.
enum RoomType {
    ROOM_TYPE_HUB = 0,
    ROOM_TYPE_STAGE = 1,
    ROOM_TYPE_FRONT_END = 2,
    ROOM_TYPE_TRAINING = 4,
    ROOM_TYPE_SCENE = 5,
};

RoomType roomTypeOf(Room room);

// Whether the current room is one of these: `inRoom(Room::start, Room::menu)`.
template <std::same_as<Room>... Rooms>
bool inRoom(Rooms... rooms) {
    return ((room() == rooms) || ...);
}

// The room that follows in the room order. The last one has none, and gives itself.
Room roomAfter(Room room);

}  // namespace qp
