/*
 * Checks calc::shortenDigits, which cuts an 18-digit significant string to a requested number of
 * digits, rounding half up, carrying to the left and dropping trailing zeros. Each case runs for
 * both signs, and the sign must come back only when some digit is left.
 */
#include "calc/decimal_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Case {
    // Read as 0.d1d2…d18 × 10^exponent, so "123450000000000000" with exponent 3 is 123.45.
    const char *digits; // the 18 digits of step one
    int exponent;
    // Zero, negative and more-than-18 counts are all legal and appear in the cases below.
    int keep;
    const char *kept;
    int keptExponent;
};

void expectForms(std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        calc::SignificantDigits significant{};
        ASSERT_EQ(std::strlen(c.digits), 18u) << c.digits;
        std::memcpy(significant.digits, c.digits, 18);
        significant.exponent = c.exponent;
        for (bool negative : {false, true}) {
            const calc::DecimalForm form = calc::shortenDigits(significant, c.keep, negative);
            const std::string where = std::string(c.digits) + " keep " + std::to_string(c.keep);
            EXPECT_EQ(std::string(form.digits, form.count), c.kept) << where;
            EXPECT_EQ(form.exponent, c.keptExponent) << where;
            // A result with no digits stands for zero, which is never reported negative.
            EXPECT_EQ(form.negative, negative && form.count > 0) << where;
        }
    }
}

TEST(DecimalForm, CutAndRoundHalfUp)
{
    expectForms({
        {"123450000000000000", 3, 4, "1235", 3},
        {"123449999999999999", 3, 4, "1234", 3},
        {"123456789012345678", 3, 17, "12345678901234568", 3},
        {"123456789012345674", 3, 17, "12345678901234567", 3},
        {"100000000000014500", 1, 15, "100000000000015", 1},
        {"100000000000014499", 1, 15, "100000000000014", 1},
    });
}

TEST(DecimalForm, CarryToTheLeft)
{
    // For "999999999999999999", exponent 2, keep 3, the fourth 9 turns 999 into 1000, which is
    // kept as the single digit 1 with the exponent raised to 3.
    expectForms({
        {"129999999999999999", 5, 3, "13", 5},
        {"999999999999999999", 2, 3, "1", 3},
        {"999999999999999500", 2, 15, "1", 3},
        {"999999999999999499", 2, 15, "999999999999999", 2},
    });
}

TEST(DecimalForm, KeepNothingOrEverything)
{
    // Keeping zero digits still rounds on the first one: 5… becomes 1 one place higher, at -6,
    // while 4… leaves nothing, reported with exponent 0. A negative keep drops even a leading 9.
    expectForms({
        {"500000000000000000", -7, 0, "1", -6},
        {"499999999999999999", -7, 0, "", 0},
        {"900000000000000000", -8, -1, "", 0},
        {"123456789012345678", 12, 18, "123456789012345678", 12},
        {"123456789012345678", 12, 19, "123456789012345678", 12},
        {"120000000000000000", -2, 18, "12", -2},
        {"100000000000000000", 19, 15, "1", 19},
    });
}

} // namespace
