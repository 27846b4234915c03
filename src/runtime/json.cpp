#include "runtime/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qp {
namespace {

const Json& null() {
    static const Json value;
    return value;
}

// Reads a document a value at a time, so that every value that came whole before a fault stays. It stops as soon as
// the document goes deeper than any file of ours, since copying and encoding recurse and a deep enough one would
// overflow the stack; and as soon as it holds more values, or a longer number, string or key, than any of ours, since
// reading on through a wide or a long one would hold up the frame.
class Reader {
public:
    Reader(std::string_view text, JsonSkim skim) : text_(text), skim_(skim) {}

    JsonRead read() {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";  // which some editors put at the start
        if (text_.starts_with(byteOrderMark)) at_ = byteOrderMark.size();
        const bool whole = value() && (skipSpace(), at_ == text_.size());
        return {std::move(root_), whole};
    }

private:
    static constexpr std::size_t maxDepth = 32;
    // The slot of a finished story holds about 500, its achievements 30.
    static constexpr std::size_t maxValues = 10'000;
    // No number that the game writes runs to more than 24 characters, and no key or string to more than 33 bytes,
    // counted in the file, between its quotes.
    static constexpr std::size_t maxNumberLength = 48, maxTextLength = 1024;

    std::string_view text_;
    JsonSkim skim_;
    std::size_t at_ = 0;
    Json root_;
    // Open containers, outermost first; none for one that the skim leaves out. Nothing is added to a container while
    // one inside it is open, so none moves.
    struct Open {
        Json* container;
        bool keptOneLeftOut = false;
        bool leavesOutNext = false;  // the member whose key was read last
    };
    std::vector<Open> open_;
    std::string key_;      // of the next member
    std::string ignored_;  // the last string left out, kept for its room
    std::size_t values_ = 0;

    // --- The document ---

    // Where the value went; nowhere if the skim leaves it out.
    Json* place(Json&& value) {
        if (open_.empty()) return &(root_ = std::move(value));
        if (leavesOut()) return nullptr;
        Json& container = *open_.back().container;
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        auto& members = container.get_ref<Json::object_t&>();
        return &members.insert_or_assign(std::move(key_), std::move(value)).first->second;
    }
    bool put(Json&& value) {
        if (++values_ > maxValues) return false;
        place(std::move(value));
        return true;
    }
    bool open(Json&& container) {
        if (open_.size() >= maxDepth || ++values_ > maxValues) return false;
        open_.push_back({place(std::move(container))});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }
    // Once the key of a member has been read.
    void weighMember() {
        Open& object = open_.back();
        object.leavesOutNext =
            object.container && skim_ && !skim_(open_.size(), key_) && std::exchange(object.keptOneLeftOut, true);
    }
    bool leavesOut() const { return !open_.empty() && (!open_.back().container || open_.back().leavesOutNext); }

    // --- The text ---

    bool atEnd() const { return at_ == text_.size(); }
    void skipSpace() {
        while (!atEnd() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) ++at_;
    }
    // Past space and then this character, if it comes next.
    bool next(char expected) {
        skipSpace();
        if (atEnd() || text_[at_] != expected) return false;
        ++at_;
        return true;
    }

    bool value() {
        skipSpace();
        if (atEnd()) return false;
        switch (text_[at_]) {
            case '{': return object();
            case '[': return array();
            case '"': {
                if (leavesOut()) return string(ignored_) && put(nullptr);  // which counts it
                std::string text;
                return string(text) && put(std::move(text));
            }
            case 't': return word("true") && put(true);
            case 'f': return word("false") && put(false);
            case 'n': return word("null") && put(nullptr);
            default: return number();
        }
    }

    bool object() {
        ++at_;
        if (!open(Json::object())) return false;
        if (next('}')) return close();
        do {
            skipSpace();
            if (!string(key_) || !next(':')) return false;
            weighMember();
            if (!value()) return false;
        } while (next(','));
        return next('}') && close();
    }

    bool array() {
        ++at_;
        if (!open(Json::array())) return false;
        if (next(']')) return close();
        do {
            if (!value()) return false;
        } while (next(','));
        return next(']') && close();
    }

    bool word(std::string_view expected) {
        if (!text_.substr(at_).starts_with(expected)) return false;
        at_ += expected.size();
        return true;
    }

    // From its opening quote on.
    bool string(std::string& text) {
        if (atEnd() || text_[at_] != '"') return false;
        const std::size_t stop = std::min(text_.size(), ++at_ + maxTextLength + 1);  // with room for the closing quote
        text.clear();
        while (at_ < stop) {
            const std::size_t plain = at_;
            while (at_ < stop && isPlain(text_[at_])) ++at_;
            text.append(text_.substr(plain, at_ - plain));
            if (at_ == stop) break;
            if (text_[at_] == '"') {
                ++at_;
                return true;
            }
            if (!(text_[at_] == '\\' ? escape(text, stop) : character(text, stop))) return false;
        }
        return false;  // cut short, or longer than any of ours
    }

    // A character that stands for itself: neither a control character, nor the start of an escape or of a longer
    // character, nor the end of the string.
    static bool isPlain(char c) {
        static constexpr auto plain = [] {
            std::array<bool, 256> table{};
            for (int byte = 0x20; byte < 0x80; ++byte) table[byte] = byte != '"' && byte != '\\';
            return table;
        }();
        return plain[static_cast<unsigned char>(c)];
    }

    // One of two to four bytes, as UTF-8 allows them. No control character is let through unescaped.
    bool character(std::string& text, std::size_t stop) {
        const auto byteAt = [&](std::size_t offset) { return static_cast<unsigned char>(text_[at_ + offset]); };
        const unsigned char lead = byteAt(0);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // where the second byte may lie
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // else it could be written shorter
            if (lead == 0xED) high = 0x9F;  // else it would be half of a pair of UTF-16
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;  // else it would lie beyond the last character
        } else {
            return false;
        }
        if (stop - at_ < length || byteAt(1) < low || byteAt(1) > high) return false;
        for (std::size_t offset = 2; offset < length; ++offset) {
            if (byteAt(offset) < 0x80 || byteAt(offset) > 0xBF) return false;
        }
        text.append(text_.substr(at_, length));
        at_ += length;
        return true;
    }

    bool escape(std::string& text, std::size_t stop) {
        constexpr std::string_view escaped = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
        if (stop - at_ < 2) return false;
        const char kind = text_[at_ + 1];
        at_ += 2;
        if (const std::size_t simple = escaped.find(kind); simple != escaped.npos) {
            text += meant[simple];
            return true;
        }
        const std::optional<std::uint32_t> unit = kind == 'u' ? hexUnit(stop) : std::nullopt;
        if (!unit || isSecondHalf(*unit)) return false;
        std::uint32_t code = *unit;
        if (code >= 0xD800 && code <= 0xDBFF) {  // the first half of a pair, which the next \u must complete
            const std::optional<std::uint32_t> second = word("\\u") ? hexUnit(stop) : std::nullopt;
            if (!second || !isSecondHalf(*second)) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (*second - 0xDC00);
        }
        appendUtf8(text, code);
        return true;
    }

    static bool isSecondHalf(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

    // The four hexadecimal digits of a \u.
    std::optional<std::uint32_t> hexUnit(std::size_t stop) {
        constexpr std::size_t digits = 4;
        std::uint32_t unit = 0;
        const char* first = text_.data() + at_;
        if (stop - at_ < digits || std::from_chars(first, first + digits, unit, 16).ptr != first + digits) {
            return std::nullopt;
        }
        at_ += digits;
        return unit;
    }

    static void appendUtf8(std::string& text, std::uint32_t code) {
        const auto add = [&](std::uint32_t byte) { text += static_cast<char>(byte); };
        if (code < 0x80) {
            add(code);
        } else if (code < 0x800) {
            add(0xC0 | code >> 6);
            add(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            add(0xE0 | code >> 12);
            add(0x80 | (code >> 6 & 0x3F));
            add(0x80 | (code & 0x3F));
        } else {
            add(0xF0 | code >> 18);
            add(0x80 | (code >> 12 & 0x3F));
            add(0x80 | (code >> 6 & 0x3F));
            add(0x80 | (code & 0x3F));
        }
    }

    // In the form that JSON allows: no sign but '-', no leading zero, digits on both sides of the point.
    bool number() {
        const std::size_t start = at_, stop = std::min(text_.size(), start + maxNumberLength + 1);
        const auto takes = [&](std::string_view characters) {
            const bool taken = at_ < stop && characters.find(text_[at_]) != std::string_view::npos;
            at_ += taken;
            return taken;
        };
        const auto digits = [&] {
            const std::size_t first = at_;
            while (at_ < stop && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ > first;
        };
        takes("-");
        if (!takes("0") && !digits()) return false;
        const bool fraction = takes(".");
        if (fraction && !digits()) return false;
        const bool exponent = takes("eE");
        if (exponent && (takes("+-"), !digits())) return false;
        // Longer than any of ours; or the last of a text that was cut, and may have lost digits.
        if (at_ - start > maxNumberLength || (atEnd() && !open_.empty())) return false;

        const char *first = text_.data() + start, *last = text_.data() + at_;
        if (!fraction && !exponent) {
            std::int64_t negative = 0;
            std::uint64_t positive = 0;
            if (*first == '-' && std::from_chars(first, last, negative).ec == std::errc()) return put(negative);
            if (*first != '-' && std::from_chars(first, last, positive).ec == std::errc()) return put(positive);
        }
        double number = 0;
        const std::errc error = std::from_chars(first, last, number).ec;
        // Too small to tell from 0, which takes a negative exponent, is 0. Too large for a double is no number.
        const bool tiny = error == std::errc::result_out_of_range && std::find(first + 1, last, '-') != last;
        if (error != std::errc() && !tiny) return false;
        return put(tiny ? 0.0 : number);
    }
};

}  // namespace

JsonRead readJson(std::string_view text, JsonSkim skim) { return Reader(text, skim).read(); }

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
