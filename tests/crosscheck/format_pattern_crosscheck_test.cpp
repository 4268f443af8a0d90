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
    std::snprintf(text, sizeof text, "%.24Lg", value);
    return bitsText(value) + " (" + text + ")";
}

} // namespace

// The pattern format gets differences in extended precision; the general format lays out such
// values too, from 1E18 on.
TEST(FormatPatternCrosscheck, ExtendedValuesNearSevenDecimalsAndEighteenDigits)
{
    const std::uint64_t seed = announceSeed(sweepSeed());
    const long perFamily = sweepCount(60000);
    MismatchLog patternLog("formatPattern");
    MismatchLog generalLog("formatGeneral of extended values");
    const auto &families = extendedFamilies();
    for (std::size_t f = 0; f < families.size(); ++f) {
        RandomSource random(seed, 200 + f);
        // Values beyond the range of doubles make for long exact expansions; fewer suffice.
        const long count =
            std::string(families[f].name) == "random extended bits" ? perFamily / 4 : perFamily;
        for (long i = 0; i < count; ++i) {
            // An extended value: where long double is wider, the sample rounded to one.
            const long double value = toLongDouble(toExtended(families[f].draw(random)));
            const char separator = separatorFor(i);
            const std::string expected = referencePattern(value, separator);
            const std::string got = calc::formatPattern(toExtended(value), separator);
            patternLog.countChecked();
            if (got != expected)
                patternLog.add(families[f].name, valueText(value), quoted(expected), quoted(got),
                               lastDigitNote(value, got, separator, patternFromDigits));
            const std::string expectedGeneral = referenceGeneral(value, separator);
            const std::string gotGeneral = calc::formatGeneral(toExtended(value), separator);
            generalLog.countChecked();
            if (gotGeneral != expectedGeneral)
                generalLog.add(families[f].name, valueText(value), quoted(expectedGeneral),
                               quoted(gotGeneral),
                               lastDigitNote(value, gotGeneral, separator, generalFromDigits));
        }
    }
    EXPECT_EQ(patternLog.count(), 0) << "seed " << seed << "\n" << patternLog.report();
    EXPECT_EQ(generalLog.count(), 0) << "seed " << seed << "\n" << generalLog.report();
}

} // namespace crosscheck
