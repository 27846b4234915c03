#include "runtime/json.h"

#include <cmath>

namespace qp {
namespace {

const Json& null() {
    static const Json value;
    return value;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
    // Copying and encoding recurse, so a deep enough document would overflow the stack.
    constexpr int maxDepth = 32;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > maxDepth;
        return true;
    };
    Json value = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string encodeJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json& member(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? null() : *found;
}

const Json& element(const Json& array, size_t index) {
    return array.is_array() && index < array.size() ? array[index] : null();
}

std::optional<Real> asNumber(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>();
    return std::nullopt;
}

std::optional<bool> asFlag(const Json& value) {
    const auto number = asNumber(value);
    return number ? std::optional(static_cast<bool>(*number)) : std::nullopt;
}

std::optional<std::string> asText(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

void to_json(Json& json, Real number) {
    constexpr double largestExactWhole = 0x1p53;
    const double value = number.value();
    if (value == std::trunc(value) && std::abs(value) <= largestExactWhole) {
        json = static_cast<std::int64_t>(value);
    } else {
        json = value;
    }
}

}  // namespace qp
