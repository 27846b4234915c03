// What the shared table of fights does not show of ZADERODE's orb.
#include "bosses/arenas.h"
#include "bosses/zaderode/orb.h"
#include "enemies/attacks/bullet.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/zones/wind.h"

namespace qp {
namespace {

// She stands under it, in its box: outside, its arena would hold it.
constexpr Real underIt = -60;

using OrbHall = RoomFight<oCloudBossOrb, Room::cloudOrbFight>;

// Free, it glides against the clock from corner to corner of its box at 5 px a frame on each axis, and lands on each.
TEST(CloudOrb, CirclesTheCornersOfItsBoxAgainstTheClock) {
    OrbHall fight;
    oCloudBossOrb& orb = fight.ready();
    const std::vector<std::pair<Real, Real>> corners{{orb.arenaLeft, orb.arenaGroundY},
                                                     {orb.arenaRight, orb.arenaGroundY},
                                                     {orb.arenaRight, orb.arenaTopY},
                                                     {orb.arenaLeft, orb.arenaTopY},
                                                     {orb.arenaLeft, orb.arenaGroundY}};
    EXPECT_EQ(orb.arenaLeft, 50752);
    EXPECT_EQ(orb.arenaTopY, 1568);
    orb.restFrames = 0;
    orb.aimAtCorner(0);
    orb.x = orb.xTo;
    orb.y = orb.yTo;
    std::vector<std::pair<Real, Real>> reached;
    fight.runUntil(
        [&] {
            fight.holdOff();
            EXPECT_LE(abs(orb.velX), 5);
            EXPECT_LE(abs(orb.velY), 5);
            if (orb.velX == 0 && orb.velY == 0 && (reached.empty() || reached.back() != std::pair{orb.x, orb.y})) {
                reached.emplace_back(orb.x, orb.y);
            }
            return reached.size() > corners.size();
        },
        1000);
    reached.erase(reached.begin());  // where it stood
    EXPECT_EQ(reached, corners);
}

// Its charge races round its box at 17 px a frame until five corners lie behind it, with its body as the blow; the
// cooldown waits for it all the while.
TEST(CloudOrb, ChargeRacesFiveCornersAndTheCooldownWaits) {
    OrbHall fight;
    oCloudBossOrb& orb = fight.ready();
    fight.provoke(CLDORB_ATK_Elec, underIt);
    bool struck = false;
    Real fastest = 0;
    std::optional<Real> cooldown;
    const int frames = fight.sitOutAttack([&] {
        struck |= orb.hitbox.alive();
        fastest = max(fastest, max(abs(orb.velX), abs(orb.velY)));
        if (!cooldown) cooldown = orb.attackCD;
        EXPECT_GE(orb.attackCD, *cooldown);
    });
    EXPECT_TRUE(struck);
    EXPECT_EQ(fastest, 17);
    EXPECT_EQ(orb.cloudPosChanges, 5);
    fight.run();
    EXPECT_EQ(orb.cloudPosChanges, 0) << "the count starts again once it is free";
    EXPECT_FALSE(orb.hitbox.alive());
    // Five corners at 17 px a frame round a box of 448 by 256: at the least one side and four more.
    EXPECT_GT(frames, 60 + (2 * 448 + 2 * 256) / 17);
}

// Its shot locks on and fires along one line: six shots while it is healthy, four once below half health.
TEST(CloudOrb, FiresSixShotsAlongOneLineOrFourBelowHalfHealth) {
    for (const auto& [health, shots] : {std::pair{110.0, 6}, {55.0, 6}, {54.0, 4}}) {
        SCOPED_TRACE(health);
        OrbHall fight;
        oCloudBossOrb& orb = fight.ready();
        orb.HP = health;
        fight.provoke(CLDORB_ATK_Shoot, underIt);
        std::set<Real> directions;
        std::vector<Ref<oBullet>> fired;
        fight.sitOutAttack([&] {
            for (oBullet& bullet : each<oBullet>()) {
                if (std::ranges::find(fired, Ref<oBullet>(bullet)) != fired.end()) continue;
                fired.emplace_back(bullet);
                directions.insert(bullet.motionDir.value());
            }
        });
        EXPECT_EQ(fired.size(), static_cast<std::size_t>(shots));
        EXPECT_EQ(directions.size(), 1u);
    }
}

// However it is thrown, it stays within its box, and a little below it.
TEST(CloudOrb, StaysWithinItsBoxWhateverPushesIt) {
    OrbHall fight;
    oCloudBossOrb& orb = fight.ready();
    constexpr double far = 160;
    for (const auto& [dx, dy] : {std::pair{-far, 0.0}, {far, -far}, {0.0, far}}) {
        orb.x = (dx < 0 ? orb.arenaLeft : orb.arenaRight) + dx;
        orb.y = (dy < 0 ? orb.arenaTopY : orb.arenaGroundY) + dy;
        fight.holdOff();
        fight.run();
        EXPECT_GE(orb.x, orb.arenaLeft - 32);
        EXPECT_LE(orb.x, orb.arenaRight + 32);
        EXPECT_GE(orb.y, orb.arenaTopY - 32);
        EXPECT_LE(orb.y, orb.arenaGroundY + 64);
    }
}

// The run that its fight lies in ends with it, and it leaves nodes as any large enemy does.
TEST(CloudOrb, ItsKOEndsTheRunAndLeavesNodes) {
    OrbHall fight;
    oCloudBossOrb& orb = fight.ready();
    ASSERT_TRUE(any<oForceRun>());
    orb.HP = 0;
    fight.runUntil([&] { return fight.foeIsGone(); });
    EXPECT_FALSE(any<oForceRun>());
    fight.run(5);
    EXPECT_TRUE(any<oNode>());
}

}  // namespace
}  // namespace qp
