// What must be earned before the shop offers a thing. Whatever is not listed is on offer from the start.

#include "core/game_system.h"
#include "progress/records.h"
#include "progress/unlocks.h"

namespace qp {
namespace {

using enum Room;

// A thing is on offer when its check passes for the stage and the player has at least that many
// shards. Both are needed.
struct Offer {
    std::string_view key;
    bool (*earned)(Room);
    Room stage;
    int shards = 0;
};

// Plain function pointers under short names, so that the tables can hold them and std::all_of can
// take them.
constexpr auto cleared = stageCleared, rankA = checkStageARanked, rankS = checkStageSRanked;
constexpr int finalShards = 77;

// This is also the list of perks that must be owned before PERK_HYPER is offered, so a new row
// here raises the price of that one as well.
constexpr Offer divaPerks[] = {
    {"PERK_ZIZU", rankA, fireAct4, 10}, {"PERK_SOMA", rankA, groundAct4, 20}, {"PERK_RUDEZ", rankA, dozoridoBoss2, 25},
    {"PERK_ZAVO", rankA, windAct4, 30}, {"PERK_DARUV", rankA, waterAct4, 40},
};

// clang-format off
constexpr Offer cosmetics[] = {
    {"COLOR_LDM", rankS, dozoridoAct3},  {"COLOR_LDM2", rankS, dozoridoAct3}, {"TRAIL_LDM", rankS, dozoridoBoss1},
    {"COLOR_AGN", rankS, fireAct4},      {"COLOR_AGN2", rankS, fireAct4},     {"TRAIL_AGN", rankS, fireAct2},
    {"COLOR_SOM", rankS, groundAct4},    {"COLOR_SOM2", rankS, groundAct4},   {"TRAIL_SOM", rankS, groundAct2},
    {"COLOR_VYA", rankS, windAct4},      {"COLOR_VYA2", rankS, windAct4},     {"TRAIL_VYA", rankS, windAct2},
    {"COLOR_IND", rankS, waterAct4},     {"COLOR_IND2", rankS, waterAct4},    {"TRAIL_IND", rankS, waterAct2},
    {"COLOR_NYA", rankS, dozoridoBoss2}, {"TRAIL_NYA", rankA, dozoridoBoss2},
    {"COLOR_FRA", rankS, deraduBoss},    {"TRAIL_FRA", rankA, deraduBoss},
    {"COLOR_VDH", rankS, zevuvBattle1},  {"TRAIL_VDH", rankA, zevuvBattle1},
    {"COLOR_OGN", rankS, originSeed},    {"TRAIL_OGN", rankA, originSeed},
    {"COLOR_HYP", cleared, finalBattle}, {"TRAIL_HYP", cleared, finalBattle},
};
// clang-format on

bool isOffered(std::span<const Offer> offers, std::string_view key) {
    // PERK_SOMA, for example, needs an A on groundAct4 and 20 shards; with 19 it stays off. Rows
    // without a shard count leave the decision to the stage.
    for (const Offer& offer : offers) {
        if (offer.key == key) return offer.earned(offer.stage) && game().aShards >= offer.shards;
    }
    // A key that is misspelt in a table ends up here too, and its item is then offered at once.
    return true;
}

// Wants an S on each stage in this list, which is kept by hand and does not follow the tables
// above.
bool checkFinalUnlockStatus() {
    constexpr std::array bossStages{finalBattle, originSeed, zevuvBattle1, deraduBoss,    dozoridoBoss2,
                                    waterAct4,   waterAct2,  windAct4,     windAct2,      groundAct4,
                                    groundAct2,  fireAct4,   fireAct2,     dozoridoBoss1, dozoridoAct3};
    return game().aShards >= finalShards && std::all_of(bossStages.begin(), bossStages.end(), rankS);
}

}  // namespace

bool checkPerkUnlockCondition(std::string_view key) {
    // PERK_HYPER is not in the table, so it has to be told apart here: isOffered would say yes to
    // it.
    if (key != "PERK_HYPER") return isOffered(divaPerks, key);
    // The perks must have been unlocked, not merely be on offer.
    const auto owned = [](const Offer& perk) { return checkThingUnlocked(perk.key); };
    return std::all_of(std::begin(divaPerks), std::end(divaPerks), owned) && cleared(finalBattle) &&
           game().aShards >= finalShards;
}

bool checkCosmeticUnlockCondition(std::string_view key) {
    // COLOR_VELL is missing from the table as well, and must not reach isOffered.
    return key == "COLOR_VELL" ? checkFinalUnlockStatus() : isOffered(cosmetics, key);
}

}  // namespace qp
