/*
 * Supplies algorithms and conversions inside namespace std, so the version guard must keep them
 * out where the library has its own. any_of searches with find_if, none_of negates any_of, and
 * count gives count_if an equality test, while copy, equal, sort, min_element and max pass begin
 * and end to the iterator algorithms. from_chars leaves the parsing to strtod, after refusing or
 * cutting off what strtod would accept too generously.
 */
#pragma once

// What the browser edition's standard library (an older libc++) lacks of C++20 and the game uses: the range
// algorithms below, bit_cast, and from_chars for doubles. The web build includes this header before every file;
// elsewhere it adds nothing. Each does what the standard says of it, for the uses that the game makes.
#include <algorithm>
#include <charconv>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

#include <cerrno>
#include <cstdlib>
#include <string>

namespace std::ranges {

// Gives the first match, or the end of the range if there is none, so compare the result with the
// end before dereferencing it.
template <class Range, class Value, class Projection = identity>
constexpr auto find(Range&& range, const Value& value, Projection projection = {}) {
    auto at = ranges::begin(range);
    for (const auto end = ranges::end(range); at != end; ++at) {
        if (std::invoke(projection, *at) == value) break;
    }
    return at;
}

template <class Range, class Predicate, class Projection = identity>
constexpr auto find_if(Range&& range, Predicate predicate, Projection projection = {}) {
    auto at = ranges::begin(range);
    for (const auto end = ranges::end(range); at != end; ++at) {
        if (std::invoke(predicate, std::invoke(projection, *at))) break;
    }
    return at;
}

template <class Range, class Predicate, class Projection = identity>
constexpr bool any_of(Range&& range, Predicate predicate, Projection projection = {}) {
    // std::ref passes the callables on without copying them, so state that they gather stays in
    // one object. An empty range gives false here and true in none_of.
    return ranges::find_if(range, std::ref(predicate), std::ref(projection)) != ranges::end(range);
}

template <class Range, class Predicate, class Projection = identity>
constexpr bool none_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return !ranges::any_of(range, std::ref(predicate), std::ref(projection));
}

template <class Range, class Predicate, class Projection = identity>
constexpr range_difference_t<Range> count_if(Range&& range, Predicate predicate, Projection projection = {}) {
    range_difference_t<Range> count = 0;
    // The ternary turns whatever the predicate returns into 1 or 0, so a truthy 4 still counts
    // once.
    for (auto&& element : range) count += std::invoke(predicate, std::invoke(projection, element)) ? 1 : 0;
    return count;
}

template <class Range, class Value, class Projection = identity>
constexpr range_difference_t<Range> count(Range&& range, const Value& value, Projection projection = {}) {
    return ranges::count_if(
        range, [&](const auto& projected) { return projected == value; }, std::ref(projection));
}

// The target needs room for the whole range, or must be an inserter. The result is the output
// position after the last element written.
template <class Range, class Out>
constexpr Out copy(Range&& range, Out out) {
    return std::copy(ranges::begin(range), ranges::end(range), std::move(out));
}

template <class RangeA, class RangeB, class Predicate = equal_to>
constexpr bool equal(RangeA&& a, RangeB&& b, Predicate predicate = {}) {
    // Passing both ends makes ranges of different lengths unequal instead of reading past the
    // shorter one.
    return std::equal(ranges::begin(a), ranges::end(a), ranges::begin(b), ranges::end(b), std::ref(predicate));
}

template <class Range, class Compare = less, class Projection = identity>
constexpr auto min_element(Range&& range, Compare compare = {}, Projection projection = {}) {
    return std::min_element(ranges::begin(range), ranges::end(range), [&](const auto& a, const auto& b) {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
}

// Returns a copy of the element itself, not of its projection. The range must not be empty, since
// the result of the search is dereferenced unchecked.
template <class Range, class Compare = less, class Projection = identity>
constexpr range_value_t<Range> max(Range&& range, Compare compare = {}, Projection projection = {}) {
    return *std::max_element(ranges::begin(range), ranges::end(range), [&](const auto& a, const auto& b) {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
}

// Equal elements may change their order. The comparison must be a strict one, such as less.
template <class Range, class Compare = less, class Projection = identity>
constexpr auto sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::sort(ranges::begin(range), ranges::end(range), [&](const auto& a, const auto& b) {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
    return ranges::end(range);
}

}  // namespace std::ranges

namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>);
    // The builtin works in constant expressions, where memcpy cannot be used.
    return __builtin_bit_cast(To, from);
}

// In the general format, as the game reads numbers: no sign but '-', no spaces, no hexadecimal.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    const bool hexadecimal = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    // strtod would skip leading spaces and accept a plus sign, so both are refused first.
    if (digits == last || *digits == '+' || isspace(static_cast<unsigned char>(*digits))) {
        return {first, errc::invalid_argument};
    }
    // The copy adds the terminating zero that strtod needs. For "0x1F" it holds just "0", so the
    // result is 0 and the returned pointer stands at the x.
    const std::string text(first, hexadecimal ? digits + 1 : last);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success.
    errno = 0;
    const double parsed = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    // The value stays untouched on failure. The offset into the copy is also the offset into the
    // input.
    if (errno == ERANGE) return {first + (end - text.c_str()), errc::result_out_of_range};
    value = parsed;
    return {first + (end - text.c_str()), errc()};
}

}  // namespace std

#endif
