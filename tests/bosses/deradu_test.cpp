// Deradu's first form: what the table of fights does not look into.
#include "art/bosses/deradu/wall.h"
#include "bosses/arenas.h"
#include "bosses/deradu/triggers.h"
#include "bosses/vehicle.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/drill/drill_zone.h"
#include "gimmicks/gimmick.h"

namespace qp {
namespace {

// Whatever she draws, no attack comes three times running.
TEST(DeraduLab, NeverRepeatsAnAttackThreeTimesRunning) {
    DeraduLab lab(7);
    oDeraduP0& deradu = lab.ready();
    const std::vector<EnemyScript> seen = lab.attacksStarted(40, 20'000, [&] {
        if (deradu.state == ENEMY_STATE_FREE) deradu.attackCD = min(deradu.attackCD, 1);
    });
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

// --- The hazards of her rooms ---

// Touched, the laser trigger wakes and does nothing more on that frame, as after each of its shots; so its first strip
// comes 79 frames after the touch, from below, and then a shot every 44 frames, from the right and from below by turns.
TEST(DeraduStage, LaserTriggerTakesTurnsFromBelowAndTheRightAShotEvery44Frames) {
    TestWorld world(R"(
        #..................................#
        #..................................#
        #..................................#
        #..................................#
        #..................................#
        #................P.................#
        ####################################)");
    oPlayer& pyxa = player();
    trigDeraduLasers& lasers = spawn<trigDeraduLasers>(pyxa.x, pyxa.y);
    lasers.scaleX = lasers.scaleY = 4;
    setEnemyArenaCoords(lasers, pyxa.x - 512, pyxa.x + 512, pyxa.x, pyxa.y + 32, pyxa.y - 512, pyxa.y - 240);

    std::vector<int> strips, shots;
    std::vector<Real> fromBelow;
    for (int frame = 1; frame <= 300; ++frame) {
        Fight::protectPlayer();
        const Real config = lasers.config, ammo = lasers.ammo;
        world.run();
        if (lasers.config != config) {
            strips.push_back(frame);
            fromBelow.push_back(lasers.config);
        }
        if (lasers.ammo < ammo) shots.push_back(frame);
    }
    ASSERT_GE(strips.size(), 4U);
    ASSERT_GE(shots.size(), 3U);
    EXPECT_EQ(strips[0], 1 + 79);
    EXPECT_EQ(fromBelow[0], 1) << "the first comes from below the floor";
    EXPECT_EQ(fromBelow[1], 0) << "the second from the right wall";
    for (std::size_t i = 0; i + 1 < shots.size(); ++i) {
        EXPECT_EQ(shots[i], strips[i] + 42) << "a shot follows its strip";
        EXPECT_EQ(strips[i + 1], shots[i] + 2) << "and the next strip follows the shot";
        EXPECT_EQ(shots[i + 1] - shots[i], 44);
    }
}

// --- The construct ---

// Waits for the construct to be free in that configuration, with the attack it may have started sat out.
oDeraduPhase1& freeIn(DeraduWalls& walls, int config) {
    oDeraduPhase1& construct = walls.boss();
    runUnhurt(
        walls,
        [&] {
            walls.holdOff();
            return construct.wallConfig == config && construct.state == ENEMY_STATE_FREE;
        },
        3000);
    return construct;
}

// Each configuration comes with its own pool and puts Pyxa on its own ride; the last one's KO carries her on.
TEST(DeraduWalls, RebuildsItsArenaFiveTimesAndThenCarriesPyxaOn) {
    struct Step {
        Real HP;
        Script<Player> ride;  // none: on foot
        Real floorY;
    };
    DeraduWalls walls;
    const Step steps[] = {{80, {}, DeraduWalls::ground},
                          {215, {}, DeraduWalls::midY + 224},
                          {110, PlayerGimmick_Drill, 0},
                          {200, PlayerGimmick_Jet, DeraduWalls::ground + 256},
                          {130, PlayerGimmick_Board, DeraduWalls::ground + 256}};
    const Ref<oDeraduPhase1> ref = walls.boss();
    for (int config = 0; config < 5; ++config) {
        SCOPED_TRACE(config);
        oDeraduPhase1& construct = freeIn(walls, config);
        ASSERT_EQ(construct.wallConfig, config);
        EXPECT_EQ(construct.HP, steps[config].HP);
        EXPECT_EQ(construct.x, construct.xTo);
        if (steps[config].ride) EXPECT_TRUE(inGimmick(player(), steps[config].ride));
        if (steps[config].floorY > 0) EXPECT_EQ(construct.wallBR->y, steps[config].floorY);
        EXPECT_EQ(construct.rail1.alive(), config == 1);
        construct.HP = 0;
        walls.run();
    }
    walls.runUntil([&] { return !ref.alive(); }, 600);
    EXPECT_FALSE(ref.alive());
    walls.runUntil([] { return abs(player().x - DeraduWalls::landingX) < 64; }, 200);
    EXPECT_LT(abs(player().x - DeraduWalls::landingX), 64);
}

// On the floor, each of its attacks hurts a Pyxa who stands still: the volley is aimed at her, the dash sweeps the
// floor and the beam comes down on her.
TEST(DeraduWalls, EachAttackHurtsAPlayerWhoStandsStill) {
    struct Case {
        std::string_view name;
        EnemyScript attack;
        Real gap;  // from the left of its box
    };
    const Case cases[] = {{"volley", FRA_ATK_Shot, 300}, {"dash", FRA_ATK_Dash, 300}, {"beam", FRA_ATK_Laser, 0}};
    for (const Case& blow : cases) {
        SCOPED_TRACE(blow.name);
        DeraduWalls walls;
        oDeraduPhase1& construct = freeIn(walls, 0);
        const Real gap = blow.gap > 0 ? blow.gap : construct.x - DeraduWalls::left;
        walls.provoke(blow.attack, gap);
        const Real before = player().HP;
        walls.runUntil(
            [&] {
                walls.holdOff();
                return player().HP < before;
            },
            400);
        EXPECT_LT(player().HP, before);
    }
}

// A death on a ride meets the construct again whole, with Pyxa on foot, and play goes on as before.
TEST(DeraduWalls, ADeathOnARideStartsTheFightAgainOnFoot) {
    DeraduWalls walls;
    markStart(spawn<Zone>(player().x, player().y));
    for (int config = 0; config < 3; ++config) {
        oDeraduPhase1& construct = freeIn(walls, config);
        construct.HP = 0;
        walls.run();
    }
    ASSERT_TRUE(inGimmick(player(), PlayerGimmick_Drill));
    player().HP = 0;
    walls.awaitNextRoom(2000);

    oDeraduPhase1& construct = freeIn(walls, 0);
    EXPECT_EQ(construct.HP, 80);
    EXPECT_EQ(player().state, PLAYER_STATE_FREE);
    EXPECT_FALSE(any<oDrillZone>());
    EXPECT_FALSE(game().pauseOverride);
    walls.tap(Key::Escape);
    walls.run(10);
    EXPECT_TRUE(game().paused);
}

// A pool emptied in the middle of a dash or a beam takes the dash's blow, the beam and the shots along with it, and
// holds Pyxa unhurt in the middle while the arena is rebuilt.
TEST(DeraduWalls, ItsTransformationClearsWhatAnAttackLeft) {
    for (const EnemyScript attack : {EnemyScript(FRA_ATK_Dash), EnemyScript(FRA_ATK_Laser)}) {
        DeraduWalls walls;
        oDeraduPhase1& construct = freeIn(walls, 0);
        walls.provoke(attack, 300);
        walls.runUntil([&] { return construct.hitbox.alive() || any<oDeraduLaser>(); }, 200);
        ASSERT_TRUE(construct.hitbox.alive() || any<oDeraduLaser>());
        ShootBullet(construct, construct.x, construct.y, sDeraduWallShot, 180, 1, 1);
        construct.HP = 0;
        walls.run(2);
        EXPECT_EQ(construct.attackScript, EnemyScript(FRA_ACT_WallTransform));
        EXPECT_FALSE(construct.hitbox.alive());
        EXPECT_FALSE(any<oDeraduLaser>());
        EXPECT_FALSE(any<oBullet>());

        const Real HP = player().HP;
        walls.run(40);
        EXPECT_EQ(player().x, DeraduWalls::midX);
        EXPECT_EQ(player().y, DeraduWalls::midY);
        EXPECT_EQ(player().HP, HP);
    }
}

// Its beam comes down where its band warned of it, also when it glides home before it fires.
TEST(DeraduWalls, BeamComesWhereItsBandWarned) {
    DeraduWalls walls;
    for (int config = 0; config < 3; ++config) {
        freeIn(walls, config).HP = 0;
        walls.run();
    }
    oDeraduPhase1& construct = freeIn(walls, 3);
    construct.y = construct.arenaTopY;
    walls.provoke(FRA_ATK_Laser, 300);
    walls.runUntil([&] { return construct.elapsedATKFrames >= 59; }, 100);
    ASSERT_NE(construct.y, construct.arenaTopY) << "it has glided on";
    const oDangerRect& band = the<oDangerRect>();
    EXPECT_EQ(band.x, construct.x);
    EXPECT_EQ(band.y, construct.y);
}

// A spike ball rolls while it is in view, stops just out of it, and is gone once it is well out of view.
TEST(DeraduWalls, SpikeBallsRollInViewAndGoWellOutOfIt) {
    DeraduWalls walls;
    freeIn(walls, 0);
    const Real inView = camera().x, farAway = camera().x + 3000;
    oDeraduGordo& rolling = spawn<oDeraduGordo>(inView, camera().y - 200);
    oDeraduGordo& gone = spawn<oDeraduGordo>(farAway, camera().y);
    for (oDeraduGordo* ball : {&rolling, &gone}) ball->direction = 135, ball->baseSpeed = 5;
    const Ref<oDeraduGordo> rollingRef = rolling, goneRef = gone;
    walls.run(10);
    EXPECT_FALSE(goneRef.alive());
    ASSERT_TRUE(rollingRef.alive());
    EXPECT_LT(rolling.x, inView);
    EXPECT_EQ(rolling.HP, rolling.maxHP) << "it takes no harm outside the hyper form";

    // It rolls on while she lies fallen, before the retry, when there is no Pyxa to ask about her form.
    destroy(player());
    walls.run(2);
    EXPECT_TRUE(rollingRef.alive());
}

// On the board, the lava is her floor from wall to wall of the arena, through every step of its scroll: dropped over
// either end of the box, she comes to ride on it rather than falling past it into the open air underneath.
TEST(DeraduWalls, LavaHoldsUpTheBoardFromWallToWall) {
    for (const Real x : {DeraduWalls::left + 32, DeraduWalls::midX, DeraduWalls::right - 32}) {
        SCOPED_TRACE(x.value());
        DeraduWalls walls;
        for (int config = 0; config < 4; ++config) {
            freeIn(walls, config).HP = 0;
            walls.run();
        }
        oDeraduPhase1& construct = freeIn(walls, 4);
        const oLavaZoneF& lava = *construct.lava;
        oPlayer& pyxa = player();
        pyxa.x = x;
        pyxa.y = lava.box().top - 96;
        pyxa.velX = pyxa.velY = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Fight::protectPlayer();
            walls.holdOff();
            walls.run();
            ASSERT_LT(pyxa.box().bottom, lava.box().bottom) << "frame " << frame;
        }
        EXPECT_LT(abs(pyxa.x - x), 160) << "she rides where she was dropped";
    }
}

// A slab scrolls along its length and jumps back every loop, so that its plates seem to run on without end.
TEST(DeraduWalls, SlabsScrollAndLoop) {
    DeraduWalls walls;
    oDeraduPhase1& construct = freeIn(walls, 0);
    oDeraduBattleFloor& floor = *construct.wallBR;
    int loops = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const Real before = floor.x;
        walls.run();
        if (floor.x > before) {
            ++loops;
            EXPECT_EQ(floor.x - (before - 20), floor.distLoop) << "a whole plate back, so that it seems to run on";
        } else {
            EXPECT_EQ(floor.x, before - 20);
        }
        EXPECT_GT(floor.x, floor.xTo - floor.distLoop);
    }
    EXPECT_GE(loops, 2);
}

}  // namespace
}  // namespace qp
