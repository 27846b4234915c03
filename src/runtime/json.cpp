#include "runtime/json.h"

#include <cmath>

namespace qp {
namespace {

const Json& null() {
    static const Json value;
    return value;
}

// Builds the document a value at a time, so that what came before a fault stays, and stops as soon as it goes too deep,
// since copying and encoding recurse and a deep enough document would overflow the stack, or holds too many values,
// since a wide one would hold up the frame that reads it.
class Builder {
public:
    Builder() noexcept(false) = default;  // the document's own constructor may throw

    Json root;

    bool null() { return put(nullptr); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(Json::number_integer_t value) { return putNumber(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return putNumber(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return putNumber(value); }
    bool string(Json::string_t& value) { return put(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }  // text has none
    bool key(Json::string_t& name) {
        key_ = std::move(name);
        lastWasNumber_ = false;
        return true;
    }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    // A number that the text ends in may have lost its last digits. Digits that follow a letter or a quote were in a
    // string.
    void dropANumberCutShort(std::string_view text) {
        const std::size_t tail = text.find_last_not_of("0123456789.eE+-");
        const bool endsInANumber = tail != text.npos && tail + 1 < text.size() &&
                                   std::string_view(":,[ \t\r\n").find(text[tail]) != std::string_view::npos;
        if (!lastWasNumber_ || !endsInANumber) return;
        if (open_.empty()) {
            root = nullptr;
        } else if (Json& container = *open_.back(); container.is_object()) {
            container.erase(key_);
        } else {
            container.erase(container.size() - 1);
        }
    }

private:
    static constexpr std::size_t maxDepth = 32;
    // The slot of a finished story holds about 500, its achievements 30.
    static constexpr std::size_t maxValues = 10'000;

    // Open containers, outermost first. Nothing is added to one while a container inside it is open, so none moves.
    std::vector<Json*> open_;
    std::string key_;
    bool lastWasNumber_ = false;
    std::size_t values_ = 0;

    Json& place(Json&& value) {
        if (open_.empty()) return root = std::move(value);
        Json& container = *open_.back();
        if (container.is_object()) return container[key_] = std::move(value);
        container.push_back(std::move(value));
        return container.back();
    }
    bool put(Json&& value) {
        if (++values_ > maxValues) return false;
        place(std::move(value));
        lastWasNumber_ = false;
        return true;
    }
    bool putNumber(Json&& value) {
        if (!put(std::move(value))) return false;
        lastWasNumber_ = true;
        return true;
    }
    bool open(Json&& container) {
        if (open_.size() >= maxDepth || ++values_ > maxValues) return false;
        open_.push_back(&place(std::move(container)));
        lastWasNumber_ = false;
        return true;
    }
    bool close() {
        open_.pop_back();
        lastWasNumber_ = false;
        return true;
    }
};

}  // namespace

JsonRead readJson(std::string_view text) {
    Builder builder;
    const bool whole = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!whole) builder.dropANumberCutShort(text);
    return {std::move(builder.root), whole};
}

std::optional<Json> parseJson(std::string_view text) {
    JsonRead read = readJson(text);
    if (!read.whole) return std::nullopt;
    return std::make_optional(std::move(read.value));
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
