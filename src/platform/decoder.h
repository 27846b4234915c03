#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace qp {

// Reads a baked sound or tune as floats, frame by frame. Throws AssetError for a file it cannot read.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& path);
    Decoder(Decoder&&) noexcept;
    ~Decoder();

    // In frames: a frame holds a sample of each channel.
    std::int64_t length() const;
    int channels() const;
    int sampleRate() const;

    // Puts up to that many frames into `samples`, and gives how many it put. Fewer only at the end.
    std::int64_t read(float* samples, std::int64_t frames);
    void rewind();

private:
    struct File;
    std::unique_ptr<File> file_;
};

}  // namespace qp
