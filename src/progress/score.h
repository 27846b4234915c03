// The score of an attempt at a stage. Others count into it; the goal has it ranked and shown.
#pragma once

#include "progress/panels.h"
#include "progress/stages.h"

namespace qp {

// What is counted while she plays. A loss does not start it afresh.
struct Tally {
    int lvlEnemiesKOd = 0;
    int lvlMaxEnemies = 0;  // those present while the room settled
    int lvlMaxNodes = 0;    // those that have appeared, less what the hyper form drained
    int penDamage = 0;      // hits taken
    int penLosses = 0;
    int rezTime = 0;  // frames with a combo running and some REZ
    bool hyperFormUsed = false;
};

// What she brings to the goal.
struct Finish {
    Real time;  // microseconds
    Real nodes;
    Real avgRez;
    bool endlessKOs = false;  // enemies kept coming, so there is no maximum
    bool holdsAce = false;    // an item that lifts a poor rank to A
};

// What an attempt is worth.
struct Verdict {
    Real lvlClearFullTime, lvlClearEnemies, lvlClearNodes, lvlClearRez;
    // In nodes.
    Real timeBonus, enemyBonus, rezBonus, comboBonus, styleBonus, fullBonus, fullScore;
    Real rankPercent;
    std::string rankLetter = "D";
    bool aceSpent = false;

    PerCategory<std::string> letters;
    Shards shards{};
    PerCategory<std::string> shardReqsArray;  // a guide to what each shard takes
};

Verdict judgeAttempt(const Tally& tally, const StagePar& par, const Finish& finish);

// The persistent holder of the current attempt. It also draws the stage-clear screen.
struct game_score : class_system, Tally, StagePar, Verdict, PanelClock {
    Shards newShardArray{};  // those that this clear added to the record
    Real nodeBank;           // as the room started
    bool enemiesRecorded = false, lossRecorded = false;

    bool active = false;         // the stage-clear screen is up
    bool endTransition = false;  // its panel slides out

    void create() override;
    void roomStart() override;
    void step() override;
    void drawScreen() override;
};

inline game_score& score() { return the<game_score>(); }

// Starts a fresh attempt at this room.
void resetScore();
// At the goal, in the story: ranks the attempt, grants its achievements and keeps its record. It does not save.
void recordScore();
// After a death that no revive saves.
void recordLoss();

}  // namespace qp
