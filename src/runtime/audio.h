#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/asset.h"
#include "runtime/real.h"

namespace qp {

// One playing of a sound. It is safe to keep after the sound has ended; a default-constructed one is "none".
struct Voice {
    std::uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const Voice&) const = default;
};

// What a call acts on: one voice, or every voice of a sound that plays right now. Later voices start afresh.
struct SoundOrVoice {
    SoundOrVoice() = default;
    SoundOrVoice(Sound all) : sound(all) {}
    SoundOrVoice(Voice one) : voice(one) {}

    explicit operator bool() const { return sound || voice; }
    bool operator==(const SoundOrVoice&) const = default;

    Sound sound;
    Voice voice;
};

struct PlayOptions {
    Real gain = 1;
    Real pitch = 1;
    bool loop = false;
};

// Starts a sound or a tune on top of whatever plays. "None" plays nothing.
Voice playSound(Sound sound, PlayOptions options = {});
// Cuts the sound off if it plays, and starts it again.
Voice restartSound(Sound sound, PlayOptions options = {});
// Starts the sound unless it plays already.
void playSoundIfIdle(Sound sound, PlayOptions options = {});

struct SyncedTrack {
    Sound tune;
    Real gain = 1;
};
// Loops the tracks in step with each other. The voice stands for all of them; fade each by its own Sound.
Voice playSynced(std::span<const SyncedTrack> tracks);

// These run on the frame clock, so they answer the same with and without speakers. Paused counts as playing.
bool soundIsPlaying(SoundOrVoice which);
bool soundIsPaused(SoundOrVoice which);

void stopSound(SoundOrVoice which);
void pauseSound(SoundOrVoice which);
void resumeSound(SoundOrVoice which);
void setSoundGain(SoundOrVoice which, Real gain);
// A sound that has faded to 0 plays on in silence.
void fadeSound(SoundOrVoice which, Real gain, Real seconds);
void setSoundPitch(SoundOrVoice which, Real pitch);

void stopAllSounds();
// Sounds started afterwards do play.
void pauseAllSounds();
void resumeAllSounds();

// A voice is heard at its own gain, times that of its group (effects or music), times the master gain.
void setEffectsGain(Real gain);
void setMusicGain(Real gain);
void setMasterGain(Real gain);

// A sound on its way to the speakers. Synchronised tracks are channels of one voice.
struct Channel {
    Voice voice;
    Sound sound;
    double gain = 1;
    double pitch = 1;
    bool loop = false;
    bool paused = false;
    double secondsLeft = 0;  // at pitch 1
    double fadeGain = 1;
    double fadeSecondsLeft = 0;
};

struct Mixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Once a frame: starts, stops and adjusts its output until it is what the mixer holds.
    virtual void follow(const Mixer& mixer) = 0;
};

// Everything that sounds in a world, for the platform and for tests.
struct Mixer {
    // More than a crowd can tell apart, and fewer than a sound device offers. When all are taken, a new sound cuts
    // off the oldest sound that does not loop; if every one loops, it is not heard.
    static constexpr std::size_t maxChannels = 128;

    std::vector<Channel> channels;  // oldest first
    double masterGain = 1;
    double effectsGain = 1;
    double musicGain = 1;
    Voice newest;
    AudioDevice* device = nullptr;

    double audibleGain(const Channel& channel) const;
    // Lets one frame's time pass.
    void advance(double seconds);
};

}  // namespace qp
