#include "progress/stages.h"

#include "core/game_system.h"

namespace qp {
namespace {

using enum Room;

struct Place {
    Room room;
    std::string_view name;
    std::optional<Room> hub;
    StagePar par;
};

constexpr Place places[] = {
    {gameInit, "UNKNOWN"},
    {start, "START SCREEN"},
    {menu, "MAIN MENU"},
    {testRoom, "TEST ROOM"},
    {gameIntroCutscene, "GAME INTRO"},
    {levelSelect, "LEVEL SELECT"},
    {training_sim, "TUTORIAL"},
    {training_room, "TRAININ ROOM"},
    {shop, "SHOP"},

    {neoH, "CENTRAL DIST. HUB", neoH},
    {dozoridoAct1, "EAST HIGHWAY", neoH, {125}},
    {dozoridoBoss1, "VS. REVOR", neoH, {80}},
    {dozoridoAct2, "CENTRAL CITY", neoH, {200}},
    {dozoridoAct3, "THIRD EYE SPIRE", neoH, {300}},

    {globalH, "UNDERGROUND TUNNELS", globalH},
    {dozoridoBoss2, "VS. RUDEZ", globalH, {60, 52}},

    {fireH, "HEXANE DIST. HUB", fireH},
    {fireAct1, "HAZARD RAILWAY", fireH, {215}},
    {fireAct2, "VS. BASTION", fireH, {95}},
    {fireAct3, "GEOTHERMAL PLANT", fireH, {240}},
    {fireAct4, "HEAT CORE", fireH, {370}},

    {groundH, "PHOSPHA DIST. HUB", groundH},
    {groundAct1, "PSEUDONATURAL PRESERVE", groundH, {193}},
    {groundAct2, "VS. VAZADEROZ", groundH, {120}},
    {groundAct3, "UNDERQUARRY", groundH, {270}},
    {groundAct4, "SERVER CENTRAL", groundH, {345}},

    {windH, "NITRA DIST. HUB", windH},
    {windAct1, "GALE GAUNTLET", windH, {260}},
    {windAct2, "VS. ZADERODE", windH, {60}},
    {windAct3, "SKY FLEET", windH, {225}},
    {windAct4, "NITRA FLAGSHIP", windH, {380}},

    {waterH, "TRITIUM DIST. HUB", waterH},
    {waterAct1, "ZEN REMINDER", waterH, {210}},
    {waterAct2, "VS. DEDEZUZAR", waterH, {105, 53}},
    {waterAct3, "OLD ZENITH", waterH, {280}},
    {waterAct4, "EVERFROZEN", waterH, {405}},

    {originH, "ORIGIN SEED: EXTERIOR", originH},
    {originSeed, "ORIGIN SEED: INTERIOR", originH, {510, 62}},
    {deraduBoss, "ORIGIN SEED: CENTER", originH, {180}},
    {zevuvBattle1, "VS. ZEVUV", originH, {160, 50}},
    {finalBattleIntroScene, "", originH},
    {finalBattle, "COSMIC HAZARD", originH, {330, 100}},
    {credits, "", std::nullopt, {9999, 100}},
};

// By the kind's name, so that this list need not include the whole roster.
constexpr std::pair<std::string_view, std::string_view> objectNames[] = {
    {"oEnemy", "Pawnzero"},
    {"oEnemyGun", "Rookman"},
    {"oEnemyRiot", "Riot Knight"},
    {"oEnemyMortar", "Mortarphant"},
    {"oEnemyEYE", "Loudeye"},
    {"oEnemySentry", "Sentreye"},
    {"oSandbag", "Sandbag"},
    {"oEnemyFlyDrone", "Firefly"},
    {"oEnemyWheel", "Donut Deputy"},
    {"oEnemyHogcopter", "Hogcopter"},
    {"oBlader", "Blader"},
    {"oEnemyBladerP", "SawBlader"},
    {"oEnemySentryP", "Blade Sentry"},
    {"oEnemyWheelP", "PowerWheel"},
    {"oEnemyYoyo", "Dobbin Wedge"},
    {"oMoleHole", "Mole Hole"},
    {"oEnemyBigMortar", "Owl Cannon"},
    {"oEnemyBat", "Batsumaki"},
    {"oEnemyDragonFly", "Dragonfly"},
    {"oEnemyFlyGun", "Flygun"},
    {"oEnemyElecSentry", "Lightning Mosquito"},
    {"oEnemyPenguin", "Angry Penguin"},
    {"oEnemySpider", "Spidrone MDL-KS"},
    {"oEnemyLauncher", "Stingolin"},
    {"oEnemySheriff", "The Heater"},
    {"oAFAEA", "Sheriff AFAEA"},
    {"oEnemyMeleeT", "Soul Protopawn"},
    {"oEnemyCarT", "Spirit Shark"},
    {"oEnemyRangedT", "Rookzero"},
    {"oEnemySentryT", "Old Haven Sentreye"},
    {"oEnemyBladerT", "Equinox Mask"},
    {"oKhalifa", "Wanderer Khalifa"},
    {"oStarNode", "Star Node"},
    {"oMonitor", "Node Box"},
    {"oMonitorRez", "Max Box"},
    {"oMonitorInvinc", "Invincibility"},
    {"oMonitorShield", "Shield Box"},
    {"oMonitor1UP", "1up Box"},
    {"oEnemyBomber", "Blast Baller"},
    {"oEnemyHive", "Blaze Trooper Hive"},
    {"oEnemyWasp", "Blaze Trooper"},
    {"oEnemyDroneN", "Spray Drone"},
};

Place placeOf(Room room) {
    for (const Place& place : places) {
        if (place.room == room) return place;
    }
    return {room};
}

}  // namespace

std::string_view getLevelName(Room room) {
    const std::string_view name = placeOf(room).name;
    return name.empty() ? "LEVEL" : name;
}

std::string_view getWorldName(std::optional<Room> hub) {
    switch (hub.value_or(neoH)) {
        case globalH: return "UNDERGROUND TUNNELS";
        case fireH: return "HEXANE DISTRICT";
        case groundH: return "PHOSPHA DISTRICT";
        case windH: return "NITRA DISTRICT";
        case waterH: return "TRITIUM DISTRICT";
        case originH: return "ORIGIN SEED";
        default: return "CENTRAL DISTRICT";
    }
}

std::string_view getObjectName(Kind kind) {
    for (auto [kindName, name] : objectNames) {
        if (kindName == kind.name()) return name;
    }
    return "enemy";
}

std::optional<Room> getStageHub(Room room) { return placeOf(room).hub; }

void setStageHub() { game().currentWorld = getStageHub(room()).value_or(game().currentWorld); }

StagePar stagePar(Room stage) { return placeOf(stage).par; }

}  // namespace qp
