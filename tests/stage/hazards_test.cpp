/*
 * Puts hazards at measured distances from the player in a dojo, lets her walk, dash, stand still
 * or punch, and checks the damage and the timing frame by frame. Except in the tile row test, each
 * case builds a new world, so nothing carries over from one to the next. Distances are relative to
 * her position, with positive values ahead and below. The barrages are timed by watching for new
 * instances of their shot while their trigger lives, and many expected counts are exact, so a
 * change of one frame in a hazard's cycle shows up here.
 */
#include "art/stage/hazards.h"
#include "bosses/bastion/stage_missile.h"
#include "bosses/dedezuzar/waterfall.h"
#include "combat/dojo.h"
#include "enemies/enemy.h"
#include "gimmicks/zones/wind.h"
#include "roster/phospha/sawblade.h"
#include "stage/arena/delayer.h"
#include "stage/fall_checkpoint.h"
#include "stage/hazards/barrages.h"
#include "stage/hazards/crusher.h"
#include "stage/hazards/hazard_kit.h"
#include "stage/hazards/lava.h"
#include "stage/hazards/spike_wheel.h"
#include "stage/hazards/spikes.h"
#include "stage/hazards/time_laser.h"
#include "support/drawn.h"

namespace qp {
namespace {

class Gauntlet : public Dojo {
public:
    Instance& put(std::string_view kindName, Real ahead, Real below = 0) {
        return spawn(findKind(kindName), pyxa.x + ahead, pyxa.y + below);
    }
    bool hurt() const { return pyxa.HP < pyxa.maxHP; }

    void dashRight() {
        hold(Key::Right);
        tap(dashKey);
        release(Key::Right);
    }
    void giveFallCheckpoint() { pyxa.lastFallCheckpoint = spawn<oFallCheckpoint>(pyxa.x - 300, pyxa.y - 32); }

    // The frames, counted from 0, on which another instance of the kind appears while the trigger lasts.
    std::vector<int> framesOfEach(Kind shot, const Ref<>& trigger, int limit = 1200) {
        std::vector<int> frames;
        // References and not addresses: a shot may take the place of one that has been freed, and
        // must still count as new.
        std::vector<Ref<>> seen;
        for (int frame = 0; trigger && frame < limit; ++frame) {
            // Renewed before each frame, so that being hit by the many shots does not end the run
            // early.
            pyxa.recoveryFrames = 10;
            run();
            for (Instance& instance : each(shot)) {
                if (std::find(seen.begin(), seen.end(), instance) != seen.end()) continue;
                seen.emplace_back(instance);
                frames.push_back(frame);
            }
        }
        return frames;
    }
};

// From her middle down to the floor that she stands on.
constexpr Real toFloor = 30;

TEST(Hazards, EachCostsOneHPToAWalker) {
    const std::pair<std::string_view, Real> cases[] = {
        {"oSpikes", 14},   {"oSpikeStrip", toFloor}, {"oFlameJet", toFloor}, {"oLaserWall", -30}, {"oLaserWall2", -30},
        {"oLavaZone", 14}, {"oLavaGeyser", 20},      {"oSpikewheel", 0},     {"oSawblade", 0},
    };
    for (const auto& [name, below] : cases) {
        Gauntlet world;
        world.put(name, 160, below);
        world.hold(Key::Right);
        // Stops at the first hit, so the check that follows sees the cost of exactly one.
        world.runUntil([&] { return world.hurt(); }, 60);
        EXPECT_EQ(world.pyxa.HP, 3) << name;
    }
}

TEST(Hazards, ADashPassesFixturesAndDodgesStrikes) {
    // The flag says whether dashing through counts as a dodge that stops time. Fixtures merely let
    // her pass; the lightning strike is dodged.
    const std::pair<std::string_view, bool> cases[] = {
        {"oSpikes", false}, {"oLaserWall", false}, {"oSpikewheel", false}, {"oNitraLightning", true}};
    for (const auto& [name, stopsTime] : cases) {
        Gauntlet world;
        world.put(name, 60);
        world.dashRight();
        world.run(8);
        EXPECT_FALSE(world.hurt()) << name;
        EXPECT_EQ(world.pyxa.timeStopped, stopsTime) << name;
    }
}

TEST(Spikes, TheEndOfAFlatStripIsHarmlessAndEnemiesLoseHalf) {
    Gauntlet world;
    world.pyxa.recoveryFrames = 2;  // the strip has yet to take its first look
    world.put("oSpikeStrip", 0, toFloor).scaleX = 8;
    const Dummy& victim = world.dummy(160);
    world.run();
    EXPECT_EQ(victim.lost(), 150);
    // Her two recovery frames are over by now, so only the harmless end of the strip keeps her
    // whole.
    world.run(10);
    EXPECT_FALSE(world.hurt());
}

// A row of tiles, however long and however turned, shows every tile of it that can be in view, each a tile further
// along its angle, and nothing of a row that passes the view by.
TEST(Spikes, ARowShowsEachTileInViewWhereItsAngleLaysIt) {
    constexpr Real tile = 32, margin = 2 * tile, length = 100'000;
    World world;
    const View& seen = view() = {5000, 3000, 1280, 720};
    const Real middleX = seen.x + seen.width / 2, middleY = seen.y + seen.height / 2;
    // The angle, and how far the row passes to one side of the view's middle.
    const std::pair<Real, Real> cases[] = {{0, 0},      {90, 0},    {180, 300}, {270, -200}, {30, 0},
                                           {-135, 100}, {0.001, 0}, {89.9, 0},  {45, 2000}};
    for (const auto& [angle, aside] : cases) {
        global<DrawList>().beginWorld({5000, 3000, 6280, 3720}, colors::black);
        // Goes back half the length from the view's middle, so that the row's own middle passes
        // through it, then sideways by aside. At angle 0 that is 5640 - 50000 = -44360, far left
        // of the view.
        const Real x = middleX - alongX(length / 2, angle) + alongX(aside, angle + 90);
        const Real y = middleY - alongY(length / 2, angle) + alongY(aside, angle + 90);
        drawTileRow(sSpikeTile, 0, x, y, length, angle);

        std::vector<std::pair<float, float>> expected, drawn;
        // The plain way to the answer: walk all 3125 tiles and keep those within two tiles of the
        // view. drawTileRow has to match it in both choice and order.
        for (Real along = 0; along < length; along += tile) {
            const Real tileX = x + alongX(along, angle), tileY = y + alongY(along, angle);
            if (tileX >= seen.x - margin && tileX < seen.x + seen.width + margin && tileY >= seen.y - margin &&
                tileY < seen.y + seen.height + margin)
                expected.emplace_back(static_cast<float>(tileX), static_cast<float>(tileY));
        }
        for (const DrawnSprite& each : drawnSprites(sSpikeTile)) drawn.emplace_back(each.transform.x, each.transform.y);
        EXPECT_EQ(drawn, expected) << angle.value();
        // Only the row that passes 2000 to the side misses the view; this also proves that the
        // other cases expect something to be drawn.
        EXPECT_EQ(expected.empty(), aside > 1000) << angle.value();
    }
}

TEST(Rock, TremblesThenFallsOnHerFromAnyHeight) {
    for (int height = 100; height <= 200; height += 20) {
        Gauntlet world;
        const Ref<> rock = world.put("oROCK", 0, -height);
        world.run(30);
        // Within two pixels of its start: it trembles but has not yet begun to fall.
        EXPECT_NEAR(rock->y.value(), rock->yStart.value(), 2);
        world.runUntil([&] { return !rock; }, 120);
        EXPECT_EQ(world.pyxa.HP, 3) << height;
    }
}

TEST(Crusher, KeepsItsCycle) {
    Gauntlet world;
    const auto& crusher = spawn<oCrusher>(world.pyxa.x + 200, world.pyxa.y - 162);
    const auto extended = [&] { return crusher.scaleY == 1; };
    EXPECT_EQ(world.runUntil(extended), 45 + 1 + 13);
    EXPECT_TRUE(crusher.solid);
    const int held = world.runUntil([&] { return !extended(); });
    // Time held plus time until it is extended again is one whole cycle, wherever the hold happens
    // to end.
    EXPECT_EQ(held + world.runUntil(extended), 99);
}

TEST(Crusher, ATrapWaitsForHerAndStaysDown) {
    Gauntlet world;
    auto& crusher = spawn<oCrusher>(world.pyxa.x + 200, world.pyxa.y - 162);
    crusher.playerActivated = true;
    world.run(100);
    EXPECT_FALSE(crusher.active);
    world.pyxa.x = crusher.x;
    world.runUntil([&] { return world.hurt(); }, 15);
    world.pyxa.x -= 300;
    // More than two of the 99-frame cycles, in which an ordinary crusher would have gone up again.
    world.run(200);
    EXPECT_EQ(crusher.scaleY, 1);
}

TEST(FlameJet, ASyncAreaKeepsJetsInStep) {
    Gauntlet world;
    const Instance& early = world.put("oFlameJet", 200, toFloor);
    // Starts the jets nine frames apart, which the sync area, wide enough for both, has to even
    // out.
    world.run(9);
    const Instance& late = world.put("oFlameJet", 240, toFloor);
    world.put("oFlameJetSync", 220).scaleX = 4;
    world.run(40);
    EXPECT_EQ(early.animFrame, late.animFrame);
}

TEST(HeatZone, TakesDashesUnlessSheIsProtected) {
    for (const bool shielded : {false, true}) {
        Gauntlet world;
        world.pyxa.shielded = world.pyxa.shieldFlame = shielded;
        world.put("oHeatZone", 0);
        world.run(2);
        EXPECT_EQ(world.pyxa.dashes, shielded ? 2 : 0);
    }
}

TEST(Lava, AGeyserKeepsItsCycle) {
    Gauntlet world;
    const auto& geyser = spawn<oLavaGeyser>(world.pyxa.x + 200, world.pyxa.y + 20);
    // Returns a condition for runUntil. The scale is captured by value, because the returned
    // function outlives the call that passed it.
    const auto isAt = [&](Real scale) { return [&, scale] { return geyser.spout->scaleY == scale; }; };
    EXPECT_EQ(world.runUntil(isAt(1.8)), 45 + 31);
    EXPECT_EQ(world.runUntil(isAt(0.6)), 180 - 31);
    // The last two counts, 149 and 121, make a cycle of 270 frames from one scale of 1.8 to the
    // next.
    EXPECT_EQ(world.runUntil(isAt(1.8)), 90 + 31);
}

TEST(Lava, StoppedTimeMakesGroundOfSpoutsAndPools) {
    Gauntlet world;
    const auto& geyser = spawn<oLavaGeyser>(world.pyxa.x - 200, world.pyxa.y + 20);
    const Instance& pool = world.put("oLavaZone", -300);
    world.put("oTimeLaser", 60);
    world.dashRight();
    world.run(10);
    EXPECT_TRUE(geyser.spout->solid && pool.solid);
    world.runUntil([&] { return !world.pyxa.timeStopped; });
    world.run(2);
    EXPECT_FALSE(geyser.spout->solid || pool.solid);
}

TEST(Lava, AFallSendsHerBackOrKillsHerIfThereIsNoWayBack) {
    for (const bool marked : {true, false}) {
        Gauntlet world;
        if (marked) world.giveFallCheckpoint();
        const Real startX = world.pyxa.x;
        world.put("oLavaFall", 0).scaleY = 8;
        if (!marked) {
            // Without a checkpoint she is destroyed, so there is no position or health left to
            // check.
            world.runUntil([] { return !any<oPlayer>(); }, 60);
            continue;
        }
        world.run(90);
        EXPECT_EQ(world.pyxa.HP, 3);
        EXPECT_EQ(world.pyxa.x, startX - 300);
    }
}

TEST(Lava, AWaveRunsToItsEndOrWithdrawsWhenItCatchesHer) {
    for (const bool catches : {false, true}) {
        Gauntlet world;
        world.giveFallCheckpoint();
        auto& wave = spawn<oLavaWave>(world.pyxa.x + 300, world.pyxa.y);
        wave.rotation = 180;
        wave.returnPlayer = true;
        world.put("trigLavaWaveStart", 0);
        // The wave comes from 300 on her right, heading left, so this ends it before it gets to
        // her.
        if (!catches) world.put("trigLavaWaveEnd", 140);
        world.run(2);
        destroyAll<trigLavaWaveStart>();
        world.runUntil([&] { return !wave.active; });
        world.run(30);
        EXPECT_EQ(world.hurt(), catches);
        EXPECT_EQ(drawnWidth(wave), catches ? 0 : 147);
    }
}

TEST(TimeLaser, NoDashSkipsIt) {
    // A dash moves her far in a frame, so the laser is tried at sixteen distances to catch a step
    // that would jump over it.
    for (int ahead = 0; ahead <= 150; ahead += 10) {
        Gauntlet world;
        world.put("oTimeLaser", ahead);
        world.dashRight();
        world.run(10);
        EXPECT_TRUE(world.pyxa.timeStopped) << ahead;
    }
}

TEST(TimeLaser, StopsTimeRenewsItAndTheEndGateEndsIt) {
    Gauntlet world;
    world.put("oTimeLaser", 60);
    world.dashRight();
    world.runUntil([&] { return world.pyxa.timeStopped; }, 8);
    EXPECT_GE(globals().hitstopFrames, 179);

    world.run(25);
    world.put("oTimeLaser", 80);
    world.run(35);
    world.pyxa.dashEffLevel = 2;  // only with this has she dashes in stopped time
    world.pyxa.dashes = 1;
    world.dashRight();
    // Some 60 frames have passed since the first laser, so a count of 179 or more can only come
    // from a fresh stop.
    world.runUntil([] { return globals().hitstopFrames >= 179; }, 8);

    world.put("oTimeLaser_end", 0);
    world.runUntil([&] { return !world.pyxa.timeStopped; }, 3);
    world.run(60);
    EXPECT_FALSE(world.hurt());
}

TEST(LaserWall, ItsCorePatrolsAndTakesTheWallWithIt) {
    Gauntlet world;
    const Ref<> wall = world.put("oLaserWall2", 200, -34);
    world.run(120);
    ASSERT_TRUE(wall);
    EnemyAttackReactions(the<class_enemy>(), 0, 0, 1, 0);
    world.runUntil([] { return !any<class_hazard>(); }, 30);
}

TEST(SpikeWheel, RollsOnceStartedTurnsAndStillHurtsAfterSleeping) {
    Gauntlet world;
    auto& wheel = spawn<oSpikewheel>(world.pyxa.x + 100, world.pyxa.y - 200);
    deactivate(wheel);
    world.run(2);
    activate(wheel);
    world.run(2);
    EXPECT_EQ(wheel.x, wheel.xStart);

    // It rolls left, the redirect at -40 turns it to 270, which is down, and so it drops onto her
    // from 200 above.
    wheel.direction = 180;
    world.put("oSpikewheel_redirect", -40, -200).rotation = 270;
    Instance& starter = world.put("oSpikewheel_activate", 0);
    starter.scaleX = starter.scaleY = 14;
    world.runUntil([&] { return world.hurt(); }, 70);
    EXPECT_EQ(wheel.direction, 270);
}

TEST(Barrages, FireOnTimeAndThenReleaseTheArena) {
    struct Case {
        std::string_view trigger;
        Kind shot;
        int rounds, first, firstGap, lastGap;
    };
    // The rounds, the frame of the first shot, and the gaps after the first and before the last.
    // The water speeds up, from 70 frames to 55; the others end at the pace they began with.
    const Case cases[] = {
        {"trigTrainMissileHazard", kind<oBastionMissileH>, 22, 91, 28, 28},
        {"trigShipLaserHazard", kind<oNitraLaser>, 20, 73, 40, 40},
        {"trigSawbladeHazard", kind<oSawblade>, 16, 45, 46, 46},
        {"trigWaterHazard", kind<oWaterBossFall>, 13, 69, 70, 55},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.trigger);
        Gauntlet world;
        world.put("oBossArenaDelayer", -400, -300);
        Instance& trigger = world.put(test.trigger, 0);
        trigger.scaleX = 20;
        trigger.scaleY = 10;
        trigger.y -= 130;
        trigger.create();  // to take its arena box from that size

        const std::vector<int> frames = world.framesOfEach(test.shot, trigger);
        ASSERT_EQ(std::ssize(frames), test.rounds);
        EXPECT_EQ(frames[0], test.first);
        EXPECT_EQ(frames[1] - frames[0], test.firstGap);
        EXPECT_EQ(frames.back() - frames[test.rounds - 2], test.lastGap);
        EXPECT_FALSE(any<oBossArenaDelayer>());
    }
}

TEST(Barrages, AChaseDropsMissilesAheadOfHerUntilItsEndTrigger) {
    Gauntlet world;
    world.put("oBossArenaDelayer", -400, -300);
    auto& chase = static_cast<trigTrainMissileHazard&>(world.put("trigTrainMissileHazard", 0));
    chase.noArena = true;
    // A countdown from 27 gives a shot every 28 frames, as checked below.
    chase.attackCD = chase.maxAttackCD = 27;

    const Ref<> trigger = chase;
    const std::vector<int> frames = world.framesOfEach(kind<oBastionMissileH>, trigger, 1000);
    ASSERT_GT(std::ssize(frames), 22) << "a chase has no end of rounds";
    EXPECT_EQ(frames[1] - frames[0], 28);
    // Measured from 2000 ahead, the nearest missile is the one farthest in front of her. The
    // expected distance is about 800 + 310 + 64 = 1174, since the cosine of 235 degrees is
    // negative.
    const Real ahead = nearest<oBastionMissileH>(world.pyxa.x + 2000, 0)->xStart - world.pyxa.x;
    EXPECT_NEAR(ahead.value(), (800 - alongX(540, 235) + 64).value(), 1);

    world.put("trigTrainMissileHazardEnd", 0);
    world.run();
    EXPECT_FALSE(trigger);
    EXPECT_TRUE(any<oBossArenaDelayer>()) << "a chase holds no arena";
}

TEST(Barrages, EachFindsAPlayerWhoStandsStill) {
    for (const std::string_view name : {"trigTrainMissileHazard", "trigHXMissileHazard", "trigSawbladeHazard",
                                        "trigWaterHazard", "trigLightningHazard", "trigBossLaser"}) {
        SCOPED_TRACE(name);
        Gauntlet world;
        // The arena box is set only for those that are a Barrage; for the others the cast gives
        // null and the step is passed over.
        if (auto* run = as<Barrage>(world.put(name, 0))) setEnemyArenaCoords(*run, 32, 1248, 640, 384, 0, 192);
        world.runUntil([&] { return world.hurt(); }, 240);
    }
}

TEST(Barrages, LightningKeepsTimeAndStopsAtItsEndTrigger) {
    Gauntlet world;
    const Ref<> storm = world.put("trigLightningHazard", 0);
    // Strikes come 181 frames apart; a third would be due at 542, beyond the limit of 400.
    EXPECT_THAT(world.framesOfEach(kind<oNitraLightning>, storm, 400), testing::ElementsAre(180, 361));
    world.put("trigLightningHazardEnd", 0);
    world.run();
    EXPECT_FALSE(storm);
}

TEST(Barrages, APunchParriesAMissileOrABlade) {
    for (const bool missile : {true, false}) {
        Gauntlet world;
        world.pyxa.recoveryFrames = 100;
        if (missile) {
            auto& shot = spawn<oBastionMissileH>(world.pyxa.x + 44, world.pyxa.y - 30);
            shot.projInit = shot.vertical = true;
            shot.baseSpeed = 1;
        } else {
            spawn<oSawblade>(world.pyxa.x + 130, world.pyxa.y).move = true;
        }
        world.run(2);
        world.tap(punchKey);
        world.runUntil([] { return any<enemy_dead>(); }, 60);
        // Neither shot is left, and no explosion means that it was knocked out by the punch and
        // did not go off by itself.
        EXPECT_FALSE(any<oSawblade>() || any<oBastionMissileH>() || any<Explosion>());
    }
}

}  // namespace
}  // namespace qp
