#include "decimal_form.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>

namespace calc {

rtl::AnsiString formatPattern(rtl::Extended value, char separator)
{
    if (!std::isfinite(value))
        return formatGeneral(value, separator);
    const rtl::Extended magnitude = std::fabs(value);
    // Even rounded to 18 digits such a magnitude stays below 1e-8, which has no digit left at
    // seven decimals: zero, without the work.
    if (magnitude < 9e-9L)
        return "0";

    const SignificantDigits significant = significantDigits(magnitude);
    const DecimalForm form =
        shortenDigits(significant, std::min(18, significant.exponent + 7), std::signbit(value));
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
