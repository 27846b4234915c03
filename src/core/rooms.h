#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/asset.h"
#include "runtime/real.h"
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
    ROOM(deraduBossOLDER, 51) ROOM(deraduBossOLD, 52) ROOM(zevuvBattle2OLD, 58)                                        \
    /* The developers' halls of the bosses that no stage holds */                                                      \
    ROOM(khalifaFight, 76) ROOM(afaeaFight, 77) ROOM(rizidiFight, 78) ROOM(admiralFight, 79)                           \
    ROOM(gumballFight, 80) ROOM(cloudOrbFight, 81) ROOM(laserBossFight, 82) ROOM(laserBoss2Fight, 83)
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

// The districts in the order of the story. Doors, gates and pads wear their colours, and so does the beam between hubs.
enum class District { central, hexane, phospha, nitra, tritium, originSeed };
inline constexpr District districts[] = {District::central, District::hexane,  District::phospha,
                                         District::nitra,   District::tritium, District::originSeed};

struct StagePar {
    Real lvlMaxTime = 125;    // seconds
    Real rezRankLeeway = 45;  // added to the average REZ before it is ranked
};

// Where a stage stands in the run of each game mode, counted from 1; 0 where it is left out.
struct RushPlaces {
    int stageRush = 0;  // the stage rushes and quick attack, which leaves out the last
    int bossRush = 0;
    int threatLevel = 0;
    int testList = 0;
    bool bossRushCheckpoints = false;  // a boss rush keeps the checkpoints of this fight
};

struct ClearTitle {
    std::string_view text;  // "STAGE CLEAR" or "DISTRICT CLEAR" where it is empty
    Real scaleX = 1;
};

// How the camera opens the room.
enum CameraMode {
    CAMERA_PLAY,         // glides to her, or to the checkpoint, from where it was placed
    CAMERA_SCENE,        // at the play zoom, on what it follows
    CAMERA_SCENE_FOCUS,  // at the play zoom, on the scene's focus
};

// What it takes to unlock the room's own achievements.
struct RoomAchievements {
    std::string_view clear;    // clearing it
    std::string_view arrival;  // coming in
    std::string_view zRank;    // clearing it with a Z
    std::string_view goal;     // reaching its goal
    std::string_view burst;    // a REZ burst
};

// Everything that is fixed about a room. Each room of the order has exactly one, in rooms.cpp.
struct RoomFacts {
    Room room;
    RoomType type = ROOM_TYPE_STAGE;
    std::string_view name;             // on title cards, records and the pause menu; "LEVEL" where it is empty
    std::optional<Room> hub;           // the hub that the stage leads back to; a hub gives itself
    std::optional<District> district;  // of its hub, its acts and the fights at their end
    std::string_view worldName;        // of a hub's district
    int act = 0;                       // the number on its door in the district's hub
    bool divaFight = false;            // a district's last act, where one of the Divas waits
    bool keepsRecord = false;          // its clear, ranks and shards are saved
    StagePar par;
    RushPlaces rush;
    ClearTitle clearTitle;
    RoomAchievements achievements;

    Sound music;                       // its tune
    Sound musicIntro;                  // played once before the tune
    Sound musicOnRestart;              // in place of the tune, on a restart from one of its checkpoints
    std::array<Sound, 2> musicLayers;  // played together in place of the tune, once the district's third act is cleared
    Sound jingle;                      // played once, in place of a tune

    Sprite distortion;       // the rippling backdrop of its fights; elsewhere Tritium's
    Sprite forteDistortion;  // the one that stays in place; none elsewhere

    // The rooms that play unlike the others
    bool startUp = false;      // where the game starts and leaves at once: a stage without a timer or a record
    bool titleScreen = false;  // she runs under the title by herself, silent and without a HUD
    bool mainMenu = false;     // before any save slot is open
    bool tutorial = false;     // she plays bare, and learns as she goes
    bool sandbox = false;      // the training room: she spawns what she likes, sees hitboxes, pauses into its own page
    bool creditsRun = false;   // she runs through the credits: no HUD or timer, endless KOs, hyper at no cost, no falls
    bool finale = false;       // the last fight, flown in hyper form
    bool seedLook = false;     // hazards and gimmicks wear the Origin Seed's look
    bool indoors = false;      // a district's hub, whose doorways lead between outdoors and indoors
    bool startScreen = false;  // waits for a key
    bool finaleLesson = false;  // the last fight's lesson, where her nodes never run out
    bool testBench = false;     // shows her sensors and the enemies' insides, and takes the developers' keys
    int noticeFrames = 0;       // a notice that takes her on when it is over...
    Room noticeLeadsTo{};       // ...to here

    CameraMode camera = CAMERA_PLAY;
    bool farZoom = false;  // the camera may zoom out to an eighth and in to four times
};

// The facts of a room of the order, or of the current room.
const RoomFacts& roomFacts(Room room);
const RoomFacts& here();

// Every room's facts, in the order of the story.
std::span<const RoomFacts> roomTable();

RoomType roomTypeOf(Room room);

// Whether the current room is one of these: `inRoom(Room::start, Room::menu)`.
template <std::same_as<Room>... Rooms>
bool inRoom(Rooms... rooms) {
    return ((room() == rooms) || ...);
}

// The room that follows in the room order. The last one has none, and gives itself.
Room roomAfter(Room room);

// A district's hub, and its acts by the number on their doors.
Room hubOf(District district);
std::optional<Room> actOf(District district, int act);
// The stages of a game mode's run, in the order that it plays them.
std::span<const Room> rushStages(int RushPlaces::*list);

}  // namespace qp
