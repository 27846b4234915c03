// Zevuv's second duel, in which he calls the rivals in one after another and Rudez fights beside Pyxa.
#include "bosses/arenas.h"
#include "rivals/rudez/ally.h"
#include "ui/hp_bar.h"

namespace qp {
namespace {

Diva* rivalInTheFight() {
    for (Diva& rival : each<Diva>()) return &rival;
    return nullptr;
}

// Down to his last sliver he calls the next rival in and waits far above the hall.
Diva& callNextRival(VoidHall& fight, oZevuv& zevuv) {
    zevuv.HP = 5;
    fight.runUntil([&] { return zevuv.freeWaiting; }, 120);
    fight.run();
    EXPECT_EQ(zevuv.HP, 10);
    EXPECT_TRUE(zevuv.intangible);
    EXPECT_LT(zevuv.y, zevuv.arenaTopY - 900);
    EXPECT_TRUE(zevuv.hpBar->invisOverride);
    return *rivalInTheFight();
}

// His entrance belongs to his bridge: here he waits in plain sight from the first frame, free to fight.
TEST(ZevuvRivals, WaitsWithoutHisBridgeEntrance) {
    VoidHall fight;
    const oZevuv& zevuv = the<oZevuv>();
    EXPECT_EQ(zevuv.opacity, 1);
    EXPECT_EQ(zevuv.state, ENEMY_STATE_FREE);
    EXPECT_NE(zevuv.actionScript, EnemyScript(VDH_ACT_Intro));
}

// Zizu, Soma, Zavo and Daruv in that order, each weaker, quicker, drawn violet and fighting in the hall's box; Rudez
// turns on each. A rival goes after the still of her KO, however she would end her own fight, and he comes back whole
// 30 frames later, with Rudez turned on him again. After the fourth he falls as on his bridge.
TEST(ZevuvRivals, CallsTheFourInTurnAndComesBackAfterEach) {
    VoidHall fight;
    oZevuv& zevuv = fight.ready();
    const Kind rivals[] = {kind<oZizu>, kind<oSoma>, kind<oZavo>, kind<oDaruv>};
    const Real fullHealth[] = {190, 180, 225, 140};
    EXPECT_EQ(zevuv.maxHP, 365 * 1.1);
    const oRudez_ally& rudez = the<oRudez_ally>();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Diva& rival = callNextRival(fight, zevuv);
        EXPECT_TRUE(rivals[i].includes(rival));
        EXPECT_EQ(rival.maxHP, floor(0.8 * fullHealth[i]));
        EXPECT_EQ(rival.arenaLeft, 32);
        EXPECT_EQ(rival.arenaRight, 608);
        EXPECT_TRUE(rival.forceOverlay);
        EXPECT_TRUE(rudez.targetEnemy.covers(rival));

        const Ref<Diva> her = rival;
        rival.HP = 0;
        const int frames = fight.runUntil([&] { return !her; }, 400);
        EXPECT_LT(frames, 200) << "gone after the still";
        fight.runUntil([&] { return !zevuv.freeWaiting; }, 40);
        EXPECT_EQ(zevuv.HP, zevuv.maxHP);
        EXPECT_EQ(zevuv.numberOfClones, i + 1);
        EXPECT_FALSE(zevuv.hpBar->invisOverride);
        EXPECT_TRUE(rudez.targetEnemy.covers(zevuv));
        EXPECT_TRUE(any<oArena>()) << "he stays in his arena while he waits";
    }
    zevuv.HP = 0;
    fight.runUntil([&] { return zevuv.attackScript == VDH_KO_1; }, 200);
    EXPECT_FALSE(rivalInTheFight());
}

// However hard the blow that brings him down, he keeps his sliver and calls the next rival in.
TEST(ZevuvRivals, KeepsASliverUntilTheLastRivalHasFallen) {
    VoidHall fight;
    oZevuv& zevuv = fight.ready();
    zevuv.HP = -50;
    zevuv.state = ENEMY_STATE_DEAD;
    fight.runUntil([&] { return rivalInTheFight() != nullptr; }, 120);
    EXPECT_EQ(zevuv.HP, 10);
    EXPECT_NE(zevuv.attackScript, EnemyScript(VDH_KO_1));
    EXPECT_FALSE(game().hideHUD);
}

// Once he has fallen for good he is untouchable to the end of his last scene, also after his blink, so that Rudez, who
// fights on by herself, can neither hurt nor stun him out of it.
TEST(ZevuvRivals, FallsForGoodWhileRudezFightsOn) {
    VoidHall fight;
    oZevuv& zevuv = fight.ready();
    const Ref<oZevuv> him = zevuv;
    zevuv.numberOfClones = zevuv.maxClones;
    zevuv.HP = 0;
    fight.runUntil([&] { return zevuv.attackScript == VDH_KO_1; }, 200);
    fight.readUntil(
        [&] {
            if (!him) return true;
            the<oRudez_ally>().cooldown = 0;  // she strikes every frame that she can
            EXPECT_TRUE(isIntangible(*him));
            return false;
        },
        3000);
    EXPECT_FALSE(him);
}

// His giant staves give way to a Pyxa who clings to a wall where one of them comes down, rather than push her out
// through it; on this seed one did, and she fought on from outside the hall.
TEST(ZevuvRivals, StavesNeverPushPyxaOutOfTheHall) {
    VoidHall fight(2);
    int frames = 0;
    fight.fightUntil([&] {
        const Box body = player().box();
        const bool inside = body.left >= 32 && body.right <= 608 && body.top >= 96 && body.bottom <= 480;
        EXPECT_TRUE(inside) << "at frame " << frames;
        return !inside || ++frames >= 6000;
    });
}

}  // namespace
}  // namespace qp
