// The arithmetic of a rank.

#include "progress/clear_time.h"
#include "progress/score.h"

namespace qp {
namespace {

constexpr Real reward = 25;  // nodes, for each of the four bonuses
// These match the table in rank.cpp, where an A starts at 86 percent and an S at 93, so a change
// here needs one there too.
constexpr Real rankARatio = 0.86, rankSRatio = 0.93;
constexpr Real koLeeway = 0.1, nodeLeeway = 0.125;
constexpr Real penHitLimit = 35;

// Each category from 0 to 1; only REZ can go beyond.
using Ratios = PerCategory<Real>;

// A result that should be whole is not let slip to its neighbour by a rounding error.
Real roundDown(Real value) { return toInt(value); }
Real roundUp(Real value) { return -toInt(-value); }

// Bonuses are whole, so a share of 0.9 gives 22.5 and pays 22. A ratio taken back from a bonus
// therefore moves in steps of 0.04: an A-shard needs 22 of 25 (0.88), and an S needs 24 (0.96).
Real bonusFor(Real share) { return roundDown(clamp(share, 0, 1) * reward); }
// The number of hits at which the damage ratio reaches 0: 35, or 52.5 for an attempt without
// losses.
Real hitLimit(const Tally& tally) { return tally.penLosses == 0 ? penHitLimit * 1.5 : penHitLimit; }
// The hyper form's drain can take the count below nothing.
Real nodesOnOffer(const Tally& tally) { return max(tally.lvlMaxNodes, 0); }
Real nodesForgiven(const Tally& tally) { return roundDown(nodesOnOffer(tally) * nodeLeeway); }

// Reads the KOs, nodes and REZ that judgeAttempt has already put into the verdict.
void awardBonuses(Verdict& verdict, const Tally& tally, const StagePar& par, const Finish& finish) {
    constexpr Real warmUpSeconds = 5;
    const ClearTime time(finish.time);
    // The hundredths are rounded to a whole second, so 1:23.60 counts as 84.
    const Real seconds = time.minutes * 60 + time.seconds + round(time.hundredths / 100.0);

    // The first five seconds are not held against the combo. The floor of 1 keeps the divisor
    // positive in a very short clear.
    verdict.comboBonus = bonusFor(tally.rezTime / 60.0 / max(seconds - warmUpSeconds, 1));
    verdict.rezBonus = bonusFor((verdict.lvlClearRez + par.rezRankLeeway) / 100);
    // Full at par or faster, and nothing from twice par on. With a par of 100 seconds, 110 gives
    // 0.9 and so 22.
    verdict.timeBonus = bonusFor(1 - (seconds - par.lvlMaxTime) / par.lvlMaxTime);
    if (tally.lvlMaxEnemies > 0 || finish.endlessKOs) {
        // The leeway makes 18 KOs of 20 a full bonus. Endless KOs can come with a maximum of 0,
        // hence the floor under the divisor.
        verdict.enemyBonus = bonusFor(verdict.lvlClearEnemies / max(tally.lvlMaxEnemies, 1) + koLeeway);
    }
    verdict.styleBonus = verdict.comboBonus + verdict.rezBonus;
    verdict.fullBonus = verdict.styleBonus + verdict.enemyBonus + verdict.timeBonus;
    verdict.fullScore = verdict.fullBonus + verdict.lvlClearNodes;
}

// Needs the bonuses, so it runs after awardBonuses. Time and KOs come from the rounded bonuses,
// the others from the raw results.
Ratios ratiosOf(const Verdict& verdict, const Tally& tally, const StagePar& par) {
    const Real nodes = nodesOnOffer(tally);
    Ratios ratios;
    ratios[RANK_TIME] = verdict.timeBonus / reward;
    ratios[RANK_KOS] = verdict.enemyBonus / reward;
    ratios[RANK_REZ] = (verdict.lvlClearRez + par.rezRankLeeway) / 100;
    // A stage with no nodes on offer counts as fully collected. With 100 on offer 12 are forgiven,
    // so 88 are enough for a ratio of 1.
    ratios[RANK_NODES] = nodes == 0 ? 1 : min((verdict.lvlClearNodes + nodesForgiven(tally)) / nodes, 1);
    ratios[RANK_DAMAGE] = 1 - min(tally.penDamage / hitLimit(tally), 1);
    return ratios;
}

PerCategory<std::string> shardRequirements(const Tally& tally, const StagePar& par) {
    constexpr Real slack = 1 - rankARatio;
    // The entries follow the order of RankCategory. The hit limit is rounded up because the text
    // says "less than": without losses 0.14 * 52.5 is 7.35, shown as "< 8", and 7 hits still give
    // 0.867.
    return {"< " + toText(roundDown(par.lvlMaxTime * (1 + slack))) + " sec.",
            toText(max(roundUp(rankARatio * tally.lvlMaxEnemies - koLeeway), 0)) + " KOs",
            toText(roundDown((100 - par.rezRankLeeway) * rankARatio)) + "% avg. REZ",
            toText(roundDown((nodesOnOffer(tally) - nodesForgiven(tally)) * rankARatio)) + " Nodes",
            "< " + toText(roundUp(slack * hitLimit(tally))) + " hits"};
}

void awardRank(Verdict& verdict, const Ratios& ratios, const Tally& tally, bool holdsAce) {
    constexpr Real rankXPercent = 97, highestXPercent = 99, highestSPercent = 98;
    // REZ counts only through style. Perfect play gives exactly 1.
    const Real style = min(verdict.styleBonus / reward, 1), hurt = 1 - ratios[RANK_DAMAGE];
    // The weights add up to 4, so full ratios without damage give 1. Damage only subtracts: a
    // damage ratio of 0.8 costs 5 percent.
    const Real mean =
        (0.5 * ratios[RANK_NODES] + 1.25 * ratios[RANK_KOS] + ratios[RANK_TIME] + 1.25 * style - hurt) / 4;
    Real percent = roundDown(clamp(mean, 0, 1) * 100);

    // An ace is spent only if the attempt falls short of an A, and then lifts it to exactly 86.
    verdict.aceSpent = holdsAce && percent < letterRankToMinPercent("A");
    if (verdict.aceSpent) percent = letterRankToMinPercent("A");

    const auto earnsS = [](Real ratio) { return ratio >= rankSRatio; };
    // One weak category rules out X and Z however high the mean. With a node ratio of 0.92 and the
    // rest full the mean is 99 percent, which becomes an S at 98.
    if (percent < rankXPercent || !earnsS(style) || !std::all_of(ratios.begin(), ratios.end(), earnsS)) {
        verdict.rankLetter = percentToLetterRank(percent);
        verdict.rankPercent = min(percent, highestSPercent);
    } else if (tally.penDamage > 0 || style < 1) {
        verdict.rankLetter = "X";
        verdict.rankPercent = min(percent, highestXPercent);
    } else {
        verdict.rankLetter = "Z";
        verdict.rankPercent = percent;
    }
}

}  // namespace

// The raw results go in first, the bonuses are worked out from them, the ratios from both, and the
// rank last. KOs beyond the stage's maximum count only when they are endless.
Verdict judgeAttempt(const Tally& tally, const StagePar& par, const Finish& finish) {
    Verdict verdict{
        .lvlClearFullTime = finish.time,
        .lvlClearEnemies = finish.endlessKOs ? tally.lvlEnemiesKOd : min(tally.lvlEnemiesKOd, tally.lvlMaxEnemies),
        .lvlClearNodes = finish.nodes,
        .lvlClearRez = floor(finish.avgRez),
        .shardReqsArray = shardRequirements(tally, par)};
    awardBonuses(verdict, tally, par, finish);

    const Ratios ratios = ratiosOf(verdict, tally, par);
    for (int i = 0; i < rankCategories; ++i) {
        verdict.letters[i] = percentToLetterRank(ratios[i] * 100);
        verdict.shards[i] = ratios[i] >= rankARatio;
    }
    awardRank(verdict, ratios, tally, finish.holdsAce);
    // Comes after awardRank, which would overwrite it. The percent, the category letters and the
    // shards stay as earned.
    if (tally.hyperFormUsed) verdict.rankLetter = "???";
    return verdict;
}

}  // namespace qp
