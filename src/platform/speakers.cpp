#include "platform/speakers.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
// The browser's OpenAL knows these without a header of extensions.
#define AL_FORMAT_MONO_FLOAT32 0x10010
#define AL_FORMAT_STEREO_FLOAT32 0x10011
#define AL_DIRECT_CHANNELS_SOFT 0x1033
#define ALC_HRTF_SOFT 0x1992
#endif

#include <algorithm>
#include <array>
#include <list>
#include <optional>
#include <unordered_map>

#include "platform/decoder.h"
#include "runtime/sound.h"

namespace qp {
namespace {

// Puts up to that many frames of the sound into the buffer. False at the end of a sound that does not loop.
bool fill(Decoder& decoder, ALuint buffer, std::int64_t frames, bool loop) {
    // Floats, because the peaks of a decoded tune can overshoot what 16 bits hold.
    const int channels = decoder.channels();
    std::vector<float> samples(frames * channels);
    std::int64_t filled = decoder.read(samples.data(), frames);
    if (loop && filled < frames) {
        decoder.rewind();
        filled += decoder.read(samples.data() + filled * channels, frames - filled);
    }
    if (filled == 0) return false;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(filled * channels * sizeof(float)), decoder.sampleRate());
    return true;
}

struct Buffer {
    Buffer() { alGenBuffers(1, &id); }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id); }

    ALuint id = 0;
};

// A tune, decoded a little ahead of where it is heard.
struct Stream {
    static constexpr std::int64_t framesPerBuffer = 4096;

    Stream(const std::filesystem::path& path, bool loop) : decoder(path), loop(loop) {}

    void queue(ALuint source, ALuint buffer) {
        if (fill(decoder, buffer, framesPerBuffer, loop)) alSourceQueueBuffers(source, 1, &buffer);
    }

    Decoder decoder;
    bool loop;
    std::array<Buffer, 12> buffers;  // about a second, to ride out a stall
};

// Makes one channel of the mixer heard.
class Source {
public:
    explicit Source(const Channel& channel) : voice_(channel.voice), sound_(channel.sound) { alGenSources(1, &id_); }
    Source(const Source&) = delete;
    ~Source() { alDeleteSources(1, &id_); }

    // False if the device had no source left.
    explicit operator bool() const { return id_ != 0; }
    ALuint id() const { return id_; }
    bool serves(const Channel& channel) const { return channel.voice == voice_ && channel.sound == sound_; }

    void attach(const Buffer& buffer, bool loop) {
        alSourcei(id_, AL_BUFFER, buffer.id);
        alSourcei(id_, AL_LOOPING, loop);
    }

    void stream(const std::filesystem::path& path, bool loop) {
        stream_.emplace(path, loop);
        alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        for (const Buffer& buffer : stream_->buffers) stream_->queue(id_, buffer.id);
    }

    // True if it is to be set going: it is new, or resumed, or a stream that a long stall has drained.
    bool follow(const Channel& channel, double gain) {
        // The speakers lag the frame clock, so a sound that ends by itself is left to ring out.
        constexpr double lastMoment = 0.05;
        ringsOut_ = !channel.loop && !channel.paused && channel.secondsLeft / channel.pitch < lastMoment;

        alSourcef(id_, AL_GAIN, gain);
        alSourcef(id_, AL_PITCH, channel.pitch);

        const ALint state = property(AL_SOURCE_STATE);
        if (stream_) refill();
        if (channel.paused) {
            if (state == AL_PLAYING) alSourcePause(id_);
            return false;
        }
        if (state == AL_STOPPED) return stream_ && property(AL_BUFFERS_QUEUED) > 0;
        return state != AL_PLAYING;
    }

    bool isRingingOut() const { return ringsOut_ && property(AL_SOURCE_STATE) == AL_PLAYING; }

private:
    ALint property(ALenum name) const {
        ALint value = 0;
        alGetSourcei(id_, name, &value);
        return value;
    }

    void refill() {
        std::vector<ALuint> heard(property(AL_BUFFERS_PROCESSED));
        if (heard.empty()) return;
        alSourceUnqueueBuffers(id_, heard.size(), heard.data());
        for (ALuint buffer : heard) stream_->queue(id_, buffer);
    }

    Voice voice_;
    Sound sound_;
    ALuint id_ = 0;
    std::optional<Stream> stream_;
    bool ringsOut_ = false;
};

using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using Context = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

class Speakers final : public AudioDevice {
public:
    Speakers(Device device, Context context) : device_(std::move(device)), context_(std::move(context)) {}

    void follow(const Mixer& mixer) override {
        sources_.remove_if([&](const Source& source) {
            return !source.isRingingOut() &&
                   std::ranges::none_of(mixer.channels, [&](const Channel& channel) { return source.serves(channel); });
        });

        std::vector<ALuint> starting;
        for (const Channel& channel : mixer.channels) {
            Source& source = sourceFor(channel);
            if (source && source.follow(channel, mixer.audibleGain(channel))) starting.push_back(source.id());
        }
        // One call starts them on the same sample, which keeps synchronised tracks in step. The browser's OpenAL
        // mistakes the sources of that call for others, and starts each on the same sample by itself, as its clock
        // stands still while the frame is made.
#ifdef __EMSCRIPTEN__
        for (ALuint source : starting) alSourcePlay(source);
#else
        if (!starting.empty()) alSourcePlayv(starting.size(), starting.data());
#endif
    }

private:
    Source& sourceFor(const Channel& channel) {
        for (Source& source : sources_) {
            if (source.serves(channel)) return source;
        }
        Source& source = sources_.emplace_back(channel);
        if (!source) return source;
        if (const SoundInfo& sound = info(channel.sound); sound.isMusic) {
            source.stream(sound.file, channel.loop);
        } else {
            source.attach(effect(channel.sound), channel.loop);
        }
        return source;
    }

    const Buffer& effect(Sound sound) {
        const auto [entry, isNew] = effects_.try_emplace(sound.key());
        if (isNew) {
            Decoder decoder(info(sound).file);
            fill(decoder, entry->second.id, decoder.length(), false);
        }
        return entry->second;
    }

    Device device_;
    Context context_;
    std::unordered_map<std::uint64_t, Buffer> effects_;
    std::list<Source> sources_;
};

}  // namespace

std::unique_ptr<AudioDevice> openSpeakers() {
    Device device(alcOpenDevice(nullptr), alcCloseDevice);
    if (!device) return nullptr;
    // No sound has a position, so headphone spatialisation would only colour them.
    constexpr ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    Context context(alcCreateContext(device.get(), attributes), alcDestroyContext);
    if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
    // The default volumes are low, to leave room above them. OpenAL's limiter catches what this pushes too high.
    constexpr float makeUpGain = 6;
    alListenerf(AL_GAIN, makeUpGain);
    return std::make_unique<Speakers>(std::move(device), std::move(context));
}

}  // namespace qp
