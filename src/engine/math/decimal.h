#pragma once

#include <compare>
#include <cstdint>

namespace pitchmoor {

/// An exact amount with six decimal places, for real money. Arithmetic stops at the limits instead of wrapping.
class Decimal {
public:
    constexpr Decimal() = default;

    static Decimal FromCents(int cents);
    /// The nearest amount, so 4.99 is exactly 4.99; 0 for what is not a number.
    static Decimal FromDouble(double value);
    /// The nearest double, which prints as the same digits.
    double ToDouble() const;
    /// Halves go away from zero.
    std::int64_t ToCents() const;

    Decimal operator-(Decimal other) const;
    Decimal operator*(Decimal other) const;
    constexpr auto operator<=>(const Decimal&) const = default;

private:
    explicit Decimal(std::int64_t millionths);

    std::int64_t _millionths = 0;
};

}  // namespace pitchmoor
