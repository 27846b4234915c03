#include "runtime/portable_math.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// Every value is carried as the unevaluated sum of two doubles, which holds about 106 bits, and rounded to one double
// at the end. The sums and products below are exact only because nothing fuses a multiply with an add.
namespace qp::portable {
namespace {

struct Wide {
    double hi = 0, lo = 0;
};

constexpr Wide sumOf(double a, double b) {
    const double sum = a + b, b2 = sum - a;
    return {sum, (a - (sum - b2)) + (b - b2)};
}

// Only where |a| >= |b|.
constexpr Wide quickSumOf(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

constexpr Wide halvesOf(double a) {
    constexpr double splitter = 134217729;  // 2^27 + 1
    const double scaled = splitter * a, hi = scaled - (scaled - a);
    return {hi, a - hi};
}

constexpr Wide productOf(double a, double b) {
    const double product = a * b;
    const Wide x = halvesOf(a), y = halvesOf(b);
    return {product, ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

constexpr Wide operator+(Wide a, Wide b) {
    Wide sum = sumOf(a.hi, b.hi);
    const Wide low = sumOf(a.lo, b.lo);
    sum = quickSumOf(sum.hi, sum.lo + low.hi);
    return quickSumOf(sum.hi, sum.lo + low.lo);
}

constexpr Wide operator-(Wide a) { return {-a.hi, -a.lo}; }
constexpr Wide operator-(Wide a, Wide b) { return a + -b; }

constexpr Wide operator*(Wide a, Wide b) {
    const Wide product = productOf(a.hi, b.hi);
    return quickSumOf(product.hi, product.lo + (a.hi * b.lo + a.lo * b.hi));
}

constexpr Wide operator*(Wide a, double b) {
    const Wide product = productOf(a.hi, b);
    return quickSumOf(product.hi, product.lo + a.lo * b);
}

constexpr Wide operator/(Wide a, Wide b) {
    const double first = a.hi / b.hi;
    Wide rest = a - b * first;
    const double second = rest.hi / b.hi;
    rest = rest - b * second;
    return quickSumOf(first, second) + Wide{rest.hi / b.hi};
}

constexpr Wide scaled(Wide a, double powerOfTwo) { return {a.hi * powerOfTwo, a.lo * powerOfTwo}; }

Wide squareRoot(Wide a) {
    const double root = std::sqrt(a.hi);
    const Wide rest = a - productOf(root, root);
    return quickSumOf(root, rest.hi / (2 * root));
}

// The constants, each to its last bit.
constexpr Wide piWide{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr Wide halfPiWide = scaled(piWide, 0.5);
constexpr Wide ln2Wide{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
// pi/2 in pieces of 30 bits and a remainder, so that k times a piece is exact for any k below 2^23.
constexpr double halfPiPieces[] = {0x1.921fb54p+0, 0x1.10b46118p-30, 0x1.313198ap-61, 0x1.701b839a25205p-92};
constexpr double largestReducible = 0x1p23 * 1.5;

// 1/n! for n up to 27, and 1/n for odd n up to 45.
constexpr auto inverseFactorials = [] {
    std::array<Wide, 28> inverse{};
    inverse[0] = {1};
    for (int n = 1; n < static_cast<int>(inverse.size()); ++n) inverse[n] = inverse[n - 1] / Wide{double(n)};
    return inverse;
}();

constexpr auto inverseOdds = [] {
    std::array<Wide, 23> inverse{};
    for (int k = 0; k < static_cast<int>(inverse.size()); ++k) inverse[k] = Wide{1} / Wide{2.0 * k + 1};
    return inverse;
}();

// r - r^3/3! + r^5/5! ... for |r| up to a little over pi/4.
constexpr Wide sineSeries(Wide r) {
    const Wide square = r * r;
    Wide sum{};
    for (int n = 27; n >= 3; n -= 2) sum = (sum + (n % 4 == 1 ? inverseFactorials[n] : -inverseFactorials[n])) * square;
    return r + sum * r;
}

constexpr Wide cosineSeries(Wide r) {
    const Wide square = r * r;
    Wide sum{};
    for (int n = 26; n >= 2; n -= 2) sum = (sum + (n % 4 == 0 ? inverseFactorials[n] : -inverseFactorials[n])) * square;
    return Wide{1} + sum;
}

struct Reduced {
    Wide r;       // from about -pi/4 to pi/4
    int quarter;  // of a turn, from 0 to 3
};

Reduced reduce(double radians) {
    if (std::abs(radians) > largestReducible) {
        // Far beyond any angle of the game: exact, but only as good as one double of 2 pi.
        radians = std::fmod(radians, 2 * piWide.hi);
    }
    const double k = std::nearbyint(radians * 0x1.45f306dc9c883p-1);
    Wide r = sumOf(radians - k * halfPiPieces[0], -k * halfPiPieces[1]);
    r = r - Wide{k * halfPiPieces[2]} - productOf(k, halfPiPieces[3]);
    return {r, static_cast<int>(static_cast<std::int64_t>(k) & 3)};
}

// The quick road to sin(r) or cos(r), for the r that reduce() made, in plain doubles. It starts from the very r that
// the series get, so whatever the reduction lost, both roads lost alike, and only the steps from r on are counted.
//
// r is first taken to the nearest a = i/128 of a table, so that r = a + delta with |delta| <= 1/256, and then
//     sin(a + delta) = S + C delta + C (sin delta - delta) + S (cos delta - 1),
//     cos(a + delta) = C - S delta - S (sin delta - delta) + C (cos delta - 1),
// with S = sin a and C = cos a from the series, each kept as two doubles. Only C delta (or S delta) is worked out
// exactly, as two doubles; the rest is below 2^-15 of the result, so the 2^-53 of each plain double operation on it
// comes to little. Counted term by term, with S up to twice the sine where a is 1/128 (the worst case):
//     S (cos delta - 1): 7 roundings of at most 2^-53 on at most 2^-17 S            2^-66.2 of the result
//     C (sin delta - delta): 10 roundings on at most 2^-26.6, against a sine of 2^-8   2^-68.3
//     adding up the small terms, and the sum to the low half of the leading one       2^-67.6
//     the table, the Taylor terms left out, the products of two low halves              below 2^-90
// That is under 2^-65.5 for the sine and 2^-66.5 for the cosine. The series themselves are good to 2^-96 of the result
// (some 30 double-double steps of 2^-104 each). So if the quick sum hi + lo, give or take 2^-64 of it (the bound with
// room for the rounding of the test itself), still lies strictly within half a step of the doubles on each side of hi,
// the series' sum lies there too and rounds to hi as well: the quick road gives hi, bit for bit what the series would.
// Otherwise, about once in 1,500 calls, it gives up and the series decide. (On 100 million angles of the game's sizes
// the quick sum was never further than 2^-67.3 from the series'.)
constexpr double quickRoadError = 0x1p-64;
constexpr int tableSteps = 128;

struct SineAndCosine {
    Wide sine, cosine;
};

// Up to a little over pi/4.
constexpr auto sinesAndCosines = [] {
    std::array<SineAndCosine, 102> table{};
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        const Wide a{double(i) / tableSteps};
        table[i] = {sineSeries(a), cosineSeries(a)};
    }
    return table;
}();

// Nothing where the series must decide.
std::optional<double> quickly(Wide r, bool sine) {
    const bool negative = r.hi < 0;
    const double high = negative ? -r.hi : r.hi, low = negative ? -r.lo : r.lo;
    // The nearest step, half to even, so that |d| <= 1/256 to the last bit: adding 2^52 leaves no bits below 1.
    const double step = (high * tableSteps + 0x1p52) - 0x1p52;
    const auto i = static_cast<std::size_t>(step);
    if (i >= sinesAndCosines.size()) return {};
    const auto& [s, c] = sinesAndCosines[i];
    // Exact: from the second step on, high is at least 1/256, so its last bit is worth at least 2^-60, and a difference
    // of at most 1/256 in whole such bits fits in a double. (1/256 less one bit, taken to 1/128, would not.)
    const double d = high - step / tableSteps;
    const double delta = d + low, square = delta * delta;
    const double sinMinus = square * delta * (-1.0 / 6 + square * (1.0 / 120 - square * (1.0 / 5040)));
    const double cosMinus = square * (-0.5 + square * (1.0 / 24 - square * (1.0 / 720)));
    Wide lead;
    double rest = 0;
    if (sine) {
        const Wide turn = productOf(c.hi, d);
        lead = sumOf(s.hi, turn.hi);
        rest = s.lo + turn.lo + c.hi * low + c.lo * d + c.hi * sinMinus + s.hi * cosMinus;
    } else {
        const Wide turn = productOf(s.hi, d);
        lead = sumOf(c.hi, -turn.hi);
        rest = c.lo - turn.lo - s.hi * low - s.lo * d - s.hi * sinMinus + c.hi * cosMinus;
    }
    const Wide value = quickSumOf(lead.hi, lead.lo + rest);

    // Half the step from |hi| to the next double toward 0, the nearer of its two neighbours. A zero left of a huge
    // argument, which no angle of the game is, goes to the series.
    const double magnitude = std::abs(value.hi);
    if (magnitude < 0x1p-900) return {};
    const double below = std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) - 1);
    if (std::abs(value.lo) + quickRoadError * magnitude >= (magnitude - below) / 2) return {};
    return sine && negative ? -value.hi : value.hi;
}

// sin(r) for sine, cos(r) otherwise.
double sineOrCosine(Wide r, bool sine, bool quick) {
    if (quick) {
        if (const auto value = quickly(r, sine)) return *value;
    }
    return (sine ? sineSeries(r) : cosineSeries(r)).hi;
}

// atan(t) for t from 0 to 1: three halvings, atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))), bring t below 0.1.
Wide arcTangent(Wide t) {
    for (int halving = 0; halving < 3; ++halving) t = t / (Wide{1} + squareRoot(Wide{1} + t * t));
    const Wide square = t * t;
    Wide sum{};
    for (int k = 16; k >= 1; --k) sum = (sum + (k % 2 == 0 ? inverseOdds[k] : -inverseOdds[k])) * square;
    return scaled(t + sum * t, 8);
}

// ln(x) for a finite x above 0: x = m 2^e with m from sqrt(1/2) to sqrt(2), ln(m) = 2 atanh((m - 1) / (m + 1)).
Wide logarithm(double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent);
    if (m < 0x1.6a09e667f3bcdp-1) {
        m *= 2;
        --exponent;
    }
    const Wide s = Wide{m - 1} / sumOf(m, 1);
    const Wide square = s * s;
    Wide sum{};
    for (int k = 22; k >= 1; --k) sum = (sum + inverseOdds[k]) * square;
    return scaled(s + sum * s, 2) + ln2Wide * double(exponent);
}

// e^z for z from about -745 to 710: z = k ln 2 + r, e^r from the series at r/256, squared eight times.
double exponential(Wide z) {
    const double k = std::nearbyint(z.hi / ln2Wide.hi);
    const Wide r = scaled(z - ln2Wide * k, 1.0 / 256);
    Wide sum{};
    for (int n = 12; n >= 1; --n) sum = (sum + inverseFactorials[n]) * r;
    Wide power = Wide{1} + sum;
    for (int squaring = 0; squaring < 8; ++squaring) power = power * power;
    return std::ldexp(power.hi, static_cast<int>(k));
}

bool isOddInteger(double y) { return std::abs(y) < 0x1p53 && std::fmod(y, 2) != 0 && std::trunc(y) == y; }

double sine(double radians, bool quick) {
    if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
    if (std::abs(radians) < 0x1p-27) return radians;
    const auto [r, quarter] = reduce(radians);
    const double value = sineOrCosine(r, quarter % 2 == 0, quick);
    return quarter < 2 ? value : -value;
}

double cosine(double radians, bool quick) {
    if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
    if (std::abs(radians) < 0x1p-27) return 1;
    const auto [r, quarter] = reduce(radians);
    const double value = sineOrCosine(r, quarter % 2 != 0, quick);
    return quarter == 0 || quarter == 3 ? value : -value;
}

}  // namespace

double sin(double radians) { return sine(radians, true); }
double cos(double radians) { return cosine(radians, true); }

namespace series {
double sin(double radians) { return sine(radians, false); }
double cos(double radians) { return cosine(radians, false); }

bool settledQuickly(double radians, bool sine) {
    if (!std::isfinite(radians) || std::abs(radians) < 0x1p-27) return true;
    const auto [r, quarter] = reduce(radians);
    return quickly(r, (quarter % 2 == 0) == sine).has_value();
}
}  // namespace series

double atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double pi = piWide.hi, halfPi = halfPiWide.hi;
    if (std::isinf(y)) {
        if (std::isinf(x)) return std::copysign(x > 0 ? pi / 4 : (piWide - scaled(piWide, 0.25)).hi, y);
        return std::copysign(halfPi, y);
    }
    if (std::isinf(x)) return std::copysign(x > 0 ? 0 : pi, y);
    if (y == 0) return std::signbit(x) ? std::copysign(pi, y) : y;
    if (x == 0) return std::copysign(halfPi, y);

    const double across = std::abs(x), up = std::abs(y);
    const bool steep = up > across;
    Wide angle = arcTangent(steep ? Wide{across} / Wide{up} : Wide{up} / Wide{across});
    if (steep) angle = halfPiWide - angle;
    if (x < 0) angle = piWide - angle;
    return std::copysign(angle.hi, y);
}

double pow(double base, double exponent) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (exponent == 0 || base == 1) return 1;
    if (std::isnan(base) || std::isnan(exponent)) return base + exponent;
    const bool odd = isOddInteger(exponent);
    if (std::isinf(exponent)) {
        if (base == -1) return 1;
        return (std::abs(base) < 1) == (exponent < 0) ? infinity : 0;
    }
    if (base == 0) {
        if (exponent < 0) return odd ? std::copysign(infinity, base) : infinity;
        return odd ? base : 0;
    }
    if (std::isinf(base)) {
        const double magnitude = exponent < 0 ? 0 : infinity;
        return base < 0 && odd ? -magnitude : magnitude;
    }
    double sign = 1;
    if (base < 0) {
        if (std::trunc(exponent) != exponent) return std::numeric_limits<double>::quiet_NaN();
        sign = odd ? -1 : 1;
        base = -base;
    }
    const Wide log = logarithm(base);
    const double rough = log.hi * exponent;
    if (rough > 710) return sign * infinity;
    if (rough < -746) return sign * 0.0;
    return sign * exponential(log * exponent);
}

}  // namespace qp::portable
