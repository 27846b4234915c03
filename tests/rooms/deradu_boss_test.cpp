// Deradu's arena at the Seed's centre: her forms one after another, each in an arena of its own, the portals between
// them, her last form's pit and where its goal leads.
#include "bosses/arenas.h"
#include "bosses/deradu/fused.h"
#include "core/audio/triggers.h"
#include "core/camera/camera.h"
#include "core/globals.h"
#include "dialogue/cutscene.h"
#include "dialogue/talk.h"
#include "dialogue/textbox.h"
#include "player/player.h"
#include "progress/records.h"
#include "stage/checkpoint.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

constexpr Real startX = 56512, pitX = 1760, pitY = 2056;

bool inArenaOf(const class_enemy& form) {
    const oArena* arena = arenaOf(form);
    return arena && overlaps(*arena, player());
}

// Each form stands in a box of its own, in an arena that reaches 640 px past it on both sides; her first form's lab is
// nowhere near the construct's arena. Each KO carries Pyxa into the next form's arena.
TEST(DeraduArena, EachFormFightsInItsOwnArenaAndItsKOCarriesPyxaToTheNext) {
    TestWorld world(Room::deraduBoss);
    const Ref<oDeraduP0> first = &the<oDeraduP0>();
    const Ref<oDeraduPhase1> construct = &the<oDeraduPhase1>();
    const Ref<oDeraduP1> brute = &the<oDeraduP1>();
    const Ref<oDeraduP2> fighter = &the<oDeraduP2>();
    const Ref<oDeraduFinal> last = &the<oDeraduFinal>();
    for (const class_enemy* form : std::initializer_list<const class_enemy*>{first.get(), construct.get(), brute.get(),
                                                                             fighter.get(), last.get()}) {
        const oArena* arena = arenaOf(*form);
        ASSERT_NE(arena, nullptr) << Kind::of(*form).name();
        EXPECT_LE(arena->box().left, form->arenaLeft - 640) << Kind::of(*form).name();
        EXPECT_GE(arena->box().right + 1, form->arenaRight + 640) << Kind::of(*form).name();
    }
    EXPECT_LT(first->arenaRight + 640, construct->arenaLeft - 640);
    EXPECT_NE(arenaOf(*first), arenaOf(*construct));

    EXPECT_TRUE(inArenaOf(*first));
    first->HP = 0;
    runUnhurt(
        world, [&] { return !first.alive() && inArenaOf(*construct); }, 1200);
    ASSERT_TRUE(inArenaOf(*construct));

    // Each of its five configurations has a pool of its own.
    for (int config = 0; config <= oDeraduPhase1::maxConfig; ++config) {
        runUnhurt(
            world, [&] { return construct->wallConfig == config && construct->state == ENEMY_STATE_FREE; }, 3000);
        construct->HP = 0;
        world.run();
    }
    runUnhurt(
        world, [&] { return !construct.alive() && inArenaOf(*brute); }, 1200);
    ASSERT_TRUE(inArenaOf(*brute));

    // Her brute speaks as it lands; Pyxa reads it through.
    runUnhurt(
        world,
        [&] {
            if (textboxIsOpen()) world.tap(Key::Z);
            return brute->state == ENEMY_STATE_FREE && !cutsceneIsActive();
        },
        2400);
    brute->HP = 0;
    runUnhurt(
        world, [&] { return !brute.alive() && inArenaOf(*fighter); }, 1200);
    ASSERT_TRUE(inArenaOf(*fighter));

    runUnhurt(
        world,
        [&] {
            if (textboxIsOpen()) world.tap(confirmKey);
            return fighter->state == ENEMY_STATE_FREE;
        },
        3000);
    EXPECT_TRUE(findLayer("P2_Sky")->visible) << "the heart of the Seed shows from her fighter's hall on";
    EXPECT_FALSE(findLayer("P1_Sky")->visible);
    fighter->HP = 0;
    runUnhurt(
        world, [&] { return !fighter.alive() && inArenaOf(*last); }, 2000);
    EXPECT_TRUE(inArenaOf(*last));
    world.run(60);
    EXPECT_TRUE(findLayer("P2_Sky")->visible) << "and over her pit";
}

// Her brute's flights and fists carry Pyxa far over and beside its box: in the hangar the view stays on her, on the
// floor where the portal sets her down and up in either of its top corners.
TEST(DeraduArena, TheHangarsViewKeepsPyxaInSightWhereverItTakesHer) {
    TestWorld world(Room::deraduBoss);
    oPlayer& pyxa = player();
    const oCamera& eye = camera();
    struct Spot {
        const char* where;
        Real x, y;
    };
    for (const Spot& spot :
         {Spot{"landing", 63296, 4640}, Spot{"top left", 62200, 3000}, Spot{"top right", 65200, 3000}}) {
        SCOPED_TRACE(spot.where);
        for (int frame = 0; frame < 120; ++frame) {
            pyxa.x = spot.x;
            pyxa.y = spot.y;
            pyxa.velX = pyxa.velY = 0;
            world.run();
        }
        EXPECT_LE(abs(pyxa.x - eye.x), eye.view_w_half);
        EXPECT_LE(abs(pyxa.y - eye.y), eye.view_h_half);
    }
}

// A fresh attempt makes the start its checkpoint; entered with a checkpoint held, the room keeps it, and a retry at her
// pit starts there, over the heart of the Seed.
TEST(DeraduArena, AFreshAttemptMarksItsStartAndARetryKeepsItsCheckpoint) {
    for (const bool retry : {false, true}) {
        SCOPED_TRACE(retry);
        TestWorld world(Room::deraduBoss, {.beforeRoom = [=] {
                            if (retry) setCheckpoint(pitX, pitY);
                        }});
        EXPECT_EQ(game().checkpointX, retry ? pitX : startX);
        EXPECT_EQ(abs(player().x - (retry ? pitX : startX)) < 64, true);
        EXPECT_EQ(findLayer("P2_Sky")->visible, retry);
    }
}

// Her theme waits in a trigger only for a retry at her pit after her introduction, which then is skipped; otherwise her
// introduction starts it.
TEST(DeraduArena, HerThemeWaitsOnlyForARetryAtHerPit) {
    struct Case {
        bool seen;
        Real checkpointX;
        bool themeWaits;
        Real startDelay;
    };
    for (const Case c : {Case{false, 0, false, 15}, Case{false, pitX, false, 15}, Case{true, startX, false, 15},
                         Case{true, pitX, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.seen << " " << c.checkpointX.value());
        TestWorld world(Room::deraduBoss);
        // A retry: the room starts again from the checkpoint held, and keeps what has been seen.
        resetCheckpoints();
        if (c.checkpointX > 0) setCheckpoint(c.checkpointX, pitY);
        game().cutsceneSkip = c.seen;
        player().HP = 0;
        world.awaitNextRoom(2000);
        EXPECT_EQ(any<trig_music>(), c.themeWaits);
        EXPECT_EQ(arenaOf(the<oDeraduFinal>())->startDelay, c.startDelay);
    }
}

// Her last form's KO leads to the one who has been watching, until he has been beaten; then back to the Seed's hub,
// unless the stages run on.
TEST(DeraduArena, TheGoalLeadsOnToZevuvUntilHeIsBeaten) {
    struct Case {
        bool zevuvBeaten, runOn;
        Room target;
    };
    for (const Case c : {Case{false, false, Room::originSeedScene}, Case{false, true, Room::originSeedScene},
                         Case{true, false, Room::originH}, Case{true, true, Room::originSeedScene}}) {
        SCOPED_TRACE(testing::Message() << c.zevuvBeaten << " " << c.runOn);
        TestWorld world(Room::deraduBoss, {.beforeRoom = [=] {
                            if (c.zevuvBeaten) markCleared({Room::zevuvBattle1});
                            globals().autoNextLevel = c.runOn;
                        }});
        EXPECT_EQ(the<oGoalTrig>().target, c.target);
        EXPECT_TRUE(the<oGoalTrig>().goalInPlace);
    }
}

}  // namespace
}  // namespace qp
