/*
 * Turns the training room's settings and the registered kinds into one menu page, and holds the
 * room still while that page is open. The spawn lists are filtered by district, so the district is
 * settled before they are made. Their rows hand the chosen index and kind to the training
 * functions, and the toggles point straight into the controller, which must outlive the menu.
 */
#include "ui/menu/training_menu.h"

#include "core/core.h"
#include "player/player.h"
#include "progress/records.h"
#include "progress/stages.h"
#include "stage/training/training_room.h"
#include "ui/menu/layouts.h"

namespace qp {
namespace {

// The districts whose enemies are offered; anywhere else, the Central District's.
Room districtOfHub(Room hub) {
    using enum Room;
    for (const Room district : {fireH, groundH, waterH, windH}) {
        if (hub == district) return district;
    }
    return neoH;
}

// The kinds that take a place on one of the menu's lists, in their order. A kind with no district is on every
// district's.
std::vector<Kind> spawnable(int KindFacts::*place, Room district) {
    std::vector<Kind> kinds;
    for (const Kind kind : registeredKinds()) {
        const KindFacts& facts = factsOf(kind);
        // A place of 0 keeps a kind off the list. One without a district is given the district
        // asked for, and so passes the comparison.
        if (facts.*place > 0 && facts.district.value_or(district) == district) kinds.push_back(kind);
    }
    // Kinds that share a place are ordered by name, so the list does not hang on the order of
    // registration.
    std::ranges::sort(kinds, {}, [&](Kind kind) { return std::pair{factsOf(kind).*place, kind.name()}; });
    return kinds;
}

MenuRow spawnRow(std::string label, std::vector<Kind> kinds, int lastIndex, void (*request)(int, Kind)) {
    std::vector<std::string> options;
    options.reserve(kinds.size());
    for (const Kind kind : kinds) options.emplace_back(getObjectName(kind));
    // The remembered index may come from another district's longer list: 7 in a list of five falls
    // back to 0.
    const int index = lastIndex < std::ssize(kinds) ? lastIndex : 0;
    // Read before the kinds are moved into the row's action. An empty list withdraws the row,
    // which matters because a cycle without options could not be drawn.
    const bool any = !kinds.empty();
    return {
        std::move(label),
        row::Cycle{options, index, [kinds = std::move(kinds), request](int chosen) { request(chosen, kinds[chosen]); }},
        any};
}

// Also brings the room in line with the district that she came from.
MenuRow districtRow(controller_training& training) {
    constexpr std::span<const District> withEnemies{districts, 5};  // the Origin Seed has none of its own
    // Until dozoridoAct3 has been cleared, only the first district is listed.
    const int hubsOpen = stageCleared(Room::dozoridoAct3) ? std::ssize(withEnemies) : 1;
    std::vector<std::string> hubNames;
    for (int i = 0; i < hubsOpen; ++i) {
        const Room hub = hubOf(withEnemies[i]);
        hubNames.emplace_back(roomFacts(hub).worldName);
        // Only the hub that matches the current world updates the controller. If none does, it
        // keeps the district and index it had.
        if (hub != game().currentWorld) continue;
        training.currentWorld = hub;
        training.idxCurrentHub = i;
    }
    return {"CURRENT DISTRICT",
            row::Cycle{hubNames, training.idxCurrentHub, [=](int i) { trainingSetHub(i, hubOf(withEnemies[i])); }}};
}

MenuPage menuTraining(controller_training& training) {
    // Rows in braces are evaluated from first to last, so districtRow has already set
    // training.currentWorld when the spawn lists read it. Moving it below them would list the
    // enemies of the earlier district.
    return setupMenuPage({
        districtRow(training),
        spawnRow("SPAWN ENEMY", spawnable(&KindFacts::trainingEnemy, districtOfHub(training.currentWorld)),
                 training.idxLastEnemySpawned, trainingSpawnEnemy),
        spawnRow("SPAWN ITEM", spawnable(&KindFacts::trainingItem, districtOfHub(training.currentWorld)),
                 training.idxLastItemSpawned, trainingSpawnItem),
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
    // This needs the options page that the parent's create has filled. Its last row is "BACK",
    // which would otherwise lead to the pause page.
    menuPages[MENU_PAGE_OPTIONS].back() = backTo(MENU_PAGE_TRAINING);
}

void oMenuTraining::step() {
    // Raised again at each step, like the frame counts below, so the hold lasts as long as the
    // menu keeps stepping.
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
