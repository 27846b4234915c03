// What a sine, a cosine, an angle and a power cost, on angles and numbers of the sizes the game gives them. The
// series lines are the double-double road alone, which sin and cos take only where their quick road cannot decide.
#include <benchmark/benchmark.h>

#include <array>

#include "runtime/math.h"
#include "runtime/portable_math.h"
#include "runtime/random.h"

namespace qp {
namespace {

constexpr int count = 4096;

// From low up to high.
std::array<double, count> numbers(double low, double high, std::uint64_t seed) {
    Random random(seed);
    std::array<double, count> values{};
    for (double& value : values) value = low + (high - low) * random.fraction();
    return values;
}

const auto radians = numbers(-500, 500, 1), degrees = numbers(-4000, 4000, 2), across = numbers(-3000, 3000, 3),
           down = numbers(-3000, 3000, 4), bases = numbers(0, 40, 5), exponents = numbers(-6, 6, 6);

template <double (*function)(double)>
void ofRadians(benchmark::State& state) {
    for (int i = 0; auto _ : state) {
        benchmark::DoNotOptimize(function(radians[i]));
        i = (i + 1) % count;
    }
}
BENCHMARK(ofRadians<portable::sin>)->Name("sin");
BENCHMARK(ofRadians<portable::series::sin>)->Name("sin by the series");
BENCHMARK(ofRadians<portable::cos>)->Name("cos");
BENCHMARK(ofRadians<portable::series::cos>)->Name("cos by the series");

template <Real (*function)(Real)>
void ofDegrees(benchmark::State& state) {
    for (int i = 0; auto _ : state) {
        benchmark::DoNotOptimize(function(degrees[i]));
        i = (i + 1) % count;
    }
}
BENCHMARK(ofDegrees<sinDeg>)->Name("sinDeg");
BENCHMARK(ofDegrees<cosDeg>)->Name("cosDeg");

void atan2(benchmark::State& state) {
    for (int i = 0; auto _ : state) {
        benchmark::DoNotOptimize(portable::atan2(down[i], across[i]));
        i = (i + 1) % count;
    }
}
BENCHMARK(atan2);

void pow(benchmark::State& state) {
    for (int i = 0; auto _ : state) {
        benchmark::DoNotOptimize(portable::pow(bases[i], exponents[i]));
        i = (i + 1) % count;
    }
}
BENCHMARK(pow);

}  // namespace
}  // namespace qp
