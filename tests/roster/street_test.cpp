// What is particular to each street enemy. roster_test.cpp has what they all must do.
#include "art/roster/street/car.h"
#include "bosses/shots/boss_laser.h"
#include "bosses/shots/snipe_blast.h"
#include "gimmicks/pickups/node.h"
#include "progress/score.h"
#include "roster/shots/big_mortar_shell.h"
#include "roster/shots/fly_gun_shot.h"
#include "roster/shots/mortar_ball.h"
#include "roster/street/chargers/ape.h"
#include "roster/street/chargers/car.h"
#include "roster/street/chargers/wheel.h"
#include "roster/street/flyers/drone.h"
#include "roster/street/flyers/hive.h"
#include "roster/street/flyers/hogcopter.h"
#include "roster/street/gunner.h"
#include "roster/street/loudeye.h"
#include "roster/street/mortarphant.h"
#include "roster/street/riot_knight.h"
#include "roster/street/sheriff.h"
#include "roster/street/turrets/blader.h"
#include "roster/street/turrets/bubble_machine.h"
#include "roster/street/turrets/mine.h"
#include "roster/street/turrets/missile_launcher.h"
#include "roster/street/turrets/sentreye.h"
#include "stage/zones/zones.h"
#include "support/fight.h"

namespace qp {
namespace {

// A street in which nothing hurts her, so that no hitstop falls into the counts.
struct SafeStreet : Street {
    // A million frames of recovery is far more than the longest test here runs.
    SafeStreet() { player().recoveryFrames = 1e6; }

    template <class T>
    T& above(Real across, Real height) {
        return spawn<T>(player().x + across, player().y - height);
    }
    // Returns after the attack's frame 0.
    void awaitAttack(const class_attackable& enemy) {
        runUntil([&] { return enemy.state == ENEMY_STATE_ATTACK; });
    }
    template <class T>
    int framesUntil() {
        return runUntil([] { return any<T>(); });
    }
    // How many of a kind are made before the attack ends.
    template <class T>
    int shotsIn(const class_attackable& enemy) {
        // Each shot is destroyed as soon as it is counted, so none counts twice. Any that are
        // already there at the call count too, and the count comes before the state check, so
        // shots of the last frame are not lost.
        int shots = 0;
        runUntil([&] {
            shots += countOf<T>();
            destroyAll<T>();
            return enemy.state != ENEMY_STATE_ATTACK;
        });
        return shots;
    }
};

TEST(Gunner, HopsBackFiresTwentyFramesIntoItsAimAndIsOpenMeanwhile) {
    SafeStreet street;
    auto& gunner = street.stand<oEnemyGun>(150);
    gunner.moveScript = {};
    street.awaitAttack(gunner);
    EXPECT_EQ(gunner.superArmor, 0);
    // The hop takes 6 frames and the aim 20, counted from the end of the attack's frame 0.
    EXPECT_EQ(street.framesUntil<oBullet>(), 6 + 20);
    EXPECT_EQ(the<oBullet>().motionDir, 180);
    EXPECT_GT(gapToPlayer(gunner), 250);
}

TEST(Gunner, GivesUpAShotWhenItsHopTakesItOutOfRange) {
    SafeStreet street;
    player().x = 100;
    street.run(30);
    auto& gunner = street.stand<oEnemyGun>(560);
    gunner.moveScript = {};
    street.awaitAttack(gunner);
    // It gives up in fewer than 6 frames, before a full hop is over. The 40 frames that follow are
    // longer than the 26 a shot needs, so a shot still to come would show.
    EXPECT_LT(street.runUntil([&] { return gunner.state == ENEMY_STATE_FREE; }, 10), 6);
    EXPECT_GT(gapToPlayer(gunner), gunner.aggroRange);
    street.run(40);
    EXPECT_FALSE(any<oBullet>());
}

TEST(RiotKnight, BlocksUntilAParryCostsItItsShieldAndThenSendsWaves) {
    SafeStreet street;
    auto& knight = street.stand<oEnemyRiot>(100);
    street.run();
    // The fourth argument is the damage. A blow of 10 leaves HP at 80 because the shield is up.
    EnemyAttackReactions(knight, 3, 0, 10, 0);
    EXPECT_EQ(knight.HP, 80);

    const Kind wave = kind<class_projHazard>;
    street.awaitAttack(knight);
    // Without its shield it sends a wave after 30 frames, so 35 frames with none show that the
    // shielded attack has no wave.
    street.run(35);
    EXPECT_FALSE(first(wave));

    knight.parriedThisFrame = true;
    street.run(2);
    EXPECT_FALSE(knight.shielded);
    EXPECT_EQ(knight.state, ENEMY_STATE_FREE);
    EXPECT_EQ(knight.aggroRange, 384);
    // The knight is alive, so this enemy_dead is not its body. It must not hurt anyone as it
    // flies.
    EXPECT_FALSE(the<enemy_dead>().damaging);

    street.awaitAttack(knight);
    EXPECT_EQ(street.runUntil([&] { return first(wave); }), 30);
}

TEST(Car, LeavesAWreckAndCountsAsAKOButPaysNoNodes) {
    SafeStreet street;
    auto& car = street.stand<oEnemyCar>(200);
    street.run();
    // Damage equal to its whole HP fells it in one blow.
    EnemyAttackReactions(car, 0, 0, car.HP, 0);
    street.run();
    EXPECT_EQ(the<enemy_dead>().sprite, sCar_wreck);
    EXPECT_EQ(score().lvlEnemiesKOd, 1);
    // Nodes get 60 frames to appear, so none at the end means none were paid, though the KO was
    // counted.
    street.run(60);
    EXPECT_FALSE(any<oNode>());
}

TEST(Ape, RamsForSixteenFramesInTheLookThatItCameWith) {
    SafeStreet street;
    auto& ape = street.stand<oEnemyApe>(150);
    ape.moveScript = {};
    // The look is read before the attack, to be compared once the ram is over.
    const int look = ape.shownFrame();
    street.awaitAttack(ape);
    EXPECT_EQ(street.runUntil([&] { return ape.velX < -20; }), 72);
    EXPECT_EQ(ape.velX, -31);
    EXPECT_EQ(street.runUntil([&] { return ape.state == ENEMY_STATE_FREE; }), 16);
    EXPECT_EQ(ape.shownFrame(), look);
}

TEST(Wheel, BouncesOffAWallAndEscapesAFlinchIntoACharge) {
    SafeStreet street;
    auto& wheel = street.stand<oEnemyWheel>(200);
    wheel.moveScript = {};
    street.runUntil([&] { return wheel.wallImpact; });
    EXPECT_FALSE(any<AttackBox>());
    EXPECT_LT(street.runUntil([&] { return wheel.state == ENEMY_STATE_FREE; }), 15);

    // The wheel is pushed back into its flinch on every check, so it cannot recover in the
    // ordinary way. The attack state is tested first, or the loop would overwrite the very escape
    // that it waits for.
    street.runUntil([&] {
        if (wheel.state == ENEMY_STATE_ATTACK) return true;
        wheel.state = ENEMY_STATE_HIT;
        wheel.flashTime = 60;
        return false;
    });
    EXPECT_TRUE(wheel.intangible);
    EXPECT_EQ(street.framesUntil<oEnemyHitbox>(), 30 + 30);
}

TEST(Mine, FiresWithin64PxSoonerIfTouchedAndThenAgain) {
    constexpr int firstBlastImage = 5;
    SafeStreet street;
    auto& mine = street.stand<oLandMine>(80);
    // Counts the frames until the mine shows the first image of its blast.
    const auto fuse = [&] { return street.runUntil([&] { return mine.shownFrame() >= firstBlastImage; }); };
    street.run(100);
    EXPECT_EQ(mine.state, ENEMY_STATE_FREE);

    // From a gap of 80, which left it idle for 100 frames, this brings her to 60, inside the 64
    // that sets it off. Standing on it later cuts the fuse from 23 frames to 7.
    player().x += 20;
    street.awaitAttack(mine);
    EXPECT_EQ(fuse(), 23);

    street.runUntil([&] { return mine.state == ENEMY_STATE_FREE; });
    player().x = mine.x;
    street.awaitAttack(mine);
    EXPECT_EQ(fuse(), 7);
}

TEST(Blader, KeepsItsBladeThroughASleepButNotThroughItsRemoval) {
    SafeStreet street;
    auto& blader = street.above<oBlader>(200, 100);
    street.run(40);
    EXPECT_EQ(blader.blade->rotation, 20);

    camera().culling = false;
    // Sleep and removal are told apart: the blade's edge outlasts two frames of the blader's
    // sleep, but is gone one frame after the blader is destroyed.
    deactivate(blader);
    street.run(2);
    EXPECT_TRUE(any<oBladerEdge>());
    destroy(blader);
    street.run();
    EXPECT_FALSE(any<oBladerEdge>());
}

TEST(Sheriff, ShootsWhereSheStoodOnFrame51AndLeavesNoMarkIfHeFalls) {
    SafeStreet street;
    auto& sheriff = street.stand<oEnemySheriff>(300);
    street.awaitAttack(sheriff);
    // awaitAttack returns after frame 0, so these 50 frames end on frame 50 and the single run
    // below is frame 51. She steps 40 px just before it and 200 px away just after, so a place
    // read earlier or later would miss the mark.
    street.run(50);
    const Real marked = player().x += 40;
    street.run();
    player().x -= 200;
    EXPECT_EQ(street.framesUntil<oZiduzivSnipeBlast>(), 9);
    EXPECT_EQ(the<oZiduzivSnipeBlast>().x, marked);

    street.runUntil([&] { return bool(sheriff.fx); });
    // The reference is copied out because the sheriff may be gone after the next frame, and his fx
    // with him.
    const Ref<fx_general> mark = sheriff.fx;
    sheriff.HP = 0;
    street.run();
    EXPECT_FALSE(mark);
}

TEST(Mortarphant, HardlyPausesOnceItIsDownToHalf) {
    // 13 and 12 lie on either side of the half. One point of HP takes the pause from 15 frames to
    // 2.
    for (const auto& [HP, pause] : {std::pair{13, 15}, {12, 2}}) {
        SafeStreet street;
        auto& phant = street.stand<oEnemyMortar>(200);
        phant.moveScript = {};
        phant.HP = HP;
        street.awaitAttack(phant);
        // Counting the shots also runs the attack to its end, so the next count starts on the
        // first frame of the pause.
        EXPECT_EQ(street.shotsIn<oMortarBall>(phant), 1);
        EXPECT_EQ(street.runUntil([&] { return phant.state == ENEMY_STATE_ATTACK; }), pause);
    }
}

TEST(MortarBall, LosesTwoFramesToEachBounce) {
    SafeStreet street;
    auto& ball = spawn<oMortarBall>(80, player().y);
    ball.motionDir = 180;
    street.run(30);  // one wall and one floor
    EXPECT_EQ(ball.motionDir, 0);
    // From 54, 30 frames of flight and 2 for each of the two bounces leave 20.
    EXPECT_EQ(ball.timer, 54 - 30 - 4);
}

TEST(Drone, NeverShootsAPlayerAboveIt) {
    SafeStreet street;
    auto& drone = street.above<oEnemyDrone>(100, 100);
    const Real floor = player().y;
    for (int frame = 0; frame < 200; ++frame) {
        // She is lifted back on every frame and her fall stopped, since she would otherwise drop
        // below the drone. At 200 above the floor she is 100 above it.
        player().y = floor - 200;
        player().velY = 0;
        street.run();
        ASSERT_EQ(drone.state, ENEMY_STATE_FREE);
    }
    player().y = floor;
    street.awaitAttack(drone);
    EXPECT_EQ(street.shotsIn<oBullet>(drone), 3);
}

TEST(Sentreye, IsFragileOpenToughShutAndTurnsTheShortWay) {
    SafeStreet street;
    auto& eye = street.above<oEnemySentry>(-200, 20);
    street.runUntil([&] { return eye.active; });
    EXPECT_EQ(eye.damageTaken, 2);

    eye.rotation = 350;
    eye.imgTo = 10;
    street.run();
    // From 350 to 10 the short way is 20 degrees up through 360, not 340 back down. After one
    // frame it has gone 4 of them.
    EXPECT_EQ(eye.rotation, 354);

    // With her only 50 px away it shuts, and its damageTaken falls from 2 to 0.33.
    player().x = eye.x + 50;
    street.runUntil([&] { return !eye.active; }, 60);
    EXPECT_EQ(eye.damageTaken, 0.33);
    EXPECT_EQ(eye.shownFrame(), 0);
}

TEST(Helicopter, FiresFiveShotsLevelOrDownward) {
    for (const auto& [height, direction] : {std::pair{70, 180.0}, {150, 214.992}}) {
        SafeStreet street;
        auto& heli = *as<class_enemy>(spawn(findKind("oEnemyHelicopter"), player().x + 300, player().y - height));
        street.awaitAttack(heli);
        EXPECT_EQ(street.framesUntil<oBullet>(), 36);
        EXPECT_NEAR(the<oBullet>().motionDir.value(), direction, 0.001);
        // The first bullet is still in flight when the count begins, so it is one of the five.
        EXPECT_EQ(street.shotsIn<oBullet>(heli), 5);
    }
}

TEST(Hogcopter, DropsMoreAndWorseBombsBelowHalfHealth) {
    // Full health is 110, so 55 is exactly half and still drops 3 bombs. At 54 it drops 5, and
    // those have spawnBalls set.
    for (const auto& [HP, bombs] : {std::pair{55, 3}, {54, 5}}) {
        SafeStreet street;
        auto& hog = street.above<oEnemyHogcopter>(100, 160);
        hog.HP = HP;
        street.framesUntil<oHogBomb>();
        EXPECT_EQ(the<oHogBomb>().spawnBalls, bombs == 5);
        EXPECT_EQ(street.shotsIn<oHogBomb>(hog), bombs);
    }
}

TEST(Hogcopter, IsHurtByItsOwnBombWhenSheBatsItBack) {
    SafeStreet street;
    auto& hog = street.above<oEnemyHogcopter>(40, 200);
    // The long rest keeps it from dropping bombs of its own, so the one placed beside her is the
    // only thing that can hurt it.
    hog.restFrames = 1000;
    street.above<oHogBomb>(40, 20);
    for (int blows = 0; any<oHogBomb>() && blows < 40; ++blows) {
        street.tap(Key::V);
        street.run();
    }
    street.runUntil([&] { return hog.HP < 110; }, 120);
    // One bomb takes 11.25, which leaves 98.75. The exact figure also shows that it was hit only
    // once.
    EXPECT_EQ(hog.HP, 110 - 11.25);
    EXPECT_NEAR(hog.breakPercent.value(), 45, 0.2);
}

TEST(Missile, FliesOnInHitstopButNotInAPause) {
    SafeStreet street;
    auto& missile = street.above<oMissile>(-400, 200);
    const auto stride = [&] {
        const Real before = missile.x;
        street.run();
        return missile.x - before;
    };
    EXPECT_EQ(stride(), 16);
    // The stride stays at 16 px under hitstop. The 3 frames after it let the hitstop run out, so
    // the pause is tested alone.
    raiseHitstop(3);
    EXPECT_EQ(stride(), 16);
    street.run(3);

    street.tap(Key::Escape);
    EXPECT_EQ(stride(), 0);
}

TEST(Missile, IsBattedIntoAnEnemyAsABomb) {
    SafeStreet street;
    const Ref<PlainEnemy> victim = street.target(250);
    auto& missile = street.above<oMissile>(100, 10);
    // A blow turns the missile against her enemies: its explosion has damagePlayer off and removes
    // the target that stands 250 px away.
    EnemyAttackReactions(missile, 10, 0, 1, 0);
    street.framesUntil<oExplosion>();
    EXPECT_FALSE(the<oExplosion>().damagePlayer);
    street.run(10);
    EXPECT_FALSE(victim);
}

TEST(Hive, TakesItsNeighbourDownAndBurstsIntoTroopersWithoutCountingAsAKO) {
    SafeStreet street;
    // The middle hive is 100 px from the first and 200 from the third. The first takes it along,
    // and the third is too far off to fall.
    street.above<oHive>(40, 120);
    street.above<oHive>(140, 120);
    street.above<oHive>(340, 120);
    street.run(100);
    EXPECT_EQ(countOf<oHive>(), 3);

    // At 40 px across, 100 frames set nothing off. This brings her to 20, and 82 frames later two
    // of the three are gone.
    player().x += 20;
    street.run(82);
    EXPECT_EQ(countOf<oHive>(), 1);
    // Troopers come out over several frames, so this waits for six of them, or for the wrecks to
    // be gone if fewer come.
    street.runUntil([] { return !any<enemy_dead>() || countOf<oEnemyTrooper>() >= 6; });
    EXPECT_GE(countOf<oEnemyTrooper>(), 6);
    EXPECT_LE(countOf<oEnemyTrooper>(), 10);
    EXPECT_EQ(score().lvlEnemiesKOd, 0);
    EXPECT_FALSE(any<oNode>());
}

TEST(Loudeye, FiresAlongItsWarningAndAtThePaceThatItsTriggerSets) {
    SafeStreet street;
    auto& eye = street.above<oEnemyEYE>(300, 100);
    auto& trigger = street.above<oEnemyEyeTrig>(0, 0);
    trigger.xD = 200;
    trigger.attackSpeedCoeff = 0.175;

    street.awaitAttack(eye);
    // 150 times 0.175 is 26.25. A second application would leave about 4.6.
    EXPECT_EQ(eye.maxAttackCD, 26.25) << "the factor applies once";
    EXPECT_NEAR((eye.x - camera().x).value(), 200, 17);

    const Real warned = the<oDangerRect>().rotation;
    // She moves after the warning is drawn, so a laser that took aim again would come out at
    // another angle. Its rotation is 90 degrees on from that of the warning.
    player().x -= 60;
    EXPECT_EQ(street.framesUntil<oBossLaser>(), 30);
    EXPECT_EQ(the<oBossLaser>().rotation, warned + 90);

    street.runUntil([&] { return eye.state == ENEMY_STATE_FREE; });
    EXPECT_EQ(street.runUntil([&] { return eye.state == ENEMY_STATE_ATTACK; }), 6);
}

TEST(Loudeye, StaysWhereItIsForATriggerThatNamesNoPostOnEitherAxis) {
    // -4 on an axis names no post there. The second row names x but not y, and the eye still has
    // to keep both its coordinates.
    for (const auto& [xD, yD] : {std::pair{-4.0, -4.0}, {200.0, -4.0}}) {
        SafeStreet street;
        auto& eye = street.above<oEnemyEYE>(300, 100);
        auto& trigger = street.above<oEnemyEyeTrig>(0, 0);
        std::tie(trigger.xD, trigger.yD) = std::pair(xD, yD);
        const std::pair<Real, Real> before(eye.x, eye.y);
        street.run(30);
        EXPECT_TRUE(trigger.exists() && std::pair(eye.x, eye.y) == before) << xD;
    }
}

TEST(Loudeye, ShrugsOffAllButTheUltimate) {
    SafeStreet street;
    const Ref<oEnemyEYE> eye = street.above<oEnemyEYE>(90, 0);
    // Two light blows and a heavy one, each with 50 frames to land, leave all 300 HP and no daze.
    for (const Key key : {Key::Z, Key::Z, Key::V}) {
        street.tap(key);
        street.run(50);
    }
    EXPECT_EQ(eye->HP, 300);
    EXPECT_FALSE(eye->dazed());

    Player& pyxa = player();
    pyxa.canUltimate = true;
    // Both meter values are filled together, and she is turned to face the eye before the key goes
    // down.
    pyxa.rezPercent = pyxa.lastRezPercent = 100;
    pyxa.face(sign(eye->x - pyxa.x));
    street.hold(Key::B);
    street.run(55);
    street.release(Key::B);
    // The nodes are counted as soon as the kill is marked, while the eye itself is still there.
    // Its body and the return of pausing come later and are waited for in turn.
    street.runUntil([&] { return eye->killedByPlayer; });
    EXPECT_GE(countOf<oNode>(), 300);

    street.runUntil([&] { return !eye; });
    EXPECT_TRUE(any<enemy_dead>());
    street.runUntil([] { return game().canPause; });
}

TEST(BubbleMachine, BreaksOnlyToACounterAndTheLastOneCompletesTheObjective) {
    Street street;
    auto& zone = spawn<zoneObjective>(player().x, player().y);
    // Stretched so that the zone takes in both machines, the one 120 px to her right and the one
    // 300 px to her left.
    zone.scaleX = 30;
    const Ref<zoneObjective> objective = zone;
    const Ref<oBubbleMachine> near = street.stand<oBubbleMachine>(120);
    street.stand<oBubbleMachine>(-300);

    street.runUntil([] { return touching<oBubble>(player()); });
    EnemyAttackReactions(*near, 5, 0, 50, 100);
    street.run(30);
    EXPECT_EQ(player().HP, player().maxHP);
    EXPECT_EQ(near->HP, 999);

    // The flags are set by hand and the step is called directly, so the counter holds for this one
    // step. The second machine still stands, so the objective cannot be complete yet.
    near->hitThisFrame = player().dashCounter = true;
    near->step();
    player().dashCounter = false;
    EXPECT_FALSE(near);
    EXPECT_FALSE(objective->complete);

    breakBubbleMachines();
    street.run(2);
    EXPECT_FALSE(objective);
}

TEST(FlyGunShot, WaitsForItsFirerThenDoublesItsSpeedUpToItsLimit) {
    SafeStreet street;
    auto& shot = street.above<oFlyGunShot>(0, 150);
    street.run(5);
    EXPECT_EQ(shot.attackDamage, 0);

    // This is the word from its firer that it waits for. Until then it has no attackDamage and can
    // hurt nobody.
    shot.projInit = true;
    shot.maxSpeed = 16;
    street.run(4);
    // The speed doubles from 4 to 8 to 16 and is then held by maxSpeed, so four frames cover 44
    // px.
    EXPECT_EQ(shot.x - shot.xStart, 4 + 8 + 16 + 16);
    EXPECT_EQ(shot.scaleX, 3);
}

TEST(BigMortarShell, FindsHerAndFallsThroughARoofBeforeItIsArmed) {
    // The roof on the third row runs the full width, so the shell cannot go round it. It starts
    // above the roof and 200 px to her right, and can hurt her only by steering to her and passing
    // through.
    TestWorld world(R"(
        ............
        ............
        ############
        ............
        ............
        ............
        ............
        ............
        ............
        ............
        ............
        ............
        ..P.........
        ############)");
    spawn<oBigMortarShell>(player().x + 200, 20);
    world.runUntil([] { return player().HP < player().maxHP; }, 120);
}

}  // namespace
}  // namespace qp
