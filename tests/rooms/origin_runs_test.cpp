// The Origin Seed's runs between its machines: what they hold, the tunes along them, the shafts down to its heart, and
// the places where she is stood still before a fight.
#include "core/audio/music.h"
#include "core/audio/triggers.h"
#include "core/camera/triggers.h"
#include "core/game_system.h"
#include "gimmicks/launchers/cannon.h"
#include "gimmicks/launchers/sticky_pad.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/platforms/path_platform.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/conveyor.h"
#include "music/tunes.h"
#include "player/player.h"
#include "stage/checkpoint_record.h"
#include "stage/hazards/crusher.h"
#include "stage/hazards/lava.h"
#include "stage/zones/zones.h"
#include "support/fixture.h"

namespace qp {
namespace {

template <class T>
int countOf(auto&& which) {
    int count = 0;
    for (const T& self : each<T>()) count += which(self);
    return count;
}

template <class T>
int countOf() {
    return countOf<T>([](const T&) { return true; });
}

// The runs hold the stage's whole table, each row with its own settings.
TEST(OriginRuns, HoldEveryGimmickOfTheStage) {
    TestWorld world(Room::originSeed);
    activateAll();
    const auto belts = [](Real speed) {
        return countOf<oConveyorBelt>([=](const oConveyorBelt& belt) { return belt.beltSpeed == speed; });
    };
    const auto cannons = [](auto&& which) { return countOf<oCannon>(which); };
    const auto platforms = [](auto&& which) { return countOf<class_movingPlat>(which); };
    struct Row {
        const char* what;
        int count, expected;
    };
    for (const Row& row : {
             Row{"belts", countOf<oConveyorBelt>(), 26},
             Row{"belts at 9", belts(9), 4},
             Row{"belts at 13 and 14", belts(13) + belts(14), 2},
             Row{"belts at twice their own speed", belts(10), 20},
             Row{"crushers", countOf<oCrusher>(), 4},
             Row{"quick crushers", countOf<oCrusher>([](const oCrusher& c) { return c.maxCooldown == 18; }), 3},
             Row{"sticky pads at 32", countOf<oStickyPad>([](const oStickyPad& pad) { return pad.maxSpeed == 32; }), 2},
             Row{"cannons", countOf<oCannon>(), 12},
             Row{"cannons firing at once", cannons([](const oCannon& c) { return c.autoFire && !c.aimable; }), 6},
             Row{"cannons firing down", cannons([](const oCannon& c) { return c.autoFire && c.yDir == 1; }), 1},
             Row{"lateral cannons", cannons([](const oCannon& c) { return c.lateral; }), 5},
             Row{"sweeping cannons", cannons([](const oCannon& c) { return c.autoAim && c.autoAimTickDir == -1; }), 1},
             Row{"geysers", countOf<oLavaGeyser>(), 5},
             Row{"lava waves", countOf<oLavaWave>(), 3},
             Row{"drop rails", countOf<class_rail>([](const class_rail& rail) { return rail.dropRail; }), 13},
             Row{"platforms she sets off", platforms([](const class_movingPlat& p) { return p.playerActivated; }), 24},
             Row{"still platforms",
                 platforms([](const class_movingPlat& p) { return !p.moving && !p.spinning && !p.playerActivated; }),
                 9},
             Row{"spinning platforms", countOf<class_spinningPlat>(), 8},
             Row{"camera zones", countOf<class_camFocus>() + countOf<trigCameraUnfocus>(), 62},
             Row{"music triggers", countOf<trig_music>(), 2},
             Row{"status resets", countOf<zoneStatusReset>(), 2},
         }) {
        EXPECT_EQ(row.count, row.expected) << row.what;
    }
}

// The story finds four shield boxes along the runs; the other modes, seven REZ boxes instead.
TEST(OriginRuns, EachModeFindsItsOwnBoxes) {
    struct Case {
        GameMode mode;
        int shields, rezBoxes;
    };
    for (const Case& c :
         {Case{GAME_MODE_STORY, 4, 0}, Case{GAME_MODE_QUICK_ATK, 0, 7}, Case{GAME_MODE_STAGE_RUSH, 0, 7}}) {
        SCOPED_TRACE(c.mode);
        TestWorld world(Room::originSeed, {.beforeRoom = [&] { game().gameMode = c.mode; }});
        activateAll();
        EXPECT_EQ(countOf<oMonitorShield>(), c.shields);
        EXPECT_EQ(countOf<oMonitorRez>(), c.rezBoxes);
    }
}

// A fresh attempt opens with the hub's tune; past REVOR the stage's second theme takes over and stays its tune, which a
// restart from a checkpoint plays from the start.
TEST(OriginRuns, TheSecondThemeTakesOverPastTheFirstMachineAndOpensEveryRestart) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        TestWorld world(Room::originSeed, {.beforeRoom = [=] {
                            if (restart) setCheckpoint(896, 10360);
                        }});
        EXPECT_EQ(the<game_sound>().mainBGM, restart ? mSeedInterior : mOriginSeed);
        if (restart) continue;
        oPlayer& pyxa = player();
        pyxa.x = 14944;
        pyxa.y = 3554;
        world.runUntil([] { return the<game_sound>().mainBGM == mSeedInterior; }, 60);
        world.runUntil([] { return soundIsPlaying(mSeedInterior); }, 180);
    }
}

// Out of BASTION's fight and over the edge of the first shaft, its rails give way to the walls of a shaft; at the foot
// of the shaft the seed's own sky comes back.
TEST(OriginRuns, TheShaftsWallsComeUpAsSheDropsAndTheSkyAtTheirFoot) {
    TestWorld world(Room::originSeed, {.beforeRoom = [] { setCheckpoint(51700, 6626); }});
    for (const char* layer : {"Rail1Scroll", "arenaBastion"}) showLayer(layer);
    world.hold(Key::Right);
    world.runUntil([] { return findLayer("arenaVazaderoz")->visible; }, 120);
    EXPECT_FALSE(findLayer("Rail1Scroll")->visible);
    EXPECT_FALSE(findLayer("arenaBastion")->visible);
    world.runUntil([] { return !findLayer("arenaVazaderoz")->visible && findLayer("Sky")->visible; }, 60 * 20);
    EXPECT_GT(player().y, 7700);
}

// Before a fight whatever she is in ends: the hyper form, a ride, her speed, even in mid-air; and the zone goes.
TEST(OriginRuns, SheIsStoodStillBeforeAFightEvenInTheHyperFormInMidAir) {
    TestWorld world(Room::originSeed, {.beforeRoom = [] { setCheckpoint(31300, 3554); }});
    const Ref<zoneStatusReset> zone = placed<zoneStatusReset>("standStill");
    ASSERT_TRUE(zone);
    oPlayer& pyxa = player();
    pyxa.form = PLAYER_FORM_HYPER;
    pyxa.x = zone->x + 32;
    pyxa.y = zone->y + 64;
    pyxa.velX = 12;
    world.run(1);
    EXPECT_FALSE(pyxa.hyperForm());
    EXPECT_LT(abs(pyxa.velX), 1);
    EXPECT_LE(pyxa.statusTimer, 10);
    EXPECT_FALSE(zone);
}

}  // namespace
}  // namespace qp
