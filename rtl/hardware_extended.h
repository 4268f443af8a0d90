#pragma once

#include "rtl/extended_parts.h"

#include <cfloat>
#include <compare>
#include <cstring>
#include <string_view>

// The extended type on the x87 unit: a long double, where that is the 80-bit format.
namespace rtl::hardware {

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended format");

class Extended {
public:
    constexpr Extended() = default;
    // Exact: every double is an extended value.
    constexpr Extended(double value)
        : value_(value)
    {
    }
    // +-significand x 2^exponent, which must be an extended value (see encodingOf).
    static Extended fromParts(bool negative, std::uint64_t significand, int exponent)
    {
        return fromEncoding(encodingOf(negative, significand, exponent));
    }

    friend Extended operator+(Extended a, Extended b) { return Wide{a.value_ + b.value_}; }
    friend Extended operator-(Extended a, Extended b) { return Wide{a.value_ - b.value_}; }
    friend Extended operator*(Extended a, Extended b) { return Wide{a.value_ * b.value_}; }
    friend Extended operator/(Extended a, Extended b) { return Wide{a.value_ / b.value_}; }
    friend bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
    friend std::partial_ordering operator<=>(Extended a, Extended b)
    {
        return a.value_ <=> b.value_;
    }

    ExtendedParts decompose() const { return partsOf(encoding()); }
    ExtendedEncoding encoding() const
    {
        ExtendedEncoding out;
        std::memcpy(&out.significand, &value_, sizeof out.significand);
        std::memcpy(&out.signAndExponent, reinterpret_cast<const unsigned char *>(&value_) + 8,
                    sizeof out.signAndExponent);
        return out;
    }
    // Rounded to nearest, ties to even; beyond the largest double it is an infinity.
    double nearestDouble() const { return static_cast<double>(value_); }

private:
    struct Wide {
        long double value;
    };
    Extended(Wide wide)
        : value_(wide.value)
    {
    }
    static Extended fromEncoding(ExtendedEncoding encoding)
    {
        long double value = 0;
        std::memcpy(&value, &encoding.significand, sizeof encoding.significand);
        std::memcpy(reinterpret_cast<unsigned char *>(&value) + 8, &encoding.signAndExponent,
                    sizeof encoding.signAndExponent);
        return Wide{value};
    }

    long double value_ = 0;
};

DecimalDigits decimalDigits(Extended value);
bool roundsBeyondRange(std::string_view decimal);

} // namespace rtl::hardware
