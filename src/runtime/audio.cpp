/*
 * Keeps a list of channels for all that plays and moves it on by the frame clock. Starting calls
 * append channels under a fresh voice; the other calls pick theirs through matches and change or
 * remove them, without touching a device. Mixer::advance then shows the list to the device, if
 * there is one, runs fades and play time, and drops what has ended. All of this state sits in the
 * global Mixer, so sounds also end on time without a device.
 */
#include "runtime/audio.h"

#include <algorithm>

#include "runtime/sound.h"
#include "runtime/world.h"

namespace qp {
namespace {

// At pitch 0 a sound would never end.
constexpr double lowestPitch = 1.0 / 256;

double asGain(Real gain) { return std::max(0.0, gain.value()); }
double asPitch(Real pitch) { return std::max(lowestPitch, pitch.value()); }

std::vector<Channel>& channels() { return global<Mixer>().channels; }

bool matches(const Channel& channel, SoundOrVoice which) {
    // Ids start at 1 and no channel opens for a "none" sound, so the unset half of `which` matches
    // nothing.
    return channel.voice == which.voice || channel.sound == which.sound;
}

void forEachChannel(SoundOrVoice which, auto action) {
    for (Channel& channel : channels()) {
        if (matches(channel, which)) action(channel);
    }
}

Voice newVoice() { return {++global<Mixer>().newest.id}; }

// Whether there is a channel free, or one could be made free.
bool freeChannel() {
    std::vector<Channel>& all = channels();
    if (all.size() < Mixer::maxChannels) return true;
    // openChannel appends and erasing keeps the order, so the first one found is the oldest.
    const auto oldest = std::ranges::find_if(all, [](const Channel& channel) { return !channel.loop; });
    if (oldest == all.end()) return false;
    all.erase(oldest);
    return true;
}

void openChannel(Voice voice, Sound sound, PlayOptions options) {
    // The caller still returns its voice; without a channel it matches nothing, like one that has
    // ended.
    if (!freeChannel()) return;
    channels().push_back({.voice = voice,
                          .sound = sound,
                          .gain = asGain(options.gain),
                          .pitch = asPitch(options.pitch),
                          .loop = options.loop,
                          .secondsLeft = info(sound).seconds});
}

void advanceFade(Channel& channel, double seconds) {
    if (channel.fadeSecondsLeft <= 0) return;
    // Closing the share of the gap that this frame takes of the time left makes the fade linear:
    // from 1 to 0 in 2 seconds, frames of 0.5 give 0.75, 0.5, 0.25 and 0. The cap of 1 keeps a
    // long last frame from overshooting.
    channel.gain += (channel.fadeGain - channel.gain) * std::min(1.0, seconds / channel.fadeSecondsLeft);
    channel.fadeSecondsLeft -= seconds;
}

}  // namespace

Voice playSound(Sound sound, PlayOptions options) {
    if (!sound) return {};
    const Voice voice = newVoice();
    openChannel(voice, sound, options);
    return voice;
}

Voice restartSound(Sound sound, PlayOptions options) {
    stopSound(sound);
    return playSound(sound, options);
}

void playSoundIfIdle(Sound sound, PlayOptions options) {
    if (!soundIsPlaying(sound)) playSound(sound, options);
}

Voice playSynced(std::span<const SyncedTrack> tracks) {
    const Voice voice = newVoice();
    for (const SyncedTrack& track : tracks) {
        if (track.tune) openChannel(voice, track.tune, {.gain = track.gain, .loop = true});
    }
    return voice;
}

bool soundIsPlaying(SoundOrVoice which) {
    return std::ranges::any_of(channels(), [&](const Channel& channel) { return matches(channel, which); });
}

bool soundIsPaused(SoundOrVoice which) {
    return std::ranges::any_of(channels(),
                               [&](const Channel& channel) { return channel.paused && matches(channel, which); });
}

void stopSound(SoundOrVoice which) {
    std::erase_if(channels(), [&](const Channel& channel) { return matches(channel, which); });
}

void pauseSound(SoundOrVoice which) {
    forEachChannel(which, [](Channel& channel) { channel.paused = true; });
}

void resumeSound(SoundOrVoice which) {
    forEachChannel(which, [](Channel& channel) { channel.paused = false; });
}

void setSoundGain(SoundOrVoice which, Real gain) { fadeSound(which, gain, 0); }

void fadeSound(SoundOrVoice which, Real gain, Real seconds) {
    forEachChannel(which, [&](Channel& channel) {
        // Replaces a fade under way. With 0 seconds advanceFade has nothing to do, so the gain
        // must be set here.
        channel.fadeGain = asGain(gain);
        channel.fadeSecondsLeft = seconds.value();
        if (seconds <= 0) channel.gain = channel.fadeGain;
    });
}

void setSoundPitch(SoundOrVoice which, Real pitch) {
    forEachChannel(which, [&](Channel& channel) { channel.pitch = asPitch(pitch); });
}

void stopAllSounds() { channels().clear(); }

void pauseAllSounds() {
    for (Channel& channel : channels()) channel.paused = true;
}

void resumeAllSounds() {
    for (Channel& channel : channels()) channel.paused = false;
}

void setEffectsGain(Real gain) { global<Mixer>().effectsGain = asGain(gain); }
void setMusicGain(Real gain) { global<Mixer>().musicGain = asGain(gain); }
void setMasterGain(Real gain) { global<Mixer>().masterGain = asGain(gain); }

double Mixer::audibleGain(const Channel& channel) const {
    return channel.gain * (info(channel.sound).isMusic ? musicGain : effectsGain) * masterGain;
}

void Mixer::advance(double seconds) {
    // The device goes first, or it would never hear of a sound shorter than a frame.
    if (device) device->follow(*this);
    for (Channel& channel : channels) {
        // Fades run on while a channel is paused; play time does not. At pitch 2 a sound of 1
        // second is over in half a second.
        advanceFade(channel, seconds);
        if (!channel.paused && !channel.loop) channel.secondsLeft -= seconds * channel.pitch;
    }
    std::erase_if(channels, [](const Channel& channel) { return !channel.loop && Real(channel.secondsLeft) <= 0; });
}

}  // namespace qp
