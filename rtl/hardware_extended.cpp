#include "hardware_extended.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace rtl::hardware {

// The standard library's conversions are exact: Ryu for a double, the C library's printf for a
// value that only extended can hold.
DecimalDigits decimalDigits(Extended value)
{
    const ExtendedEncoding encoding = value.encoding();
    long double magnitude = 0;
    std::memcpy(&magnitude, &encoding.significand, sizeof encoding.significand);
    const std::uint16_t exponent = encoding.signAndExponent & 0x7FFF;
    std::memcpy(reinterpret_cast<unsigned char *>(&magnitude) + 8, &exponent, sizeof exponent);

    // "d.ddddddddddddddddde+x", "d.ddddddddddddddddde-x"
    char text[40];
    const double narrow = static_cast<double>(magnitude);
    const std::to_chars_result written =
        static_cast<long double>(narrow) == magnitude
            ? std::to_chars(text, text + sizeof text, narrow, std::chars_format::scientific, 17)
            : std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17);
    DecimalDigits out;
    out.digits[0] = text[0];
    std::memcpy(out.digits + 1, text + 2, 17);
    const char *exponentText = text + 20;
    if (*exponentText == '+')
        ++exponentText;
    int decimalExponent = 0;
    std::from_chars(exponentText, written.ptr, decimalExponent);
    out.exponent = decimalExponent + 1;
    return out;
}

bool roundsBeyondRange(std::string_view decimal)
{
#ifdef _WIN32
    // MinGW's C++ library reads a long double as a double, out of range beyond 1.8E308; its C
    // library's strtold rounds correctly to the 80-bit format. The text has a "." and the
    // program never changes the C locale, whose decimal point that is.
    const std::string text(decimal);
    return std::isinf(std::strtold(text.c_str(), nullptr));
#else
    long double value;
    return std::from_chars(decimal.data(), decimal.data() + decimal.size(), value).ec ==
           std::errc::result_out_of_range;
#endif
}

} // namespace rtl::hardware
