// MANIFEST ZEVUV: what the table of fights does not look into.
#include "art/bosses/zevuv/manifest.h"
#include "bosses/arenas.h"
#include "bosses/zevuv/final.h"
#include "combat/moves.h"
#include "dialogue/cutins/boss_intro.h"
#include "enemies/reactions.h"
#include "stage/goal.h"
#include "support/drawn.h"
#include "ui/bindings.h"

namespace qp {
namespace {

oZevuvFinalP2& zevuv() { return the<oZevuvFinalP2>(); }

void provokeProtected(ManifestSky& sky, EnemyScript attack, Real gap, int frames) {
    sky.provoke(attack, gap);
    for (int i = 0; i < frames; ++i) {
        Fight::protectPlayer();
        sky.holdOff();
        sky.run();
    }
}

// The first time, he forms out of the dark unseen, shows himself at 1389 and is free at 1569, and the title card
// follows him; a retry in the same room meets him at once, under his own sky, and without the card.
TEST(ManifestSky, ArrivesOnceAndARetryMeetsHimAtOnce) {
    ManifestSky sky;
    int shown = -1, lastFrame = -1;
    bool sawCard = false, portrait = false;
    runUnhurt(
        sky,
        [&] {
            const oZevuvFinalP2& boss = zevuv();
            if (shown < 0 && boss.visible) shown = toInt(boss.actionFrames);
            if (boss.state == ENEMY_STATE_ACTION) lastFrame = toInt(boss.actionFrames);
            sawCard |= any<oBossIntro>();
            // The card draws him as its portrait, and Pyxa over him.
            for (const DrawnSprite& face : drawnSprites(sZevuvFP2_Face)) portrait |= face.inScreenSpace;
            return sawCard && boss.state == ENEMY_STATE_FREE;
        },
        2000);
    EXPECT_TRUE(portrait);
    EXPECT_EQ(shown, 1390);
    EXPECT_EQ(lastFrame, 1569);
    EXPECT_TRUE(game().finalPhaseIntro);
    EXPECT_TRUE(findLayer("P2_Sky") == nullptr || findLayer("P2_Sky")->visible);

    player().HP = 0;
    sky.awaitNextRoom(2000);
    sky.run(10);
    EXPECT_TRUE(zevuv().bgActive);
    EXPECT_TRUE(zevuv().visible);
    EXPECT_GE(zevuv().hazardCD, zevuv().maxHazardCD - 10) << "the rift counts from the retry";
    sky.runUntil([&] { return zevuv().state == ENEMY_STATE_ATTACK; }, 300);
    EXPECT_FALSE(any<oBossIntro>());
}

// The halo draws those palms of its three rings that reach into the view, each where its ring and its turn put it, and
// none that lies wholly outside the view.
TEST(ManifestSky, TheHaloDrawsThePalmsInViewWhereTheirRingsPutThem) {
    struct Ring {
        int palms;
        Real radius, scale;
        int turn;
    };
    constexpr Ring rings[] = {{12, 640, 1, -1}, {18, 800, 0.75, 1}, {24, 1000, 0.5, -1}};
    const SpriteInfo& palm = info(sZevuvFP2_Palm_Dark);
    const Real farthest =
        lengthOf(max(palm.originX, palm.width - palm.originX), max(palm.originY, palm.height - palm.originY));

    ManifestSky sky;
    oZevuvFinalP2& boss = sky.ready();
    for (int frames : {1, 97}) {
        sky.run(frames);
        boss.shakeFrames = 0;
        sky.run();
        const View& seen = view();
        const auto inWorld = [](Sprite sprite) {
            std::vector<DrawnSprite> drawn = drawnSprites(sprite);
            std::erase_if(drawn, [](const DrawnSprite& each) { return each.inScreenSpace; });
            return drawn;
        };
        ASSERT_EQ(inWorld(sZevuvFP2_Halo).size(), 1);
        const Transform centre = inWorld(sZevuvFP2_Halo)[0].transform;

        std::vector<std::pair<float, float>> expected, drawn;
        for (const Ring& ring : rings) {
            for (int i = 0; i < ring.palms; ++i) {
                const Real angle = ring.turn * boss.haloAngle + 360.0 / ring.palms * i;
                const Real x = centre.x + alongX(ring.radius, angle), y = centre.y + alongY(ring.radius, angle);
                const Real reach = farthest * ring.scale;
                if (x + reach < seen.x || x - reach > seen.x + seen.width || y + reach < seen.y ||
                    y - reach > seen.y + seen.height)
                    continue;
                expected.emplace_back(static_cast<float>(x), static_cast<float>(y));
            }
        }
        for (const DrawnSprite& each : inWorld(sZevuvFP2_Palm_Dark))
            drawn.emplace_back(each.transform.x, each.transform.y);
        ASSERT_GT(expected.size(), 0);
        ASSERT_LT(expected.size(), 54) << "some palms lie outside the view";
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].first, expected[i].first, 0.01) << i;
            EXPECT_NEAR(drawn[i].second, expected[i].second, 0.01) << i;
        }
    }
}

// In any other mode than the story his arrival takes 180 frames.
TEST(ManifestSky, ArrivesQuicklyInOtherModes) {
    ManifestSky sky(1, [] { game().gameMode = GAME_MODE_BOSS_RUSH; });
    const int frames = runUnhurt(
        sky, [&] { return zevuv().state == ENEMY_STATE_FREE; }, 1000);
    EXPECT_LT(frames, 260);
}

// A star with more than he has left strikes through her own blow, which a hitstop would swallow: it waits for the
// hitstop to end, and then ends him.
TEST(ManifestSky, ALethalStarWaitsForItsBlowToLand) {
    ManifestSky sky;
    oZevuvFinalP2& boss = sky.ready();
    boss.HP = 50;
    globals().hitstopFrames = 40;
    oZevuvFP2_ParryStar& star = CreateZevuvParryStar(boss.x, boss.y, boss.depth - 10, 0.2, 0, 75, 0);
    const Ref<oZevuvFP2_ParryStar> handle = star;
    sky.run(20);
    EXPECT_TRUE(handle.alive()) << "spent in the hitstop";
    EXPECT_EQ(boss.HP, 50);
    sky.runUntil([&] { return !handle.alive(); }, 120);
    EXPECT_LE(boss.HP, 0);
    sky.runUntil([] { return !any<oZevuvFinalP2>(); }, 800);
}

// A blade parried off the ring is gone, and its place in the ring stays empty: the ring goes on placing and
// launching the others in their order, on their own frames.
TEST(ManifestSky, TheRingKeepsItsOrderWithoutAParriedBlade) {
    ManifestSky sky;
    oZevuvFinalP2& boss = sky.ready();
    provokeProtected(sky, HLF2_ATK_Orbs, 300, 100);
    ASSERT_TRUE(boss.orbList);
    ASSERT_EQ(boss.orbList->size(), 12u);
    oZevuvFP2_Blade& third = *(*boss.orbList)[2];
    third.parriedThisFrame = true;
    sky.run(2);
    EXPECT_FALSE((*boss.orbList)[2].alive());
    EXPECT_EQ(countOf<oZevuvFP2_Blade>(), 11);
    EXPECT_EQ(countOf<oZevuvFP2_ParryStar>(), 1);

    runUnhurt(
        sky, [&] { return boss.elapsedATKFrames >= 166; }, 200);
    for (const int launched : {0, 1, 3}) EXPECT_TRUE((*boss.orbList)[launched]->active) << launched;
    EXPECT_FALSE((*boss.orbList)[4]->active) << "its turn comes at 175";
}

// Her counter, while the ring waits, turns every blade into a star at once.
TEST(ManifestSky, ACounterTakesTheWholeRing) {
    ManifestSky sky;
    oZevuvFinalP2& boss = sky.ready();
    provokeProtected(sky, HLF2_ATK_Orbs, 300, 100);
    oPlayer& pyxa = player();
    pyxa.state = PLAYER_STATE_ATTACK;
    pyxa.attackScript = EXATK_Counter;
    pyxa.elapsedATKFrames = 0;
    pyxa.dashCounter = true;
    sky.run();
    EXPECT_EQ(countOf<oZevuvFP2_Blade>(), 0);
    EXPECT_EQ(countOf<oZevuvFP2_ParryStar>(), 12);
    const Real before = boss.HP;
    sky.runUntil([] { return !any<oZevuvFP2_ParryStar>(); }, 400);
    EXPECT_EQ(boss.HP, before - 240);
}

// When the rift and the meteor are due at the same choice, the rift comes, and the meteor waits 900 steps more; an
// ordinary attack never follows itself; and once her cut-in has struck him, the rift never comes again.
TEST(ManifestSky, ChoosesTheRiftBeforeTheMeteorAndNeverRepeatsAHand) {
    ManifestSky sky;
    oZevuvFinalP2& boss = sky.ready();
    boss.HP = 0.3 * boss.maxHP;
    boss.hazardCD = boss.strongAtkCD = 0;
    boss.attackCD = 1;
    sky.run();
    EXPECT_TRUE(boss.attackScript == EnemyScript(HLF2_ATK_GiantRift));
    EXPECT_GE(boss.strongAtkCD, boss.maxStrongAtkCD - 1);

    destroyAll<oZevuvFP2_Rift>();
    boss.stopUsingRift = true;
    EnemyScript last = boss.attackScript;
    for (int i = 0; i < 40; ++i) {
        boss.state = ENEMY_STATE_FREE;
        boss.attackCD = 1;
        boss.hazardCD = 0;
        boss.strongAtkCD = boss.maxStrongAtkCD;
        sky.run();
        EXPECT_FALSE(boss.attackScript == EnemyScript(HLF2_ATK_GiantRift));
        EXPECT_FALSE(boss.attackScript == last) << i;
        last = boss.attackScript;
        clearManifestProps();
    }
}

// The rift drains her only on the fifteenth step of unbroken contact within 80 px of its middle, and only then can
// it be countered; the counter out of it is the cut-in, whose strike ends him and closes the rift for good.
TEST(ManifestSky, TheRiftDrainsAndItsCounterEndsTheFight) {
    ManifestSky sky;
    oZevuvFinalP2& boss = sky.ready();
    boss.HP = 0.3 * boss.maxHP;
    provokeProtected(sky, HLF2_ATK_GiantRift, 400, 62);
    oZevuvFP2_Rift& rift = the<oZevuvFP2_Rift>();
    const auto stayIn = [&](Real off) {
        oPlayer& pyxa = player();
        pyxa.x = rift.x - off;
        pyxa.y = rift.y;
        pyxa.hyperNodeTick = false;
        sky.holdOff();
        sky.run();
    };
    // On its rim, beyond 80 px, it never drains.
    for (int step = 0; step < 40; ++step) stayIn(120);
    EXPECT_EQ(rift.hits, 0);
    stayIn(400);
    const Real nodes = player().nodes;
    int drainedAt = 0;
    while (rift.hits == 0 && drainedAt < 40) {
        EXPECT_FALSE(rift.counterable);
        stayIn(0);
        ++drainedAt;
    }
    EXPECT_EQ(drainedAt, 15);
    EXPECT_EQ(player().nodes, nodes - 25);
    sky.run();
    EXPECT_TRUE(rift.counterable);

    // Her dash into it stops time, and her blow out of the stop is the cut-in.
    sky.runUntil(
        [&] {
            player().x = rift.x - 100;
            player().y = rift.y;
            sky.holdOff();
            if (player().dashDodge) return true;
            sky.tap(bindings().k_dash2);
            return false;
        },
        60);
    sky.run(15);  // she slips aside first
    sky.tap(bindings().k_punch2);
    EXPECT_TRUE(player().attackScript == Script<Player>(EXATK_AltCounter));
    sky.runUntil([] { return !any<oZevuvFinalP2>() || the<oZevuvFinalP2>().stopUsingRift; }, 800);
    EXPECT_TRUE(!any<oZevuvFinalP2>() || boss.stopUsingRift);
    sky.runUntil([] { return !any<oZevuvFinalP2>(); }, 1200);
    EXPECT_FALSE(any<oZevuvFP2_Rift>());
}

// Each blow halves the meteor's armour, so that the next parries it; every second parry bursts three stars from it,
// and the fifth breaks it into the great star. Left alone, it lands in a void beam, and the attack waits for that.
TEST(ManifestSky, TheMeteorIsKeptUpByParriesOrLandsInAVoidBeam) {
    ManifestSky sky;
    oZevuvFinalP2& boss = sky.ready();
    provokeProtected(sky, HLF2_ATK_MeteorBig, 0, 50);
    oZevuvFP2_Meteor& meteor = the<oZevuvFP2_Meteor>();
    const Ref<oZevuvFP2_Meteor> handle = meteor;
    int bursts = 0;
    for (int parry = 1; parry <= 5; ++parry) {
        meteor.parriedThisFrame = true;
        const int stars = countOf<oZevuvFP2_ParryStar>();
        sky.run();
        Fight::protectPlayer();
        bursts += countOf<oZevuvFP2_ParryStar>() > stars;
    }
    EXPECT_EQ(bursts, 3) << "two bursts, and the great star";
    EXPECT_FALSE(handle.alive());

    ManifestSky other;
    other.ready();
    provokeProtected(other, HLF2_ATK_MeteorBig, -400, 50);
    runUnhurt(
        other,
        [&] {
            other.holdOff();
            return any<oVoidBeam>();
        },
        600);
    EXPECT_FALSE(any<oZevuvFP2_Meteor>());
    EXPECT_EQ(the<oVoidBeam>().baseSize, 3);
    EXPECT_EQ(the<oZevuvFinalP2>().state, ENEMY_STATE_ATTACK) << "it waits for the beam";
    (void)boss;
}

// Her ultimate keeps the meteor up too: every blow of it that lands is half a parry, so ten blows break it, with the
// bursts of stars at the fourth and the eighth.
TEST(ManifestSky, TenBlowsOfHerUltimateBreakTheMeteor) {
    ManifestSky sky;
    sky.ready();
    provokeProtected(sky, HLF2_ATK_MeteorBig, 0, 50);
    oZevuvFP2_Meteor& meteor = the<oZevuvFP2_Meteor>();
    const Ref<oZevuvFP2_Meteor> handle = meteor;
    oPlayer& pyxa = player();
    std::vector<int> burstsAt;
    for (int blow = 1; blow <= 10; ++blow) {
        Fight::protectPlayer();
        // The beam's blows stand the world still, and her in her ultimate with it.
        pyxa.state = PLAYER_STATE_ATTACK;
        pyxa.attackScript = UATK_ResonanceBreaker;
        pyxa.x = meteor.x;
        pyxa.y = meteor.y;
        globals().hitstopFrames = 10;
        const int stars = countOf<oZevuvFP2_ParryStar>();
        EnemyAttackReactions(meteor, 15, 0, 10, 50);
        sky.run();
        EXPECT_EQ(meteor.hitsTaken, 0.5 * blow) << blow;
        if (countOf<oZevuvFP2_ParryStar>() > stars) burstsAt.push_back(blow);
    }
    EXPECT_EQ(burstsAt, (std::vector<int>{4, 8}));
    globals().hitstopFrames = 0;
    sky.run();
    EXPECT_FALSE(handle.alive());
}

// The rain that he never chooses: 45 of the first form's small orbs, one every second frame from 39 to 127, out of
// one point over the middle of his box, each falling within 30 degrees of straight down and unable to hurt him; the
// attack ends at 204.
TEST(ManifestSky, HisRainOfSmallOrbsFallsFromOverTheMiddleOfHisBox) {
    ManifestSky sky;
    oZevuvFinalP2& boss = sky.ready();
    sky.provoke(HLF2_ATK_Meteors, 0);
    int firstAt = -1;
    for (int frame = 1; frame <= 200; ++frame) {
        Fight::protectPlayer();
        sky.holdOff();
        sky.run();
        if (firstAt < 0 && any<oZevuvFP1_MiniOrb>()) firstAt = toInt(boss.elapsedATKFrames);
    }
    EXPECT_EQ(firstAt, 40) << "the first orb comes on frame 39";
    EXPECT_EQ(countOf<oZevuvFP1_MiniOrb>(), 45);
    for (const oZevuvFP1_MiniOrb& orb : each<oZevuvFP1_MiniOrb>()) {
        EXPECT_TRUE(orb.active && !orb.intangible && !orb.damageBoss);
        EXPECT_GE(orb.direction, 240);
        EXPECT_LE(orb.direction, 300);
        EXPECT_EQ(toInt(orb.direction) % 5, 0);
        EXPECT_GT(orb.y, boss.arenaTopY - 192) << "it falls";
    }
    EXPECT_EQ(boss.state, ENEMY_STATE_ATTACK);
    sky.runUntil([&] { return boss.state == ENEMY_STATE_FREE; }, 10);
    EXPECT_EQ(boss.size, 1);
}

// At no health he stands still once, falls over 420 frames, and sets her down at the marker for what comes after,
// with the HUD, the timer and the pause key back.
TEST(ManifestSky, HisFallCarriesHerOn) {
    ManifestSky sky;
    oZevuvFinalP2& boss = sky.ready();
    boss.HP = 0;
    const int frames = sky.runUntil([] { return !any<oZevuvFinalP2>(); }, 1000);
    EXPECT_GE(frames, 420 + 135);
    EXPECT_EQ(player().x, ManifestSky::afterX);
    EXPECT_EQ(player().y, ManifestSky::afterY);
    EXPECT_EQ(player().facingDir, 1);
    EXPECT_FALSE(game().hideHUD);
    EXPECT_FALSE(game().pauseOverride);
}

// In any other mode his fall is the goal: the white comes down, the music goes, and the goal over him takes her.
TEST(ManifestSky, HisFallIsTheGoalInOtherModes) {
    ManifestSky sky(1, [] { game().gameMode = GAME_MODE_BOSS_RUSH; });
    sky.ready().HP = 0;
    sky.runUntil([] { return !any<oZevuvFinalP2>(); }, 1000);
    ASSERT_TRUE(any<oGoalTrigAlt>());
    EXPECT_TRUE(the<oGoalTrigAlt>().trigger_active);
    EXPECT_FALSE(any<oArena>());
    EXPECT_NE(player().x, ManifestSky::afterX) << "she is not carried on to the story's end";
}

}  // namespace
}  // namespace qp
