#pragma once

#include <type_traits>

namespace qp {

// The number of all game logic. Comparisons forgive rounding, so ten steps of 0.1 reach 1 and a speed that is
// damped every frame reaches 0. As a condition it is true above 0.5, so a cooldown of 0.3 is spent.
class Real {
public:
    static constexpr double tolerance = 1e-5;

    constexpr Real() = default;
    template <class T>
    requires std::is_arithmetic_v<T>
    constexpr Real(T number) : value_(static_cast<double>(number)) {}

    constexpr explicit operator bool() const { return value_ > 0.5; }
    constexpr explicit operator double() const { return value_; }
    constexpr explicit operator float() const { return static_cast<float>(value_); }
    constexpr double value() const { return value_; }

    constexpr Real operator-() const { return -value_; }
    friend constexpr Real operator+(Real a, Real b) { return a.value_ + b.value_; }
    friend constexpr Real operator-(Real a, Real b) { return a.value_ - b.value_; }
    friend constexpr Real operator*(Real a, Real b) { return a.value_ * b.value_; }
    friend constexpr Real operator/(Real a, Real b) { return a.value_ / b.value_; }
    // Keeps the sign of the dividend. The remainder of a division by 0 is 0.
    friend Real operator%(Real a, Real b) { return b.value_ == 0 ? 0 : __builtin_fmod(a.value_, b.value_); }

    constexpr Real& operator+=(Real other) { return *this = value_ + other.value_; }
    constexpr Real& operator-=(Real other) { return *this = value_ - other.value_; }
    constexpr Real& operator*=(Real other) { return *this = value_ * other.value_; }
    constexpr Real& operator/=(Real other) { return *this = value_ / other.value_; }
    Real& operator%=(Real other) { return *this = *this % other; }
    constexpr Real& operator++() { return *this += 1; }
    constexpr Real& operator--() { return *this -= 1; }
    constexpr Real operator++(int) { return (*this += 1) - 1; }
    constexpr Real operator--(int) { return (*this -= 1) + 1; }

    friend constexpr bool operator<(Real a, Real b) { return a.value_ < b.value_ - tolerance; }
    friend constexpr bool operator>(Real a, Real b) { return a.value_ > b.value_ + tolerance; }
    friend constexpr bool operator<=(Real a, Real b) { return a.value_ <= b.value_ + tolerance; }
    friend constexpr bool operator>=(Real a, Real b) { return a.value_ >= b.value_ - tolerance; }
    friend constexpr bool operator==(Real a, Real b) { return a <= b && a >= b; }

private:
    double value_ = 0;
};

}  // namespace qp
