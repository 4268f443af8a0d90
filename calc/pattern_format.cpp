#include "decimal_form.h"
#include "number_text.h"

#include <algorithm>

namespace calc {

rtl::AnsiString formatPattern(rtl::Extended value, char separator)
{
    const rtl::ExtendedParts parts = value.decompose();
    if (parts.kind == rtl::ExtendedParts::Kind::nan ||
        parts.kind == rtl::ExtendedParts::Kind::infinite)
        return formatGeneral(value, separator);
    // A magnitude below 2^-27 (about 7.45e-9) stays below 1e-8 even rounded to 18 digits, which
    // has no digit left at seven decimals: zero, without the work.
    if (parts.kind == rtl::ExtendedParts::Kind::zero || parts.exponent + 64 <= -27)
        return "0";

    const SignificantDigits significant = significantDigits(value);
    const DecimalForm form =
        shortenDigits(significant, std::min(18, significant.exponent + 7), parts.negative);
    if (form.exponent > 18)
        return formatGeneral(value, separator);
    if (form.count == 0)
        return "0";

    // Longest: "-", 18 digits before the point (the last ones zeros), the point and 7 decimals.
    char text[32];
    char *out = text;
    if (form.negative)
        *out++ = '-';
    out = writeFixedNotation(form, separator, out);
    return rtl::AnsiString(text, out);
}

} // namespace calc
