// Deradu's first form: what the table of fights does not look into.
#include "bosses/arenas.h"
#include "enemies/attacks/telegraph.h"

namespace qp {
namespace {

// Whatever she draws, no attack comes three times running.
TEST(DeraduLab, NeverRepeatsAnAttackThreeTimesRunning) {
    DeraduLab lab(7);
    oDeraduP0& deradu = lab.ready();
    std::vector<EnemyScript> seen;
    lab.runUntil(
        [&] {
            Fight::protectPlayer();
            if (deradu.state == ENEMY_STATE_FREE) deradu.attackCD = min(deradu.attackCD, 1);
            if (deradu.state == ENEMY_STATE_ATTACK && deradu.elapsedATKFrames == 1) seen.push_back(deradu.attackScript);
            return seen.size() >= 40;
        },
        20'000);
    ASSERT_GE(seen.size(), 40U);
    int twice = 0;
    for (std::size_t i = 2; i < seen.size(); ++i) {
        EXPECT_FALSE(seen[i] == seen[i - 1] && seen[i] == seen[i - 2]) << "attack " << i;
        twice += seen[i] == seen[i - 1];
    }
    EXPECT_GT(twice, 0) << "an attack may come twice running";
}

// A blink that starts while she is already gone skips the vanish and puts her there at once.
TEST(DeraduLab, BlinkFromHidingArrivesAtOnce) {
    DeraduLab lab;
    oDeraduP0& deradu = lab.ready();
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        deradu.opacity = hidden ? 0 : 1;
        deradu.state = ENEMY_STATE_ACTION;
        deradu.actionFrames = 0;
        const Real fromX = deradu.x;
        EXPECT_FALSE(FRA0_ACT_Teleport(deradu, deradu.arenaLeft, deradu.arenaTopY));
        EXPECT_EQ(deradu.x, hidden ? deradu.arenaLeft : fromX);
        EXPECT_EQ(deradu.opacity, hidden ? 1 : deradu.opacity);
    }
}

// A charge shows its ring on its first step, not when it is set; one set in a hitstop waits it out whole.
TEST(DeraduLab, ChargeWarnsFromItsFirstStepAndWaitsOutAHitstop) {
    DeraduLab lab;
    lab.ready();
    const Real x = player().x, y = player().y - 200;
    raiseHitstop(30);
    oDeraduExplosion& charge = spawn<oDeraduExplosion>(x, y);
    EXPECT_FALSE(any<oDangerCircle>());
    lab.run(20);
    EXPECT_FALSE(any<oDangerCircle>());
    EXPECT_EQ(charge.initFrames, oDeraduExplosion::maxInitFrames);

    lab.runUntil([] { return !inHitstop(); });
    lab.run();
    EXPECT_TRUE(any<oDangerCircle>());
    EXPECT_LT(charge.opacity, 1);
    const int frames = lab.runUntil([] { return any<oExplosion>(); }, 200);
    EXPECT_GT(frames, oDeraduExplosion::maxInitFrames);
}

// It hurts Pyxa where it goes off, once its beat is over.
TEST(DeraduLab, ChargeHurtsWhereItGoesOff) {
    DeraduLab lab;
    lab.ready();
    const Real before = player().HP;
    spawn<oDeraduExplosion>(player().x, player().y);
    lab.run(toInt(oDeraduExplosion::maxInitFrames));
    EXPECT_EQ(player().HP, before) << "not before it goes off";
    lab.runUntil([&] { return player().HP < before; }, 120);
    EXPECT_LT(player().HP, before);
}

// Her KO holds Pyxa while she rises, and her dive ends on Pyxa wherever she is, and takes her through the portal.
TEST(DeraduLab, KODivesAtPyxaAndCarriesHerOn) {
    DeraduLab lab;
    oDeraduP0& deradu = lab.ready();
    const Ref<oDeraduP0> boss = deradu;
    deradu.HP = 0;
    lab.runUntil([&] { return deradu.state == ENEMY_STATE_ACTION; }, 400);
    lab.run(20);
    EXPECT_GT(player().noControlFrames, 0);
    EXPECT_LT(deradu.y, deradu.arenaTopY);

    lab.runUntil([&] { return !boss.alive(); }, 400);
    EXPECT_FALSE(boss.alive());
    lab.runUntil([] { return player().x == DeraduLab::landingX; }, 200);
    EXPECT_EQ(player().x, DeraduLab::landingX);
}

}  // namespace
}  // namespace qp
