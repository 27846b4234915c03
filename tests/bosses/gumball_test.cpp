// What the shared table of fights does not show of the Gumball.
#include "bosses/gumball/gumball.h"
#include "bosses/arenas.h"
#include "gimmicks/bombs/combo_bomb.h"

namespace qp {
namespace {

using GumballHall = RoomFight<oGumball, Room::gumballFight>;

struct Drop {
    BombConfig config;
    Real speed;
    Real bossSpeed;  // how fast it glided as the bomb fell
};

// Sits out one attack from its first frame, noting each bomb as it falls out of the chute. `during` runs on every
// frame of it.
std::vector<Drop> sitOutDrops(
    GumballHall& fight, const std::function<void(oGumball&)>& during = [](oGumball&) {}) {
    oGumball& boss = fight.boss();
    std::vector<Drop> drops;
    std::vector<Ref<oComboBomb>> seen;
    fight.sitOutAttack([&] {
        during(boss);
        for (oComboBomb& bomb : each<oComboBomb>()) {
            if (std::ranges::find(seen, Ref<oComboBomb>(bomb)) != seen.end()) continue;
            seen.emplace_back(bomb);
            drops.push_back({bomb.config, bomb.velY, abs(boss.velX)});
        }
    });
    return drops;
}

// Above half health it stops for each attack and lets one bomb fall, plain first, then lasers, then bullets; a plain
// bomb never turns into nodes.
TEST(Gumball, LetsOneBombOfEachKindFallInTurnAndThePlainOneStaysPlain) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        GumballHall fight;
        fight.ready();
        for (const auto& [kind, speed] :
             {std::pair{BombConfig::Plain, 5}, {BombConfig::Lasers, 6}, {BombConfig::Spread, 7}}) {
            fight.provoke(EATK_Gumball, 200);
            const std::vector<Drop> drops = sitOutDrops(fight);
            ASSERT_EQ(drops.size(), 1u);
            EXPECT_EQ(drops[0].speed, speed);
            if (kind == BombConfig::Plain) {
                EXPECT_EQ(drops[0].config, BombConfig::Plain);
            } else {
                EXPECT_TRUE(drops[0].config == kind || drops[0].config == BombConfig::Nodes);
            }
            EXPECT_EQ(drops[0].bossSpeed, 0) << "it coasts to a stop first";
            destroyAll<oComboBomb>();
        }
    }
}

// From half health on it glides on while three bombs of successive kinds fall, twice as fast; a bomb already falling
// keeps its speed.
TEST(Gumball, AtHalfHealthLetsThreeBombsFallTwiceAsFastWhileItGlidesOn) {
    GumballHall fight;
    oGumball& boss = fight.ready();
    fight.provoke(EATK_Gumball, 200);
    Ref<oComboBomb> early;
    const std::vector<Drop> calm = sitOutDrops(fight, [&](oGumball& self) {
        if (!early.alive() && any<oComboBomb>()) {
            early = *first<oComboBomb>();
            self.HP = self.maxHP / 2;
        }
    });
    ASSERT_EQ(calm.size(), 1u);
    EXPECT_EQ(early->velY, 5) << "a bomb already falling keeps its speed";
    destroyAll<oComboBomb>();

    const std::vector<Drop> riled = sitOutDrops((fight.provoke(EATK_Gumball, 200), fight));
    ASSERT_EQ(riled.size(), 3u);
    // The calm attack's end moved the kind on: lasers, bullets, then plain again.
    for (std::size_t i = 0; i < riled.size(); ++i) {
        EXPECT_EQ(riled[i].speed, 2 * (5 + (1 + i) % 3));
        EXPECT_GT(riled[i].bossSpeed, 10);
    }
    EXPECT_EQ(boss.walkSpeed, 11);
}

// Its end mark comes sooner from half health on. An attack that drops there after that mark has passed still ends,
// once, and lets no second bomb fall.
TEST(Gumball, AnAttackEndsOnceWhereverInItItDropsToHalfHealth) {
    for (const int struckAt : {45, 62, 69}) {
        SCOPED_TRACE(struckAt);
        GumballHall fight;
        oGumball& boss = fight.ready();
        fight.provoke(EATK_Gumball, 200);
        int frames = 0;
        const std::vector<Drop> drops = sitOutDrops(fight, [&](oGumball& self) {
            ++frames;
            if (self.elapsedATKFrames == struckAt) self.HP = self.maxHP / 2;
        });
        EXPECT_EQ(drops.size(), 1u);
        EXPECT_LE(frames, 101);
        EXPECT_EQ(boss.config, 1) << "the kind moved on once";
    }
}

}  // namespace
}  // namespace qp
