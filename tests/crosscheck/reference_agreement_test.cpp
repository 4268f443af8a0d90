// glibc's strtod and printf round correctly; where the references overlap with them, they
// have to agree, which keeps the references honest on values the worked examples do not reach.
#include "exact_decimal.h"
#include "long_double_extended.h"
#include "random_source.h"
#include "reference_reader.h"
#include "text_samples.h"
#include "value_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace crosscheck {

TEST(ReferenceAgreement, EighteenDigitsAsPrintfRoundsThem)
{
    RandomSource random(sweepSeed(), 1);
    for (const auto &family : extendedFamilies()) {
        for (int i = 0; i < 3000; ++i) {
            // An extended value: where long double is wider, the sample rounded to one.
            const long double value = std::fabs(toLongDouble(toExtended(family.draw(random))));
            if (!std::isfinite(value) || value == 0)
                continue;
            char printed[64];
            std::snprintf(printed, sizeof printed, "%.17Le", value);
            const EighteenDigits rounded = roundToEighteenDigits(value);
            const std::string digits = std::string(1, printed[0]) + std::string(printed + 2, 17);
            const int exponent = std::atoi(printed + 20) + 1;
            ASSERT_EQ(rounded.digits, digits) << family.name << " " << printed;
            ASSERT_EQ(rounded.exponent, exponent) << family.name << " " << printed;
        }
    }
}

TEST(ReferenceAgreement, NearestDoubleAsStrtodFindsIt)
{
    RandomSource random(sweepSeed(), 2);
    for (const auto &family : textFamilies()) {
        for (int i = 0; i < 2000; ++i) {
            const std::string text = family.draw(random, '.');
            const ReadResult result = referenceRead(text, '.');
            if (result.outcome == ReadOutcome::notANumber)
                continue;
            char *end = nullptr;
            const double parsed = std::strtod(text.c_str(), &end);
            // strtod reads a little less: no "." alone, no "1e" without exponent digits.
            if (text.find_first_not_of(' ', static_cast<std::size_t>(end - text.c_str())) !=
                std::string::npos)
                continue;
            const bool outOfRange = std::isinf(parsed);
            if (result.outcome == ReadOutcome::number) {
                ASSERT_FALSE(outOfRange) << text;
                ASSERT_EQ(std::memcmp(&parsed, &result.value, sizeof parsed), 0) << text;
            } else {
                ASSERT_TRUE(outOfRange) << text;
            }
        }
    }
}

} // namespace crosscheck
