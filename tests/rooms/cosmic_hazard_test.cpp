// Cosmic Hazard: the meteor that Pyxa holds back, and the finale from the scene beside Zevuv to the credits.
#include "art/backgrounds/cosmic_hazard.h"
#include "art/dialogue/cast.h"
#include "art/finale/finale.h"
#include "bosses/bastion/bastion.h"
#include "bosses/zevuv/manifest.h"
#include "core/audio/triggers.h"
#include "core/backdrop/parallax.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "dialogue/scenes/scenes.h"
#include "dialogue/talk.h"
#include "finale/finale.h"
#include "gimmicks/gimmick.h"
#include "player/player.h"
#include "progress/modes.h"
#include "progress/records.h"
#include "runtime/draw_list.h"
#include "stage/arena/arena.h"
#include "stage/checkpoint.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"
#include "ui/hud/level_intro.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

constexpr Key punchKey = Key::Z;

oPlayer* pyxaOrNone() { return first<oPlayer>(); }

bool isIn(Script<Player> step) {
    const oPlayer* pyxa = pyxaOrNone();
    return pyxa && inGimmick(*pyxa, step);
}

// She stands where Zevuv's last form leaves her, and the camera with her, as its KO has them.
void afterTheManifest(TestWorld& world) {
    const oBastionGoTo& spot = the<oBastionGoTo>();
    player().x = spot.x;
    player().y = spot.y;
    camGotoInstant(spot.x, spot.y);
    camera().follow = nearest<oCameraFocus>(spot.x, spot.y);
    world.run();
}

// Reads through the scene and the climb until she is under the meteor.
void reachTheMeteor(TestWorld& world) {
    afterTheManifest(world);
    readUntil(world, [] { return isIn(EXGimmick_FinalQTE); });
}

// A restart where a checkpoint of the room stands, or a first attempt.
TestWorld restartAt(std::optional<std::pair<Real, Real>> checkpoint, GameMode mode = GAME_MODE_STORY) {
    return TestWorld(Room::finalBattle, {.beforeRoom = [=] {
                         game().gameMode = mode;
                         if (!checkpoint) return;
                         game().checkpointX = checkpoint->first;
                         game().checkpointY = checkpoint->second;
                     }});
}

bool playsItsInterlude(std::string_view trigger) { return bool(placed<trig_music>(trigger)->interludeTarget); }

// The forty layers in seven sets, the goal and its ending; Ogenna's word only on a first attempt in the story; the
// second and third tunes without their interludes at their own checkpoints; and the area before the manifest figure
// silent on a first attempt, where his arrival plays his theme, but playing it on a retry there, and in the modes.
TEST(CosmicHazard, TheRoomSetsUpItsSkyItsMusicAndItsEnds) {
    {
        TestWorld world = restartAt({});
        const oBGController& sky = the<oBGController>();
        ASSERT_EQ(sky.bgLayers.size(), 40);
        const auto speed = [&](std::string_view name) {
            for (const oBGController::Row& row : sky.bgLayers) {
                if (row.layer->name == name) return std::pair(row.parallax.speedX, row.parallax.speedY);
            }
            return std::pair(Real{-1}, Real{-1});
        };
        EXPECT_EQ(sky.bgLayers.front().layer->name, "P1_Sky");
        EXPECT_EQ(sky.bgLayers.back().layer->name, "SolarSystem");
        EXPECT_EQ(speed("P1_Sky"), std::pair(Real{-20}, Real{0}));
        EXPECT_EQ(speed("P12_Stars4"), std::pair(Real{14}, Real{0}));
        EXPECT_EQ(speed("Sparkles"), std::pair(Real{0}, Real{-40}));
        EXPECT_EQ(speed("BossP2CloudsBB"), std::pair(Real{5}, Real{0}));
        EXPECT_EQ(speed("End_Stars3"), std::pair(Real{0}, Real{49.5}));

        const oGoalTrig& goal = *placed<oGoalTrig>("goal");
        EXPECT_EQ(goal.target, Room::credits);
        EXPECT_EQ(goal.postGoalScript, Script<>{CUT_CSHEnd});
        EXPECT_TRUE(placed("ogennasWord"));
        EXPECT_TRUE(playsItsInterlude("second") && playsItsInterlude("third"));
        EXPECT_FALSE(placed<trig_music>("phaseTwo")->musicTarget);
    }
    // The checkpoints under the second and third tunes' areas and before the manifest figure.
    const std::tuple<std::string_view, Real, Real> checkpoints[] = {
        {"second", 13888, 2880}, {"third", 15648, 4160}, {"phaseTwo", 16128, 1088}};
    for (const auto& [at, x, y] : checkpoints) {
        SCOPED_TRACE(at);
        TestWorld world = restartAt(std::pair(x, y));
        EXPECT_FALSE(placed("ogennasWord"));
        EXPECT_EQ(playsItsInterlude("second"), at != "second");
        EXPECT_EQ(playsItsInterlude("third"), at != "third");
        EXPECT_EQ(bool(placed<trig_music>("phaseTwo")->musicTarget), at == "phaseTwo");
    }
    {
        TestWorld world = restartAt({}, GAME_MODE_BOSS_RUSH);
        EXPECT_FALSE(placed("ogennasWord"));
        EXPECT_TRUE(placed<trigBGSwap>("intoTheManifest")->bgToShow.front() == "Sparkles");
    }
}

// The quick-time event by itself, on the spot where the climb leaves her.
struct Event {
    TestWorld world{Room::finalBattle};
    oPlayer& pyxa = player();
    oFinalMeteor& meteor = the<oFinalMeteor>();

    Event() {
        destroyAll<trig_finalQTEStart>();  // she has come through it
        const Box area = the<trig_finalQTE>().box();
        pyxa.x = area.midX();
        pyxa.y = area.bottom + 40;
        camGotoInstant(pyxa.x, pyxa.y);
        startGimmick(pyxa, EXGimmick_FinalQTE);
        world.run();
    }
    // One frame, with a fresh press of punch on every `every`th frame (never, for 0).
    void frame(int every) {
        if (every > 0 && int(pyxa.finalQTEDuration.value()) % every == 0) world.hold(punchKey);
        world.run();
        world.release(punchKey);
    }
};

// Doing nothing loses at the ninth tick; the gauge and her height go together; mashing wins only once 720 frames have
// passed, at the first tick with a gauge of 110; a gauge held between 85 and 110 wins at the 46th tick up there.
TEST(CosmicHazard, TheMeteorIsHeldBackByMashingAndLostByWaiting) {
    {
        Event still;
        const Real startY = still.pyxa.y, gap = still.meteor.floatY - startY;
        while (isIn(EXGimmick_FinalQTE) && still.pyxa.gimmickFrames < 189) {
            EXPECT_NEAR(still.pyxa.y.value(), (startY - (still.pyxa.finalQTEPercent - 30) * 9.6).value(), 1e-6);
            EXPECT_EQ(still.meteor.floatY - still.pyxa.y, gap);
            still.frame(0);
        }
        EXPECT_EQ(still.pyxa.gimmickFrames, 189);
        still.world.run();
        EXPECT_FALSE(pyxaOrNone()) << "she should have lost at the ninth tick";
        EXPECT_FALSE(any<trigCameraFocus>());
    }
    {
        Event mashing;
        while (!mashing.pyxa.finalQTEEnding) {
            ASSERT_LT(mashing.pyxa.finalQTEDuration, 800);
            mashing.frame(2);
        }
        EXPECT_GE(mashing.pyxa.finalQTEDuration, 720);
        EXPECT_LT(mashing.pyxa.finalQTEDuration, 720 + 21);
        EXPECT_LE(mashing.pyxa.finalQTEPercent, 120) << "she would leave the view";
    }
    {
        Event steady;
        int ticksUpThere = 0;
        while (!steady.pyxa.finalQTEEnding) {
            ASSERT_LT(steady.pyxa.finalQTEDuration, 3000);
            const Real before = steady.pyxa.finalQTEEndTimer;
            steady.frame(steady.pyxa.finalQTEPercent < 90 ? 2 : 0);  // it hovers about 90, and never reaches 110
            ticksUpThere += steady.pyxa.finalQTEEndTimer < before;
            EXPECT_LT(steady.pyxa.finalQTEPercent, 110);
        }
        EXPECT_EQ(ticksUpThere, 45);
    }
}

// A punch held down counts again, on every fourth frame at least, with hold-to-attack; without it only the press
// counts.
TEST(CosmicHazard, AHeldPunchKeepsCountingOnlyWithHoldToAttack) {
    for (const bool holdToAttack : {false, true}) {
        SCOPED_TRACE(holdToAttack);
        Event held;
        globals().punchHold = holdToAttack;
        const Real start = held.pyxa.finalQTEPercent;
        held.world.hold(punchKey);
        for (int frame = 0; frame < 20; ++frame) held.world.run();  // all before the first tick
        held.world.release(punchKey);
        const Real rose = held.pyxa.finalQTEPercent - start;
        if (holdToAttack) {
            EXPECT_GE(rose, 3 * 6) << "the press, and then every fourth frame at least";
        } else {
            EXPECT_EQ(rose, 3);
        }
        globals().punchHold = false;
    }
}

// Won, she carries the meteor up out of sight; it comes back down with her, shrinks away in stopped time under the
// first phase's sky, and the blow that follows arms the goal, whose ending leads to the credits. From the meteor on
// nobody can pause, and that ends with the room.
TEST(CosmicHazard, TheFinalePlaysFromTheSceneBesideZevuvToTheCredits) {
    TestWorld world(Room::finalBattle);
    reachTheMeteor(world);
    EXPECT_TRUE(the<oLevelIntro>().topText.starts_with("PRESS ANY KEY"));
    EXPECT_TRUE(findLayer("End_Sky")->visible);

    bool paused = false, wentUp = false;
    const auto mash = [&](const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) {
            if (frame % 2 == 0) world.hold(punchKey);
            if (textboxIsOpen() && frame % 2 == 0) world.hold(confirmKey);
            if (frame % 5 == 0) world.hold(startKey);
            world.run();
            world.release(punchKey);
            world.release(confirmKey);
            world.release(startKey);
            paused |= game().paused;
            wentUp |= pyxaOrNone() && player().y < -1280;
        }
        ASSERT_TRUE(done());
    };
    mash([] { return isIn(EXGimmick_FinalQTEEnd); }, 1500);
    EXPECT_TRUE(wentUp);
    EXPECT_FALSE(any<QTE_Final>());

    // While the meteor shrinks the timer is held by a hold that a pause does not end.
    mash([] { return player().gimmickFrames >= 150; }, 400);
    game().pauseExtraFrames = 2;
    world.run();
    EXPECT_TRUE(the<oLevelTimer>().frozen);

    mash([] { return isIn(EXGimmick_FinalResonanceBreaker); }, 1200);
    EXPECT_FALSE(any<oFinalMeteor>());
    EXPECT_TRUE(findLayer("P1_Sky")->visible);
    EXPECT_FALSE(findLayer("End_Sky")->visible);

    mash([] { return the<oGoalTrig>().trigger_active; }, 1500);
    EXPECT_TRUE(findLayer("Whiteout")->visible);
    EXPECT_FALSE(paused);

    // In the ending the white of the blow hides its wall of light, and the two who are left stand in front of it.
    mash([] { return cutscene().cutsceneScript == Script<>{CUT_CSHEnd} && cutscene().cutsceneFrames > 60; }, 3000);
    const std::vector<DrawCommand>& drawn = global<DrawList>().world.commands;
    const auto shows = [](Sprite sprite) {
        return [=](const DrawCommand& command) {
            const auto* still = std::get_if<SpriteCommand>(&command);
            const auto* tiled = std::get_if<RepeatCommand>(&command);
            return (still && still->sprite == sprite) || (tiled && tiled->sprite == sprite);
        };
    };
    const auto place = [&](Sprite sprite) { return std::ranges::find_if(drawn, shows(sprite)) - drawn.begin(); };
    ASSERT_LT(place(sZevuvDisappear), std::ssize(drawn));
    EXPECT_LT(place(sWhiteWall), place(sCosmicWhiteout));
    EXPECT_LT(place(sCosmicWhiteout), place(sZevuvDisappear));

    mash([] { return room() == Room::credits; }, 3000);
    EXPECT_TRUE(stageCleared(Room::finalBattle));
    EXPECT_FALSE(game().pauseOverride);
    EXPECT_FALSE(game().hasCheckpoint());
}

// The manifest figure's fall sets her down beside him, where the scene before the climb begins at once, and the climb
// starts at the foot of its column.
TEST(CosmicHazard, HisLastFormsFallLeadsIntoTheClimb) {
    TestWorld world(Room::finalBattle, {.beforeRoom = [] {
                        game().checkpointX = 16128;
                        game().checkpointY = 1088;
                        game().finalPhaseIntro = game().cutsceneSkip = true;
                    }});
    const oArena& arena = *placed<oArena>("manifest");
    player().x = arena.box().midX() - 200;
    player().y = arena.box().midY();
    world.runUntil([] { return manifestZevuv() && manifestZevuv()->bossArenaActive; }, 300);
    world.runUntil([] { return manifestZevuv()->state == ENEMY_STATE_ATTACK; }, 600);
    manifestZevuv()->HP = 0;
    world.runUntil([] { return cutscene().cutsceneScript == Script<>{CUT_CSH_PreQTE}; }, 1200);
    EXPECT_LT(distanceBetween(player().x, player().y, the<oBastionGoTo>().x, the<oBastionGoTo>().y), 8);

    readUntil(world, [] { return isIn(EXGimmick_FinalInvincibility); });
    EXPECT_EQ(player().x, the<oFinalInvincGoto>().x);
    EXPECT_GT(player().y, the<oFinalInvincGoto>().y - 200);
}

// A lost event never ends in a revive outside the hyper form: she tries again from the checkpoint, in the form, and can
// win it then.
TEST(CosmicHazard, ALostMeteorIsTriedAgainFromTheCheckpoint) {
    TestWorld world(Room::finalBattle);
    player().revives = 1;
    const oBastionGoTo& spot = the<oBastionGoTo>();
    game().checkpointX = spot.x;
    game().checkpointY = spot.y;
    reachTheMeteor(world);

    world.awaitNextRoom(600);
    world.runUntil([] { return pyxaOrNone() != nullptr; });
    EXPECT_TRUE(player().hyperForm());
    EXPECT_EQ(player().nodes, 100);
    EXPECT_FALSE(game().pauseOverride);

    readUntil(world, [] { return isIn(EXGimmick_FinalQTE); });
    for (int frame = 0; frame < 1500 && !isIn(EXGimmick_FinalQTEEnd); ++frame) {
        if (frame % 2 == 0) world.hold(punchKey);
        world.run();
        world.release(punchKey);
    }
    EXPECT_TRUE(isIn(EXGimmick_FinalQTEEnd));
}

// The areas of the climb act on the hyper form only, once each; the one that starts the climb leaves a climber alone.
TEST(CosmicHazard, TheClimbsAreasHandHerOnOnlyInTheHyperForm) {
    TestWorld world(Room::finalBattle);
    oPlayer& pyxa = player();
    const Ref<> stopArea(the<trig_finalQTEStart>());
    const Box stop = the<trig_finalQTEStart>().box();

    pyxa.form = PLAYER_FORM_BASE;
    pyxa.status = PLAYER_STATUS_NONE;
    pyxa.x = stop.midX() + 100;
    pyxa.y = stop.midY();
    world.run(2);
    EXPECT_TRUE(stopArea.alive());
    EXPECT_FALSE(isIn(EXGimmick_FinalQTEStart));

    pyxa.form = PLAYER_FORM_HYPER;
    pyxa.status = PLAYER_STATUS_HYPER;
    world.run();
    EXPECT_FALSE(stopArea.alive());
    EXPECT_TRUE(isIn(EXGimmick_FinalQTEStart));
    EXPECT_EQ(pyxa.x, stop.midX()) << "lined up under the meteor";

    const trig_finalInvincStart& start = the<trig_finalInvincStart>();
    const Ref<> startArea(start);
    startGimmick(pyxa, EXGimmick_FinalInvincibility);
    pyxa.gimmickFrames = 40;
    pyxa.x = start.box().midX();
    pyxa.y = start.box().midY() + 40;  // her climb takes her into it
    world.run();
    EXPECT_TRUE(touching<trig_finalInvincStart>(pyxa));
    EXPECT_TRUE(startArea.alive());
    EXPECT_GT(pyxa.gimmickFrames, 40);
}

}  // namespace
}  // namespace qp
