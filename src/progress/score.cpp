/*
 * Carries the score of an attempt from the start of a room to the goal: it counts enemies while
 * the room settles, has the tally ranked, keeps the record and notes losses. game_score is Tally,
 * StagePar and Verdict at once, so recordScore passes it to judgeAttempt as both tally and par,
 * then overwrites its Verdict part with the answer. resetScore clears the whole attempt, while the
 * start of a room leaves KOs, hits and losses standing.
 */
#include "progress/score.h"

#include "core/core.h"
#include "enemies/attackable.h"
#include "player/player.h"
#include "progress/achievements.h"
#include "progress/clear_time.h"
#include "progress/modes.h"
#include "progress/records.h"
#include "progress/unlocks.h"

namespace qp {
namespace {

constexpr std::string_view aceKey = "ITEM_ACE";

// Those that spawners and arenas bring later are not counted, and neither are KOs beyond this count.
void countEnemies(game_score& self) {
    const game_system& system = game();
    // Both ends are excluded: nothing is counted at frame 0 or once the maximum is reached. The
    // count is taken at one go, in the first step within that span that finds a camera in a stage
    // room.
    const bool settling = system.roomInitFrames > 0 && system.roomInitFrames < system.maxRoomInitFrames;
    if (self.enemiesRecorded || !settling || system.roomType != ROOM_TYPE_STAGE || !any<oCamera>()) return;
    for (const class_enemy& enemy : each<class_enemy>()) self.lvlMaxEnemies += enemy.countsToScore;
    self.enemiesRecorded = true;
}

void checkNodeCap(Player& pyxa) {
    constexpr Real nodeCap = 999;
    if (pyxa.nodes < nodeCap) return;
    // Set in a hub or sandbox too; only the achievement is withheld there.
    pyxa.maxNode = true;
    if (!here().sandbox && game().roomType != ROOM_TYPE_HUB) unlockAchievement("NODECAP");
}

void grantRankAchievements(const Verdict& verdict) {
    constexpr int originSeedSpeedMinutes = 7;
    // Strictly less: 6:59 earns it, 7:00 does not.
    if (inRoom(Room::originSeed) && ClearTime(verdict.lvlClearFullTime).minutes < originSeedSpeedMinutes) {
        unlockAchievement("OGNSPEED");
    }
    const std::string& letter = verdict.rankLetter;
    if (letter == "D") unlockAchievement("DRANK");
    if (letter == "S") unlockAchievement("SRANK");
    if (letter == "X") unlockAchievement("XRANK");
    if (letter != "Z") return;
    // Rooms without an achievement of their own for this rank have an empty id.
    if (const std::string_view id = here().achievements.zRank; !id.empty()) unlockAchievement(id);
    unlockAchievement("ZRANK");
    if (verdict.rankPercent == 100) unlockAchievement("ZRANK100");
}

void keepRecord(game_score& self, Room stage, Real avgRez) {
    RecordMap& map = records().levelMap;
    // The nodes she had at the boss's door have now been banked.
    if (map.flag(levelKey(stage, "-skipToBoss"))) map.setNumber(levelKey(stage, "-skipBossNode"), 0);
    // The record's nodes are fullScore, not lvlClearNodes. The shards that come back are only
    // those new to the record.
    self.newShardArray = recordLevelData(stage, {.time = self.lvlClearFullTime,
                                                 .rankLetter = self.rankLetter,
                                                 .rankPercent = self.rankPercent,
                                                 .rezPercent = avgRez,
                                                 .nodes = self.fullScore,
                                                 .bonus = self.fullBonus,
                                                 .KOs = self.lvlClearEnemies,
                                                 .dmgPenalty = self.penDamage,
                                                 .losses = self.penLosses,
                                                 .letters = self.letters,
                                                 .shards = self.shards});
}

// What starts afresh with every room, also when a loss restarts it and the tally goes on.
void beginRoom(game_score& self) {
    self.active = self.endTransition = self.enemiesRecorded = self.lossRecorded = false;
    self.frames = self.drawFrames = 0;
    // countEnemies adds to this maximum, so a room with 12 enemies would stand at 24 after a
    // restart if it were not zeroed.
    self.lvlMaxEnemies = self.lvlMaxNodes = 0;
    self.nodeBank = game().nodeBank;
}

}  // namespace

void game_score::create() {
    // resetScore writes to whatever score() returns, so it must not run unless this object has
    // become the holder.
    if (!becomeHolder()) return;
    resetScore();
}

void game_score::roomStart() { beginRoom(*this); }

void game_score::step() {
    visible = active;
    if (isAlternateGameMode()) {
        // The mode's panel counts its own frames, but not those of its way out.
        frames += endTransition;
    } else if (active) {
        ++frames;
    } else {
        // Held at 0 while the screen is down, so the panel's slide starts from its beginning.
        frames = 0;
        countEnemies(*this);
    }
}

void resetScore() {
    game_score& self = score();
    // Each cast replaces one base part only and leaves the rest of the holder as it is.
    static_cast<Tally&>(self) = {};
    static_cast<Verdict&>(self) = {};
    static_cast<StagePar&>(self) = stagePar(room());
    self.newShardArray = {};
    beginRoom(self);
}

void recordScore() {
    game_score& self = score();
    oPlayer& pyxa = player();
    checkNodeCap(pyxa);
    static_cast<Verdict&>(self) = judgeAttempt(self, self,
                                               {.time = levelTime(),
                                                .nodes = pyxa.nodes,
                                                .avgRez = pyxa.avgRez,
                                                .endlessKOs = here().creditsRun,
                                                .holdsAce = checkThingUnlocked(aceKey)});
    // Comes before the return below, so an ace that was spent is gone even if the hyper form was
    // used.
    if (self.aceSpent) lockThing(aceKey);
    // Such an attempt earns this one achievement and ends here: no rank achievements and no
    // record, so it does not mark the stage as cleared.
    if (self.hyperFormUsed) return unlockAchievement("EXCEEDSTAGE");

    grantStageAchievement(room());
    grantRankAchievements(self);
    if (const std::optional<Room> stage = records().levelID) keepRecord(self, *stage, pyxa.avgRez);
    grantShardAchievements();
}

// In the story every loss counts. In an alternate mode std::exchange lets only the first through,
// until beginRoom clears lossRecorded.
void recordLoss() {
    if (!isAlternateGameMode()) {
        ++score().penLosses;
    } else if (!std::exchange(score().lossRecorded, true)) {
        recordCurModeLoss();
    }
}

}  // namespace qp
