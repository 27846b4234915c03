#include "runtime/portable_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>

#include "runtime/random.h"

namespace qp {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double pi = std::numbers::pi;

// The same double, down to the sign of a zero and NaN for NaN.
testing::AssertionResult same(double got, double expected) {
    const bool alike = std::isnan(expected)
                           ? std::isnan(got)
                           : std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(expected);
    if (alike) return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::hexfloat << got << " instead of " << expected;
}

TEST(PortableMath, KeepsTheCLibrarysRulesForTheEdges) {
    const struct {
        double got, expected;
        const char* what;
    } cases[] = {
        {portable::sin(-0.0), -0.0, "sin -0"},
        {portable::sin(inf), nan, "sin inf"},
        {portable::cos(nan), nan, "cos nan"},
        {portable::cos(-0.0), 1, "cos -0"},
        {portable::atan2(0.0, -0.0), pi, "atan2 +0 -0"},
        {portable::atan2(-0.0, -0.0), -pi, "atan2 -0 -0"},
        {portable::atan2(-0.0, 0.0), -0.0, "atan2 -0 +0"},
        {portable::atan2(-0.0, 5), -0.0, "atan2 -0 5"},
        {portable::atan2(0.0, -5), pi, "atan2 +0 -5"},
        {portable::atan2(-3, 0.0), -pi / 2, "atan2 -3 0"},
        {portable::atan2(1, inf), 0, "atan2 1 inf"},
        {portable::atan2(-1, -inf), -pi, "atan2 -1 -inf"},
        {portable::atan2(inf, inf), pi / 4, "atan2 inf inf"},
        {portable::atan2(-inf, 2), -pi / 2, "atan2 -inf 2"},
        {portable::atan2(1, 1), pi / 4, "atan2 1 1"},
        {portable::pow(nan, 0), 1, "pow nan 0"},
        {portable::pow(1, nan), 1, "pow 1 nan"},
        {portable::pow(-1, inf), 1, "pow -1 inf"},
        {portable::pow(0.5, inf), 0, "pow 0.5 inf"},
        {portable::pow(0.5, -inf), inf, "pow 0.5 -inf"},
        {portable::pow(-8, 1.0 / 3), nan, "pow of a negative base to a fraction"},
        {portable::pow(-2, 3), -8, "pow -2 3"},
        {portable::pow(-2, -2), 0.25, "pow -2 -2"},
        {portable::pow(-0.0, -3), -inf, "pow -0 -3"},
        {portable::pow(-0.0, 3), -0.0, "pow -0 3"},
        {portable::pow(-0.0, 2), 0, "pow -0 2"},
        {portable::pow(0.0, -0.5), inf, "pow 0 -0.5"},
        {portable::pow(-inf, 3), -inf, "pow -inf 3"},
        {portable::pow(-inf, -3), -0.0, "pow -inf -3"},
        {portable::pow(inf, -1), 0, "pow inf -1"},
        {portable::pow(10, 400), inf, "pow overflowing"},
        {portable::pow(10, -400), 0, "pow underflowing"},
        {portable::pow(2, -1074), std::numeric_limits<double>::denorm_min(), "pow to the smallest double"},
        {portable::pow(2, 1023), 0x1p1023, "pow to the largest power of two"},
        {portable::pow(9, 0.5), 3, "pow 9 0.5"},
        {portable::pow(4, 1.5), 8, "pow 4 1.5"},
        {portable::pow(10, -2), 0.01, "pow 10 -2"},
        {portable::pow(0.8, 2), 0.8 * 0.8, "pow 0.8 2"},
    };
    for (const auto& [got, expected, what] : cases) EXPECT_TRUE(same(got, expected)) << what;
}

// The system's library rounds a few results in a thousand the other way, so a run that meets none of them plays as it
// did before; none may be further off than that.
TEST(PortableMath, AgreesWithTheSystemLibraryButForTheLastBitOfAFew) {
    const auto ulpsApart = [](double a, double b) {
        return std::abs(std::bit_cast<std::int64_t>(a) - std::bit_cast<std::int64_t>(b));
    };
    Random random(7);
    const auto between = [&](double low, double high) { return low + (high - low) * random.fraction(); };
    constexpr int samples = 20000;
    int differ[4] = {};
    for (int sample = 0; sample < samples; ++sample) {
        const double angle = between(-4000, 4000), x = between(-3000, 3000), y = between(-3000, 3000);
        const double base = between(0, 40), exponent = between(-6, 6);
        const double pairs[4][2] = {{portable::sin(angle), std::sin(angle)},
                                    {portable::cos(angle), std::cos(angle)},
                                    {portable::atan2(y, x), std::atan2(y, x)},
                                    {portable::pow(base, exponent), std::pow(base, exponent)}};
        for (int function = 0; function < 4; ++function) {
            const auto [ours, system] = pairs[function];
            ASSERT_LE(ulpsApart(ours, system), 1)
                << function << ' ' << angle << ' ' << x << ' ' << y << ' ' << base << ' ' << exponent;
            differ[function] += ours != system;
        }
    }
    for (int count : differ) EXPECT_LT(count, samples / 100);
}

// sin and cos take a quick road in plain doubles and fall back on the double-double series only where it cannot tell
// which way to round; both must give the series' bits on every angle, so that no run changes. Each family is
// compared bit for bit with the series alone, and the quick road may give up on only a few angles in a thousand.
TEST(PortableMath, SinesAndCosinesTakeTheSeriesBitsByTheQuickRoad) {
    Random random(43);
    const auto between = [&](double low, double high) { return low + (high - low) * random.fraction(); };
    // Of either sign, with a magnitude from 2^low to 2^high.
    const auto spread = [&](double low, double high) {
        return std::copysign(std::exp2(between(low, high)), random.fraction() - 0.5);
    };
    const auto degrees = [](double degrees) { return degrees * (pi / 180); };
    const auto ulpsFrom = [](double x, int ulps) {
        return std::bit_cast<double>(std::bit_cast<std::int64_t>(x) + ulps);
    };
    // The C library's cases; where the series begin; where the reduction by pi/2 ends and what is left may be 0; where
    // the quick road's table begins and ends.
    const double edges[] = {0.0,
                            -0.0,
                            inf,
                            -inf,
                            nan,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min(),
                            0x1p-27,
                            -0x1p-27,
                            ulpsFrom(0x1p-27, -1),
                            0x1p23 * 1.5,
                            ulpsFrom(0x1p23 * 1.5, 1),
                            -0x1p23 * 1.5,
                            2 * pi * 0x1p40,
                            0.5 / 128,
                            0x1p-8,
                            ulpsFrom(0x1p-8, -1),
                            ulpsFrom(0x1p-8, 1),
                            pi / 4,
                            ulpsFrom(pi / 4, 1),
                            101.0 / 128};
    const struct {
        const char* what;
        int count;
        std::function<double(int)> angle;
    } families[] = {
        {"radians within 500", 600'000, [&](int) { return between(-500, 500); }},
        {"degrees within 4000, as sinDeg and cosDeg turn them", 600'000,
         [&](int) { return degrees(between(-4000, 4000)); }},
        {"every sixteenth of a degree within 3600", 115'201, [&](int i) { return degrees(i / 16.0 - 3600); }},
        {"a few steps from a multiple of 90 degrees", 400'000,
         [&](int i) {
             const double k = std::floor(between(-50'000, 50'000));
             return ulpsFrom(i % 2 ? k * (pi / 2) : degrees(k * 90), i / 2 % 9 - 4);
         }},
        {"tiny", 200'000, [&](int) { return spread(-30, -4); }},
        {"huge", 200'000, [&](int) { return spread(23, 1023.9); }},
        {"edges", std::size(edges), [&](int i) { return edges[i]; }},
    };
    for (const auto& [what, count, angle] : families) {
        int gaveUp = 0;
        for (int i = 0; i < count; ++i) {
            const double x = angle(i);
            ASSERT_TRUE(same(portable::sin(x), portable::series::sin(x))) << what << ": sin " << std::hexfloat << x;
            ASSERT_TRUE(same(portable::cos(x), portable::series::cos(x))) << what << ": cos " << std::hexfloat << x;
            gaveUp += !portable::series::settledQuickly(x, true) + !portable::series::settledQuickly(x, false);
        }
        EXPECT_LE(gaveUp, 2 * count / 200 + 1) << what;
    }
}

}  // namespace
}  // namespace qp
