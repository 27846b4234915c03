// Zevuv's moves with shades of himself, and the slower blink between six posts of his box.
#include "art/bosses/zevuv/zevuv.h"
#include "bosses/arenas.h"

namespace qp {
namespace {

// Where each shade was left, in the order they came.
std::vector<std::array<Real, 2>> shadeSpots() {
    std::vector<std::array<Real, 2>> spots;
    for (const oZevuv_Clone& clone : each<oZevuv_Clone>()) spots.push_back({clone.x, clone.y});
    return spots;
}

// A shade leaves the fight with him: it cannot be touched, and it goes once he is stunned.
TEST(ZevuvShades, CannotBeTouchedAndGoWhenHeIsStunned) {
    ZevuvDuel fight;
    oZevuv& zevuv = fight.ready();
    oZevuv_Clone& clone = VDH_ACT_SummonClone(zevuv);
    EXPECT_EQ(zevuv.clonesSummoned, 1);
    EXPECT_EQ(clone.arenaLeft, zevuv.arenaLeft);
    EXPECT_FALSE(clone.hpBar);
    fight.holdOff();
    fight.run(2);
    EXPECT_TRUE(clone.intangible);
    EXPECT_EQ(clone.state, ENEMY_STATE_INTANGIBLE);
    EXPECT_TRUE(duelingZevuv() == &zevuv);

    zevuv.stunTime = 30;
    zevuv.state = ENEMY_STATE_HIT;
    fight.run(2);
    EXPECT_FALSE(any<oZevuv_Clone>());
}

// The slash from every post: shades at four of five posts across his box, high and low by turns, and he at the last;
// they all slash at once, only he can be parried, and his end takes them with him.
TEST(ZevuvShades, SlashFromEveryPostAtOnce) {
    ZevuvDuel fight;
    oZevuv& zevuv = fight.ready();
    fight.provoke(VDH_ATK_SwingEX, 300);
    fight.runUntil([&] { return zevuv.attackScript == VDH_CLONE_Swing; }, 200);
    const Real quarter = (zevuv.arenaRight - zevuv.arenaLeft) / 4;
    const std::vector<std::array<Real, 2>> posts{{zevuv.arenaLeft, zevuv.arenaMidY - 64},
                                                 {zevuv.arenaLeft + quarter, zevuv.arenaGroundY},
                                                 {zevuv.arenaMidX, zevuv.arenaMidY - 64},
                                                 {zevuv.arenaLeft + 3 * quarter, zevuv.arenaGroundY}};
    // He hovers no lower than a body over his floor, and bobs a little.
    ASSERT_EQ(shadeSpots().size(), posts.size());
    for (std::size_t i = 0; i < posts.size(); ++i) {
        EXPECT_EQ(shadeSpots()[i][0], posts[i][0]);
        EXPECT_NEAR(shadeSpots()[i][1].value(), min(posts[i][1], zevuv.arenaGroundY - 48).value(), 12);
    }
    EXPECT_EQ(zevuv.x, zevuv.arenaRight);
    fight.run(2);
    for (const oZevuv_Clone& clone : each<oZevuv_Clone>()) {
        EXPECT_EQ(clone.attackScript, EnemyScript(VDH_CLONE_Swing));
        EXPECT_TRUE(clone.hitbox);
        EXPECT_FALSE(clone.parryZone);
    }
    EXPECT_TRUE(zevuv.parryZone);
    fight.sitOutAttack();
    EXPECT_FALSE(any<oZevuv_Clone>());
    EXPECT_EQ(zevuv.clonesSummoned, 0);
}

// The row of giant staves: shades along the top of his box, each under a staff of the violet kind, that never falls;
// they all go with his move.
TEST(ZevuvShades, RaiseARowOfStavesThatNeverFall) {
    ZevuvDuel fight;
    oZevuv& zevuv = fight.ready();
    fight.provoke(VDH_ATK_HugeEX, 300);
    fight.runUntil([&] { return zevuv.attackScript == VDH_CLONE_Huge; }, 200);
    EXPECT_EQ(zevuv.x, zevuv.arenaRight);
    EXPECT_EQ(shadeSpots().size(), 4u);
    for (const auto& [x, y] : shadeSpots()) EXPECT_NEAR(y.value(), (zevuv.arenaTopY + 96).value(), 12);
    int mostStaves = 0;
    fight.sitOutAttack([&] {
        mostStaves = std::max(mostStaves, countOf<oZevuvBigStaff>());
        for (const oZevuvBigStaff& staff : each<oZevuvBigStaff>()) {
            EXPECT_EQ(staff.sprite, sZevuvBigStaffEX);
            EXPECT_FALSE(staff.active);
            EXPECT_LT(staff.y, zevuv.arenaTopY);
        }
    });
    EXPECT_GE(mostStaves, 4);
    EXPECT_FALSE(any<oZevuv_Clone>());
    EXPECT_FALSE(any<oZevuvBigStaff>());
}

// The bouncing staff goes round his box, turned at each corner by a shade, and back into his hand after six turns, in
// either sense; the move then ends in the recovery.
TEST(ZevuvShades, BounceAStaffRoundTheBoxAndBackToHim) {
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted);
        ZevuvDuel fight;
        oZevuv& zevuv = fight.ready();
        fight.provoke(VDH_ATK_BoomerangEX, 300);
        fight.run();
        zevuv.invertPattern = inverted;
        fight.runUntil([] { return any<oZevuvStaffSpinEX>(); }, 300);
        EXPECT_EQ(shadeSpots().size(), 3u);
        EXPECT_EQ(zevuv.x, inverted ? zevuv.arenaLeft + 64 : zevuv.arenaRight - 64);
        const oZevuvStaffSpinEX& staff = the<oZevuvStaffSpinEX>();
        EXPECT_EQ(staff.xDir, inverted ? 1 : -1);
        Real bounces = 0;
        runUnhurt(
            fight,
            [&] {
                if (any<oZevuvStaffSpinEX>()) bounces = the<oZevuvStaffSpinEX>().bounces;
                return zevuv.attackScript == VDH_ATK_Fake;
            },
            600);
        EXPECT_GE(bounces, 6);
        EXPECT_FALSE(any<oZevuvStaffSpinEX>());
    }
}

// The slower blink takes him to another of its six posts each time, and is over on its fourteenth frame.
TEST(Zevuv, BlinksToAnotherPostOfHisBox) {
    ZevuvDuel fight;
    oZevuv& zevuv = fight.ready();
    std::set<std::pair<double, double>> posts;
    for (int i = 0; i < 30; ++i) {
        zevuv.state = ENEMY_STATE_ACTION;
        zevuv.actionScript = [](ZevuvBody& self) { VDH_ACT_Teleport(self); };
        zevuv.actionFrames = 0;
        const Real fromX = zevuv.x, fromY = zevuv.y;
        const int frames = fight.runUntil([&] { return zevuv.state != ENEMY_STATE_ACTION; }, 40);
        EXPECT_EQ(frames, 15);
        EXPECT_FALSE(zevuv.xTarg == fromX && zevuv.yTarg == fromY);
        EXPECT_EQ(zevuv.x, zevuv.xTarg);
        posts.insert({zevuv.xTarg.value(), zevuv.yTarg.value()});
        fight.holdOff();
    }
    EXPECT_EQ(posts.size(), 6u);
}

}  // namespace
}  // namespace qp
