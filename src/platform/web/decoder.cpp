// Sounds and tunes as the browser edition reads them: effects are 16-bit PCM WAV, packed as the pack does, tunes Ogg
// Vorbis.
#include "platform/decoder.h"

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#include <stb_vorbis.h>
#pragma clang diagnostic pop

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/asset.h"
#include "runtime/inflate.h"

namespace qp {
namespace {

// Stereo samples alternate between left and right, so a frame is one sample for each channel.
struct Wave {
    int channels = 0, sampleRate = 0;
    std::vector<std::int16_t> samples;
};

// Goes from the last byte to the first, so that the last ends up highest: 0x44 0xAC becomes
// 0xAC44, or 44100. The cast keeps bytes from 0x80 up from turning negative. The caller must make
// sure that the bytes exist.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The chunks of a RIFF file, of which only the format and the samples matter.
Wave readWave(const std::filesystem::path& path, const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        throw AssetError(path, "not a WAV file");
    }
    Wave wave;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string name = bytes.substr(at, 4);
        const std::size_t size = littleEndian(bytes, at + 4, 4), body = at + 8;
        // The loop's condition keeps `body` within the file, so this subtraction cannot wrap, as
        // adding a huge size to `body` might.
        if (size > bytes.size() - body) throw AssetError(path, "is cut short");
        if (name == "fmt " && size >= 16) {
            if (littleEndian(bytes, body, 2) != 1) throw AssetError(path, "not PCM");
            wave.channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            wave.sampleRate = static_cast<int>(littleEndian(bytes, body + 4, 4));
            bits = static_cast<int>(littleEndian(bytes, body + 14, 2));
        } else if (name == "data") {
            // An odd last byte is dropped by the division.
            wave.samples.resize(size / sizeof(std::int16_t));
            std::memcpy(wave.samples.data(), bytes.data() + body, wave.samples.size() * sizeof(std::int16_t));
        }
        // A chunk of 5 bytes whose body starts at 20 is followed by one at 26.
        at = body + size + size % 2;  // chunks are padded to an even length
    }
    // Checked after the loop because chunks may come in any order. A missing one leaves its zeros
    // or its empty samples behind and is caught here too. length() relies on this, as it divides
    // by the channels.
    if (bits != 16 || wave.channels < 1 || wave.channels > 2 || wave.sampleRate <= 0 || wave.samples.empty()) {
        throw AssetError(path, "not a 16-bit mono or stereo sound");
    }
    return wave;
}

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AssetError(path, "cannot be opened");
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

// A tune is decoded as it plays; an effect is read whole, which it is small enough for.
struct Decoder::File {
    // Null for an effect; the decoder's methods go by this to choose between the two.
    stb_vorbis* tune = nullptr;
    Wave effect;
    std::int64_t position = 0;

    File() = default;
    File(const File&) = delete;
    ~File() {
        if (tune) stb_vorbis_close(tune);
    }
};

Decoder::Decoder(const std::filesystem::path& path) : file_(std::make_unique<File>()) {
    if (path.extension() == ".ogg") {
        int error = 0;
        file_->tune = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
        if (!file_->tune) throw AssetError(path, "not an Ogg Vorbis tune");
        // `file_` is already complete here, so throwing still closes the tune.
        if (channels() > 2) throw AssetError(path, "not a mono or stereo tune");
    } else {
        file_->effect = readWave(path, unpackedFile(readWhole(path), path));
    }
}

// Defaulted here rather than in the header, because destroying a File needs its full definition.
Decoder::Decoder(Decoder&&) noexcept = default;
Decoder::~Decoder() = default;

// Counts frames, not single samples: 88200 stereo samples are 44100 frames.
std::int64_t Decoder::length() const {
    if (file_->tune) return stb_vorbis_stream_length_in_samples(file_->tune);
    return std::ssize(file_->effect.samples) / file_->effect.channels;
}

int Decoder::channels() const {
    return file_->tune ? stb_vorbis_get_info(file_->tune).channels : file_->effect.channels;
}

int Decoder::sampleRate() const {
    return file_->tune ? static_cast<int>(stb_vorbis_get_info(file_->tune).sample_rate) : file_->effect.sampleRate;
}

// Returns the number of frames written, which is lower than asked for only when the sound ends,
// and 0 once it is over.
std::int64_t Decoder::read(float* samples, std::int64_t frames) {
    const int count = channels();
    if (file_->tune) {
        std::int64_t got = 0;
        while (got < frames) {
            // The room is given in floats, but the result counts frames, so only the former is
            // multiplied by the channels.
            const int more = stb_vorbis_get_samples_float_interleaved(file_->tune, count, samples + got * count,
                                                                      static_cast<int>((frames - got) * count));
            if (more == 0) break;
            got += more;
        }
        return got;
    }
    const std::vector<std::int16_t>& source = file_->effect.samples;
    // At the end of the effect this is 0, and the buffer is left as it was.
    const std::int64_t got = std::min(frames, length() - file_->position);
    const auto first = source.begin() + file_->position * count;
    // Maps -32768 to exactly -1, and 32767 to just under 1.
    std::transform(first, first + got * count, samples, [](std::int16_t sample) { return sample / 32768.0f; });
    file_->position += got;
    return got;
}

// Lets a looping sound go on within the same buffer once read() has come up short.
void Decoder::rewind() {
    if (file_->tune) {
        stb_vorbis_seek_start(file_->tune);
    } else {
        file_->position = 0;
    }
}

}  // namespace qp
