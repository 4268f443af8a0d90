/*
 * Checks calc::integerToText on single digits, the step to two digits, a negative value and both
 * ends of the 32-bit range. The minimum's magnitude has no positive int32 counterpart.
 */
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(IntegerToText, DigitsAndMinus)
{
    const struct {
        std::int32_t value;
        const char *text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {9, "9"},
        {10, "10"},
        {-12, "-12"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(calc::integerToText(c.value), c.text) << c.value;
}

} // namespace
