// Item boxes, caches, gates, blocks, batteries and bombs, as a player meets them.
#include "combat/dojo.h"
#include "enemies/enemy.h"
#include "gimmicks/blocks/battery.h"
#include "gimmicks/blocks/strong_block.h"
#include "gimmicks/bombs/combo_bomb.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/pickups/node_gate.h"
#include "gimmicks/pickups/star_node.h"
#include "stage/props/break_gate.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

// Stands breakables at a set distance ahead of the player and hits them with timed punches. A
// plain reference from put is enough for a thing that stays; a test that asks whether the thing
// has gone keeps a Ref, which can still be tested afterwards.
class Yard : public Dojo {
public:
    // Stands a thing on the floor, that far ahead of her.
    class_attackable& put(std::string_view kindName, Real ahead = 44) {
        // The thing appears at her own y first, because its box can be measured only once it
        // exists. The difference between the two box bottoms then shifts it: a bottom at 110
        // against hers at 100 adds -10, which moves it up 10.
        auto& thing = *as<class_attackable>(spawn(findKind(kindName), pyxa.x + ahead, pyxa.y));
        thing.y += pyxa.box().bottom - thing.box().bottom;
        return thing;
    }
    template <class T>
    T& put(Real ahead = 44) {
        // Goes through the name lookup of the other put, so both forms share the same floor
        // alignment.
        return *as<T>(put(kind<T>.name(), ahead));
    }

    void punch(int framesAfter = 30) {
        // Two frames run before the key goes down. With punch(0) no frames are added after the
        // tap, so a caller can start its own runUntil straight away.
        run(2);
        tap(punchKey);
        run(framesAfter);
    }
    // Adds the nodes she carries to those still lying about, so a test needn't care how many she
    // has picked up.
    Real nodesInAll() const { return pyxa.nodes + countOf<oNode>(); }
};

TEST(Containers, GiveTheirNodesWhenPunched) {
    // The number in a name isn't the payout to expect: oNodeCache25 is listed with 20.
    const std::pair<std::string_view, int> cases[] = {
        {"oMonitor", 10}, {"oNodeCache25", 20}, {"oNodeCache50", 50}, {"oNodeCache100", 100},
        {"oCapsule", 10}, {"oVein", 10},        {"oStarNode", 5},
    };
    for (const auto& [name, nodes] : cases) {
        Yard yard;
        yard.put(name, 50);
        // Repeated punches break things that need several hits. Because the total is compared
        // exactly, hits after the first payout mustn't pay again.
        for (int i = 0; i < 6; ++i) yard.punch();
        // Leaves time for the contents to come out before they are counted.
        yard.run(150);
        EXPECT_EQ(yard.nodesInAll(), nodes) << name;
    }
}

TEST(ItemBox, GivesItsPowerUpOnceAndGoes) {
    // Pairs each box with a test of the player's state. The lambdas capture nothing, so they
    // convert to plain function pointers and fit in one array.
    const std::pair<std::string_view, bool (*)(const oPlayer&)> cases[] = {
        {"oMonitorRez", [](const oPlayer& pyxa) { return pyxa.fullRez(); }},
        {"oMonitorInvinc", [](const oPlayer& pyxa) { return pyxa.status == PLAYER_STATUS_INVINCIBLE; }},
        {"oMonitorShield", [](const oPlayer& pyxa) { return pyxa.shielded && pyxa.shieldHP == 1; }},
        {"oMonitorShieldFlame", [](const oPlayer& pyxa) { return pyxa.shielded && pyxa.shieldFlame; }},
        {"oMonitorFake", [](const oPlayer& pyxa) { return pyxa.HP == 3; }},
    };
    for (const auto& [name, given] : cases) {
        Yard yard;
        yard.put(name);
        yard.punch(120);
        EXPECT_TRUE(given(yard.pyxa)) << name;
        EXPECT_FALSE(any<oMonitor>()) << name;
        // A box that gives its power-up mustn't pay nodes as well; the next test covers the case
        // where it pays instead.
        EXPECT_EQ(yard.nodesInAll(), 0) << name;
    }
}

TEST(ItemBox, PaysNodesForWhatSheHasNoRoomFor) {
    Yard yard;
    // With rez already full, the box that paid no nodes above has to pay 25.
    yard.fillRez();
    yard.put("oMonitorRez");
    yard.punch(120);
    EXPECT_EQ(yard.nodesInAll(), 25);
}

TEST(ItemBox, InvincibilityStacksToALimit) {
    Yard yard;
    yard.pyxa.status = PLAYER_STATUS_INVINCIBLE;
    // Starts 100 short of the expected 1500, so a grant of more than 100 has to be cut off there.
    yard.pyxa.statusTimer = 1400;
    auto& box = yard.put<oMonitorInvinc>();
    yard.punch(0);
    // Stops as soon as the power-up is given, so the timer is read before later frames can change
    // it.
    yard.runUntil([&] { return box.powerupGiven; });
    EXPECT_EQ(yard.pyxa.statusTimer, 1500);
}

TEST(ItemBox, FallsToTheFloorAndSleepsBehindAWall) {
    // The box starts three rows above the floor, in a chamber cut off from her by a full column of
    // wall. It still has to fall to her level, and with that wall between them it must end up
    // intangible.
    TestWorld world(R"(
        #....#.b.#
        #....#...#
        #.P..#...#
        ##########)");
    auto& box = world.place<oMonitor>('b');
    world.run(120);
    EXPECT_NEAR(box.box().bottom, player().box().bottom, 1);
    EXPECT_TRUE(box.intangible);
}

TEST(StarNode, LandsOnItsLineAndFadesUnpaid) {
    Yard yard;
    // One below the bottom of her box, which serves as the line the star has to land on.
    const Real floor = yard.pyxa.box().bottom + 1;
    const Ref<oStarNode> star = createStarNode(yard.pyxa, yard.pyxa.x + 200, floor, floor);
    // Zero gravity is the sign that the star has come to rest.
    yard.runUntil([&] { return star->grav == 0; });
    // The star's y is its middle, so at rest it lies half its drawn height above the line.
    EXPECT_NEAR(star->y.value(), (floor - drawnHeight(*star) / 2).value(), 5);
    // She stands 200 away and never moves to collect it, so it has to vanish by itself and leave
    // no nodes behind.
    yard.runUntil([&] { return !star; }, 180);
    EXPECT_EQ(yard.nodesInAll(), 0);
}

TEST(NodeGate, ChargesItsPriceOnce) {
    // The cases sit around a price of 50: 49 is one short and stays untouched, 50 is spent to
    // nothing, and 120 leaves 70.
    for (const auto& [carried, left] : {std::pair{49, 49}, {50, 0}, {120, 70}}) {
        Yard yard;
        yard.pyxa.nodes = carried;
        auto& gate = yard.put<oNodeGate>();
        // Many quick punches would show a second charge: 120 would drop to 20 instead of 70.
        for (int i = 0; i < 30; ++i) yard.punch(2);
        yard.run(90);
        EXPECT_EQ(yard.pyxa.nodes, left);
        // The gate stays solid just for the player who couldn't pay.
        EXPECT_EQ(gate.solid, carried < 50);
    }
}

TEST(Blocks, YieldOnlyToWhatTheyAskFor) {
    struct Case {
        std::string_view name;
        Real rez;
        bool breaks;
    };
    // oPowerBlock50 is tried on both sides of its demand, holding at 40 and breaking at 50. The
    // strong block holds even at 90.
    for (const Case& test : {Case{"oBreakBlock", 0, true},
                             {"oCrystalWall", 0, false},
                             {"oPowerBlock50", 40, false},
                             {"oPowerBlock50", 50, true},
                             {"oPowerBlockMax", 90, false},
                             {"oStrongBlock", 90, false}}) {
        Yard yard;
        // Keeps the punch itself from raising rez, which could carry the 40 case towards 50 and
        // blur the result.
        yard.earnNoRez();
        yard.pyxa.rezPercent = test.rez;
        yard.pyxa.comboTimer = 200;
        const Ref<> block = yard.put(test.name, 40);
        // Replaces the floor alignment from put, so the block is level with her punch whatever its
        // size.
        block->y = yard.pyxa.y - 4;
        yard.punch();
        EXPECT_EQ(!block, test.breaks) << test.name << " at " << test.rez.value();
    }
}

TEST(Blocks, PowerBlocksCrumbleInAChain) {
    Yard yard;
    // Marking the first block dead starts the chain without a punch. The next two follow at steps
    // of 32, while the last stands 76 beyond them and must be left alone.
    yard.put("oPowerBlock50", 200).state = ENEMY_STATE_DEAD;
    yard.put("oPowerBlockMax", 232);
    yard.put("oPowerBlockMax", 264);
    const Ref<> apart = yard.put("oPowerBlock50", 340);
    yard.run(12);
    // The one still counted is the block that stands apart.
    EXPECT_EQ(countOf<oBreakGate>(), 1);
    EXPECT_TRUE(apart);
}

TEST(Blocks, TheHyperFormBreaksAStrongBlock) {
    Yard yard;
    yard.goHyper();
    // Raises the block from the floor to her own height, so the punch meets it.
    yard.put<oStrongBlock>().y = yard.pyxa.y;
    yard.punch(0);
    yard.runUntil([] { return !any<oStrongBlock>(); }, 120);
}

TEST(Battery, PowersItsWireUntilItHasDrained) {
    Yard yard;
    auto& battery = yard.put<oBattery>();
    // The wire lies right on the battery, so that the two touch.
    auto& wire = spawn<oButtonWire>(battery.x, battery.y);
    yard.punch(15);
    // One light punch charges a fifth and mustn't switch the wire on yet.
    EXPECT_EQ(battery.powerPercent, 20);
    EXPECT_FALSE(wire.active);

    yard.run(30);
    yard.tap(heavyKey);
    // Waits for hitstop to end as well, so frozen frames don't lengthen the drain measured next.
    yard.runUntil([&] { return wire.active && !inHitstop(); });
    // runUntil returns the number of frames it ran, which here is how long the full charge lasts.
    EXPECT_NEAR(yard.runUntil([&] { return !battery.powerMaxed; }), 230, 4);
    yard.runUntil([&] { return !wire.active; }, 15);
}

TEST(ComboBomb, BlowsUpAWallOfStrongBlocksAndSparesHer) {
    Yard yard;
    spawn<oComboBombPanel>(yard.pyxa.x + 44, yard.pyxa.y);
    // Builds two columns of four blocks. For i = 5 the offset is 160 + 1 * 32 = 192, and the block
    // rises by 2 * 32 = 64.
    for (int i = 0; i < 8; ++i) yard.put<oStrongBlock>(160 + i % 2 * 32).y -= i / 2 * 32;
    yard.run(10);
    yard.punch(0);
    // The bomb comes from the panel, so it is looked up by type once the punch has set it going.
    yard.runUntil([] { return the<oComboBomb>().active; });
    EXPECT_EQ(the<oComboBomb>().velX, 11);
    yard.runUntil([] { return !any<oComboBomb>(); });
    // After the first bomb has gone, the panel has to bring another within 46 frames.
    yard.runUntil([] { return any<oComboBomb>(); }, 46);
    EXPECT_FALSE(any<oStrongBlock>());
    EXPECT_EQ(yard.pyxa.HP, yard.pyxa.maxHP);
}

TEST(ComboBomb, ARingTurnsItAndItEndsOutsideTheRoom) {
    Yard yard;
    const Ref<oComboBomb> bomb = spawn<oComboBomb>(yard.pyxa.x + 44, yard.pyxa.y);
    // The ring lies in the bomb's path and is turned to 90, which is upward, so the bomb leaves it
    // with a negative velY.
    spawn<oBombRing>(bomb->x + 160, bomb->y).rotation = 90;
    yard.punch(0);
    yard.runUntil([&] { return bomb->velY != 0; });
    EXPECT_EQ(bomb->velY, -9.35);
    yard.runUntil([&] { return !bomb; }, 60);
    // The bomb has to vanish without an explosion, which tells leaving the room from blowing up.
    EXPECT_FALSE(any<Explosion>());
}

TEST(ComboBomb, LeftOnTheGroundEachGoesItsOwnWay) {
    struct Case {
        BombConfig config;
        Kind leaves;
        int count;
    };
    for (const Case& test : {Case{BombConfig::Plain, kind<Explosion>, 1},
                             {BombConfig::Lasers, kind<oLaser>, 2},
                             {BombConfig::Spread, kind<oBullet>, 4},
                             {BombConfig::Nodes, kind<oNode>, 0}}) {
        Yard yard;
        const Ref<oComboBomb> bomb = yard.put<oComboBomb>(300);
        bomb->config = test.config;
        // Set by hand because no punch starts this bomb.
        bomb->deactiveOverride = true;
        int most = 0;
        const int frames = yard.runUntil([&] {
            // Keeps the highest count seen on any frame, since what the bomb leaves may already be
            // gone when the wait ends.
            most = max(most, countOf(test.leaves));
            return !bomb;
        });
        // The bomb mustn't go off at once; it has to last at least 60 frames.
        EXPECT_GE(frames, 60);
        // Two of the spread's bullets may already be in the floor.
        EXPECT_GE(most, test.config == BombConfig::Spread ? 2 : test.count);
        // Together with the lower bound this fixes the count. For Nodes both are 0, so no loose
        // node may appear.
        EXPECT_LE(most, test.count);
    }
}

TEST(OlderBombs, GoOffAfterAPunch) {
    for (const std::string_view name : {"oComboBombOld2", "oComboBombZizu", "oComboBombHazard"}) {
        Yard yard;
        const Ref<> bomb = yard.put(name);
        yard.run(20);
        yard.punch(0);
        // The long limit leaves room for slow fuses. The explosion is looked for right after the
        // bomb goes, before it can fade.
        yard.runUntil([&] { return !bomb; }, 900);
        EXPECT_TRUE(any<Explosion>()) << name;
        // Gives the blast time to reach her before her health is compared.
        yard.run(30);
        EXPECT_EQ(yard.pyxa.HP, yard.pyxa.maxHP) << name;
    }
}

}  // namespace
}  // namespace qp
