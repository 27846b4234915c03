// The moments of the Nitra District's first act that a clear by the autopilot would not miss if they were gone.
#include "art/pyxa/poses.h"
#include "core/audio/music.h"
#include "core/backdrop/parallax.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "player/player.h"
#include "progress/modes.h"
#include "stage/props/animated_prop.h"
#include "support/fixture.h"

namespace qp {
namespace {

constexpr Real flightY = 4496;

bool onTheJet() { return inGimmick(player(), PlayerGimmick_Jet); }

// Reads on through the open box until the condition holds.
void readUntil(TestWorld& world, const std::function<bool()>& done) {
    for (int frame = 0; frame < 1200 && !done(); ++frame) {
        if (textboxIsOpen() && frame % 12 == 0) {
            world.tap(Key::Z);
        } else {
            world.run();
        }
    }
    EXPECT_TRUE(done());
}

// Braced on the launch deck she hears Ogenna out, until the pads fire her off in mid-sentence and onto the jet; the
// second talk over, she flies on up at the cloud line, and the camera went up with her.
TEST(GaleGauntlet, ThePadsFireHerIntoTheSkyOnTheJetInTheMiddleOfHerTalk) {
    TestWorld world(Room::windAct1);
    world.runUntil(textboxIsOpen, 60);
    EXPECT_EQ(player().overrideSprite, sPyxaGalePose);
    EXPECT_TRUE(any<oWindPad>());

    readUntil(world, onTheJet);
    world.run(20);
    EXPECT_FALSE(textboxIsOpen());  // cut off
    EXPECT_FALSE(any<oWindPad>());
    const Real launchY = player().y;

    readUntil(world, [] { return !cutsceneIsActive(); });
    world.run(30);
    EXPECT_TRUE(onTheJet());
    EXPECT_LT(player().y, launchY - 400);
    EXPECT_LT(abs(player().y - flightY), 4);
    EXPECT_TRUE(soundIsPlaying(mNitraTakeoff));
}

TEST(GaleGauntlet, OtherModesGoStraightIntoTheFlight) {
    TestWorld world(Room::windAct1, {.beforeRoom = [] { game().gameMode = GAME_MODE_STAGE_RUSH; }});
    world.run(30);
    EXPECT_TRUE(onTheJet());
    EXPECT_LT(abs(player().y - flightY), 4);
    EXPECT_FALSE(textboxIsOpen());
}

// Back at the checkpoint in the storm, the storm is up from the first frame; walking on, the gale's own tune takes over
// and stays the room's.
TEST(GaleGauntlet, ARestartInTheStormIsInTheStormAndItsTuneTakesOver) {
    const auto inTheStorm = [] { return findLayer("StormSky")->visible && !findLayer("Sky")->visible; };
    {
        TestWorld world(Room::windAct1, {.beforeRoom = [] { game().gameMode = GAME_MODE_STAGE_RUSH; }});
        world.run(10);
        EXPECT_FALSE(inTheStorm());
    }
    TestWorld world(Room::windAct1, {.beforeRoom = [] {
                        game().checkpointX = 25856;
                        game().checkpointY = 3420;
                    }});
    world.run(10);
    EXPECT_TRUE(inTheStorm());
    world.hold(Key::Right);
    world.runUntil([] { return soundIsPlaying(mGaleGauntlet); }, 120);
    EXPECT_EQ(the<game_sound>().mainBGM, mGaleGauntlet);
}

// Down the storm shaft the gust takes her at its foot and sets her down on the lower deck at once, with no pause.
TEST(GaleGauntlet, TheGustAtTheFootOfTheStormShaftSetsHerDownOnTheLowerDeck) {
    TestWorld world(Room::windAct1, {.beforeRoom = [] {
                        game().checkpointX = 30608;
                        game().checkpointY = 3600;
                    }});
    world.hold(Key::Down);
    world.runUntil([] { return player().y > 4800; }, 300);
    EXPECT_EQ(globals().hitstopFrames, 0);
    EXPECT_LT(abs(player().x - 30720), 8);
    world.release(Key::Down);
    world.runUntil([] { return player().onGround; }, 60);
    EXPECT_LT(player().y, 4992);
}

// In debug mode a fresh attempt starts at the edge of the storm; a restart still goes back to its checkpoint.
TEST(GaleGauntlet, InDebugModeAFreshAttemptStartsAtTheEdgeOfTheStorm) {
    {
        TestWorld world(Room::windAct1, {.beforeRoom = [] { game().debugMode = true; }});
        EXPECT_LT(abs(player().x - 25120), 8);
    }
    TestWorld world(Room::windAct1, {.beforeRoom = [] {
                        game().debugMode = true;
                        game().checkpointX = 15168;
                        game().checkpointY = 4700;
                    }});
    EXPECT_LT(abs(player().x - 15168), 8);
}

// The turbines turn at twice their own pace, and stand still while the game is held in a hitstop.
TEST(GaleGauntlet, TheTurbinesTurnInTheWindAndHoldInAHitstop) {
    TestWorld world(Room::windAct1, {.beforeRoom = [] {
                        game().checkpointX = 15168;
                        game().checkpointY = 4700;
                    }});
    oAnimatedProp& turbine = *nearest<oAnimatedProp>(player().x, player().y);
    const Real start = turbine.animFrame;
    world.run(4);
    EXPECT_NEAR(double(turbine.animFrame - start), 4 * 2 * 0.25, 0.001);  // its clip goes a quarter of a frame a step
    globals().hitstopFrames = 20;
    world.run(2);
    const Real held = turbine.animFrame;
    world.run(5);
    EXPECT_EQ(turbine.animFrame, held);
}

}  // namespace
}  // namespace qp
