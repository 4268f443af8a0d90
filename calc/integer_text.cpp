/*
 * Writes a 32-bit integer in decimal; "-2147483648" fits the 12 bytes.
 */
#include "number_text.h"

#include <charconv>

namespace calc {

rtl::AnsiString integerToText(std::int32_t value)
{
    char text[12];
    char *end = std::to_chars(text, text + sizeof text, value).ptr;
    return rtl::AnsiString(text, end);
}

} // namespace calc
