// Whole stages, played by the autopilot: every one that the room table says keeps a record.
#include "progress/stages.h"
#include "core/core.h"
#include "core/game.h"
#include "drive/autopilot/autopilot.h"
#include "drive/autopilot/protection.h"
#include "progress/rank.h"
#include "progress/score.h"
#include "stage/checkpoint.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"
#include "support/fixture.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

struct Stage {
    Room room;
    Real fastest = 0.4, slowest = 1.2;  // as shares of its par
    // The shards she is shown to win. Every stage must offer all five: a row that expects fewer marks a stage not yet
    // shown to.
    std::string_view shards = "11111";
};

void PrintTo(const Stage& stage, std::ostream* out) {
    for (const auto& [room, name] : roomNames()) *out << (room == stage.room ? name : "");
}

// Every stage that keeps a record, in the story's order, and the tutorial. A boss falls as soon as she has dealt it
// enough, so its stage may take her well under its par; the rows below tune the stages that differ from the rest.
const Stage tuned[] = {
    {Room::training_sim, 0, 2},       // nobody is timed here
    {Room::dozoridoBoss2, 0.4, 1.7},  // her talk, her title card, her ultimate and its storm all take their time
    {Room::fireAct2, 0.25},
    {Room::groundAct2, 0.25},
    {Room::windAct2, 0.25},
    // Five forms, one after another, and a portal or a fall between each two. Not yet shown to give the time's shard.
    {Room::deraduBoss, 0.4, 1.7, "01111"},
};

std::vector<Stage> playedStages() {
    const auto tuning = [](Room room) {
        const auto row =
            std::find_if(std::begin(tuned), std::end(tuned), [=](const Stage& t) { return t.room == room; });
        return row == std::end(tuned) ? Stage{room} : *row;
    };
    std::vector<Stage> played{tuning(Room::training_sim)};
    for (const RoomFacts& facts : roomTable()) {
        if (facts.keepsRecord && !facts.creditsRun) played.push_back(tuning(facts.room));
    }
    return played;
}

// The seconds until she is at the goal, text boxes and all. Nothing if she never gets there: a failure when she is
// protected, and otherwise the reason in `missed`. Unprotected, she always defends herself.
std::optional<Real> playToGoal(TestWorld& world, bool invulnerable = true, std::string* missed = nullptr,
                               drive::PilotStyle style = {.defends = false}) {
    constexpr int patience = 10 * 60 * 60;
    if (!invulnerable) style.defends = true;
    drive::Pilot pilot = drive::autopilot(style);
    const auto miss = [&](const std::string& why) {
        if (invulnerable) ADD_FAILURE() << why;
        if (missed) *missed = why;
    };
    try {
        for (int frame = 1; frame <= patience; ++frame) {
            if (oPlayer* pyxa = first<oPlayer>()) {
                if (pyxa->atGoal) return frame / 60.0;
                if (invulnerable) drive::protect(*pyxa);
            }
            pilot(frame, global<Input>().keyboard);
            world.run();
        }
        miss("ten minutes were not enough");
    } catch (const std::runtime_error& stuck) {
        miss(stuck.what());
    }
    return {};
}

std::vector<TestWorld::Spot> checkpointsOf(Room stage) {
    TestWorld world(stage, {.settled = false});
    std::vector<TestWorld::Spot> spots;
    for (const oCheckpoint& post : each<oCheckpoint>()) spots.push_back({post.x, post.y});
    for (const oCheckpointBoss& post : each<oCheckpointBoss>()) spots.push_back({post.x, post.y});
    return spots;
}

class Playthrough : public testing::TestWithParam<Stage> {};

TEST_P(Playthrough, ClearsInItsShareOfPar) {
    const Stage& stage = GetParam();
    const Real par = stagePar(stage.room).lvlMaxTime;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        TestWorld world(stage.room, {.settled = false, .seed = seed});
        if (const std::optional<Real> seconds = playToGoal(world)) {
            EXPECT_GE(*seconds, stage.fastest * par);
            EXPECT_LE(*seconds, stage.slowest * par);
        }
    }
}

// Unprotected, she dodges as a decent player would. A stage that she cannot clear on most seeds so has a blow that no
// timing avoids, or one that strikes from out of view.
TEST_P(Playthrough, IsClearedOnMostSeedsByAPlayerWhoDefendsHerself) {
    constexpr int seeds = 5, enough = 3;
    int clears = 0;
    std::string misses;
    for (std::uint64_t seed = 1; seed <= seeds && clears < enough; ++seed) {
        TestWorld world(GetParam().room, {.settled = false, .seed = seed});
        std::string missed;
        if (playToGoal(world, false, &missed)) {
            ++clears;
        } else {
            misses += fmt::format("\nseed {}: {}", seed, missed);
        }
    }
    EXPECT_GE(clears, enough) << misses;
}

TEST_P(Playthrough, CanBeFinishedFromEveryCheckpoint) {
    for (const TestWorld::Spot& post : checkpointsOf(GetParam().room)) {
        SCOPED_TRACE(fmt::format("from {}, {}", post.x, post.y));
        TestWorld world(GetParam().room);
        setCheckpoint(post.x, post.y);
        roomRestart();
        world.awaitNextRoom();
        EXPECT_LT(distanceBetween(player().x, player().y, post.x, post.y), 64);
        playToGoal(world);
    }
}

// Every A-shard is there for one who plays the stage well: quickly and unhurt, dodging what comes at her (which keeps
// her REZ up), and going out of her way for every foe that counts.
TEST_P(Playthrough, OffersEveryShard) {
    const Room stage = GetParam().room;
    if (!roomFacts(stage).keepsRecord) return;
    TestWorld world(stage, {.settled = false});
    ASSERT_TRUE(playToGoal(world, true, nullptr, {.defends = true, .hunts = true}));
    world.runUntil([] { return the<oGoal>().scoreRecorded; });
    const game_score& tally = score();
    EXPECT_EQ(convertShardArrayToString(tally.shards), GetParam().shards) << fmt::format(
        "nodes {} of {}, KOs {} of {}, average REZ {}, time bonus {}, hits {}", tally.lvlClearNodes, tally.lvlMaxNodes,
        tally.lvlClearEnemies, tally.lvlMaxEnemies, tally.lvlClearRez, tally.timeBonus, tally.penDamage);
}

// With every door of a district behind her, she takes the great portal to the next district, and there through the
// door of the first act she has yet to clear.
TEST(Autopilot, GoesOnFromAFinishedDistrictToTheNext) {
    TestWorld world(Room::fireH, {.beforeRoom = [] {
                        markCleared({Room::dozoridoAct1, Room::dozoridoBoss1, Room::dozoridoAct2, Room::dozoridoAct3,
                                     Room::fireAct1, Room::fireAct2, Room::fireAct3, Room::fireAct4, Room::groundAct1});
                        game().lastRoom = Room::fireAct4;
                    }});
    drive::Pilot pilot = drive::autopilot({});
    std::vector<Room> rooms{room()};
    for (int frame = 1; frame <= 60 * 60 && room() != Room::groundAct2; ++frame) {
        if (rooms.back() != room()) rooms.push_back(room());
        if (oPlayer* pyxa = first<oPlayer>()) drive::protect(*pyxa);
        pilot(frame, global<Input>().keyboard);
        world.run();
    }
    EXPECT_EQ(rooms, (std::vector{Room::fireH, Room::groundH}));
    EXPECT_EQ(room(), Room::groundAct2);
}

INSTANTIATE_TEST_SUITE_P(, Playthrough, testing::ValuesIn(playedStages()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qp
