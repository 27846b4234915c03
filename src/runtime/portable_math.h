#pragma once

// The curves that game logic uses, worked out with nothing but the arithmetic that every machine does the same way
// (sums, products, quotients and square roots of doubles, each rounded to nearest), so that the same keys give the
// same run in every build: the C libraries of different systems round these functions differently in the last bit.
// Each result is the true value rounded to the nearest double, but in cases too close to call that no run has met.
namespace qp::portable {

double sin(double radians);
double cos(double radians);
// As the C library's: the angle of (x, y) from -pi to pi, with its rules for zeros, infinities and NaNs.
double atan2(double y, double x);
// As the C library's, with its rules for zeros, infinities, NaNs and negative bases.
double pow(double base, double exponent);

// The same sines and cosines, always by the double-double series. sin and cos first try a quicker road in plain
// doubles, which must give these bits: the tests hold them to it and the benchmarks weigh the two.
namespace series {
double sin(double radians);
double cos(double radians);
// Whether sin (or else cos) of the angle needs no series.
bool settledQuickly(double radians, bool sine);
}  // namespace series

}  // namespace qp::portable
