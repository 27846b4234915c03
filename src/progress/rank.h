// Rank letters and A-shards.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/asset.h"
#include "runtime/real.h"

namespace qp {

// What a stage is ranked on. Each category has a letter and an A-shard of its own.
enum RankCategory { RANK_TIME, RANK_KOS, RANK_REZ, RANK_NODES, RANK_DAMAGE };
inline constexpr int rankCategories = 5;
template <class T>
using PerCategory = std::array<T, rankCategories>;

// "D" to "S", for the whole attempt and for a category alike. X and Z take more than a percent.
std::string percentToLetterRank(Real percent);
// Orders letters. One that is no rank is worth 0.
int letterRankToValue(std::string_view letter);
int letterRankToMinPercent(std::string_view letter);

using Shards = PerCategory<bool>;

// As a record keeps them: "10110". What a short text lacks is not earned.
Shards convertShardStringToArray(std::string_view text);
std::string convertShardArrayToString(const Shards& shards);
int countShards(const Shards& shards);
// Each category's icon, or the empty socket.
PerCategory<Sprite> makeAShardSpriteArray(const Shards& shards);

}  // namespace qp
