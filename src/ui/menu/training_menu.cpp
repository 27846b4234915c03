#include "ui/menu/training_menu.h"

#include "core/core.h"
#include "player/player.h"
#include "progress/records.h"
#include "progress/stages.h"
#include "stage/training/training_room.h"
#include "ui/menu/layouts.h"

namespace qp {
namespace {

using KindNames = std::vector<std::string_view>;

// By name, so that the menu depends on no enemy.
KindNames spawnableEnemies(Room hub) {
    switch (hub) {
        case Room::fireH:
            return {"oSandbag",     "oEnemyBomber",   "oEnemyPenguin", "oEnemyHive", "oEnemyWasp",
                    "oEnemySpider", "oEnemyLauncher", "oEnemySheriff", "oAFAEA"};
        case Room::groundH:
            return {"oSandbag", "oEnemyYoyo", "oEnemySentryP", "oEnemyBladerP", "oEnemyWheelP", "oMoleHole"};
        case Room::waterH:
            return {"oSandbag",      "oEnemyMeleeT",  "oEnemyRangedT", "oEnemyCarT",
                    "oEnemySentryT", "oEnemyBladerT", "oKhalifa"};
        case Room::windH:
            return {"oSandbag",        "oEnemyBat",       "oEnemyElecSentry", "oEnemyFlyGun",
                    "oEnemyDragonFly", "oEnemyBigMortar", "oEnemyDroneN"};
        default:
            return {"oSandbag",     "oEnemy",       "oEnemyGun", "oEnemyWheel", "oEnemyFlyDrone",
                    "oEnemyMortar", "oEnemySentry", "oBlader",   "oEnemyRiot",  "oEnemyHogcopter"};
    }
}

KindNames spawnableItems() { return {"oMonitor", "oMonitorShield", "oMonitorRez", "oMonitorInvinc", "oMonitor1UP"}; }

// Offers those of the kinds that this edition of the game has.
MenuRow spawnRow(std::string label, const KindNames& names, int lastIndex, void (*request)(int, Kind)) {
    std::vector<Kind> kinds;
    std::vector<std::string> options;
    for (std::string_view name : names) {
        const Kind found = findKind(name);
        if (!found) continue;
        kinds.push_back(found);
        options.emplace_back(getObjectName(found));
    }
    const int index = lastIndex < std::ssize(kinds) ? lastIndex : 0;
    return {std::move(label), row::Cycle{options, index, [=](int chosen) { request(chosen, kinds[chosen]); }},
            !kinds.empty()};
}

// Also brings the room in line with the district that she came from.
MenuRow districtRow(controller_training& training) {
    constexpr std::span<const District> withEnemies{districts, 5};  // the Origin Seed has none of its own
    const int hubsOpen = stageCleared(Room::dozoridoAct3) ? std::ssize(withEnemies) : 1;
    std::vector<std::string> hubNames;
    for (int i = 0; i < hubsOpen; ++i) {
        const Room hub = hubOf(withEnemies[i]);
        hubNames.emplace_back(roomFacts(hub).worldName);
        if (hub != game().currentWorld) continue;
        training.currentWorld = hub;
        training.idxCurrentHub = i;
    }
    return {"CURRENT DISTRICT",
            row::Cycle{hubNames, training.idxCurrentHub, [=](int i) { trainingSetHub(i, hubOf(withEnemies[i])); }}};
}

MenuPage menuTraining(controller_training& training) {
    return setupMenuPage({
        districtRow(training),
        spawnRow("SPAWN ENEMY", spawnableEnemies(training.currentWorld), training.idxLastEnemySpawned,
                 trainingSpawnEnemy),
        spawnRow("SPAWN ITEM", spawnableItems(), training.idxLastItemSpawned, trainingSpawnItem),
        {"AUTO-SPAWN ENEMY", row::Toggle{&training.autoSpawn}},
        {"INF. PLAYER HP", row::Toggle{&training.infPlayerHP}},
        {"INF. ENEMY HP", row::Toggle{&training.infEnemyHP, [&] { trainingSetInfEnemyHP(!training.infEnemyHP); }}},
        {"INSTANT COOLDOWNS", row::Toggle{&training.instantCD}},
        {"SHOW HITBOXES", row::Toggle{&training.showHitboxes}},
        {"CLEAR ENEMIES", row::Action{clearTrainingEnemies}},
        {"RESET ROOM", row::Action{resetTrainingRoom}},
        {"OPTIONS", row::Link{MENU_PAGE_OPTIONS}},
        {"RETURN TO HUB", row::Exit{game().currentWorld}},
    });
}

}  // namespace

void oMenuTraining::create() {
    oMenuPaged::create();
    openOn(MENU_PAGE_TRAINING, menuTraining(the<controller_training>()));
    menuPages[MENU_PAGE_OPTIONS].back() = backTo(MENU_PAGE_TRAINING);
}

void oMenuTraining::step() {
    raiseHitstop(4);
    game().hideUI = false;
    for (oPlayer& pyxa : each<oPlayer>()) {
        atLeast(pyxa.noControlFrames, 2);
        atLeast(pyxa.recoveryFrames, 2);
        pyxa.hitstopIgnore = false;
    }
    oMenuPaged::step();
}

void oMenuTraining::drawScreen() { drawMenuTraining(*this); }

void oMenuTraining::cleanUp() { resetGameSpeedTemp(); }

}  // namespace qp
