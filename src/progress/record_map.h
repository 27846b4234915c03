#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/real.h"

namespace qp {

// Facts that go into a save slot as they are. A key that is absent differs from one that holds 0 or false.
class RecordMap {
public:
    using Value = std::variant<bool, Real, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    bool has(std::string_view key) const { return entries_.contains(key); }
    // True for true, and for a number whose whole part is not 0.
    bool flag(std::string_view key) const;
    // Nothing if the key is absent or of the wrong type. A flag reads as the number 1 or 0.
    std::optional<Real> number(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;

    void setFlag(std::string_view key, bool flag) { entries_[std::string(key)] = flag; }
    void setNumber(std::string_view key, Real number) { entries_[std::string(key)] = number; }
    void setText(std::string_view key, std::string_view text) { entries_[std::string(key)] = std::string(text); }
    // Each stores the number, and gives true, only if it beats the one stored or there is none.
    bool keepLower(std::string_view key, Real number);
    bool keepHigher(std::string_view key, Real number);
    // Takes in every entry of the other whose key this one lacks.
    void addMissing(const RecordMap& other) { entries_.insert(other.entries_.begin(), other.entries_.end()); }
    void clear() { entries_.clear(); }

    const Entries& entries() const { return entries_; }
    bool operator==(const RecordMap&) const = default;

private:
    Entries entries_;
};

}  // namespace qp
