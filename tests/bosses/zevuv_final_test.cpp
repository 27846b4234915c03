#include "art/bosses/zevuv/final.h"
#include "bosses/arenas.h"
#include "bosses/zevuv/sky_hazards.h"
#include "combat/moves.h"
#include "core/effects/screen.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/pickups/star_node.h"
#include "rivals/zizu/zizu.h"

namespace qp {
namespace {

int superStars() {
    int count = 0;
    for (const oStarNode& star : each<oStarNode>()) count += star.super;
    return count;
}

oZevuvFinalP1& readyInTheSky(FinalSky& fight) { return *as<oZevuvFinalP1>(&fight.ready()); }

// Past his entrance and his first summon, with the rival he brought sent away.
oZevuvFinalP12& readyToSummon(FinalSky& fight) {
    auto& zevuv = *as<oZevuvFinalP12>(&fight.ready());
    for (Diva& rival : each<Diva>()) destroy(rival);
    fight.run();
    return zevuv;
}

// --- The first arena ---

// At half health he opens up once his move is over, throws her off and spills nodes; his first attack after it is
// always the charge.
TEST(ZevuvFinal, OpensUpAtHalfHealthAndChargesFirst) {
    FinalSky fight;
    oZevuvFinalP1& zevuv = readyInTheSky(fight);
    zevuv.HP = zevuv.maxHP / 2;
    fight.runUntil([&] { return zevuv.state == ENEMY_STATE_ACTION && zevuv.actionScript == HLF1_ACT_Open; });
    EXPECT_EQ(zevuv.phase, BOSS_PHASE_TWO);
    EXPECT_LT(player().velX, 0);
    fight.runUntil([&] { return zevuv.state == ENEMY_STATE_ATTACK; }, 600);
    EXPECT_EQ(zevuv.attackScript, EnemyScript(HLF1_ATK_Charge));
    EXPECT_EQ(zevuv.restingSprite, sZevuvFinalOpen);
}

// Parried, the meteor is thrown back and costs him 15, but never past where his charge began, for beyond it his arena
// would end; unparried it crawls to the arena's left edge and ends in the
// void beam, behind which he hides until it has faded.
TEST(ZevuvFinal, ChargeIsParriedBackOrEndsInTheVoidBeam) {
    FinalSky fight;
    oZevuvFinalP1& zevuv = readyInTheSky(fight);
    zevuv.phase = BOSS_PHASE_TWO;
    fight.provoke(HLF1_ATK_Charge, 600);
    fight.runUntil([&] { return zevuv.elapsedATKFrames > 80; });
    ASSERT_TRUE(zevuv.parryZone);
    const Real before = zevuv.HP;
    zevuv.parriedThisFrame = true;
    fight.run();
    EXPECT_EQ(zevuv.HP, before - 15);
    EXPECT_GT(zevuv.velX, 0);
    fight.run();
    EXPECT_TRUE(zevuv.parryZone) << "a new one, so that it can always be parried";
    for (int i = 0; i < 12; ++i) {
        zevuv.parriedThisFrame = true;
        fight.run(3);
        EXPECT_LE(zevuv.x, zevuv.xTarg) << "thrown back no further than where his charge began";
    }

    zevuv.x = zevuv.arenaLeft + 100;
    fight.runUntil([&] { return any<oVoidBeam>(); }, 600);
    EXPECT_EQ(zevuv.size, 0);
    EXPECT_TRUE(zevuv.intangible);
    const oVoidBeam& beam = the<oVoidBeam>();
    EXPECT_EQ(beam.x, zevuv.arenaLeft - 32);
    EXPECT_EQ(beam.baseSize, 2);
    fight.runUntil([&] { return !any<oVoidBeam>(); }, 400);
    EXPECT_EQ(zevuv.state, ENEMY_STATE_ATTACK);
    EXPECT_GT(zevuv.elapsedATKFrames, 375);
    fight.runUntil([&] { return zevuv.state == ENEMY_STATE_FREE; }, 100);
    EXPECT_EQ(zevuv.size, 1);
}

// The darkness of his KO runs out under the white of the portal out of his arena, so that the portal opens on the next
// sky rather than on black.
TEST(ZevuvFinal, DarknessOfHisKOEndsUnderThePortal) {
    FinalSky fight;
    oZevuvFinalP1& zevuv = readyInTheSky(fight);
    const Ref<oZevuvFinalP1> him(zevuv);
    zevuv.HP = 0;
    fight.runUntil([&] { return !him; }, 600);
    ASSERT_TRUE(inHitstop()) << "the portal's";
    EXPECT_TRUE(any<fxBgDarken>());
    fight.runUntil([] { return !inHitstop(); }, 200);
    EXPECT_FALSE(any<fxBgDarken>());
}

// His ring keeps handles to its orbs: one gone under a stun, or a laser that outlives its orb, harms nothing.
TEST(ZevuvFinal, RingOutlivesItsOrbs) {
    FinalSky fight;
    oZevuvFinalP1& zevuv = readyInTheSky(fight);
    fight.provoke(HLF1_ATK_Orbs, 300);
    fight.runUntil([&] { return zevuv.ammo >= 2 && any<oLaser>(); }, 600);
    destroyAll(kind<oZevuvFP1_Orb>);
    fight.sitOutAttack();
    EXPECT_FALSE(zevuv.hasOrbList);
    EXPECT_TRUE(fight.takeErrors().empty());
}

// A laser that catches her leaves nothing; one that she slips pays one star at the point it aimed at.
TEST(ZevuvFinal, AnOrbPaysOnceForALaserThatMisses) {
    for (const bool slips : {false, true}) {
        SCOPED_TRACE(slips);
        FinalSky fight;
        readyInTheSky(fight);
        oPlayer& pyxa = player();
        auto& orb = spawn<oZevuvFP1_Orb>(pyxa.x + 200, pyxa.y);
        orb.active = true;
        fight.runUntil([&] { return orb.initDelay <= 3; });
        const Real aimedX = orb.laserX;
        if (slips) pyxa.y -= 300;
        fight.run(90);
        EXPECT_EQ(superStars(), slips ? 1 : 0);
        if (slips) {
            EXPECT_EQ(first<oStarNode>()->xStart, aimedX);
        }
    }
}

// A staff sent back strikes him once and clears the staves it meets; once well out of view it is gone.
TEST(ZevuvFinal, StaffSentBackStrikesOnceAndGoes) {
    FinalSky fight;
    oZevuvFinalP1& zevuv = readyInTheSky(fight);
    auto& staff = spawn<oZevuvFP1_StaffSpin>(zevuv.x - 100, zevuv.y);
    const Ref<oZevuvFP1_StaffSpin> inTheWay(staff);
    auto& back = spawn<oZevuvFP1_StaffSpinKO>(zevuv.x - 160, zevuv.y);
    const Ref<oZevuvFP1_StaffSpinKO> flying(back);
    const Real before = zevuv.HP;
    fight.runUntil([&] { return back.enemyHit; }, 60);
    fight.run(10);
    EXPECT_LT(zevuv.HP, before);
    EXPECT_FALSE(inTheWay);
    const Real afterOne = zevuv.HP;
    fight.runUntil([&] { return !flying; }, 600);
    EXPECT_EQ(zevuv.HP, afterOne);
}

// A struck small orb takes 10 from him, but never below 50.
TEST(ZevuvFinal, SmallOrbsNeverTakeHimBelowFifty) {
    struct Case {
        Real HP, after;
    };
    for (const Case& c : {Case{100, 90}, Case{55, 50}, Case{50, 50}, Case{30, 30}}) {
        SCOPED_TRACE(c.HP.value());
        FinalSky fight;
        oZevuvFinalP1& zevuv = readyInTheSky(fight);
        zevuv.HP = c.HP;
        auto& orb = spawn<oZevuvFP1_MiniOrb>(player().x + 400, player().y - 200);
        const Ref<oZevuvFP1_MiniOrb> struck(orb);
        orb.active = true;
        orb.hitThisFrame = true;
        fight.run();
        EXPECT_EQ(zevuv.HP, c.after);
        EXPECT_FALSE(struck);
    }
}

// --- The second arena ---

// The killing star waits out a hitstop, in which her blow could not land; then it finishes him.
TEST(ZevuvFinal, KillingStarWaitsUntilItsBlowCanLand) {
    FinalSky fight(1, FinalSky::Phase::summons);
    oZevuvFinalP12& zevuv = readyToSummon(fight);
    zevuv.HP = 200;
    CreateZevuvDivaStar(zevuv.x, zevuv.y, zevuv.depth, 0.2, 0, 200, 50);
    globals().hitstopFrames = 40;
    fight.run(20);
    EXPECT_TRUE(any<oZevuvFP12_DivaStar>());
    EXPECT_EQ(zevuv.HP, 200);
    fight.runUntil([&] { return zevuv.HP <= 0 || zevuv.actionScript == HLF1B_ACT_KO; }, 120);
    EXPECT_FALSE(any<oZevuvFP12_DivaStar>());
}

// A star worth less than he has left takes its worth and makes him reel; a reel that a star starts late in another
// action, its clock already past the end, still ends.
TEST(ZevuvFinal, StarsMakeHimReelAndTheReelEnds) {
    FinalSky fight(1, FinalSky::Phase::summons);
    oZevuvFinalP12& zevuv = readyToSummon(fight);
    CreateZevuvDivaStar(zevuv.x, zevuv.y, zevuv.depth, 0.2, 0, 250, 50);
    fight.runUntil([&] { return !any<oZevuvFP12_DivaStar>(); }, 60);
    EXPECT_EQ(zevuv.HP, 1000);
    EXPECT_EQ(zevuv.actionScript, EnemyScript(HLF1B_ACT_Recoil));

    zevuv.ammo = -9'999'999'999'999;
    zevuv.state = ENEMY_STATE_ACTION;
    zevuv.actionScript = HLF1B_ACT_Recoil;
    zevuv.actionFrames = 80;
    fight.run(2);
    EXPECT_EQ(zevuv.state, ENEMY_STATE_FREE);
}

// A parried palm becomes a star launched the way she faces; the rival he summons comes weakened, white, and leaves a
// star where she falls.
TEST(ZevuvFinal, PalmsAndRivalsTurnIntoStars) {
    FinalSky fight(1, FinalSky::Phase::summons);
    oZevuvFinalP12& zevuv = readyToSummon(fight);
    auto& palm = spawn<oZevuvFP12_Palm>(zevuv.arenaMidX, zevuv.arenaMidY);
    fight.run(7);
    player().face(-1);
    palm.parriedThisFrame = true;
    fight.run();
    ASSERT_TRUE(any<oZevuvFP12_DivaStar>());
    EXPECT_EQ(the<oZevuvFP12_DivaStar>().attackDamage, 200);
    destroyAll(kind<oZevuvFP12_DivaStar>);

    oZizu& zizu = spawn<oZizu>(zevuv.arenaRight - 64, zevuv.arenaMidY);
    const Ref<oZizu> rival(zizu);
    EXPECT_EQ(zizu.maxHP, 250);
    EXPECT_TRUE(zizu.forceOverlay);
    EXPECT_EQ(zizu.ultimateCD, 6e27);
    fight.run(30);
    zizu.HP = 0;
    fight.runUntil([&] { return any<oZevuvFP12_DivaStar>(); }, 200);
    EXPECT_FALSE(rival);
    EXPECT_EQ(the<oZevuvFP12_DivaStar>().attackDamage, 250);
}

// --- Both ---

// At no health his KO action starts on the frame of the blow, under the still of the KO: he is already where he
// floats, with one health, while the still holds, and the HUD is back once it is over.
TEST(ZevuvFinal, KOActionStartsOnTheFrameOfTheBlow) {
    const auto check = [](FinalSky& fight, class_enemy& zevuv, EnemyScript ko) {
        zevuv.x += 100;
        zevuv.HP = 0;
        fight.run();
        EXPECT_TRUE(inHitstop());
        EXPECT_EQ(zevuv.state, ENEMY_STATE_ACTION);
        EXPECT_EQ(zevuv.actionScript, ko);
        EXPECT_EQ(zevuv.HP, 1);
        EXPECT_LE(abs(zevuv.x - zevuv.xStart), 25) << "shaken about where he floats, at most";
        EXPECT_TRUE(game().hideHUD);
        fight.runUntil([] { return !inHitstop(); }, 200);
        fight.run();
        EXPECT_FALSE(game().hideHUD);
    };
    {
        FinalSky fight;
        check(fight, readyInTheSky(fight), HLF1_ACT_KO);
    }
    {
        FinalSky fight(1, FinalSky::Phase::summons);
        check(fight, readyToSummon(fight), HLF1B_ACT_KO);
    }
}

// --- The crossing ---

// Any blow shatters a rock, and so does touching her while she reels from it. One that has drifted past her and out
// of view goes.
TEST(ZevuvFinal, RocksShatterUnderBlowsAndGoOnceDriftedPast) {
    FinalSky fight;
    readyInTheSky(fight);
    oPlayer& pyxa = player();
    auto& rock = spawn<oZevuvROCK>(pyxa.x + 300, pyxa.y);
    const Ref<oZevuvROCK> struck(rock);
    rock.hitThisFrame = true;
    fight.run();
    EXPECT_FALSE(struck);

    auto& knocking = spawn<oZevuvROCK>(pyxa.x, pyxa.y);
    knocking.size = 3;
    const Ref<oZevuvROCK> knocked(knocking);
    fight.runUntil([&] { return PlayerIsHyperHit(); }, 20);
    fight.run(2);
    EXPECT_FALSE(knocked);

    const Ref<oZevuvROCK> drifting(spawn<oZevuvROCK>(pyxa.x + 300, pyxa.y - 200));
    fight.runUntil([&] { return !drifting; }, 1200);
}

// A parried meteor flies the way she faces, or straight up or down under such a blow; it clears what is in its way
// and leaves her alone.
TEST(ZevuvFinal, ParriedMeteorFliesAsTheBlowSends) {
    struct Case {
        AttackDir aim;
        Real velX, velY;
    };
    for (const Case& c :
         {Case{ATTACK_DIR_NEUTRAL, -20, 0}, Case{ATTACK_DIR_UP, 0, -20}, Case{ATTACK_DIR_DOWN, 0, 20}}) {
        SCOPED_TRACE(int(c.aim));
        FinalSky fight;
        readyInTheSky(fight);
        oPlayer& pyxa = player();
        pyxa.face(-1);
        pyxa.attackDirection = c.aim;
        auto& meteor = spawn<oZevuvMeteor>(pyxa.x + 300, pyxa.y);
        meteor.parriedThisFrame = true;
        fight.run();
        ASSERT_TRUE(any<oZevuvMeteorKO>());
        const oZevuvMeteorKO& back = the<oZevuvMeteorKO>();
        EXPECT_EQ(back.velX, c.velX);
        EXPECT_EQ(back.velY, c.velY);
        EXPECT_FALSE(back.hyperDamage);
        const Ref<oZevuvROCK> inItsWay(spawn<oZevuvROCK>(back.x + c.velX, back.y + c.velY));
        fight.run(2);
        EXPECT_FALSE(inItsWay);
    }
}

// The stream sends nodes and rocks at once, meteors after 211 frames, all within its band; its end holds it and clears
// the meteors out of view.
TEST(ZevuvFinal, HazardStreamFeedsAndPauses) {
    FinalSky fight;
    readyInTheSky(fight);
    oPlayer& pyxa = player();
    auto& stream = spawn<trigZevuvFinalHazards>(pyxa.x, pyxa.y);
    stream.scaleX = 20;
    stream.scaleY = 12;
    fight.run();
    EXPECT_TRUE(stream.active);
    EXPECT_EQ(superStars(), 3);
    int rocks = 0;
    for (const oZevuvROCK& rock : each<oZevuvROCK>()) {
        ++rocks;
        EXPECT_GE(rock.y, stream.box().top);
        EXPECT_LE(rock.y, stream.box().bottom);
    }
    EXPECT_GE(rocks, 2);
    fight.run(209);
    EXPECT_FALSE(any<oZevuvMeteor>());
    fight.run(2);
    EXPECT_TRUE(any<oZevuvMeteor>());

    stream.x += 5000;
    spawn<trigZevuvFinalHazardsEnd>(pyxa.x, pyxa.y);
    fight.run(2);
    EXPECT_FALSE(stream.active);
    EXPECT_FALSE(any<oZevuvMeteor>());
}

// Switched on, which no room does, the stream also warns along her height every 360 frames: a strip 2560 px long
// that points left for 60 frames, and no shot follows it.
TEST(ZevuvFinal, HazardStreamWarnsAlongHerHeightOnlyWhenAsked) {
    for (const bool lasers : {false, true}) {
        SCOPED_TRACE(lasers);
        FinalSky fight;
        readyInTheSky(fight);
        oPlayer& pyxa = player();
        auto& stream = spawn<trigZevuvFinalHazards>(pyxa.x, pyxa.y);
        stream.scaleX = 20;
        stream.scaleY = 12;
        stream.spawnNodes = stream.spawnMeteors = stream.spawnRocks = false;
        stream.spawnLasers = lasers;
        fight.run(360);
        EXPECT_FALSE(any<oDangerRect>());
        fight.run(2);
        ASSERT_EQ(countOf<oDangerRect>(), lasers ? 1 : 0);
        if (!lasers) continue;
        const oDangerRect& strip = the<oDangerRect>();
        EXPECT_EQ(strip.length, 2560);
        EXPECT_EQ(strip.rotation, 180);
        EXPECT_EQ(strip.maxDuration, 60);
        EXPECT_NEAR(strip.y.value(), pyxa.y.value(), 1);
    }
}

}  // namespace
}  // namespace qp
