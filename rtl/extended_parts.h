#pragma once

#include <bit>
#include <cstdint>

namespace rtl {

// An extended value taken apart. A finite value is significand x 2^exponent exactly; its
// significand has the top bit set, except for a subnormal, whose exponent is then
// subnormalExponent. Zeros and infinities carry only their sign; a NaN its sign and significand.
struct ExtendedParts {
    enum class Kind : unsigned char {
        zero,
        finite,
        infinite,
        nan
    };
    Kind kind;
    bool negative;
    std::uint64_t significand;
    int exponent;
};

// The 80-bit extended format: a sign bit and a 15-bit biased exponent in one 16-bit word, and a
// 64-bit significand with its leading bit explicit.
struct ExtendedEncoding {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

namespace extended_format {
inline constexpr int bias = 16383;
inline constexpr int largestBiasedExponent = 0x7FFF; // infinities and NaNs
// The exponent of the significand's lowest bit at the smallest normal exponent.
inline constexpr int subnormalExponent = 1 - bias - 63;
inline constexpr std::uint64_t integerBit = std::uint64_t(1) << 63;
inline constexpr std::uint64_t quietBit = std::uint64_t(1) << 62;
} // namespace extended_format

constexpr ExtendedParts partsOf(ExtendedEncoding encoding)
{
    using namespace extended_format;
    const bool negative = (encoding.signAndExponent & 0x8000) != 0;
    const int biased = encoding.signAndExponent & 0x7FFF;
    const std::uint64_t significand = encoding.significand;
    if (biased == largestBiasedExponent)
        return {(significand << 1) == 0 ? ExtendedParts::Kind::infinite : ExtendedParts::Kind::nan,
                negative, significand, 0};
    if (biased == 0 && significand == 0)
        return {ExtendedParts::Kind::zero, negative, 0, 0};
    return {ExtendedParts::Kind::finite, negative, significand,
            biased == 0 ? subnormalExponent : biased - bias - 63};
}

// The encoding of +-significand x 2^exponent, which must be an extended value: zero, or a
// normal or subnormal magnitude that the format holds exactly.
constexpr ExtendedEncoding encodingOf(bool negative, std::uint64_t significand, int exponent)
{
    using namespace extended_format;
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (significand == 0)
        return {0, sign};
    const int shift = std::countl_zero(significand);
    significand <<= shift;
    exponent -= shift;
    int biased = exponent + bias + 63;
    if (biased < 1) {
        significand = 1 - biased < 64 ? significand >> (1 - biased) : 0;
        biased = 0;
    }
    return {significand, static_cast<std::uint16_t>(sign | biased)};
}

// 18 significant decimal digits of a finite non-zero magnitude, rounded to nearest with ties to
// even: the magnitude is about 0.d1d2...d18 x 10^exponent, d1 is not '0'.
struct DecimalDigits {
    char digits[18];
    int exponent;
};

} // namespace rtl
