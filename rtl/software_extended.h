#pragma once

#include "rtl/extended_parts.h"

#include <compare>
#include <string_view>

// The extended type in software: the 80-bit encoding held in integers, the arithmetic done by
// GNU MPFR at 64-bit precision within the format's exponent range, subnormals included.
namespace rtl::software {

class Extended {
public:
    constexpr Extended() = default;
    // Exact: every double is an extended value. A NaN keeps its sign and payload and is quiet.
    Extended(double value);
    // +-significand x 2^exponent, which must be an extended value (see encodingOf).
    static Extended fromParts(bool negative, std::uint64_t significand, int exponent)
    {
        return Extended(encodingOf(negative, significand, exponent));
    }

    // Rounded to nearest, ties to even; a NaN operand is passed on (see compute), an invalid
    // operation gives the negative "indefinite" NaN, as the x87 unit does.
    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }
    friend std::partial_ordering operator<=>(Extended a, Extended b);

    ExtendedParts decompose() const { return partsOf(encoding_); }
    ExtendedEncoding encoding() const { return encoding_; }
    // Rounded to nearest, ties to even; beyond the largest double it is an infinity.
    double nearestDouble() const;

private:
    explicit constexpr Extended(ExtendedEncoding encoding)
        : encoding_(encoding)
    {
    }

    ExtendedEncoding encoding_{0, 0};
};

DecimalDigits decimalDigits(Extended value);
bool roundsBeyondRange(std::string_view decimal);
void resetFloatingPointUnit();

} // namespace rtl::software
