#include "art/rivals/daruv/held.h"
#include "bosses/arenas.h"
#include "bosses/forte_rings.h"
#include "dialogue/cutins/forte.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/pickups/star_node.h"
#include "gimmicks/zones/dash_zone.h"
#include "progress/achievements.h"
#include "rivals/daruv/blades.h"
#include "rivals/daruv/moonlight.h"
#include "rivals/daruv/ultimate.h"
#include "stage/arena/delayer.h"
#include "ui/bindings.h"

namespace qp {
namespace {

bool inSecondArena(const Instance& self) { return self.x > IceShrine::secondLeft && self.y > 7900; }

bool inStance(const oDaruv& daruv) { return daruv.state == ENEMY_STATE_ACTION && daruv.actionScript == IND_ACT_Parry; }

bool vanishing(const oDaruv& daruv) {
    return daruv.state == ENEMY_STATE_ACTION && daruv.actionScript == IND_ACT_Vanish;
}

// Knocks her out, and runs until the fight has moved on to her second arena, with the player in it.
oDaruv& reachTheSecondArena(IceShrine& fight) {
    oDaruv& daruv = fight.ready();
    daruv.HP = 0;
    fight.readUntil([&] { return daruv.phase == BOSS_PHASE_TWO; }, 1500);
    fight.runUntil([] { return inSecondArena(player()); }, 200);
    fight.runUntil([&] { return inStance(daruv); }, 300);
    return daruv;
}

// The player beside her, facing her, a heavy blow ready.
void standBeside(oDaruv& daruv, Real gap = 40) {
    oPlayer& pyxa = player();
    pyxa.x = daruv.box().left - gap - (pyxa.box().right - pyxa.x);
    pyxa.y = daruv.y;
    pyxa.face(1);
}

TEST(Daruv, WaitsInHerStanceForABlowAndAnswersItsParryWithAShoveAndAnAttack) {
    IceShrine fight;
    oDaruv& daruv = fight.ready();
    fight.runUntil([&] { return inStance(daruv); }, 10);
    fight.run(600);
    EXPECT_TRUE(inStance(daruv)) << "nothing but a blow or a stun ends it";
    EXPECT_EQ(daruv.HP, daruv.maxHP);

    standBeside(daruv);
    const Real before = daruv.HP;
    fight.tap(bindings().k_heavy2);
    fight.runUntil([&] { return daruv.attackScript == IND_ATK_Counter; }, 120);
    EXPECT_EQ(daruv.HP, before) << "her stance takes no damage";
    fight.runUntil([&] { return player().addlX != 0; }, 10);
    EXPECT_LT(player().addlX, 0) << "the shove throws the player away from her";

    fight.runUntil([&] { return vanishing(daruv); }, 30);
    EXPECT_EQ(daruv.parriesDone, 0);
    const EnemyScript next = daruv.attackScript;
    EXPECT_TRUE(next == IND_ATK_MoonlightSplitter || next == IND_ATK_CrescentCleave ||
                next == IND_ATK_MoonbladeScatter);
    EXPECT_TRUE(daruv.intangible);
    fight.runUntil([&] { return daruv.state == ENEMY_STATE_ATTACK; }, 120);
    EXPECT_EQ(daruv.attackScript, next);
}

TEST(Daruv, AStunEndsTwoFramesEarlyWithHerVanishingIntoHerNextAttack) {
    IceShrine fight;
    oDaruv& daruv = fight.ready();
    daruv.state = ENEMY_STATE_HIT;
    daruv.stunTime = 30;
    const int frames = fight.runUntil([&] { return daruv.state != ENEMY_STATE_HIT; }, 60);
    EXPECT_LE(frames, 29);
    EXPECT_TRUE(vanishing(daruv));
    EXPECT_GE(daruv.iFrames, 4);
    EXPECT_TRUE(daruv.intangible);
}

// Where her teleport takes her, for each attack and each half of her box that the player stands in.
TEST(Daruv, VanishesToWhereHerNextAttackBegins) {
    struct Case {
        std::string_view name;
        EnemyScript attack;
        bool playerRight, crescentLeft;
        Real x, y;  // from her box's left and ground; y 0 is the ground
    };
    // Box: 6416 to 7024, ground 7904, middle y 7728.
    const std::vector<Case> cases = {
        {"splitter, player left", IND_ATK_MoonlightSplitter, false, false, 64, 0},
        {"splitter, player right", IND_ATK_MoonlightSplitter, true, false, 608 - 64, 0},
        {"scatter", IND_ATK_MoonbladeScatter, true, false, 608 - 64, -176 - 96},
        {"cleave, player left", IND_ATK_CrescentCleave, false, false, 32, 0},
        {"cleave, player right", IND_ATK_CrescentCleave, true, false, 608 - 32, 0},
        {"cleave, a crescent at the left", IND_ATK_CrescentCleave, false, true, 608 - 32, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IceShrine fight;
        oDaruv& daruv = fight.ready();
        player().x = c.playerRight ? 6980 : 6460;
        if (c.crescentLeft) spawn<oDaruv_cleave>(6416 + 32 + 64, IceShrine::firstGround - 64);
        daruv.playerX = player().x;
        daruv.playerY = player().y;
        daruv.attackScript = c.attack;
        IND_ACT_Teleport(daruv, 0, 0);
        EXPECT_EQ(daruv.xTarg, 6416 + c.x);
        EXPECT_EQ(daruv.yTarg, IceShrine::firstGround + c.y);
        fight.runUntil([&] { return daruv.state == ENEMY_STATE_ATTACK; }, 120);
        EXPECT_EQ(daruv.x, daruv.xTarg);
    }
}

// Her ultimate's last slash can leave her pressed into the corner under her second ceiling; the teleport after it
// still brings her down to her floor. And however far a blow throws her into a wall, she stays in her arena, which
// would otherwise end without her.
TEST(Daruv, NeitherACeilingNorABlowTakesHerOutOfHerSecondArena) {
    IceShrine fight;
    oDaruv& daruv = reachTheSecondArena(fight);
    daruv.x = daruv.arenaLeft - 30;
    daruv.y = daruv.arenaTopY - 44;
    teleportBack(daruv, daruv.arenaMidX, daruv.arenaGroundY);
    fight.runUntil([&] { return daruv.state == ENEMY_STATE_FREE; }, 120);
    EXPECT_EQ(daruv.x, daruv.arenaMidX);
    EXPECT_GT(daruv.y, daruv.arenaGroundY - 96) << "down on her floor";

    fight.runUntil([&] { return inStance(daruv); }, 60);
    const oArena* arena = arenaOf(daruv);
    daruv.x = daruv.arenaRight + 100;
    EnemyState_Hit(daruv, 0, 12, 0);
    daruv.stunTime = 60;
    fight.run(40);
    EXPECT_LE(daruv.x, daruv.arenaRight + 32);
    EXPECT_EQ(arenaOf(daruv), arena);
    EXPECT_TRUE(any<oArena>());
}

// The splitter comes up to meet a player in the air: 40 px below where she was as the teleport began.
TEST(Daruv, TheSplitterTakesAimBelowWhereThePlayerWasAsSheVanished) {
    IceShrine fight;
    oDaruv& daruv = fight.ready();
    player().y = 7700;
    daruv.playerY = player().y;
    daruv.attackScript = IND_ATK_MoonlightSplitter;
    IND_ACT_Teleport(daruv, 0, 0);
    player().y = 7600;
    fight.runUntil([&] { return daruv.state == ENEMY_STATE_ATTACK; }, 120);
    EXPECT_EQ(daruv.y, 7740);
}

TEST(Daruv, HerSplitterThrowsOneWheelAndInHerSecondArenaThree) {
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second);
        IceShrine fight;
        oDaruv& daruv = second ? reachTheSecondArena(fight) : fight.ready();
        daruv.chainAttack = false;
        fight.provoke(IND_ATK_MoonlightSplitter, 500);
        fight.runUntil([] { return any<oDaruv_splitter2>(); }, 60);
        EXPECT_EQ(daruv.elapsedATKFrames, 36);
        EXPECT_EQ(countOf<oDaruv_splitter2>(), second ? 3 : 1);
        EXPECT_TRUE(any<oDaruv_splitterPortal>());
        for (const oDaruv_splitter2& wheel : each<oDaruv_splitter2>()) {
            EXPECT_EQ(wheel.attackDamage, 0) << "it comes out small, and harmless";
            EXPECT_EQ(wheel.xDist, wheel.yDir ? 212.8 : second ? 280 : 224);
        }
        int harmful = 0, flight = 0;
        bool ended = false;
        fight.runUntil(
            [&] {
                ++flight;
                for (const oDaruv_splitter2& wheel : each<oDaruv_splitter2>()) harmful += wheel.attackDamage > 0;
                // On the floor, and not chained, it ends where she stands.
                if (!ended && daruv.state != ENEMY_STATE_ATTACK) {
                    ended = true;
                    if (!second) EXPECT_EQ(daruv.state, ENEMY_STATE_FREE);
                }
                return !any<oDaruv_splitter2>();
            },
            60);
        EXPECT_NEAR(flight, 36, 1);
        EXPECT_GT(harmful, 20 * countOf<oDaruv>());
    }
}

TEST(Daruv, HerCrescentStandsItsTimeUncounterableAndLeavesAStar) {
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second);
        IceShrine fight;
        oDaruv& daruv = second ? reachTheSecondArena(fight) : fight.ready();
        daruv.chainAttack = false;
        fight.provoke(IND_ATK_CrescentCleave, 300);
        fight.runUntil([] { return any<oDaruv_cleave>(); }, 60);
        const Ref<oDaruv_cleave> crescent = the<oDaruv_cleave>();
        Real largest = 0;
        bool hurt = false;
        const int stood = fight.runUntil(
            [&] {
                daruv.bladeCD = daruv.maxBladeCD;  // no blade falls on her
                if (!crescent.alive()) return true;
                EXPECT_FALSE(crescent->counterable);
                hurt |= crescent->attackDamage > 0;
                largest = max(largest, crescent->size);
                return false;
            },
            400);
        EXPECT_TRUE(hurt);
        EXPECT_NEAR(stood, 220, 15);
        EXPECT_EQ(largest, second ? 1.875 : 1);
        EXPECT_TRUE(any<oStarNode>());
    }
}

TEST(Daruv, AFrozenCrescentFadesWithinTwentyStepsAndStillLeavesItsStar) {
    IceShrine fight;
    oDaruv& daruv = fight.ready();
    fight.provoke(IND_ATK_CrescentCleave, 300);
    fight.runUntil([] { return any<oDaruv_cleave>(); }, 60);
    fight.run(30);
    const Ref<oDaruv_cleave> crescent = the<oDaruv_cleave>();
    // As though an attack of hers that stills her hazards went on.
    startAttack(daruv, [](class_attackable&) {});
    daruv.freezeHazards = true;
    fight.run();
    const int left = fight.runUntil(
        [&] {
            if (crescent.alive()) EXPECT_EQ(crescent->attackDamage, 0);
            return !crescent.alive();
        },
        100);
    EXPECT_LE(left, 22);
    EXPECT_TRUE(any<oStarNode>());
}

// The ring follows the player, then stops, widens and fires: every blade at the spot where she stood as it stopped.
TEST(Daruv, HerMoonbladesCloseOnWhereThePlayerStoodAsTheRingStoppedFollowing) {
    IceShrine fight;
    oDaruv& daruv = fight.ready();
    fight.provoke(IND_ATK_MoonbladeScatter, 300);
    fight.runUntil([] { return any<oDaruv_bladeRing>(); }, 80);
    EXPECT_EQ(countOf<oDaruv_moonblade>(), 8);
    EXPECT_EQ(abs(the<oDaruv_bladeRing>().spinRate), 4);
    const Ref<oDaruv_bladeRing> ring = the<oDaruv_bladeRing>();
    fight.runUntil([&] { return ring->endDelay <= 15; }, 200);
    const Real aimX = player().x, aimY = player().y;
    player().x += 200;  // she runs off; they still close on where she was
    fight.runUntil([&] { return first<oDaruv_moonblade>()->active; }, 40);

    std::vector<Real> speeds;
    fight.runUntil(
        [&] {
            speeds.push_back(first<oDaruv_moonblade>()->curSpeed);
            return speeds.size() >= 7;
        },
        20);
    EXPECT_EQ(speeds.front(), 5.4);
    EXPECT_EQ(speeds[6], 32);
    EXPECT_LT(speeds[5], 32);
    EXPECT_FALSE(ring.alive());
    for (const oDaruv_moonblade& blade : each<oDaruv_moonblade>()) {
        EXPECT_TRUE(blade.active);
        EXPECT_NEAR(turnBetween(blade.rotation, directionBetween(blade.x, blade.y, aimX, aimY)).value(), 0, 2);
        EXPECT_GT(blade.attackDamage, 0);
    }
    EXPECT_FALSE(daruv.fx);
}

// In her second arena she does not stop after an attack chosen from her stance: she vanishes straight into another.
TEST(Daruv, InHerSecondArenaAnAttackFromHerStanceChainsIntoAnother) {
    IceShrine fight;
    oDaruv& daruv = reachTheSecondArena(fight);
    EXPECT_TRUE(daruv.chainAttack);
    fight.provoke(IND_ATK_MoonbladeScatter, 300);
    fight.runUntil([&] { return daruv.elapsedATKFrames >= 75 || daruv.state != ENEMY_STATE_ATTACK; }, 200);
    fight.run();
    EXPECT_TRUE(vanishing(daruv));
    EXPECT_FALSE(daruv.resetState) << "no return between the two";
    EXPECT_FALSE(daruv.chainAttack);
}

TEST(Daruv, FightsBothArenasAndLeavesByTheWayOut) {
    IceShrine fight;
    oDaruv& daruv = fight.ready();
    daruv.HP = 0;
    // She has her say first, kept from harm and from acting, while the rings rise and the hall shakes.
    fight.runUntil(textboxIsOpen, 300);
    EXPECT_FALSE(any<oForteTrans>());
    EXPECT_EQ(daruv.HP, 5);
    bool ringsRose = false;
    fight.readUntil(
        [&] {
            for (const oForteRingsController& rings : each<oForteRingsController>()) ringsRose |= rings.active;
            EXPECT_NE(daruv.state, ENEMY_STATE_ATTACK);
            return any<oForteTrans>();
        },
        900);
    EXPECT_TRUE(ringsRose);
    EXPECT_EQ(daruv.HP, daruv.maxHP);
    fight.runUntil([&] { return daruv.phase == BOSS_PHASE_TWO; }, 600);
    EXPECT_EQ(daruv.HP, 140);
    EXPECT_TRUE(game().checkpointPhase2);
    fight.runUntil([] { return inSecondArena(player()); }, 200);
    fight.runUntil([&] { return inStance(daruv); }, 300);
    EXPECT_EQ(daruv.arenaLeft, IceShrine::secondLeft);
    EXPECT_EQ(daruv.boomScript, EnemyScript{});

    const Ref<oDaruv> gone = daruv;
    daruv.HP = 0;
    fight.runUntil([&] { return !gone.alive(); }, 400);
    fight.runUntil([] { return player().x > 8900; }, 300);
    EXPECT_FALSE(any<oBossArenaDelayer>());
}

// A retry after the switch finds her at the teleporter in her second phase; she starts when the player reaches her.
TEST(Daruv, ARetryAfterTheSwitchFindsHerWaitingInHerSecondArena) {
    IceShrine fight;
    reachTheSecondArena(fight);
    player().HP = 0;
    fight.awaitNextRoom(2000);

    oDaruv& daruv = fight.boss();
    fight.run(2);
    EXPECT_EQ(daruv.phase, BOSS_PHASE_TWO);
    EXPECT_TRUE(inSecondArena(daruv));
    EXPECT_TRUE(inSecondArena(player())) << "the retry starts where the portal set her down";
    fight.runUntil([&] { return inStance(daruv); }, 400);
    EXPECT_EQ(daruv.HP, 140);
    EXPECT_FALSE(any<oForteTrans>());
}

TEST(Daruv, InABossRushHerFirstKOSwitchesAtOnceAndHerSecondLeadsOnOnce) {
    static constexpr Room run[] = {Room::waterAct4, Room::training_room, Room::neoH};
    IceShrine fight(1, inMode(GAME_MODE_BOSS_RUSH, run));
    oDaruv& daruv = fight.ready();
    daruv.HP = 0;
    EXPECT_LE(fight.runUntil([&] { return daruv.phase == BOSS_PHASE_TWO; }, 400), 200);
    EXPECT_FALSE(any<oForteTrans>());
    EXPECT_EQ(game().modeStageIdx, 0);
    fight.runUntil([] { return inSecondArena(player()); }, 200);
    fight.run(60);
    daruv.HP = 0;
    fight.runUntil([] { return room() == Room::training_room; }, 600);
    EXPECT_EQ(game().modeStageIdx, 1);
}

// --- The Halfmoon Slash ---

bool held() { return inGimmick(player(), PlayerGimmick_GenericFreezeState); }

// The frame of her attack at which the cut comes (its hitbox is made then), for a slash whose impose has just held
// the player. A broken hold moves her count on to the cut, so the frames are counted here.
int strikeFrame(IceShrine& fight, const std::function<void(int frame)>& during) {
    constexpr int imposeFrame = 10;
    oDaruv& daruv = fight.boss();
    const auto struck = [&] { return daruv.hitbox && daruv.attackScript == IND_ATK_HalfmoonSlash; };
    int frames = 0;
    while (!struck() && frames < 200) {
        during(imposeFrame + 1 + frames);
        fight.run();
        ++frames;
    }
    return imposeFrame + frames;
}

TEST(Daruv, HerHalfmoonSlashHoldsThePlayerUntilItsCutOrABreakingButton) {
    struct Case {
        std::string_view name;
        bool second;
        std::optional<Key> press;  // the second dash key, or jump
        int pressAt;               // 11: held from the impose on
        Real dashes;
        int strike;
        bool stillHeld, dashing;
    };
    const std::vector<Case> cases = {
        {"untouched", false, {}, 0, 2, 70, true, false},
        {"untouched, in her second arena", true, {}, 0, 2, 55, true, false},
        {"dash held from the impose on", false, Key::C, 11, 2, 30, false, false},
        {"dash held, none left", false, Key::C, 11, 0, 30, true, false},
        {"dash pressed", false, Key::C, 40, 2, 40, false, true},
        {"jump held from the impose on", false, Key::X, 11, 2, 70, true, false},
        {"jump pressed", false, Key::X, 40, 2, 40, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IceShrine fight;
        oDaruv& daruv = c.second ? reachTheSecondArena(fight) : fight.ready();
        fight.provoke(IND_ATK_HalfmoonSlash, 200);
        fight.runUntil([&] { return held(); }, 20);
        EXPECT_EQ(daruv.elapsedATKFrames, 11) << "the impose holds her at frame 10";
        EXPECT_TRUE(daruv.freezeHazards);
        const int struck = strikeFrame(fight, [&](int frame) {
            player().dashes = c.dashes;
            if (c.press && frame == c.pressAt) fight.hold(*c.press);
        });
        EXPECT_EQ(struck, c.strike);
        EXPECT_EQ(held(), c.stillHeld);
        EXPECT_EQ(player().state == PLAYER_STATE_DASH, c.dashing);
        EXPECT_LT(abs(daruv.x - player().x), 80) << "she arrives beside her";
        if (c.press) fight.release(*c.press);
        fight.runUntil([&] { return daruv.state != ENEMY_STATE_ATTACK; }, 100);
        EXPECT_FALSE(held());
        EXPECT_FALSE(daruv.freezeHazards);
        EXPECT_TRUE(any<oStarNode>());
    }
}

// The hold keeps the pose she had as it took her: standing, running or in the air.
TEST(Daruv, HerHoldKeepsThePoseThePlayerWasInAsItTookHer) {
    struct Case {
        std::string_view name;
        bool runs, airborne;
        Sprite pose;
    };
    const std::vector<Case> cases = {
        {"standing", false, false, sPyxaHeld},
        {"running", true, false, sPyxaHeldRun},
        {"in the air", false, true, sPyxaHeldAir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IceShrine fight;
        oDaruv& daruv = fight.ready();
        fight.provoke(IND_ATK_HalfmoonSlash, 400);
        if (c.runs) fight.hold(Key::Right);
        fight.runUntil([&] { return daruv.elapsedATKFrames >= 9; }, 20);
        if (c.airborne) {
            player().y -= 160;
            player().onGround = false;
        }
        fight.runUntil([] { return held(); }, 5);
        EXPECT_EQ(player().gimmickSprite, c.pose);
        if (c.runs) fight.release(Key::Right);
    }
}

// In her second arena she waits for a player who dashes inside a dash zone to come out of it before the hold.
TEST(Daruv, InHerSecondArenaTheHoldWaitsForAPlayerToLeaveTheDashZone) {
    IceShrine fight;
    oDaruv& daruv = reachTheSecondArena(fight);
    fight.provoke(IND_ATK_HalfmoonSlash, 200);
    fight.runUntil([&] { return daruv.elapsedATKFrames >= 20; }, 30);
    const oDashzone& zone = the<oDashzone>();
    int waited = 0;
    fight.runUntil(
        [&] {
            player().x = zone.x;
            player().y = zone.y;
            player().state = PLAYER_STATE_DASH;
            waited += daruv.elapsedATKFrames == 23;
            return waited >= 30;
        },
        60);
    EXPECT_FALSE(daruv.dangerCircle);
    player().x = zone.x + 200;
    player().state = PLAYER_STATE_FREE;
    fight.run(3);
    EXPECT_TRUE(daruv.dangerCircle) << "once she is out, the hold begins";
}

// However her move ends, a player still in its hold goes free: a stun, or a KO.
TEST(Daruv, APlayerHeldWhenHerHalfmoonSlashIsCutShortGoesFree) {
    for (const bool knockedOut : {false, true}) {
        SCOPED_TRACE(knockedOut);
        IceShrine fight;
        oDaruv& daruv = fight.ready();
        fight.provoke(IND_ATK_HalfmoonSlash, 200);
        fight.runUntil([&] { return daruv.elapsedATKFrames >= 40; }, 60);
        EXPECT_TRUE(held());
        if (knockedOut) {
            daruv.HP = 0;
        } else {
            daruv.state = ENEMY_STATE_HIT;
            daruv.stunTime = 60;
        }
        fight.runUntil([] { return !held(); }, 200);
    }
}

TEST(Daruv, FreezingHerAfterHerHalfmoonSlashIsRewarded) {
    IceShrine fight;
    oDaruv& daruv = fight.ready();
    daruv.lastAttack = IND_ATK_HalfmoonSlash;
    daruv.state = ENEMY_STATE_HIT;
    daruv.stunTime = 45;
    daruv.freezeStun = true;
    fight.run(2);
    EXPECT_TRUE(achievementUnlocked("ACH_INDRAMOVE"));
}

// The fifth attack choice is the first that can be her Halfmoon Slash, and then one in four passes it by.
TEST(Daruv, HerStrongAttackComesFromTheFifthChoiceOn) {
    int halfmoons = 0, fifths = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        IceShrine fight(seed);
        oDaruv& daruv = fight.ready();
        for (int choice = 1; choice <= 5; ++choice) {
            daruv.state = ENEMY_STATE_FREE;
            daruv.attackCD = 0;
            DaruvAttackCheck(daruv);
            if (choice < 5) EXPECT_NE(daruv.attackScript, EnemyScript{IND_ATK_HalfmoonSlash});
        }
        fifths += 1;
        halfmoons += daruv.attackScript == IND_ATK_HalfmoonSlash;
    }
    EXPECT_NEAR(halfmoons, 0.75 * fifths, 0.2 * fifths);
}

// --- Her blades ---

// Her second arena, with her blades hung and none yet aimed, nor to be aimed unless the test says so.
std::vector<Ref<oDaruv_blade>> bladesHanging(IceShrine& fight) {
    oDaruv& daruv = fight.ready();
    daruv.HP = 0;
    fight.readUntil(
        [&] {
            daruv.bladeCD = 999;
            return countOf<oDaruv_blade>() == 4 && inStance(daruv) && inSecondArena(player());
        },
        1200);
    std::vector<Ref<oDaruv_blade>> blades;
    for (oDaruv_blade& blade : each<oDaruv_blade>()) blades.emplace_back(blade);
    return blades;
}

TEST(Daruv, InHerSecondArenaFourBladesHangOverItAndTheNearestToThePlayerFalls) {
    IceShrine fight;
    const std::vector<Ref<oDaruv_blade>> blades = bladesHanging(fight);
    oDaruv& daruv = fight.boss();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(blades[i]->x, IceShrine::secondLeft + 32 + 288 * i);
        EXPECT_EQ(blades[i]->y, IceShrine::secondTop);
        EXPECT_TRUE(objectOnscreen(*blades[i])) << "they hang where the camera shows them";
        EXPECT_EQ(blades[i]->attackDamage, 0);
    }

    // Between the first two, the first is taken.
    const Ref<oDaruv_blade> first = blades[0];
    daruv.playerX = (blades[0]->x + blades[1]->x) / 2;
    IND_ACT_BladeTarget(daruv);
    EXPECT_TRUE(first->active);
    EXPECT_FALSE(blades[1]->active);
    const oDangerRect& band = the<oDangerRect>();
    EXPECT_EQ(band.rotation, 270);
    EXPECT_EQ(band.length, 720);

    const int warned = fight.runUntil([&] { return first->velY > 0; }, 60);
    EXPECT_NEAR(warned, 45, 1);
    EXPECT_GT(first->attackDamage, 0);
    EXPECT_TRUE(first->counterable);
    const Real before = first->y;
    fight.run();
    EXPECT_EQ(first->y - before, 32);

    // Out of view it waits 300 frames, and hangs at its place again.
    fight.runUntil([&] { return !objectOnscreen(*first); }, 60);
    const int away = fight.runUntil([&] { return first->y == IceShrine::secondTop; }, 400);
    EXPECT_NEAR(away, 300, 2);
    EXPECT_FALSE(first->active);
}

TEST(Daruv, WhileSheStillsTheWorldNoBladeIsAimedAndAFallingOneHangsHarmless) {
    IceShrine fight;
    const std::vector<Ref<oDaruv_blade>> blades = bladesHanging(fight);
    oDaruv& daruv = fight.boss();
    daruv.playerX = blades[3]->x;
    IND_ACT_BladeTarget(daruv);
    fight.runUntil([&] { return blades[3]->velY > 0; }, 60);
    fight.run(3);

    startAttack(daruv, [](class_attackable&) {});
    daruv.freezeHazards = true;
    IND_ACT_BladeTarget(daruv);
    EXPECT_FALSE(blades[2]->active);
    const Real y = blades[3]->y;
    fight.run(20);
    EXPECT_EQ(blades[3]->y, y);
    EXPECT_EQ(blades[3]->attackDamage, 0);
    EXPECT_FALSE(blades[2]->active);
}

// In her second arena every parry plays the forced shake and still, and aims a blade.
TEST(Daruv, InHerSecondArenaEveryParryAimsABlade) {
    IceShrine fight;
    bladesHanging(fight);
    oDaruv& daruv = fight.boss();
    standBeside(daruv);
    fight.tap(bindings().k_heavy2);
    fight.runUntil([&] { return daruv.attackScript == IND_ATK_Counter; }, 120);
    EXPECT_EQ(daruv.parriesDone, daruv.maxParries);
    EXPECT_TRUE(inHitstop());
    int aimed = 0;
    for (const oDaruv_blade& blade : each<oDaruv_blade>()) aimed += blade.active;
    EXPECT_EQ(aimed, 1);
}

// --- Her ultimate ---

TEST(Daruv, HerUltimateComesOnceInHerSecondArenaOnHerLastThird) {
    IceShrine fight;
    oDaruv& daruv = fight.ready();
    const auto choose = [&] {
        daruv.state = ENEMY_STATE_FREE;
        daruv.attackCD = 0;
        DaruvAttackCheck(daruv);
        return daruv.attackScript == IND_ATK_Ultimate;
    };
    daruv.HP = 0.33 * daruv.maxHP;
    EXPECT_FALSE(choose()) << "never in her first arena";

    bladesHanging(fight);
    daruv.HP = 0.33 * daruv.maxHP;
    EXPECT_TRUE(choose());
    EXPECT_EQ(daruv.ultimateCD, daruv.maxUltimateCD);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(choose()) << "once a fight";
}

// She clears the field, freezes the dash zone, rises before her moon and fills the arena with eight waves of five
// slashes up and five across.
TEST(Daruv, HerUltimateRisesBeforeTheMoonAndFillsHerArenaWithWavesOfSlashes) {
    IceShrine fight;
    bladesHanging(fight);
    oDaruv& daruv = fight.boss();
    fight.provoke(IND_ATK_Ultimate, 200);
    fight.run(2);
    EXPECT_FALSE(any<oDaruv_blade>());
    EXPECT_TRUE(daruv.ignoreBlades);
    EXPECT_TRUE(the<oDashzone>().frozen);

    int slashes = 0;
    bool wasHurt = false;
    fight.runUntil(
        [&] {
            for (const oDaruv_ultSlash& slash : each<oDaruv_ultSlash>()) slashes += slash.initDelay == 23;  // new
            wasHurt |= player().HP < player().maxHP;
            player().HP = player().maxHP;
            if (daruv.elapsedATKFrames == 121) {
                EXPECT_EQ(daruv.x, daruv.arenaMidX);
                EXPECT_EQ(daruv.y, daruv.arenaTopY + 128);
                EXPECT_TRUE(any<oDaruv_moon>());
            }
            return daruv.elapsedATKFrames >= 640;
        },
        1200);
    EXPECT_EQ(slashes, 8 * 10);
    EXPECT_TRUE(wasHurt) << "a player who stands still is cut";
    EXPECT_FALSE(daruv.intangible && daruv.iFrames < 100) << "she is untouchable all the while";
}

// A finisher reached past her barrage, with the player held under its ring.
oDaruv& reachTheFinisherHold(IceShrine& fight) {
    bladesHanging(fight);
    oDaruv& daruv = fight.boss();
    fight.provoke(IND_ATK_Ultimate, 200);
    fight.run(2);
    daruv.elapsedATKFrames = 640;
    fight.runUntil([&] { return daruv.elapsedATKFrames > 676; }, 60);
    EXPECT_TRUE(held());
    return daruv;
}

TEST(Daruv, OnlyADashBreaksHerFinishersHoldAndStopsTimeToMeetTheSlash) {
    IceShrine fight;
    oDaruv& daruv = reachTheFinisherHold(fight);
    fight.tap(Key::X);
    fight.run(10);
    fight.tap(Key::Z);
    fight.run(10);
    EXPECT_TRUE(held()) << "jump and attack do not break it";
    EXPECT_EQ(player().dashes, player().maxDashes);

    fight.hold(Key::C);
    fight.run();
    fight.release(Key::C);
    EXPECT_FALSE(held());
    EXPECT_EQ(daruv.elapsedATKFrames, 796) << "on to the strike at once";
    EXPECT_EQ(daruv.maxStunTime, 360);
    EXPECT_TRUE(player().timeStopped);
}

// The finishing slash spares a hyper form, which would otherwise stay held for good when she is done.
TEST(Daruv, AHyperPlayerHeldByHerFinisherGoesFreeWhenSheIsDone) {
    IceShrine fight;
    oDaruv& daruv = reachTheFinisherHold(fight);
    player().form = PLAYER_FORM_HYPER;
    fight.runUntil([&] { return daruv.attackScript != IND_ATK_Ultimate || daruv.state != ENEMY_STATE_ATTACK; }, 400);
    fight.run(2);
    EXPECT_FALSE(held());
}

// Her moon fades on by itself once she is gone, and her ultimate does without a dash zone to freeze.
TEST(Daruv, WhatOutlastsHerUltimateReadsNothingOfHer) {
    IceShrine fight;
    bladesHanging(fight);
    oDaruv& daruv = fight.boss();
    destroyAll<oDashzone>();
    fight.provoke(IND_ATK_Ultimate, 200);
    fight.runUntil([] { return any<oDaruv_moon>(); }, 60);
    const Ref<oDaruv_moon> moon = the<oDaruv_moon>();
    destroy(daruv);
    fight.run(10);
    ASSERT_TRUE(moon.alive());
    moon->active = true;
    fight.runUntil([&] { return !moon.alive(); }, 30);
}

TEST(Daruv, AfterHerUltimateNoBladeHangsOverHerArena) {
    IceShrine fight;
    bladesHanging(fight);
    oDaruv& daruv = fight.boss();
    fight.provoke(IND_ATK_Ultimate, 200);
    fight.run(2);
    daruv.elapsedATKFrames = 920;
    fight.runUntil([&] { return daruv.state != ENEMY_STATE_ATTACK; }, 60);
    fight.run(300);
    EXPECT_FALSE(any<oDaruv_blade>());
    EXPECT_FALSE(the<oDashzone>().frozen);
    EXPECT_FALSE(any<oDaruv_moon>());
}

}  // namespace
}  // namespace qp
