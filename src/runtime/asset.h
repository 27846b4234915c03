#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace qp {

// Names a baked asset. The baker writes one constant for each, so a name that does not exist is a build error.
// A default-constructed one is "none".
template <class Tag>
class AssetId {
public:
    constexpr AssetId() = default;
    constexpr explicit AssetId(std::string_view name) : key_(0xcbf29ce484222325) {
        for (char c : name) key_ = (key_ ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }

    constexpr explicit operator bool() const { return key_ != 0; }
    constexpr std::uint64_t key() const { return key_; }
    bool operator==(const AssetId&) const = default;

private:
    std::uint64_t key_ = 0;
};

using Sprite = AssetId<struct SpriteTag>;
using Font = AssetId<struct FontTag>;
using Sound = AssetId<struct SoundTag>;  // effects and tunes alike

// A missing or damaged asset. The game cannot go on without it.
struct AssetError : std::runtime_error {
    AssetError(const std::filesystem::path& path, const std::string& reason)
        : std::runtime_error(path.string() + ": " + reason) {}
};

// Where the baked assets lie, found from the running program's own path.
const std::filesystem::path& assetFolder();

}  // namespace qp
