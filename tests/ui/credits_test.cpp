/*
 * Tests the credits, from the table that feeds them to the goal at their end. A watcher runs the
 * room until the goal is armed and notes down lines as they are released, which gives the tests an
 * order and heights to compare. Others spawn a line to punch, or set the score directly, to look
 * at the rewards without playing through the whole roll.
 */
#include "ui/credits.h"

#include <gmock/gmock.h>

#include <set>

#include "art/fonts.h"
#include "core/core.h"
#include "player/player.h"
#include "progress/records.h"
#include "progress/score.h"
#include "roster/titles/words.h"
#include "stage/goal.h"
#include "support/drawn.h"
#include "support/fixture.h"

namespace qp {
namespace {

struct Released {
    std::string text;
    bool heading;
    Real y;
};

// Watches until the goal is armed.
std::vector<Released> watchCredits(
    TestWorld& world, const std::function<void()>& everyFrame = [] {}) {
    std::vector<Released> lines;
    Ref<oEnemyCredits> newest;
    world.runUntil(
        [&] {
            oEnemyCredits* last = nullptr;
            for (oEnemyCredits& line : each<oEnemyCredits>()) last = &line;
            // The last line in the list counts as new while it has moved no more than one step
            // from its start. The reference to the newest keeps a line from being noted twice,
            // even when runUntil asks this condition once more at the end.
            if (last && last->xStart - last->x <= last->baseSpeed && newest != *last) {
                lines.push_back({last->txt, is<oEnemyCreditsSection>(*last), last->y});
                newest = last;
            }
            everyFrame();
            return the<oGoalTrig>().trigger_active;
        },
        20000);
    return lines;
}

TEST(Credits, FollowTheMarksOfTheTableAndEndWithIt) {
    const struct {
        std::string_view table, expected;  // a heading is in brackets
    } cases[] = {
        {"unread\n>>SECTION START<<\n\nA\nb\n\nc\n>>CREDITS END<<\nnever", "[A]bc"},
        {"\n>>SECTION START<<\nA\n>>SECTION END<<\nnever\n>>CREDITS END<<\n>>SECTION START<<\nB\nc\n>>SECTION END<<",
         "[A][B]c"},
        {"\n>>SECTION START<<\n>>SECTION END<<\n>>SECTION START<<\nA\nb", "[A]b"},
    };
    for (const auto& [table, expected] : cases) {
        // Unsettled, so that the table is replaced before settle() would run the room's first
        // frame.
        TestWorld world(Room::credits, {.settled = false});
        the<oCreditsGenerator>().creditsGrid = Table::parse(table);
        std::string seen;
        for (const Released& line : watchCredits(world)) seen += line.heading ? "[" + line.text + "]" : line.text;
        EXPECT_EQ(seen, expected);
    }
}

// Whether the words of two lines, as they are drawn with their shadows, cross.
bool wordsCross(const oEnemyCredits& a, const oEnemyCredits& b) {
    constexpr Real shadow = 3;
    const auto half = [](const oEnemyCredits& line) {
        return std::pair{textWidth(fStandard, line.txt) * line.txtXScale * line.txtCoeff / 2,
                         textHeight(fStandard, line.txt) * line.txtYScale * line.txtCoeff / 2};
    };
    const auto [aWidth, aHeight] = half(a);
    const auto [bWidth, bHeight] = half(b);
    // Two boxes centred on their positions cross only if they overlap on both axes. With half
    // heights of 10 each, the lines must be at least 23 px apart vertically, as the shadow adds 3.
    return abs(a.x - b.x) < aWidth + bWidth && abs(a.y - b.y) < aHeight + bHeight + shadow;
}

// The lines do not touch one another anywhere on their way, so that every one can be read.
TEST(Credits, AreLongEnoughForTheBonusKeepApartAndLeadToTheGoal) {
    TestWorld world(Room::credits);
    std::set<std::pair<std::string, std::string>> overlapping;
    std::vector<Released> lines = watchCredits(world, [&] {
        for (const oEnemyCredits& line : each<oEnemyCredits>()) {
            for (const oEnemyCredits& other : each<oEnemyCredits>()) {
                // Comparing addresses takes each pair once and never a line with itself. The set
                // keeps a pair that overlaps for many frames down to one entry.
                if (&line < &other && wordsCross(line, other)) overlapping.insert({line.txt, other.txt});
            }
        }
    });
    EXPECT_THAT(overlapping, testing::IsEmpty());
    // Headings are left out, so the count of over 300 is of ordinary lines alone.
    std::erase_if(lines, [](const Released& line) { return line.heading; });
    ASSERT_GT(lines.size(), 300);
    // Begins at the third line because it looks back two: no line may come at the height of either
    // line before it.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].y != lines[i - 1].y && lines[i].y != lines[i - 2].y) << lines[i].text;
    }
    world.runUntil([] { return stageCleared(Room::credits); });
}

TEST(Credits, APunchedLineScoresOnceAndFliesOff) {
    TestWorld world(Room::credits);
    // Without the generator, the spawned line is the only one that can be hit.
    destroyAll<oCreditsGenerator>();
    oEnemyCredits& line = spawn<oEnemyCredits>(player().x + 140, player().y - 18);
    line.active = true;
    line.txt = "A line that is far too long to fit";
    world.run(2);
    // The long text is made to fit a box of 0.9 * 192 = 172.8 px.
    EXPECT_NEAR(line.box().width(), 0.9 * 192, 1);

    world.tap(Key::Z);
    world.runUntil([] { return !any<oEnemyCredits>(); }, 30);
    // The line object is gone by now, but its words are still drawn as they fly off. They must
    // have vanished 90 frames later.
    EXPECT_TRUE(drewText("A line that is far too long to fit"));
    world.run(90);
    EXPECT_FALSE(drewText("A line that is far too long to fit"));
    EXPECT_TRUE(drewText("CREDITS KO'D: 1"));
}

TEST(Credits, ThreeHundredEarnTheHyperFormOnlyAfterTheFinalBattle) {
    // The score is the same in both runs, so only the final battle's clear flag can make the
    // difference.
    for (const bool finished : {false, true}) {
        TestWorld world(Room::credits, {.beforeRoom = [&] {
                            records().levelMap.setFlag(levelKey(Room::finalBattle, "-clear"), finished);
                        }});
        score().lvlEnemiesKOd = 300;
        world.run(900);
        EXPECT_EQ(player().hyperForm(), finished);
    }
}

}  // namespace
}  // namespace qp
