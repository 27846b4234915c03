// The heat core's own story: Zizu's look and heat before her scene, the scene itself, and her farewell.
#include "art/rivals/zizu/zizu.h"
#include "bosses/arenas.h"
#include "bosses/boss.h"
#include "dialogue/cutscene.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/textbox.h"
#include "gimmicks/launchers/cannon.h"
#include "progress/score.h"
#include "rivals/zizu/heat_zone.h"
#include "rivals/zizu/ultimate.h"
#include "rivals/zizu/ziduziv.h"
#include "stage/checkpoint_record.h"
#include "stage/hazards/lava.h"
#include "stage/hub/door.h"
#include "stage/spawners.h"
#include "stage/wiring/button.h"
#include "stage/wiring/wire.h"
#include "stage/wiring/wired_door.h"

namespace qp {
namespace {

// In front of the first arena, where her scene begins at the next step.
constexpr Real doorX = 30740, floorY = 1986;

TEST(HeatCore, ARetryAfterHerSceneMeetsHerInHerOwnLookAndWithoutHerHeat) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        TestWorld world(Room::fireAct4, {.beforeRoom = [=] { game().cutsceneSkip = shown; }});
        const oZizu& zizu = the<oZizu>();
        EXPECT_EQ(zizu.sprite, shown ? sZizu_idle : sZizu_base2);
        EXPECT_EQ(zizu.restingSprite, shown ? sZizu_idle : sZizu_base2);
        EXPECT_EQ(zizu.jumpingSprite, shown ? sZizu_jump : sZizu_base2);
        // Her own heat burns only until her scene has been shown; the crown's waits for her sun in either case.
        ASSERT_EQ(countOf<oHeatZoneZizu>(), 2);
        for (const oHeatZoneZizu& heat : each<oHeatZoneZizu>()) {
            const bool hers = touching<oZizu>(heat) != nullptr;
            EXPECT_EQ(heat.active, hers && !shown) << heat.x.value();
        }
    }
}

// The sun of her ultimate heats the crown for as long as it burns, before and after her scene.
TEST(HeatCore, TheSunOfHerUltimateHeatsTheCrown) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        TestWorld world(Room::fireAct4, {.beforeRoom = [=] { game().cutsceneSkip = shown; }});
        const oZiduziv& gun = the<oZiduziv>();
        oHeatZoneZizu* crown = nullptr;
        for (oHeatZoneZizu& heat : each<oHeatZoneZizu>()) {
            if (heat.x > gun.arenaLeft) crown = &heat;
        }
        ASSERT_NE(crown, nullptr);
        world.run(2);
        EXPECT_FALSE(crown->active);
        spawn<oZizuUltBall>(gun.arenaMidX, gun.arenaMidY).active = true;
        world.run(2);
        EXPECT_TRUE(crown->active);
    }
}

// The talk holds her back; once it closes she sheds her heat and her look, and the fight opens.
TEST(HeatCore, HerSceneWaitsForHerTalkThenShedsHerHeatAndOpensTheFight) {
    TestWorld world(Room::fireAct4);
    player().x = doorX;
    player().y = floorY;
    oZizu& zizu = the<oZizu>();
    const Ref<oHeatZoneZizu> heat = touching<oHeatZoneZizu>(Probe::point(zizu.x, zizu.y));
    ASSERT_TRUE(heat);

    world.hold(Key::Right);
    world.runUntil([] { return textboxIsOpen(); }, 600);
    world.release(Key::Right);
    world.run(200);
    EXPECT_TRUE(heat->active) << "the teleport waits for the talk";
    EXPECT_EQ(zizu.sprite, sZizu_base2);

    world.readUntil([&] { return !heat->active; }, 900);
    EXPECT_FALSE(textboxIsOpen());
    world.run(20);
    EXPECT_EQ(zizu.restingSprite, sZizu_idle);
    EXPECT_EQ(zizu.jumpingSprite, sZizu_jump);

    world.readUntil([&] { return !cutsceneIsActive(); }, 900);
    EXPECT_EQ(zizu.moveScript, EnemyScript{AGN_ACT_Move});
    world.runUntil([&] { return arenaOf(zizu) && arenaOf(zizu)->arenaStart; }, 600);
}

// Through her gates the core's stacks give way to her furnace, the crown has its own sky, and the way back from the
// crown brings the furnace back, however often she goes round.
TEST(HeatCore, HerGatesTheCrownAndTheWayBackEachBringTheirOwnBackdrop) {
    TestWorld world(Room::fireAct4, {.beforeRoom = [] { setCheckpoint(30300, floorY); }});
    const auto shows = [](std::initializer_list<const char*> shown, std::initializer_list<const char*> hidden) {
        for (const char* name : shown) EXPECT_TRUE(findLayer(name)->visible) << name;
        for (const char* name : hidden) EXPECT_FALSE(findLayer(name)->visible) << name;
    };
    const auto standAt = [&](Real x, Real y) {
        player().x = x;
        player().y = y;
        world.run(10);
    };
    shows({"MainBG", "StackF", "StackB", "LavaF", "LavaB", "Floor"}, {"Arena", "ArenaLava", "ArenaMarks"});

    const Instance& gates = *placed("intoFurnace");
    standAt(gates.x + 32, floorY);
    shows({"Arena", "ArenaLava", "ArenaMarks"}, {"ArenaP2", "MainBG", "StackF", "StackB", "LavaF", "LavaB", "Floor"});
    EXPECT_EQ(findPlaced("intoFurnace"), nullptr);

    const Instance& crown = *placed("upToTheCrown");
    const Instance& wayBack = *placed("backInTheFurnace");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        standAt(crown.x + 100, crown.box().bottom - 40);
        shows({"ArenaP2"}, {"Arena", "ArenaLava", "ArenaMarks", "MainBG", "StackF"});
        standAt(wayBack.x + 48, floorY);
        shows({"Arena", "ArenaLava", "ArenaMarks"}, {"ArenaP2", "MainBG", "Floor"});
    }
}

// Over each gap in the railway a cannon takes her in and slides to and fro on its own, the way and at the pace of its
// own and along the whole of its track, until she fires.
TEST(HeatCore, TheRailwayCannonsSlideOnTheirOwnAlongTheirTracks) {
    struct Case {
        const char* name;
        int dir;
        Real speed;
    };
    for (const auto& [name, dir, speed] : {Case{"slidesLeftSlow", -1, 4.8}, Case{"slidesRightFast", 1, 8},
                                           Case{"slidesRightSlow", 1, 4.8}, Case{"slidesLeftFast", -1, 8}}) {
        SCOPED_TRACE(name);
        TestWorld world(Room::fireAct4, {.beforeRoom = [] { setCheckpoint(30300, floorY); }});
        const auto& cannon = static_cast<const oCannon&>(*placed(name));
        EXPECT_FALSE(cannon.aimable);
        player().x = cannon.x;
        player().y = cannon.y;
        ASSERT_TRUE(world.runUntil([&] { return cannon.active; }, 120));
        const Real before = cannon.x;
        world.run(1);
        EXPECT_NEAR((cannon.x - before).value(), (dir * speed).value(), 0.01);
        Real furthest = 0;
        for (int frame = 0; frame < 300; ++frame) {
            world.run(1);
            furthest = max(furthest, abs(cannon.x - cannon.xStart));
        }
        EXPECT_GE(furthest, 480 - speed);
        EXPECT_LE(furthest, 480);
        EXPECT_TRUE(cannon.active) << "it waits for her to fire";
    }
}

// The hatches over the lava are open until a switch on their wire is pressed, and then stay shut for that switch's
// own time. Every hatch has a switch.
TEST(HeatCore, EverySwitchShutsTheHatchesOnItsWireForItsOwnTime) {
    TestWorld world(Room::fireAct4);
    std::multiset<Real> times;
    std::set<const oDButtonDoor*> wired;
    for (oButton& button : each<oButton>()) {
        SCOPED_TRACE(button.x.value());
        const oButtonWire* wire = touching<oButtonWire>(button);
        ASSERT_TRUE(wire);
        const std::vector<oDButtonDoor*> hatches = allTouching<oDButtonDoor>(*wire);
        ASSERT_FALSE(hatches.empty());
        const auto allShut = [&](bool shut) {
            return std::ranges::all_of(hatches, [&](const oDButtonDoor* hatch) { return hatch->active != shut; });
        };
        EXPECT_TRUE(allShut(false));
        times.insert(button.maxTimer);
        wired.insert(hatches.begin(), hatches.end());

        button.state = ENEMY_STATE_HIT;
        world.run(2);
        EXPECT_TRUE(allShut(true));
        world.run(toInt(button.maxTimer) - 2);
        EXPECT_TRUE(allShut(true));
        world.run(2);
        EXPECT_TRUE(allShut(false));
    }
    EXPECT_EQ(times, (std::multiset<Real>{1, 81, 150, 300, 300, 900}));
    EXPECT_EQ(wired.size(), countOf<oDButtonDoor>());
}

// At the foot of the core and again before her gates, a door leads back to the hub.
TEST(HeatCore, TwoDoorsLeadBackToTheHub) {
    TestWorld world(Room::fireAct4, {.beforeRoom = [] { setCheckpoint(30300, floorY); }});
    ASSERT_EQ(countOf<oDoor>(), 2);
    const oDoor* beforeHerGates = nullptr;
    for (const oDoor& door : each<oDoor>()) {
        EXPECT_EQ(door.destination, Room::fireH);
        if (!beforeHerGates || door.x > beforeHerGates->x) beforeHerGates = &door;
    }
    const oDoor& door = *beforeHerGates;
    player().x = door.x;
    player().y = door.box().bottom - 30;
    camGotoInstant(player().x, player().y);
    world.run(20);
    world.hold(Key::Up);
    world.awaitNextRoom();
    EXPECT_EQ(room(), Room::fireH);
}

// Over the way to her gates the fire in the side shaft never sinks. It lifts her up to the node cache at the top, and
// burns her on the way unless she wears the solar shield.
TEST(HeatCore, TheFireInTheSideShaftLiftsHerToItsCacheAndBurnsHerWithoutTheShield) {
    for (const bool shielded : {false, true}) {
        SCOPED_TRACE(shielded);
        TestWorld world(Room::fireAct4, {.beforeRoom = [] { setCheckpoint(29700, floorY); }});
        const auto& vent = static_cast<const oLavaGeyser&>(*placed("neverSinks"));
        oPlayer& pyxa = player();
        pyxa.shielded = pyxa.shieldFlame = shielded;
        pyxa.x = vent.x;
        pyxa.y = vent.y - 40;
        const int hurtBefore = score().penDamage;
        bool rose = false;
        for (int frame = 0; frame < 300 && !rose; ++frame) {
            if (pyxa.y < 1000) world.hold(Key::Right);
            world.run();
            rose = pyxa.y < 1216 && pyxa.x > 30100;
        }
        world.release(Key::Right);
        EXPECT_TRUE(rose) << "the fire lifts anyone";
        EXPECT_EQ(score().penDamage > hurtBefore, !shielded);
    }
}

// However soon her farewell ends, skipped with no line left to read, she is gone with it.
TEST(HeatCore, SheIsGoneWhenHerFarewellEndsBeforeHerTeleport) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    zizu.phase = BOSS_PHASE_TWO;
    zizu.endingStarted = true;
    skipThroughAFarewell(fight, CUT_HD4_B3, CUT_HD4_B3_End);
    EXPECT_FALSE(any<oZizu>());
    EXPECT_TRUE(game().canPause);
}

// A blow may carry her past her box, but never through the walls, beyond which she would wait off screen for good.
TEST(HeatCore, ABlowNeverCarriesZizuThroughHerArenaWalls) {
    HeatCore fight;
    oZizu& zizu = fight.ready();
    zizu.state = ENEMY_STATE_HIT;
    zizu.stunTime = 60;
    zizu.x = zizu.arenaRight + 150;
    fight.run();
    EXPECT_LE(zizu.x, zizu.arenaRight + 64);
    EXPECT_GT(zizu.x, zizu.arenaRight + 32) << "a blow still carries her further than she walks";
}

// Her Big Bang takes her high up at the right wall of her furnace. A player who keeps to its far side must not leave
// her hanging there: she comes down again and goes on fighting.
TEST(HeatCore, AfterHerBigBangSheComesDownAndAttacksAPlayerWhoKeepsAway) {
    constexpr int tenSeconds = 600;
    RoomFight<oZizu, Room::fireAct4> fight;
    player().x = doorX - 240;
    player().y = floorY;
    oZizu& zizu = fight.boss();
    fight.fightUntil([&] { return arenaOf(zizu) && arenaOf(zizu)->arenaStart && zizu.state == ENEMY_STATE_FREE; });
    player().x = zizu.arenaLeft - 40;
    startAttack(zizu, AGN_ATK_BigBang);
    runUnhurt(
        fight, [&] { return zizu.state != ENEMY_STATE_ATTACK; }, 400);

    runUnhurt(
        fight, [&] { return zizu.state == ENEMY_STATE_ATTACK; }, tenSeconds);
    EXPECT_NE(zizu.attackScript, EnemyScript{AGN_ATK_BigBang});
    EXPECT_TRUE(zizu.onGround || zizu.y > zizu.arenaMidY) << "she came down from the wall";
}

// From her first KO in the real room into her second arena: she stands on its floor, and a blow that throws her
// against its wall keeps the fight open, while the solar shield beside that wall still stands outside it.
TEST(HeatCore, InHerSecondArenaSheStandsOnItsFloorAndHerFightHoldsUpToItsWalls) {
    constexpr double secondFloor = 768;
    TestWorld world(Room::fireAct4, {.beforeRoom = [] { game().cutsceneSkip = true; }});
    player().x = doorX + 200;
    player().y = floorY;
    oZizu& zizu = the<oZizu>();
    world.runUntil([&] { return zizu.bossArenaActive; }, 600);
    zizu.HP = 0;
    world.readUntil([&] { return zizu.phase == BOSS_PHASE_TWO; }, 1500);
    world.runUntil([] { return player().y < 800; }, 300);
    world.run(120);
    EXPECT_NEAR(zizu.box().bottom, secondFloor, 1);
    EXPECT_TRUE(arenaOf(zizu));

    zizu.state = ENEMY_STATE_HIT;
    zizu.stunTime = 60;
    zizu.x = zizu.arenaLeft - 150;
    world.run(30);
    EXPECT_TRUE(arenaOf(zizu)) << "she is still in her arena, and the fight goes on";
    ASSERT_TRUE(any<spawn_noArena>());
    for (const spawn_noArena& shield : each<spawn_noArena>()) {
        if (shield.y < 800) EXPECT_FALSE(arenaOf(shield));
    }
}

}  // namespace
}  // namespace qp
