/*
 * Plays her moves by key presses in a fresh room and checks which script starts, on which frame it
 * strikes, how much it hurts and what may interrupt it. Each test sets her stats and height,
 * places its targets, holds an aim key and then taps the button, because the aim has to be down
 * when the button is. The Fight tests swap the dummies for enemies that attack back, and the last
 * test starts the shelved moves directly. The expected numbers depend on her REZ, so tests that
 * need exact damage keep it at zero or set it outright.
 */
#include "combat/shelved/moves.h"

#include "combat/deflect_wave.h"
#include "combat/dojo.h"
#include "gimmicks/pickups/node.h"
#include "roster/street/pawn.h"

namespace qp {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(Moves, EachInputPlaysItsMoveAndDealsItsDamage) {
    struct Case {
        const char* name;
        Key button;
        std::optional<Key> aim;
        bool inAir;
        Real targetX, targetY;
        Script<Player> move;
        std::vector<Real> hits;
    };
    const Case cases[] = {
        {"jab", punchKey, {}, false, 48, 0, ATK_jab_1, {1.5}},
        {"up kick", punchKey, Key::Up, false, 40, 0, ATK_up, {1.5}},
        {"sweep", punchKey, Key::Down, false, 48, 0, ATK_down, {1.5}},
        {"air spin", punchKey, {}, true, -40, 10, ATK_Nair, {1.5, 1.5}},
        {"air drill", punchKey, Key::Right, true, 70, 10, ATK_Fair, std::vector<Real>(6, 0.45)},
        {"flip kick", punchKey, Key::Up, true, 0, -60, ATK_Uair, {1.5}},
        {"stomp", punchKey, Key::Down, true, 0, 90, ATK_Dair, {1.5}},
        {"break punch", heavyKey, {}, false, 100, 0, BATK_Neutral, {6}},
        {"uppercut", heavyKey, Key::Up, false, 30, -80, BATK_Up, {6}},
        {"spike", heavyKey, Key::Down, true, 10, 80, BATK_Down, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dojo dojo;
        dojo.earnNoRez();
        // She is lifted before the dummy is placed because dummy() measures from where she is at
        // that moment. The stomp's target then hangs 90 below her in mid-air; placed first, it
        // would be about 200 further down.
        if (c.inAir) dojo.lift(200);
        const Dummy& target = dojo.dummy(c.targetX, c.targetY);
        if (c.aim) dojo.hold(*c.aim);
        dojo.tap(c.button);
        EXPECT_TRUE(dojo.isIn(c.move));
        // A heavy move costs both of her two dashes, a light one none.
        EXPECT_EQ(dojo.pyxa.dashes, c.button == heavyKey ? 0 : 2);
        // Each entry is the HP lost since the frame before, so the air drill has to land six times
        // for 0.45 each, 2.7 in all; one hit for the sum would fail.
        EXPECT_THAT(dojo.finishMove(target), ElementsAreArray(c.hits));
    }
}

TEST(Moves, TheLightChainEndsInSevenTapsAndAFinisher) {
    Dojo dojo;
    dojo.earnNoRez();
    // The chain needs something to hit: after a miss it stops at the second jab.
    const Dummy& target = dojo.dummy();
    for (const Script<Player> step : {ATK_jab_1, ATK_jab_2}) {
        dojo.tap(punchKey);
        ASSERT_TRUE(dojo.isIn(step));
        dojo.runToMoveFrame(6);
    }
    EXPECT_EQ(target.lost(), 1.5 + 0.5);

    dojo.tap(punchKey);
    ASSERT_TRUE(dojo.isIn(ATK_jab_inf2));
    dojo.runToMoveFrame(30);
    // Seven hits of 0.25 add 1.75 to the jabs' 2, which makes 3.75. The finisher then adds half of
    // 7.77, or 3.885, for 7.635 in the end. The combo count of 10 is the same chain in hits: two
    // jabs, seven taps, one finisher.
    EXPECT_EQ(target.lost(), 2 + 7 * 0.25);
    dojo.tap(jumpKey);
    EXPECT_TRUE(dojo.isIn(ATK_jab_inf2)) << "the finisher cannot be cancelled";
    dojo.finishMove();
    EXPECT_EQ(target.lost(), 3.75 + 7.77 / 2);
    EXPECT_EQ(dojo.pyxa.comboCount, 10);
}

TEST(Moves, AWhiffLeadsToTheSecondJabButNoFurtherAndCannotBeCancelled) {
    Dojo dojo;
    // There is no dummy in the room, so both jabs miss.
    dojo.tap(punchKey);
    dojo.runToMoveFrame(5);
    EXPECT_TRUE(soundIsPlaying(snWoosh));
    dojo.tap(punchKey);
    dojo.runToMoveFrame(6);
    // None of the three keys may replace the second jab. Had one of them started another move, the
    // check after the loop would find a different script or state.
    for (const Key key : {punchKey, jumpKey, heavyKey}) dojo.tap(key);
    EXPECT_TRUE(dojo.isIn(ATK_jab_2));
}

TEST(Moves, AHitOpensCancelsAndAnEarlyPressWaitsForTheCancelFrame) {
    for (const Key key : {jumpKey, dashKey, heavyKey}) {
        Dojo dojo;
        dojo.dummy(40);
        dojo.hold(Key::Up);
        dojo.tap(punchKey);
        // Up has to be released before the next key, or the heavy press would give BATK_Up and not
        // the BATK_Neutral expected below.
        dojo.release(Key::Up);
        // The series flag marks that the kick has connected, so the key is pressed as soon as
        // cancels are open but before the frame on which a jump or a heavy move may take over.
        // That press has to be remembered: the kick is still playing at frame 11 and is replaced
        // within two more frames.
        dojo.runUntil([&] { return dojo.pyxa.series; });
        dojo.tap(key);
        if (key == dashKey) {
            EXPECT_EQ(dojo.pyxa.state, PLAYER_STATE_DASH) << "a dash does not wait";
            continue;
        }
        dojo.runToMoveFrame(11);
        EXPECT_TRUE(dojo.isIn(ATK_up));
        dojo.run(2);
        EXPECT_TRUE(key == jumpKey ? dojo.pyxa.velY < 0 : dojo.isIn(BATK_Neutral) && dojo.pyxa.dashes == 0);
    }
}

TEST(Moves, TheThirdUseOfOneMoveInARowIsStale) {
    Dojo dojo;
    const Dummy& target = dojo.dummy();
    std::vector<Real> gains;
    // One jab, three sweeps, one jab. The first two sweeps earn the full 4.2 REZ and the third
    // earns nothing; changing back to the jab pays in full again at once.
    for (const bool sweeps : {false, true, true, true, false}) {
        const Real before = dojo.pyxa.rezPercent;
        sweeps ? dojo.hold(Key::Down) : dojo.release(Key::Down);
        dojo.tap(punchKey);
        dojo.finishMove(target);
        dojo.run(20);
        gains.push_back(dojo.pyxa.rezPercent - before);
    }
    EXPECT_THAT(gains, ElementsAre(4.2, 4.2, 4.2, 0, 4.2));
}

TEST(Moves, AHeavyPressThatCannotBePaidForIsALightMove) {
    // She has one dash. At a cost of 2 the press falls back to the jab and leaves the dash alone;
    // at a cost of 1 the heavy move starts and leaves none. Both results equal cost - 1.
    for (const int cost : {2, 1}) {
        Dojo dojo;
        dojo.pyxa.batkCost = cost;
        dojo.pyxa.dashes = 1;
        dojo.tap(heavyKey);
        EXPECT_TRUE(dojo.isIn(cost == 1 ? BATK_Neutral : ATK_jab_1));
        EXPECT_EQ(dojo.pyxa.dashes, cost - 1);
    }
}

TEST(Moves, JumpAndPunchTogetherGiveAnAerialOutOfAShortHop) {
    Dojo dojo;
    dojo.hold(jumpKey);
    dojo.tap(punchKey);
    // A punch without aim is ATK_jab_1 on the ground and ATK_Nair in the air, so this shows that
    // the jump is taken before the punch. Up is negative: the hop starts at about -24.1, which is
    // 0.67 of 36.
    EXPECT_TRUE(dojo.isIn(ATK_Nair));
    EXPECT_NEAR(dojo.pyxa.velY.value(), -36 * 0.67, 0.1);
}

TEST(Moves, TheSpikeStrikesBesideItWithItsOuterMaskBelowFullRez) {
    // At 40 aside the spike itself connects, for 5, or 7 at full REZ. At 60 only the outer mask
    // reaches, for 3, and at full REZ that mask is absent, so the list of hits stays empty.
    const std::tuple<bool, Real, std::vector<Real>> cases[] = {
        {false, 40, {5}}, {false, 60, {3}}, {true, 40, {7}}, {true, 60, {}}};
    for (const auto& [fullRez, aside, hits] : cases) {
        SCOPED_TRACE(aside.value());
        Dojo dojo;
        dojo.earnNoRez();
        // This works after earnNoRez() because that only stops her from earning REZ, while
        // fillRez() writes the meter directly.
        if (fullRez) dojo.fillRez();
        dojo.lift(200);
        const Dummy& target = dojo.dummy(aside, 60);
        dojo.hold(Key::Down);
        dojo.tap(heavyKey);
        EXPECT_THAT(dojo.finishMove(target), ElementsAreArray(hits));
    }
}

TEST(Moves, AStompBouncesHerOffItsTarget) {
    Dojo dojo;
    dojo.lift(200);
    const Dummy& target = dojo.dummy(0, 90);
    dojo.hold(Key::Down);
    dojo.tap(punchKey);
    dojo.runUntil([&] { return target.lost() > 0; });
    // Read on the frame the damage appears, when the bounce has just been set: -10.098, upwards.
    EXPECT_EQ(dojo.pyxa.velY, -36 * 0.33 * 0.85);
}

TEST(Moves, ABreakPunchDashesInStrikesOnItsFifteenthFrameAndStuns) {
    Dojo dojo;
    const Dummy& target = dojo.dummy(170);
    const Real start = dojo.pyxa.x;
    dojo.hold(Key::Right);
    dojo.tap(heavyKey);
    // The steps add up to 74, which brings the target from 170 away to about 96, near the distance
    // of 100 at which the table above has this punch connect.
    EXPECT_NEAR((dojo.pyxa.x - start).value(), 20 + 16 + 13 + 10 + 8 + 7, 2);

    dojo.runToMoveFrame(15);
    EXPECT_EQ(target.lost(), 0);
    dojo.run();
    EXPECT_EQ(target.lost(), 6);
    EXPECT_GT(target.stunTime, 78);
    // REZ gain is not switched off here, so the zero shows that the break punch earns none.
    EXPECT_EQ(dojo.pyxa.rezPercent, 0);
    dojo.runToMoveFrame(20);
    dojo.tap(jumpKey);
    EXPECT_TRUE(dojo.isIn(BATK_Neutral)) << "a hit does not open a break move to cancels";
    dojo.finishMove();
    EXPECT_GT(dojo.pyxa.dashCD, 145);
}

TEST(Moves, InTheHyperFormPunchesAreFreeEXMoves) {
    const std::tuple<Key, Real, Script<Player>, Real> cases[] = {
        {Key::Right, 0, EXATK_Neutral, 26}, {Key::Up, -60, EXATK_Up, 25}, {Key::Down, 70, EXATK_Down, 27}};
    for (const auto& [aim, targetY, move, damage] : cases) {
        Dojo dojo;
        dojo.goHyper();
        dojo.lift(150);
        // The sideways punch gets a target 150 ahead, the other two one that is 30 ahead and above
        // or below her.
        const Dummy& target = dojo.dummy(aim == Key::Right ? 150 : 30, targetY);
        dojo.hold(aim);
        dojo.tap(punchKey);
        EXPECT_TRUE(dojo.isIn(move));
        dojo.runUntil([&] { return target.lost() > 0; });
        EXPECT_EQ(target.lost(), damage);
        EXPECT_EQ(globals().hitstopFrames, 10);
        EXPECT_EQ(dojo.pyxa.dashes, 2);

        dojo.runToMoveFrame(14);
        dojo.tap(jumpKey);
        EXPECT_TRUE(dojo.isIn(move)) << "not before frame 15";
        dojo.runToMoveFrame(15);
        dojo.tap(jumpKey);
        EXPECT_EQ(dojo.pyxa.state, PLAYER_STATE_FREE);
    }
}

TEST(Moves, InTheHyperFormTheHeavyKeyIsADodgeOrNothing) {
    Dojo dojo;
    dojo.goHyper();
    // This looks as if an EX move had just ended while the dodge is still cooling down. The first
    // press finds nothing to start and has to leave her free; after 31 more frames the cooldown of
    // 30 is over and the same key stops time.
    dojo.pyxa.lastAttack = EXATK_Neutral;
    dojo.pyxa.seriesTimer = 10;
    dojo.pyxa.dodgeCD = 30;
    dojo.tap(heavyKey);
    EXPECT_EQ(dojo.pyxa.state, PLAYER_STATE_FREE) << "not a cancel into no move at all";

    dojo.run(31);
    dojo.tap(heavyKey);
    EXPECT_TRUE(dojo.pyxa.timeStopped);
}

// Waits until the pawn's blade can be parried and its attack is at least 12 frames old. The result
// is a plain reference, so a test that outlives the pawn has to keep it in a Ref.
oEnemy& pawnAboutToSlash(Dojo& dojo) {
    oEnemy& pawn = spawn<oEnemy>(dojo.pyxa.x + 300, dojo.pyxa.y);
    dojo.runUntil([&] { return pawn.parryZone && pawn.elapsedATKFrames >= 12; });
    return pawn;
}

TEST(Fight, AJabThatMeetsTheBladeParriesIt) {
    Dojo dojo;
    const oEnemy& pawn = pawnAboutToSlash(dojo);
    dojo.tap(punchKey);
    dojo.runUntil([&] { return !pawn.parryZone; }, 10);
    EXPECT_EQ(globals().hitstopFrames, 20);
    EXPECT_TRUE(any<oDeflectWave>());
    dojo.run(40);
    EXPECT_EQ(dojo.pyxa.HP, 4);
}

TEST(Fight, ADodgeTurnsAPunchIntoAFreeCounterWhoseKnockOutRefillsHerDashes) {
    Dojo dojo;
    const Ref<oEnemy> pawn = pawnAboutToSlash(dojo);
    // A plain break punch deals 6 and would leave it standing; the counter's 9.9 does not.
    pawn->HP = 9;  // of the counter's 6 x 1.65
    dojo.runUntil([&] { return pawn->elapsedATKFrames >= 15; });
    dojo.tap(dashKey);
    dojo.runUntil([&] { return dojo.pyxa.dashDodge && dojo.pyxa.state == PLAYER_STATE_FREE; }, 40);

    // The dash may have carried her past the pawn, so the aim is chosen from where both are now.
    dojo.hold(pawn->x < dojo.pyxa.x ? Key::Left : Key::Right);
    dojo.tap(punchKey);
    EXPECT_TRUE(dojo.isIn(BATK_Neutral) && dojo.pyxa.dashCounter);
    dojo.finishMove();
    EXPECT_EQ(dojo.pyxa.dashes, 2);
    EXPECT_LE(globals().hitstopFrames, 4);
    dojo.run(5);
    EXPECT_FALSE(pawn);
    // The node may already have been picked up, so either sign of it will do.
    EXPECT_TRUE(any<oNode>() || dojo.pyxa.nodes > 0);
}

TEST(Fight, MashingKeysWithEveryPerkNeverLeavesHerStuckInAMove) {
    // The punch key is listed twice and is therefore drawn twice as often as any other.
    constexpr Key keys[] = {Key::Left, Key::Right, Key::Up, Key::Down, punchKey,
                            punchKey,  jumpKey,    dashKey, heavyKey,  formKey};
    constexpr int longestMove = 700;  // the counter with its cut-in

    for (const bool hyper : {false, true}) {
        Dojo dojo;
        Player& pyxa = dojo.pyxa;
        pyxa.downJumpUnlock = pyxa.hoverJumpUnlock = pyxa.solarStingUnlock = pyxa.canUltimate = true;
        pyxa.rezChargeUnlock = pyxa.canHomingDash = pyxa.useFreezeStun = true;
        if (hyper) dojo.goHyper();

        int framesInMove = 0;
        for (int frame = 0; frame < 4000; ++frame) {
            // Health and nodes are topped up every frame, so that neither a defeat nor an empty
            // supply ends the mashing early.
            pyxa.HP = pyxa.maxHP;
            pyxa.nodes = 90;
            if (countOf<oEnemy>() < 2) spawn<oEnemy>(randomInt(200, 1000), 200);
            Chance(0.4) ? dojo.hold(choose(keys)) : dojo.release(choose(keys));
            dojo.run();
            // A new move starts its own frame count over, which resets this one too. Only a single
            // move that goes on for 700 frames trips the limit, not a long string of cancels.
            framesInMove = pyxa.state == PLAYER_STATE_ATTACK && pyxa.elapsedATKFrames > 1 ? framesInMove + 1 : 0;
            ASSERT_LT(framesInMove, longestMove);
            ASSERT_TRUE(pyxa.state != PLAYER_STATE_ATTACK || pyxa.attackScript) << "frame " << frame;
        }
    }
}

TEST(Moves, EveryShelvedMoveComesToAnEnd) {
    for (const Script<Player> move : {ATK_jab_3, ATK_up_new, ATK_Dair_OLD, attack_homing, BATK_Side_1, BATK_Side_2,
                                      BATK_Neutral_2, BATK_Up_2, BATK_Down_1_OLD, BATK_Down_2, SPATK_MeteorDownJump}) {
        Dojo dojo;
        dojo.dummy();
        startMove(dojo.pyxa, move);
        // Without a target, finishMove() returns the number of frames the move took.
        EXPECT_LT(dojo.finishMove(), 150);
    }
}

}  // namespace
}  // namespace qp
