/*
 * Merges the result of a cleared stage into levelMap, a flat map keyed by room name plus suffix,
 * and answers questions about clears, ranks and gates from it. recordLevelData leads the way in:
 * it settles whether this is a first clear, then hands that on to the measures and the shards. The
 * gates store nothing of their own; each call works its answer out again from the stored clears,
 * and in one case from the shard total.
 */
#include "progress/records.h"

#include "core/core.h"
#include "progress/achievements.h"

namespace qp {
namespace {

// Looks at the stored letter alone. checkStageARanked and checkStageSRanked ask for the clear as
// well.
bool rankedAtLeast(Room stage, std::string_view letter) {
    const std::string best = records().levelMap.text(levelKey(stage, "-rankLetter")).value_or("");
    return letterRankToValue(best) >= letterRankToValue(letter);
}

int divasBeaten() {
    int beaten = 0;
    for (const RoomFacts& facts : roomTable()) beaten += facts.divaFight && stageCleared(facts.room);
    return beaten;
}

void keepBestResults(Room stage, const StageResult& result, bool firstClear) {
    struct Measure {
        std::string_view key;
        Real value;
        bool lowerIsBetter;
        std::string_view letterKey;  // its letter, if it has one, goes with it
        std::string_view letter;
    };
    // The letters are views into result, which outlives this table. Rows without a letter leave
    // both letter fields empty.
    const Measure measures[] = {
        {"-time", result.time, true, "-rankTime", result.letters[RANK_TIME]},
        {"-rankPercent", result.rankPercent, false},
        {"-rezPercent", result.rezPercent, false, "-rankRez", result.letters[RANK_REZ]},
        {"-nodes", result.nodes, false, "-rankNode", result.letters[RANK_NODES]},
        {"-bonus", result.bonus, false},
        {"-kos", result.KOs, false, "-rankKO", result.letters[RANK_KOS]},
        {"-dmg", result.dmgPenalty, true, "-rankDmg", result.letters[RANK_DAMAGE]},
        {"-loss", result.losses, true},
    };

    RecordMap& map = records().levelMap;
    for (const Measure& measure : measures) {
        // Without a letter, letterKey comes out as the bare stage key, where recordLevelData keeps
        // the room's name. Both uses of it below must stay behind hasLetter.
        const std::string key = levelKey(stage, measure.key), letterKey = levelKey(stage, measure.letterKey);
        const bool hasLetter = !measure.letterKey.empty();
        const bool better =
            measure.lowerIsBetter ? map.keepLower(key, measure.value) : map.keepHigher(key, measure.value);
        // If better, the number is already stored and is merely written again. In the other two
        // cases a worse number does replace the old one, so that number and letter come from the
        // same attempt: with a best time of 90 but no letter, a time of 100 is stored along with
        // its letter.
        if (better || firstClear || (hasLetter && !map.text(letterKey))) {
            map.setNumber(key, measure.value);
            if (hasLetter) map.setText(letterKey, measure.letter);
        }
    }
    // Judged apart from the measures, so the best letter and the best percentage may come from
    // different attempts.
    if (firstClear || !rankedAtLeast(stage, result.rankLetter)) {
        map.setText(levelKey(stage, "-rankLetter"), result.rankLetter);
    }
}

Shards addShards(Room stage, Shards held, const Shards& earned) {
    Shards added{};
    for (int i = 0; i < rankCategories; ++i) {
        // Must come before held is updated, or no shard would ever look new. With the first held
        // and the first two earned, only the second is added, and the total below grows by 1.
        added[i] = earned[i] && !held[i];
        held[i] = held[i] || earned[i];
    }
    records().levelMap.setText(levelKey(stage, "-shards"), convertShardArrayToString(held));
    game().aShards += countShards(added);
    // Tests all that are held, not just the new ones, so a later clear with the full set asks for
    // the achievement again.
    if (countShards(held) == rankCategories) unlockAchievement("ASHARDS");
    return added;
}

}  // namespace

REGISTER_KIND(game_data);

void game_data::create() { becomeHolder(); }

void game_data::roomStart() {
    const bool inStage = !here().startUp && here().type == ROOM_TYPE_STAGE;
    // Empty outside a stage, which is how recordScore knows that there is no record to keep.
    levelID = inStage ? std::optional(room()) : std::nullopt;
    // The signed size turns an empty list into -1 instead of a huge number.
    if (isAlternateGameMode()) finalAltModeLevel = game().modeStageIdx == std::ssize(game().modeStageList) - 1;
}

std::string levelKey(Room stage, std::string_view suffix) { return fmt::format("{}{}", roomName(stage), suffix); }

bool stageCleared(Room stage) { return records().levelMap.flag(levelKey(stage, "-clear")); }

Shards checkStageAShards(Room stage) {
    return convertShardStringToArray(records().levelMap.text(levelKey(stage, "-shards")).value_or(""));
}

bool checkStageARanked(Room stage) { return stageCleared(stage) && rankedAtLeast(stage, "A"); }
bool checkStageSRanked(Room stage) { return stageCleared(stage) && rankedAtLeast(stage, "S"); }

Shards recordLevelData(Room stage, const StageResult& result) {
    debugLog(fmt::format("Recording score for {} 1", roomName(stage)));
    RecordMap& map = records().levelMap;
    // Has to be asked before the flag is set below, or every clear would pass for a repeat.
    const bool firstClear = !map.has(levelKey(stage)) || !stageCleared(stage);
    map.setText(levelKey(stage), roomName(stage));
    map.setFlag(levelKey(stage, "-clear"), true);
    keepBestResults(stage, result, firstClear);
    // A first clear starts from an empty set, so each shard earned counts as new.
    return addShards(stage, firstClear ? Shards{} : checkStageAShards(stage), result.shards);
}

bool checkOriginSeedUnlocked() {
    return stageCleared(Room::originSeed) ||
           (divasBeaten() == 4 && stageCleared(Room::dozoridoAct3) && stageCleared(Room::dozoridoBoss2));
}

bool checkZevuvBattleUnlocked() {
    return game().aShards >= 1 && stageCleared(Room::originSeed) && stageCleared(Room::deraduBoss);
}

bool RudezBattleCheckUnlocked() { return stageCleared(Room::dozoridoAct3) && divasBeaten() >= 2; }
bool RudezBattleRequired() { return RudezBattleCheckUnlocked() && !stageCleared(Room::dozoridoBoss2); }

void RudezBattleCheck() {
    if (RudezBattleRequired()) SlideTrans(Room::dozoridoBoss2);
}

bool isDemoBuild() { return game().demoBuild; }

bool demoCheckARanks() {
    // Acts are numbered from 1, and the loop ends at the first number for which actOf gives
    // nothing.
    for (int number = 1; const std::optional<Room> act = actOf(District::central, number); ++number) {
        if (!rankedAtLeast(*act, "A")) return false;
    }
    return stageCleared(Room::dozoridoAct3);
}

}  // namespace qp
