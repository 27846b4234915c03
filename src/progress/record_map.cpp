/*
 * Typed lookups over one map of variants, with the compare-and-store step that best results rest
 * on. A value of the wrong type reads as nothing, so callers treat it like an absent key.
 */
#include "progress/record_map.h"

#include "runtime/math.h"

namespace qp {

// Goes through number, so a text reads as false. The sign doesn't matter: -1 is true, 0.5 is
// false.
bool RecordMap::flag(std::string_view key) const { return abs(number(key).value_or(0)) >= 1; }

std::optional<Real> RecordMap::number(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return std::nullopt;
    if (const bool* flag = std::get_if<bool>(&entry->second)) return *flag;
    if (const Real* number = std::get_if<Real>(&entry->second)) return *number;
    return std::nullopt;
}

std::optional<std::string> RecordMap::text(std::string_view key) const {
    const auto entry = entries_.find(key);
    const std::string* text = entry == entries_.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? std::optional(*text) : std::nullopt;
}

bool RecordMap::keepLower(std::string_view key, Real candidate) {
    // A tie keeps the old entry and returns false.
    if (const auto best = number(key); best && *best <= candidate) return false;
    setNumber(key, candidate);
    return true;
}

bool RecordMap::keepHigher(std::string_view key, Real candidate) {
    if (const auto best = number(key); best && *best >= candidate) return false;
    setNumber(key, candidate);
    return true;
}

}  // namespace qp
