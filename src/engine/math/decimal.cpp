/*
 * Calculates on whole millionths, and each result passes through a clamp to the limits.
 */
#include "engine/math/decimal.h"

#include <algorithm>
#include <cmath>

namespace pitchmoor {
namespace {

constexpr std::int64_t kOne = 1'000'000;
constexpr std::int64_t kCent = kOne / 100;
// 10^18 leaves room in 64 bits for the difference of two amounts, at most 2 * 10^18, before it is
// clamped.
constexpr std::int64_t kLimit = kOne * kOne * kOne;

__extension__ using Wide = __int128;

std::int64_t DivideRounding(Wide value, std::int64_t divisor) {
    // Half the divisor is added with the value's sign, because division truncates toward zero:
    // 5000 millionths become 1 cent and -5000 become -1.
    const Wide quotient = (value + (value < 0 ? -divisor : divisor) / 2) / divisor;
    return static_cast<std::int64_t>(std::clamp<Wide>(quotient, -kLimit, kLimit));
}

}  // namespace

Decimal::Decimal(std::int64_t millionths) : _millionths(std::clamp(millionths, -kLimit, kLimit)) {}

Decimal Decimal::FromCents(int cents) {
    return Decimal(cents * kCent);
}

Decimal Decimal::FromDouble(double value) {
    if (std::isnan(value)) return {};
    return Decimal(std::llround(std::clamp<double>(value * kOne, -kLimit, kLimit)));
}

double Decimal::ToDouble() const {
    return static_cast<double>(_millionths) / kOne;
}

std::int64_t Decimal::ToCents() const {
    return DivideRounding(_millionths, kCent);
}

Decimal Decimal::operator-(Decimal other) const {
    return Decimal(_millionths - other._millionths);
}

Decimal Decimal::operator*(Decimal other) const {
    // The raw product can reach 10^36 and carries twelve decimals; dividing by `kOne` returns it
    // to six.
    return Decimal(DivideRounding(Wide{_millionths} * other._millionths, kOne));
}

}  // namespace pitchmoor
