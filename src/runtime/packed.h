#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/asset.h"

// The plain binary form of baked files. They are made on the machine that builds the game, so values are stored as
// they lie in memory, which rules out structs with padding. Strings and vectors are a count and their items.
namespace qp {

class Packer {
public:
    template <class... Values>
    void operator()(const Values&... values) {
        (put(values), ...);
    }
    const std::string& bytes() const { return bytes_; }

private:
    template <class T>
    void put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_array_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put(const std::string& text) {
        put(static_cast<std::uint32_t>(text.size()));
        bytes_ += text;
    }
    template <class T>
    void put(const std::vector<T>& items) {
        put(static_cast<std::uint32_t>(items.size()));
        for (const T& item : items) put(item);
    }

    std::string bytes_;
};

// Reads what a Packer wrote. Throws AssetError, naming the file, if the bytes run out or a bool is neither 0 nor 1.
class Unpacker {
public:
    Unpacker(std::string_view bytes, std::filesystem::path file) : rest_(bytes), file_(std::move(file)) {}

    template <class... Values>
    void operator()(Values&... values) {
        (get(values), ...);
    }
    template <class T>
    T next() {
        T value{};
        get(value);
        return value;
    }
    bool done() const { return rest_.empty(); }
    std::size_t left() const { return rest_.size(); }
    const std::filesystem::path& file() const { return file_; }

private:
    void require(std::size_t size) const {
        if (size > rest_.size()) throw AssetError(file_, "is cut short");
    }
    std::string_view take(std::size_t size) {
        require(size);
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }
    template <class T>
    void get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
    }
    void get(bool& flag) {
        const auto byte = next<std::uint8_t>();
        if (byte > 1) throw AssetError(file_, "is damaged");
        flag = byte == 1;
    }
    void get(std::string& text) { text = take(next<std::uint32_t>()); }
    template <class T>
    void get(std::vector<T>& items) {
        const auto count = next<std::uint32_t>();
        require(count);
        items.resize(count);
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (count > 0) std::memcpy(items.data(), take(count * sizeof(T)).data(), count * sizeof(T));
        } else {
            for (T& item : items) get(item);
        }
    }

    std::string_view rest_;
    std::filesystem::path file_;
};

}  // namespace qp
