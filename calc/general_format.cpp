/*
 * Turns a number into general-format text. Zero, NaN and the infinities get fixed words. A finite
 * value is cut to 15 significant digits, then written in fixed notation when its exponent lies
 * from -3 to 15. Otherwise it becomes one digit, then the separator and the other digits, then "E"
 * and the power.
 */
#include "decimal_form.h"
#include "number_text.h"

#include <algorithm>
#include <charconv>

namespace calc {

rtl::AnsiString formatGeneral(rtl::Extended value, char separator)
{
    const rtl::ExtendedParts parts = value.decompose();
    switch (parts.kind) {
    case rtl::ExtendedParts::Kind::zero:
        return "0";
    case rtl::ExtendedParts::Kind::nan:
        return "NAN";
    case rtl::ExtendedParts::Kind::infinite:
        return parts.negative ? "-INF" : "INF";
    case rtl::ExtendedParts::Kind::finite:
        break;
    }

    const DecimalForm form = shortenDigits(significantDigits(value), 15, parts.negative);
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
        // The form is 0.d1... x 10^exponent, so the written d1.d2... needs exponent - 1: 1e15 is
        // 0.1 x 10^16, giving "1E15", and 1e-5 is 0.1 x 10^-4, giving "1E-5".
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
