/*
 * Checks which tunes play and how loud they are, by stepping a world and reading the channels of
 * the global Mixer. Music is asked for in three ways: by the room itself, by a direct playMusic or
 * playMusicGroup call, and by a trigger placed on the player. A request takes effect when frames
 * run, so each test steps the world before it looks. A tune at gain 0 still counts as playing,
 * which is why gain and playing are checked separately.
 */
#include "core/audio/triggers.h"
#include "core/core.h"
#include "music/tunes.h"
#include "support/fixture.h"

namespace qp {
namespace {

// Below 0 if it does not play.
Real gainOf(Sound tune) {
    for (const Channel& channel : global<Mixer>().channels) {
        if (channel.sound == tune) return channel.gain;
    }
    return -1;
}

TEST(Music, StartsOnceTheRoomHasSettledAndGivesWayToARequest) {
    TestWorld world("", {.room = Room::dozoridoAct1, .settled = false});
    EXPECT_EQ(world.runUntil([] { return soundIsPlaying(mEastHighway); }), 5);
    EXPECT_EQ(global<Mixer>().audibleGain(global<Mixer>().channels.front()), Real(0.04));

    playMusic(mInvincible);
    world.run(2);
    EXPECT_TRUE(soundIsPlaying(mInvincible));
    // The room's tune must have lost its channel, not just its volume.
    EXPECT_EQ(global<Mixer>().channels.size(), 1);
}

TEST(Music, TheJokeRunPlaysTheChaseTuneAsItsOwn) {
    TestWorld world("", {.room = Room::memeRun, .settled = false});
    world.runUntil([] { return soundIsPlaying(mLoudeyeChase); });
    EXPECT_EQ(the<game_sound>().mainBGM, mLoudeyeChase);
}

TEST(Music, ATriggersInterludePlaysOutBeforeItsTune) {
    TestWorld world("... .P. ###");
    trig_music& trigger = world.place<trig_music>('P');
    trigger.musicTarget = mHyper;
    trigger.interludeTarget = mGetMoreShards;
    const int frames = world.runUntil([] { return soundIsPlaying(mHyper); }, 2000);
    // The interlude's length in seconds, at 60 frames each, is the whole wait. The limit of 2000
    // frames leaves room for it.
    EXPECT_NEAR(frames, info(mGetMoreShards).seconds * 60, 3);
    EXPECT_FALSE(any<trig_music>());
}

// A trigger without a tune hushes the music and keeps it hushed: the tune plays on silently, since one that had
// stopped would start again at once at full volume.
TEST(Music, AHushStaysSilentWhileThePlayerWaitsInside) {
    TestWorld world("... .P. ###");
    playMusic(mEastHighway);
    world.run();
    world.place<trig_music>('P');
    world.run(90 + 300);
    EXPECT_TRUE(soundIsPlaying(mEastHighway));
    // Zero, not -1: the channel is still there and has merely been turned down.
    EXPECT_EQ(gainOf(mEastHighway), 0);
}

TEST(Music, AGroupCrossFadesAndComesBackAfterASingleTune) {
    TestWorld world("... .P. ###");
    playMusicGroup({mEastHighway, mHyper});
    world.run();
    // A group starts all its tunes together but lets just the first be heard, so that a later
    // cross-fade finds the other one already running.
    EXPECT_EQ(gainOf(mEastHighway), 0.2);
    EXPECT_EQ(gainOf(mHyper), 0);

    trig_musicGroup& trigger = world.place<trig_musicGroup>('P');
    trigger.musicToFadeOut = {mEastHighway};
    trigger.musicToFadeIn = {mHyper};
    world.run(28);
    EXPECT_EQ(gainOf(mEastHighway), 0);
    EXPECT_EQ(gainOf(mHyper), 0.2);

    playMusic(mPause);
    for (int frame = 0; frame < 3; ++frame) {
        world.run();
        // Checked on each of three frames, so that the group cannot slip back in after the first.
        EXPECT_TRUE(soundIsPlaying(mPause) && !soundIsPlaying(mHyper));
    }
    // mainBGM must still stand for the group while the single tune plays. The faded state is kept
    // too: mHyper comes back, although mEastHighway is first in the list.
    playMusic(the<game_sound>().mainBGM);
    world.run();
    EXPECT_TRUE(!soundIsPlaying(mPause) && soundIsPlaying(mHyper));
}

}  // namespace
}  // namespace qp
