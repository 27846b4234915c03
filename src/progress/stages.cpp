#include "progress/stages.h"

#include "core/game_system.h"

namespace qp {
namespace {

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

}  // namespace

std::string_view getLevelName(Room room) {
    const std::string_view name = roomFacts(room).name;
    return name.empty() ? "LEVEL" : name;
}

std::string_view getWorldName(std::optional<Room> hub) {
    const std::string_view name = roomFacts(hub.value_or(Room::neoH)).worldName;
    return name.empty() ? "CENTRAL DISTRICT" : name;
}

std::string_view getObjectName(Kind kind) {
    for (auto [kindName, name] : objectNames) {
        if (kindName == kind.name()) return name;
    }
    return "enemy";
}

std::span<const Room> validLevelIDs() {
    static const std::vector<Room> stages = [] {
        std::vector<Room> kept;
        for (const RoomFacts& facts : roomTable()) {
            if (facts.keepsRecord) kept.push_back(facts.room);
        }
        return kept;
    }();
    return stages;
}

std::optional<Room> getStageHub(Room room) { return roomFacts(room).hub; }

void setStageHub() { game().currentWorld = getStageHub(room()).value_or(game().currentWorld); }

StagePar stagePar(Room stage) { return roomFacts(stage).par; }

}  // namespace qp
