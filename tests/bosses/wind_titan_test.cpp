// What the shared table of fights does not show of the wind titan.
#include "bosses/arenas.h"
#include "bosses/revor/bolt.h"
#include "combat/shots/jet_shots.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/pickups/node.h"

namespace qp {
namespace {

// The arena's warning and the title card hold Pyxa still; its lightning waits for both, so that no bolt is on its way
// when she is let go.
TEST(WindTitan, WaitsOutItsArenasWarningAndTitleCard) {
    WindSky fight;
    oWindTitan& titan = fight.boss();
    EXPECT_FALSE(fight.throughTheTitleCard([&] { return titan.lightningCD < titan.maxLightningCD; }));
    fight.run(30);
    EXPECT_LT(titan.lightningCD, titan.maxLightningCD);
}

// Its body takes no harm, and its core only while an attack bares it; the core passes each hit on and is whole again at
// once. Zavo comes at the first hit on it once her cooldown is out, and not before.
TEST(WindTitan, IsHurtOnlyThroughItsBaredCoreWhichCallsZavo) {
    WindSky fight;
    oWindTitan& titan = fight.ready();
    const auto shoot = [&] {
        spawn<oJetShot>(titan.x - 40, titan.y - 110);  // at its core
        runUnhurt(fight, 4);
    };
    fight.holdOff();
    shoot();
    EXPECT_EQ(titan.HP, titan.maxHP) << "closed";

    fight.provoke(WND_ATK_Meteor, 400);
    fight.run();
    shoot();
    EXPECT_LT(titan.HP, titan.maxHP) << "bared";
    EXPECT_EQ(titan.weakpoint->HP, titan.weakpoint->maxHP);
    EXPECT_FALSE(any<oZavoTitanAssist>()) << "her cooldown starts full";

    titan.allyCooldown = 0;
    shoot();
    EXPECT_TRUE(any<oZavoTitanAssist>());
    EXPECT_GT(titan.allyCooldown, titan.maxAllyCooldown - 4) << "and her cooldown starts again";
}

// Each wall of tornadoes leaves two or three of its seven slots open, for her to fly through.
TEST(WindTitan, EveryTornadoWallHasTwoOrThreeGaps) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        WindSky fight(seed);
        fight.ready();
        fight.provoke(WND_ATK_Tornado, 400);
        std::vector<Ref<>> seen;
        std::vector<int> walls;
        fight.sitOutAttack([&] {
            int fresh = 0;
            for (oWindTitan_tornado& tornado : each<oWindTitan_tornado>()) {
                if (std::ranges::find(seen, Ref<>(tornado)) != seen.end()) continue;
                seen.emplace_back(tornado);
                ++fresh;
            }
            if (fresh) walls.push_back(fresh);
        });
        EXPECT_EQ(walls.size(), 6u);
        for (const int tornadoes : walls) {
            EXPECT_GE(7 - tornadoes, 2);
            EXPECT_LE(7 - tornadoes, 3);
        }
    }
}

// The warning of a bolt follows her until 24 frames before it strikes, and the bolt strikes where the warning stopped.
TEST(WindTitan, ItsLightningStopsFollowingHer24FramesBeforeTheBolt) {
    WindSky fight;
    oWindTitan& titan = fight.ready();
    titan.lightningCD = 62;
    Real stoppedAt = 0;
    std::vector<Real> followedUntil;
    runUnhurt(
        fight,
        [&] {
            fight.holdOff();
            player().x += 2;
            if (titan.dangerRect && titan.dangerRect->x != stoppedAt) {
                stoppedAt = titan.dangerRect->x;
                followedUntil.push_back(titan.lightningCD);
            }
            return any<oRevorLightningH>();
        },
        120);
    ASSERT_FALSE(followedUntil.empty());
    EXPECT_EQ(followedUntil.back(), 25);
    EXPECT_EQ(the<oRevorLightningH>().x, stoppedAt);
    EXPECT_LT(stoppedAt, player().x - 40);
}

// A row of nodes drifts in from beyond the right of its sky and is gone once it has drifted out of the room.
TEST(WindTitan, ItsNodeRowsDriftThroughAndAreRemoved) {
    WindSky fight;
    oWindTitan& titan = fight.ready();
    titan.nodeSpawnTimer = 1;
    titan.weakpoint->intangible = true;
    std::vector<Ref<>> row;
    fight.run();
    for (oNode& node : each<oNode>()) {
        if (node.x > titan.arenaMidX) row.emplace_back(node);
    }
    ASSERT_EQ(row.size(), 5u);
    runUnhurt(
        fight,
        [&] {
            fight.holdOff();
            player().y = titan.arenaTopY + 32;  // out of their way
            return std::ranges::none_of(row, [](const Ref<>& node) { return node.alive(); });
        },
        600);
    EXPECT_TRUE(std::ranges::none_of(row, [](const Ref<>& node) { return node.alive(); }));
}

}  // namespace
}  // namespace qp
