/*
 * Draws doubles from each value family, formats each with calc::formatGeneral after widening it to
 * extended, and compares the text with referenceGeneral. Mismatches go to a MismatchLog, and the
 * test fails with the seed and the first entries if there are any.
 */
#include "calc/number_text.h"
#include "long_double_extended.h"
#include "mismatch_log.h"
#include "random_source.h"
#include "reference_formats.h"
#include "sweep.h"
#include "value_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace crosscheck {

namespace {

std::string valueText(long double value)
{
    char text[64];
    // Shows 21 significant digits of the value.
    std::snprintf(text, sizeof text, "%.21Lg", value);
    // The double's raw bits come first, so the case can be replayed exactly.
    return bitsText(static_cast<double>(value)) + " (" + text + ")";
}

} // namespace

TEST(FormatGeneralCrosscheck, DoublesNearRoundingAndNotationBoundaries)
{
    const std::uint64_t seed = announceSeed(sweepSeed());
    const long perFamily = sweepCount(100000);
    MismatchLog log("formatGeneral");
    const auto &families = doubleFamilies();
    for (std::size_t f = 0; f < families.size(); ++f) {
        // Each family gets its own stream 100+f, so extra draws in one family do not shift the
        // values of another.
        RandomSource random(seed, 100 + f);
        for (long i = 0; i < perFamily; ++i) {
            const double value = families[f].draw(random);
            const char separator = separatorFor(i);
            const std::string expected = referenceGeneral(value, separator);
            const std::string got = calc::formatGeneral(toExtended(value), separator);
            // Every value is counted, matching or not, so the report can give mismatches out of
            // the total.
            log.countChecked();
            if (got != expected)
                log.add(families[f].name, valueText(value), quoted(expected), quoted(got),
                        lastDigitNote(value, got, separator, generalFromDigits));
        }
    }
    EXPECT_EQ(log.count(), 0) << "seed " << seed << "\n" << log.report();
}

} // namespace crosscheck
