/*
 * Plays sounds in a BareWorld and checks which still play, and how loudly, after a number of
 * frames. A sound's name addresses all its playings, a Voice just the one that playSound returned,
 * or a whole synced group. Channels live in the global Mixer, which some tests read directly for
 * gains and for the channel count.
 */
#include "music/tunes.h"
#include "runtime/bare_world.h"
#include "sound/common.h"

namespace qp {
namespace {

double gainOf(Voice voice) {
    const Mixer& mixer = global<Mixer>();
    for (const Channel& channel : mixer.channels) {
        if (channel.voice == voice) return mixer.audibleGain(channel);
    }
    // No real gain is negative, so a voice that lost its channel cannot pass for one faded to 0.
    return -1;
}

TEST(Audio, ASoundLastsItsLengthAtAnyPitchAndFrameRate) {
    for (const auto& [pitch, rate] : {std::pair{1.0, 60}, {0.5, 60}, {2.0, 60}, {1.0, 30}, {1.0, 90}}) {
        // A new world for each case, so that game.frame counts from the start of the sound. One
        // second at pitch 0.5 and 60 frames a second should take 120 frames.
        BareWorld game;
        setFrameRate(rate);
        playSound(snBoost, {.pitch = pitch});
        while (soundIsPlaying(snBoost) && game.frame < 600) game.run();
        EXPECT_NEAR(game.frame, info(snBoost).seconds / pitch * rate, 1);
    }
}

TEST(Audio, AVoiceIsOnePlayingAndASoundIsAllOfThem) {
    BareWorld game;
    const Voice first = playSound(snHit, {.loop = true}), second = playSound(snHit, {.loop = true});
    playSound(snJump, {.loop = true});
    game.run(600);

    stopSound(first);
    // Playing no sound gives a voice that matches nothing, so stopping it must leave second alone.
    stopSound(playSound({}));
    EXPECT_FALSE(soundIsPlaying(first));
    EXPECT_TRUE(soundIsPlaying(second));

    const Voice third = restartSound(snHit);
    // Does nothing while third plays. Had it started another, snHit would still be heard after
    // third is stopped.
    playSoundIfIdle(snHit);
    EXPECT_FALSE(soundIsPlaying(second));
    stopSound(third);
    EXPECT_FALSE(soundIsPlaying(snHit));
    EXPECT_TRUE(soundIsPlaying(snJump));
}

TEST(Audio, PausingAllHoldsWhatPlaysButNotWhatStartsLater) {
    BareWorld game;
    playSound(snHit);
    pauseAllSounds();
    playSound(snJump);
    game.run(120);
    EXPECT_TRUE(soundIsPlaying(snHit));
    EXPECT_TRUE(soundIsPaused(snHit));
    EXPECT_FALSE(soundIsPlaying(snJump));

    resumeAllSounds();
    game.run(120);
    EXPECT_FALSE(soundIsPlaying(snHit));
}

TEST(Audio, AFadeIsLinearAndDoesNotSilenceTheNextPlaying) {
    BareWorld game;
    setMasterGain(0.5);
    setMusicGain(0.2);
    setEffectsGain(0.25);
    // 0.5 of its own, times 0.5 master and 0.25 effects; the music gain has no part in it.
    EXPECT_DOUBLE_EQ(gainOf(playSound(snHit, {.gain = 0.5})), 0.0625);

    const Voice tune = playSound(mEastHighway);
    fadeSound(mEastHighway, 0, 1);
    game.run(15);
    // The tune starts at 0.5 * 0.2 = 0.1, and 15 of the fade's 60 frames take a quarter of that.
    EXPECT_NEAR(gainOf(tune), 0.075, 1e-9);
    game.run(60);
    EXPECT_NEAR(gainOf(tune), 0, 1e-9);
    EXPECT_DOUBLE_EQ(gainOf(restartSound(mEastHighway)), 0.1);
}

TEST(Audio, SyncedTracksStopAsOneAndFadeApart) {
    BareWorld game;
    const SyncedTrack tracks[] = {{mEastHighway, 0.2}, {snGrinding, 0}};
    const Voice group = playSynced(tracks);
    setSoundGain(snGrinding, 0.7);
    game.run(120);
    EXPECT_EQ(global<Mixer>().channels.at(0).gain, 0.2);
    EXPECT_EQ(global<Mixer>().channels.at(1).gain, 0.7);

    stopSound(group);
    EXPECT_TRUE(global<Mixer>().channels.empty());
}

TEST(Audio, AFullMixerCutsTheOldestSoundThatDoesNotLoop) {
    BareWorld game;
    const Voice oldest = playSound(snHit), tune = playSound(mEastHighway, {.loop = true});
    // The tune is older than this one but loops, so the second cut must pass over it and take
    // snJump.
    const Voice younger = playSound(snJump);
    while (global<Mixer>().channels.size() < Mixer::maxChannels) playSound(snBoost, {.loop = true});

    const Voice newest = playSound(snHit);
    EXPECT_FALSE(soundIsPlaying(oldest));
    EXPECT_TRUE(soundIsPlaying(tune) && soundIsPlaying(younger) && soundIsPlaying(newest));
    playSound(snHit);
    EXPECT_FALSE(soundIsPlaying(younger));

    stopSound(snHit);
    while (global<Mixer>().channels.size() < Mixer::maxChannels) playSound(snBoost, {.loop = true});
    EXPECT_FALSE(soundIsPlaying(playSound(snHit))) << "every channel loops, so the newcomer waits for none";
    EXPECT_EQ(global<Mixer>().channels.size(), Mixer::maxChannels);
}

}  // namespace
}  // namespace qp
