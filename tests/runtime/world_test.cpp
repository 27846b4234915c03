/*
 * Drives small worlds of recording instances through frames, room changes, sleep and destruction,
 * and compares the order of their events with what is expected. Each recording instance writes its
 * step, draw, destroy and cleanUp into one shared diary, which a test empties as it reads it. Many
 * of the tests are about the lists of instances by kind: they must stay in creation order, leave
 * out sleepers and the destroyed, and answer correctly in the middle of a frame. The rest cover
 * scripts, the forgiving number type and random whole numbers.
 */
#include <gmock/gmock.h>

#include "art/pyxa/poses.h"
#include "support/fixture.h"

namespace qp {
namespace {

using testing::ElementsAre;

struct Diary : std::vector<std::string> {};

// Writes its events into the diary, and does what the test asks of it.
struct oWitness : Instance {
    std::string name = "placed";
    std::function<void()> onStep, onCleanUp;
    Ref<oWitness> partner;

    void note(const char* event) const { global<Diary>().push_back(name + " " + event); }
    void step() override {
        note("step");
        // The slot is emptied before the call, so the callback runs in one step only and may fill
        // the slot again for the next.
        if (onStep) std::exchange(onStep, {})();
    }
    void draw() override { note("draw"); }
    void onDestroy() override { note("destroy"); }
    void cleanUp() override {
        note("cleanUp");
        if (onCleanUp) onCleanUp();
    }
};
REGISTER_KIND(oWitness);

// Not an Instance itself: queries for Tag find the instances whose type also derives from it.
struct Tag {};
struct oTagged : oWitness, Tag {};

oWitness& witness(const char* name, int depth = 0) {
    oWitness& made = spawn<oWitness>(0, 0, depth);
    made.name = name;
    return made;
}

Diary takeDiary() { return std::exchange(global<Diary>(), {}); }

TEST(World, NewcomersStepLastInTheSameFrameAndAllDrawByDepth) {
    World world;
    // c is made during a's step, yet steps after b. It lies deepest, at 9, so it draws first; a
    // and b share depth 5 and keep their creation order.
    witness("a", 5).onStep = [] { witness("c", 9); };
    witness("b", 5);
    world.runFrame();
    EXPECT_THAT(takeDiary(), ElementsAre("a step", "b step", "c step", "c draw", "a draw", "b draw"));
}

TEST(World, ACrowdDrawsDeepestFirstAndInCreationOrderWithinADepth) {
    World world;
    std::vector<std::pair<int, std::string>> expected;
    for (int i = 0; i < 200; ++i) {
        const std::string name = std::to_string(i);
        oWitness& made = witness(name.c_str(), (i * 37 % 11) - 5);
        if (i % 7 == 0) made.depth = -made.depth * 100;  // moved after it was made
        // Sorting the negated depth upwards puts the greatest depth first: instance 0 starts at
        // -5, moves to 500 and gets the key -500. The sort is stable, so equal depths stay in
        // creation order.
        expected.emplace_back(-made.depth, name + " draw");
    }
    std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
    world.runFrame();
    std::vector<std::string> draws;
    for (std::string& entry : takeDiary()) {
        if (entry.ends_with("draw")) draws.push_back(entry);
    }
    ASSERT_EQ(draws.size(), expected.size());
    for (std::size_t i = 0; i < draws.size(); ++i) EXPECT_EQ(draws[i], expected[i].second) << i;
}

TEST(World, DestroyedIsHiddenAtOnceAndReadableUntilTheFrameEnds) {
    World world;
    global<Console>().echo = false;
    const Ref<oWitness> ref = witness("a");
    destroy(ref);
    destroy(ref);
    EXPECT_THAT(takeDiary(), ElementsAre("a destroy", "a cleanUp"));
    EXPECT_FALSE(ref || ref.alive() || ref.empty() || any<oWitness>());
    EXPECT_EQ(ref->name, "a");

    world.runFrame();
    witness("heir of its slot");
    EXPECT_FALSE(ref);
    ref->x = 1;
    EXPECT_THAT(global<Console>().errors, ElementsAre("reached for a oWitness that is not there"));
}

TEST(World, ReactivationKeepsTheStepOrderEvenInTheMiddleOfAFrame) {
    World world;
    oWitness &a = witness("a"), &b = witness("b"), &c = witness("c");
    c.x = 5000;
    deactivate(a);
    deactivate(c);
    world.runFrame();
    EXPECT_THAT(takeDiary(), ElementsAre("b step", "b draw"));

    // c at 5000 lies just past the right edge of 4999 and a at 0 lies left of 100, so nobody
    // wakes. b stays awake although it is outside: the call puts nothing to sleep.
    activateRegion({100, -10, 4999, 10});
    EXPECT_EQ(countOf<oWitness>(), 1);
    // Both sleepers wake during b's step, c exactly on the edge. a's turn in the order has passed,
    // so it only draws this frame; c comes after b and still steps.
    b.onStep = [] { activateRegion({0, 0, 5000, 0}); };
    world.runFrame();
    EXPECT_THAT(takeDiary(), ElementsAre("b step", "c step", "a draw", "b draw", "c draw"));
}

TEST(World, LoopsFindChildrenAndTagsAndSurviveTheirOwnBodies) {
    World world;
    witness("plain");
    oTagged& tagged = spawn<oTagged>(0, 0);
    EXPECT_EQ(first<Tag>(), &tagged);
    EXPECT_EQ(countOf<oWitness>(), 2);

    int visits = 0;
    for (oWitness& visited : each<oWitness>()) {
        ++visits;
        destroy(visited);
        destroy(tagged);
        // The loop must not follow the instances made in its body, nor visit tagged, which was
        // destroyed before its turn came.
        for (int i = 0; i < 50; ++i) spawn<oTagged>(0, 0);
    }
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(countOf<Tag>(), 50);
}

TEST(World, RoomChangeKeepsOnlyThePersistentAndSettingsSeeLaterInstances) {
    constexpr Room somewhere{9000};
    // Nothing later refers to settings, so building it is what ties the function to the room. That
    // function looks up "right" while handling "left", which works only once both placements have
    // been made.
    static const RoomSettings settings{somewhere,
                                       {{"left", [](oWitness& left) { left.partner = placed<oWitness>("right"); }}}};
    World world;
    world.layoutSource = [](std::string_view) {
        return Layout{.layers = {{}}, .placements = {{100001, "oWitness", "left"}, {100002, "oWitness", "right"}}};
    };
    witness("stays").persistent = true;
    witness("leaves").onCleanUp = [] { witness("litter"); };

    world.enterRoom(somewhere);
    EXPECT_THAT(takeDiary(), ElementsAre("leaves cleanUp"));
    // Left are "stays" and the two placements. "litter", made while the old room was being
    // cleared, has to go with it.
    EXPECT_EQ(countOf<oWitness>(), 3);
    EXPECT_EQ(placed<oWitness>("left")->partner->placedId(), 100002);
}

TEST(World, FindsTheBoxesOfItsMapByName) {
    World world;
    world.layoutSource = [](std::string_view) {
        // The last number is the midY looked up below. It comes from the layout and is not worked
        // out: halfway between 20 and 220 would be 120.
        return Layout{.layers = {{}}, .boxes = {{"lab", 10, 20, 110, 220, 60, 200}}};
    };
    world.enterRoom(Room{9000});
    EXPECT_EQ(findBox("lab").midY, 200);
    EXPECT_THROW(findBox("hall"), AssetError);
}

void rename(oTagged& self) { self.name = "renamed"; }
void leaveAlone(oTagged&) {}

TEST(Script, ComparesByFunctionAndChecksItsSelf) {
    World world;
    global<Console>().echo = false;
    const Script<oWitness> slot = rename;
    EXPECT_TRUE(slot == rename && slot != leaveAlone);

    oWitness &fitting = spawn<oTagged>(0, 0), &other = witness("other");
    slot(fitting);
    slot(other);
    EXPECT_EQ(fitting.name, "renamed");
    EXPECT_THAT(global<Console>().errors, ElementsAre("a script for oTagged was run as oWitness"));
}

TEST(Real, ForgivesRoundingAndIsExactOnTheAxes) {
    Real sum;
    for (int i = 0; i < 10; ++i) sum += 0.1;
    // Ten times 0.1 in binary adds up to slightly less than 1, so plain comparison and truncation
    // would give the wrong answers.
    EXPECT_TRUE(sum == 1 && sum >= 1 && !(sum < 1) && toInt(sum) == 1);
    EXPECT_FALSE(Real(0.5) || Real(-3));
    EXPECT_TRUE(round(2.5) == 2 && round(3.5) == 4 && Real(-7) % 3 == -1);
    // The cosine of 270 degrees must come out as exactly 0; a tiny leftover could be rounded up to
    // 1.
    EXPECT_EQ(ceil(abs(alongX(30, 270))), 0);
    EXPECT_EQ(alongY(30, 270), 30);
    EXPECT_EQ(directionBetween(0, 0, -5, 5), 225);
    EXPECT_EQ(turnBetween(350, 10), 20);
}

// A KO launched by a long overkill scatters its nodes over billions of pixels a frame.
TEST(Random, WholeNumbersReachBothEndsOfARangeWiderThanAnInt) {
    World world;
    int highest = 0, lowest = 0;
    for (int i = 0; i < 200; ++i) {
        const int drawn = randomInt(-1.5e9, 1.5e9);
        highest = std::max(highest, drawn);
        lowest = std::min(lowest, drawn);
    }
    // Each band is a tenth of the range, so 200 even draws miss one of them about once in a
    // billion runs.
    EXPECT_TRUE(highest > 1.2e9 && highest <= 1.5e9 && lowest < -1.2e9 && lowest >= -1.5e9) << lowest << " " << highest;
    EXPECT_EQ(randomInt(3e9, 3e9), 2e9);  // as far as a whole number of the game goes
}

TEST(World, ASleeperWakesWhereItWasMovedTo) {
    World world;
    const Ref<oWitness> sleeper = witness("sleeper");
    deactivate(*sleeper);
    // Wakes nobody, but gives the world a chance to file the sleeper under its old place before it
    // is moved.
    activateRegion({5000, 0, 6000, 100});
    sleeper->x = 5500;

    activateRegion({0, 0, 100, 100});
    EXPECT_EQ(countOf<oWitness>(), 0);
    activateRegion({5000, 0, 6000, 100});
    EXPECT_EQ(countOf<oWitness>(), 1);
}

// The camera and the room's start wake hundreds at once, in any order, some filed in many cells.
TEST(World, WakingManyAtOnceKeepsCreationOrderAndWakesOnlyTheKindAsked) {
    World world;
    std::vector<Instance*> all;
    for (int i = 0; i < 300; ++i) {
        oWitness& made = i % 3 == 0 ? spawn<oTagged>(0, 0) : spawn<oWitness>(0, 0);
        // 7919 and 300 share no factor, so the 300 places are all different and out of creation
        // order: instance 1 lands at 119 * 97 = 11543.
        made.x = (i * 7919 % 300) * 97;
        made.mask = skin_pyxa;
        made.scaleX = i % 50 == 0 ? 6000 : i % 50 == 25 ? 400 : 1;  // too many cells to file in, or many
        all.push_back(&made);
    }
    const auto inOrder = [](auto&& members) {
        std::vector<Instance*> found;
        for (Instance& member : members) found.push_back(&member);
        return found;
    };
    for (Instance* instance : all) deactivate(*instance);
    activateRegion({-100, 5000, -90, 5010});  // files them by place, and wakes none
    activate(*all[1]);
    activateAll(kind<Tag>);  // in the same frame, so those just put to sleep are still listed
    std::vector<Instance*> tagged;
    for (int i = 0; i < 300; i += 3) tagged.push_back(all[i]);
    // Instance 1 is not tagged and was woken by itself; by creation order it belongs between 0 and
    // 3.
    tagged.insert(tagged.begin() + 1, all[1]);
    EXPECT_EQ(inOrder(each<oWitness>()), tagged);
    EXPECT_EQ(countOf<Tag>(), 100);

    world.runFrame();
    for (Instance* instance : all) deactivate(*instance);
    activateRegion({0, -100, 300 * 97, 100});
    EXPECT_EQ(inOrder(each<oWitness>()), all);
    EXPECT_EQ(inOrder(each<Tag>()).size(), 100);

    // Gone in their sleep, some of them filed in many cells: their places are let go before they are freed.
    for (Instance* instance : all) deactivate(*instance);
    activateRegion({-100, 5000, -90, 5010});
    for (int i = 0; i < 300; i += 2) destroy(*all[i]);
    world.runFrame();
    activateAll();
    EXPECT_EQ(countOf<oWitness>(), 150);
}

// The controller and the camera are asked for all the time, and their answer is kept: it must follow every change.
TEST(World, TheFirstOfAKindIsTheOldestAwakeWhateverWakesSleepsOrGoes) {
    World world;
    oWitness &a = witness("a"), &b = witness("b");
    const auto firstIs = [](const Instance* expected) { EXPECT_EQ(first<oWitness>(), expected); };
    firstIs(&a);
    deactivate(a);
    firstIs(&b);
    activate(a);  // still listed, as it went to sleep in this frame
    firstIs(&a);

    deactivate(a);
    world.runFrame();
    firstIs(&b);
    activateRegion({-10, -10, 10, 10});  // among many at once
    firstIs(&a);

    destroy(a);
    firstIs(&b);
    world.runFrame();
    firstIs(&b);
    deactivate(b);
    firstIs(nullptr);
    oWitness& c = witness("c");
    firstIs(&c);
    activateAll();
    firstIs(&b);
}

TEST(World, AskingForNoKindFindsNothingAndConfusesNoOtherQuery) {
    World world;
    spawn<oTagged>(0, 0);
    EXPECT_EQ(first(Kind{}), nullptr);
    EXPECT_EQ(&world.instances.active(Kind{}), &world.instances.active(Kind{})) << "each question made a new list";
    EXPECT_EQ(countOf<Tag>(), 1);
}

TEST(World, AKindNamedInSettingsIsFoundOrReported) {
    World world;
    global<Console>().echo = false;
    EXPECT_EQ(kindNamed("oWitness"), kind<oWitness>);
    EXPECT_FALSE(kindNamed("")) << "an empty name stands for none";
    EXPECT_TRUE(global<Console>().errors.empty());
    EXPECT_FALSE(kindNamed("oWitnes"));
    EXPECT_EQ(global<Console>().errors.size(), 1) << "a misspelt name went unnoticed";
}

}  // namespace
}  // namespace qp
