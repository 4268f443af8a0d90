#include "decimal_form.h"
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace calc {

rtl::AnsiString formatGeneral(rtl::Extended value, char separator)
{
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "NAN";
    const bool negative = std::signbit(value);
    if (std::isinf(value))
        return negative ? "-INF" : "INF";

    const DecimalForm form = shortenDigits(significantDigits(std::fabs(value)), 15, negative);
    const int exponent = form.exponent;
    const int count = form.count;
    // Longest: "-0.000" and 15 digits, or "-d." and 14 digits and "E-4951".
    char text[32];
    char *out = text;
    if (form.negative)
        *out++ = '-';
    if (exponent >= -3 && exponent <= 15) {
        out = writeFixedNotation(form, separator, out);
    } else {
        *out++ = form.digits[0];
        if (count > 1) {
            *out++ = separator;
            out = std::copy(form.digits + 1, form.digits + count, out);
        }
        *out++ = 'E';
        int power = exponent - 1;
        if (power < 0) {
            *out++ = '-';
            power = -power;
        }
        out = std::to_chars(out, text + sizeof text, power).ptr;
    }
    return rtl::AnsiString(text, out);
}

} // namespace calc
