/*
 * Translates between percents, rank letters and numbers that can be compared, and between shard
 * flags, their saved text and their icons. The functions keep no state; the letters rest on one
 * constant table, the icons on another.
 */
#include "progress/rank.h"

#include <algorithm>

#include "art/progress/shards.h"

namespace qp {
namespace {

struct Rank {
    std::string_view letter;
    int value = 0;
    int minPercent = 0;
};

// X and Z have no minimum percent, as a percent alone does not earn them.
constexpr Rank ranks[] = {{"D", 20, 40},  {"C", 40, 51}, {"B", 60, 76}, {"A", 80, 86},
                          {"S", 100, 93}, {"X", 110},    {"Z", 999}};

constexpr PerCategory<Sprite> AShardSprites{sA_Shard_time, sA_Shard_ko, sA_Shard_rez, sA_Shard_node, sA_Shard_damage};

Rank rankOf(std::string_view letter) {
    for (const Rank& rank : ranks) {
        if (rank.letter == letter) return rank;
    }
    return {};
}

}  // namespace

// Whole percents agree with the table's minimums from C upwards: 85 is still a B and 86 an A.
std::string percentToLetterRank(Real percent) {
    if (percent <= 50) return "D";
    if (percent <= 75) return "C";
    if (percent <= 85) return "B";
    return percent <= 92 ? "A" : "S";
}

int letterRankToValue(std::string_view letter) { return rankOf(letter).value; }
int letterRankToMinPercent(std::string_view letter) { return rankOf(letter).minPercent; }

Shards convertShardStringToArray(std::string_view text) {
    Shards shards{};
    // Only '1' counts as earned, and characters beyond the fifth are ignored. "10110" gives time,
    // REZ and nodes.
    for (size_t i = 0; i < shards.size() && i < text.size(); ++i) shards[i] = text[i] == '1';
    return shards;
}

std::string convertShardArrayToString(const Shards& shards) {
    std::string text;
    for (bool earned : shards) text += earned ? '1' : '0';
    return text;
}

int countShards(const Shards& shards) { return static_cast<int>(std::count(shards.begin(), shards.end(), true)); }

PerCategory<Sprite> makeAShardSpriteArray(const Shards& shards) {
    PerCategory<Sprite> icons;
    // The same index serves flags and sprites, so AShardSprites must keep the order of
    // RankCategory.
    for (int i = 0; i < rankCategories; ++i) icons[i] = shards[i] ? AShardSprites[i] : sA_Shard_empty;
    return icons;
}

}  // namespace qp
