#pragma once

#include <compare>
#include <concepts>
#include <type_traits>

namespace ember {

/// Two numbers closer than this are equal. Thirds of a frame add up to just under a whole one.
inline constexpr double tolerance = 0.00001;

/// A number of the game world: a double whose comparisons all allow for the tolerance.
class Real {
public:
    constexpr Real(double value = 0) : value_(value) {}
    constexpr operator double() const { return value_; }

    constexpr Real operator-() const { return -value_; }
    constexpr Real& operator+=(double amount) { return *this = value_ + amount; }
    constexpr Real& operator-=(double amount) { return *this = value_ - amount; }

private:
    double value_;
};

template <class T>
concept Number = std::is_arithmetic_v<T> || std::same_as<T, Real>;

/// Whatever is worked out from a Real is a Real, so that it still compares as one.
template <class A, class B>
concept RealOperands = Number<A> && Number<B> && !(std::is_arithmetic_v<A> && std::is_arithmetic_v<B>);

// clang-format off
template <class A, class B> requires RealOperands<A, B> constexpr Real operator+(A a, B b) { return double(a) + double(b); }
template <class A, class B> requires RealOperands<A, B> constexpr Real operator-(A a, B b) { return double(a) - double(b); }
template <class A, class B> requires RealOperands<A, B> constexpr Real operator*(A a, B b) { return double(a) * double(b); }
template <class A, class B> requires RealOperands<A, B> constexpr Real operator/(A a, B b) { return double(a) / double(b); }
// clang-format on

template <Number T>
constexpr std::partial_ordering operator<=>(Real a, T b) {
    const double difference = double(a) - double(b);
    if (difference > tolerance) return std::partial_ordering::greater;
    if (difference < -tolerance) return std::partial_ordering::less;
    return difference >= -tolerance ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

template <Number T>
constexpr bool operator==(Real a, T b) {
    return std::is_eq(a <=> b);
}

/// -1, 0 or 1.
constexpr int sign(Real value) {
    return (value > 0 ? 1 : 0) - (value < 0 ? 1 : 0);
}

} // namespace ember
