/*
 * Wraps libsndfile for reading sounds, with a check on opening so that later calls can rely on one
 * or two channels and at least one frame.
 */
#include "platform/decoder.h"

#include <sndfile.hh>

#include "runtime/asset.h"

namespace qp {

struct Decoder::File {
    SndfileHandle handle;
};

Decoder::Decoder(const std::filesystem::path& path) : file_(new File{SndfileHandle(path.c_str())}) {
    const SndfileHandle& handle = file_->handle;
    // The handle does not throw when opening fails, so its error has to be asked for.
    if (handle.error()) throw AssetError(path, handle.strError());
    if (handle.frames() <= 0 || handle.channels() > 2) throw AssetError(path, "not a mono or stereo sound");
}

// These are defaulted here because the header knows File only by name, and deleting it takes the
// full type.
Decoder::Decoder(Decoder&&) noexcept = default;
Decoder::~Decoder() = default;

std::int64_t Decoder::length() const { return file_->handle.frames(); }
int Decoder::channels() const { return file_->handle.channels(); }
int Decoder::sampleRate() const { return file_->handle.samplerate(); }

std::int64_t Decoder::read(float* samples, std::int64_t frames) { return file_->handle.readf(samples, frames); }
void Decoder::rewind() { file_->handle.seek(0, SEEK_SET); }

}  // namespace qp
