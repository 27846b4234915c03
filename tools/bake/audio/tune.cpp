/*
 * Plays a score with outside tools and masters the result. sequence has abc2midi write tune.mid
 * into the Workbench's folder and works out the tune's exact length from it; synthesize then
 * renders that same file, so it must come second. The length comes from the MIDI timing because
 * the rendered sound may ring on past the last bar. perform goes on to centre, fold, level and
 * limit the samples, while lengthOf stops after the MIDI file.
 */
#include "bake/audio/tune.h"

#include <cmath>
#include <map>
#include <numbers>
#include <regex>

namespace qp::bake {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Measured as the root mean square over the whole tune: about 0.2 of full scale.
constexpr double commonLoudness = -14;
constexpr float ceiling = 0.85;  // the encoder overshoots a little
// limit reads the two channels by index, so it depends on this number.
constexpr std::size_t channels = 2;

// Reads the timing of a MIDI file: its changes of tempo, and where each track ends.
class MidiTiming {
public:
    explicit MidiTiming(std::string bytes) : bytes_(std::move(bytes)) {
        // Skips the header's name, size, format and track count, 4 + 4 + 2 + 2 bytes. The ticks in
        // a beat come next.
        position_ = 12;
        ticksPerBeat_ = fixed(2);
        while (position_ < bytes_.size()) readTrack();
    }

    double seconds() const {
        int end = onGrid(lastTick_);
        double microseconds = 0;
        // Goes back from the end, adding each stretch at its own tempo. With 480 ticks a beat,
        // 500000 from tick 0, 250000 from tick 960 and the end at 1920, that is 0.5 + 1 = 1.5
        // seconds.
        for (auto tempo = tempos_.rbegin(); tempo != tempos_.rend(); ++tempo) {
            if (tempo->first >= end) continue;
            microseconds += static_cast<double>(end - tempo->first) * tempo->second / ticksPerBeat_;
            end = tempo->first;
        }
        return microseconds / 1e6;
    }

private:
    // abc2midi changes tempo and ends tracks a few ticks late.
    int onGrid(int tick) const { return tick - tick % (ticksPerBeat_ / 4); }

    // at() throws if the file is cut short.
    int byte() { return static_cast<unsigned char>(bytes_.at(position_++)); }
    int fixed(int size) {
        // The highest byte comes first: 0x01 0xe0 is 480.
        int value = 0;
        while (size-- > 0) value = value << 8 | byte();
        return value;
    }
    int variable() {
        // Seven bits to the byte, and a set top bit means that more follow: 0x83 0x60 is 3 * 128 +
        // 96 = 480.
        for (int value = 0;;) {
            const int part = byte();
            value = value << 7 | (part & 0x7f);
            if (part < 0x80) return value;
        }
    }

    void readTrack() {
        constexpr int meta = 0xff, setTempo = 0x51, programChange = 0xc, channelPressure = 0xd;
        position_ += 4;
        const std::size_t size = fixed(4), end = position_ + size;
        // Ticks are stored as steps from the event before and start again at 0 in each track.
        // lastTick_ keeps the furthest end of them all.
        for (int tick = 0; position_ < end; lastTick_ = std::max(lastTick_, tick)) {
            tick += variable();
            const int status = byte();
            if (status != meta) {
                // Skips the data bytes, one for these two kinds of message and two for the rest.
                // This counts on a status byte in front of every event.
                position_ += status >> 4 == programChange || status >> 4 == channelPressure ? 1 : 2;
            } else if (const int type = byte(), length = variable(); type == setTempo) {
                tempos_[onGrid(tick)] = fixed(length);
            } else {
                position_ += length;
            }
        }
    }

    std::string bytes_;
    std::size_t position_ = 0;
    int ticksPerBeat_ = 0, lastTick_ = 0;
    // The first entry is MIDI's default of 120 beats a minute, which a tempo set at tick 0
    // replaces.
    std::map<int, int> tempos_ = {{0, 500000}};  // microseconds a beat, from a tick on
};

// Writes tune.mid and returns its length. A short bar or a voice that ends early is only a warning to abc2midi.
std::size_t sequence(const Score& score, const std::string& file, const Workbench& bench) {
    static const std::regex complaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
    writeFile(bench.path("tune.abc"), score.abc);
    const std::string output = bench.run({"abc2midi", bench.path("tune.abc"), "-o", bench.path("tune.mid")});
    // Lines of the ABC match lines of the source, so the number can be passed on as it is.
    if (std::smatch match; std::regex_search(output, match, complaint)) {
        throw BakeError({file, std::stoi(match[1])}, match[2]);
    }
    if (!fs::exists(bench.path("tune.mid"))) bench.fail("a tune starts with the fields X: and K:");
    const std::size_t length = std::lround(MidiTiming(readFile(bench.path("tune.mid"))).seconds() * sampleRate);
    if (length == 0) bench.fail("the tune is empty");
    return length;
}

Samples synthesize(const Workbench& bench) {
    if (!fs::exists(soundFont)) bench.fail(std::string("the sound font is missing: ") + soundFont);
    Words command = splitWords(
        "fluidsynth -niq -g 0.4 -T raw -O float -o synth.dynamic-sample-loading=1 "
        "-o synth.lock-memory=0 -o synth.reverb.room-size=0.55 -o synth.reverb.level=0.7 -r");
    // The rate completes the "-r" above. Paths are added as whole words, since splitWords would
    // break them at spaces.
    command.insert(command.end(),
                   {std::to_string(sampleRate), "-F", bench.path("tune.f32"), soundFont, bench.path("tune.mid")});
    bench.run(command);
    return bench.readSamples("tune.f32");
}

// Some of the sound font's instruments sit off centre, which wastes headroom and thumps when a tune stops.
void removeOffset(Samples& samples) {
    // About 0.0028 a sample, which follows only what moves slower than some 20 Hz. Each channel
    // has its own offset.
    constexpr float follow = 2 * std::numbers::pi * 20 / sampleRate;
    float offsets[channels] = {};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& offset = offsets[i % channels];
        offset += (samples[i] - offset) * follow;
        samples[i] -= offset;
    }
}

void wrapTail(Samples& samples, std::size_t size) {
    // size is a whole number of stereo pairs, so left stays on left. A tail longer than the tune
    // goes round again, and a short rendering is padded with silence by the resize.
    for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

void trimTail(Samples& samples, std::size_t leastSize) {
    while (samples.size() > leastSize && std::abs(samples.back()) < fromDecibels(-54)) samples.pop_back();
    // Rounds down to a whole stereo pair, but never ends before the last bar does.
    samples.resize(std::max(leastSize, samples.size() / channels * channels));
}

void bringToLoudness(Samples& samples, const Workbench& bench) {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    const double loudness = std::sqrt(energy / samples.size());
    // Written this way round to catch NaN too, which is what no samples at all would give.
    if (!(loudness > 1e-4)) bench.fail("the tune is silent");
    const auto gain = static_cast<float>(fromDecibels(commonLoudness) / loudness);
    for (float& sample : samples) sample *= gain;
}

// Ducks smoothly ahead of each peak and recovers after it. Each pass goes round twice, to carry across the loop.
void limit(Samples& samples) {
    constexpr float attack = 1 / (0.003 * sampleRate), release = 1 / (0.15 * sampleRate);
    const std::size_t length = samples.size() / channels;
    std::vector<float> gains(length);
    for (std::size_t i = 0; i < length; ++i) {
        // 1 up to the ceiling, and less above it: a peak of 1.7 gets 0.5. Both channels share a
        // gain, so the stereo image holds still.
        gains[i] = ceiling / std::max({ceiling, std::abs(samples[i * channels]), std::abs(samples[i * channels + 1])});
    }
    float gain = 1;
    // Backwards, so the gain slopes down before a peak: for 0.5 it starts some 66 frames early.
    // Neither pass raises a gain, so the ceiling holds.
    for (std::size_t i = 2 * length; i-- > 0;) gains[i % length] = gain = std::min(gains[i % length], gain + attack);
    for (std::size_t i = 0; i < 2 * length; ++i) gains[i % length] = gain = std::min(gains[i % length], gain + release);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gains[i / channels];
}

}  // namespace

std::size_t lengthOf(const Score& score, const std::string& file) { return sequence(score, file, Workbench({file})); }

Samples perform(const Score& score, const std::string& file) {
    const Workbench bench({file});
    const std::size_t size = sequence(score, file, bench) * channels;
    Samples samples = synthesize(bench);
    removeOffset(samples);
    // Folded before the levelling and limiting, so that these work on the sum that is heard.
    if (score.loops) wrapTail(samples, size);
    bringToLoudness(samples, bench);
    limit(samples);
    if (!score.loops) trimTail(samples, size);
    return samples;
}

}  // namespace qp::bake
