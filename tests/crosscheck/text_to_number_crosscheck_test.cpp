/*
 * Cross-checks calc::textToNumber against a reference reader on texts drawn from every text
 * family, with the separator chosen by each sample's index. read folds the reader's return value
 * or exception into an Outcome, and agrees compares that with the reference result, values bit for
 * bit. Each mismatch goes to the log with both sides described. After every read, the
 * floating-point control settings are compared with those taken before the loop.
 */
#include "calc/number_text.h"
#include "mismatch_log.h"
#include "random_source.h"
#include "reference_reader.h"
#include "rtl/exceptions.h"
#include "sweep.h"
#include "text_samples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fpu_control.h>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace crosscheck {

namespace {

// One read's result. problem is set when the reader throws an exception of an unexpected type, or
// a conversion error whose message is not the expected one.
struct Outcome {
    // Stays notANumber when a conversion error with the expected message is caught, which is how a
    // rejected text is recorded.
    ReadOutcome kind = ReadOutcome::notANumber;
    double value = 0;
    std::string problem; // a wrong message or an unexpected exception
};

Outcome read(const std::string &text, char separator)
{
    Outcome outcome;
    try {
        outcome.value = calc::textToNumber(text, separator);
        outcome.kind = ReadOutcome::number;
    } catch (const rtl::EConvertError &error) {
        // The message names the text as it was read, spaces and all.
        const std::string pattern = rtl::messages::invalidFloat;
        // The expected message is a quote, then the text, then the invalidFloat pattern from its
        // fourth character on. Any other message is a problem, even though the kind stays
        // notANumber.
        if (error.Message() != "'" + text + pattern.substr(3))
            outcome.problem = "message " + quoted(error.Message());
    } catch (const rtl::EOverflow &) {
        outcome.kind = ReadOutcome::overflow;
    } catch (const std::exception &error) {
        outcome.problem = std::string("unexpected exception: ") + error.what();
    }
    return outcome;
}

std::string describe(const Outcome &outcome)
{
    if (!outcome.problem.empty())
        return outcome.problem;
    ReadResult result{outcome.kind, outcome.value};
    std::string text = crosscheck::describe(result);
    if (outcome.kind == ReadOutcome::number)
        text += " " + bitsText(outcome.value);
    return text;
}

bool agrees(const ReadResult &expected, const Outcome &got)
{
    if (!got.problem.empty())
        return false;
    // This expected kind accepts either overflow or notANumber from the reader; only a number
    // fails.
    if (expected.outcome == ReadOutcome::overflowOrNotANumber)
        return got.kind != ReadOutcome::number;
    if (expected.outcome != got.kind)
        return false;
    // Bit for bit: a negative zero stays negative.
    return got.kind != ReadOutcome::number ||
           std::memcmp(&expected.value, &got.value, sizeof(double)) == 0;
}

std::string expectedText(const ReadResult &expected)
{
    std::string text = describe(expected);
    if (expected.outcome == ReadOutcome::number)
        text += " " + bitsText(expected.value);
    return text;
}

// The x87 control word and the SSE control bits on x86-64, the FPCR on ARM64.
struct FloatingPointSettings {
    fpu_control_t control = 0;
    unsigned sse = 0;
    static FloatingPointSettings current()
    {
        FloatingPointSettings settings;
        _FPU_GETCW(settings.control);
#if defined(__SSE__)
        // MXCSR bits 0 to 5 are exception flags that arithmetic sets and leaves set, so only the
        // control bits are compared.
        settings.sse = _mm_getcsr() & ~0x3Fu; // without the sticky flags
#endif
        return settings;
    }
    bool operator==(const FloatingPointSettings &) const = default;
};

} // namespace

TEST(TextToNumberCrosscheck, TextsNearHalfwayPointsAndLimits)
{
    const std::uint64_t seed = announceSeed(sweepSeed());
    const long perFamily = sweepCount(40000);
    MismatchLog log("textToNumber");
    long settingsChanged = 0;
    const FloatingPointSettings before = FloatingPointSettings::current();
    const auto &families = textFamilies();
    for (std::size_t f = 0; f < families.size(); ++f) {
        // Each family gets a new RandomSource from the shared seed and 300 + f, so its draws do
        // not depend on how much earlier families consumed.
        RandomSource random(seed, 300 + f);
        for (long i = 0; i < perFamily; ++i) {
            const char separator = separatorFor(i);
            const std::string text = families[f].draw(random, separator);
            const ReadResult expected = referenceRead(text, separator);
            const Outcome got = read(text, separator);
            log.countChecked();
            if (!agrees(expected, got))
                log.add(families[f].name,
                        quoted(text) + (separator == '.' ? "" : " with separator \",\""),
                        expectedText(expected), describe(got));
            // The comparison is with the settings from before the loop, not from the previous
            // sample, so a change that persists counts again on every later sample.
            if (!(FloatingPointSettings::current() == before))
                ++settingsChanged;
        }
    }
    EXPECT_EQ(log.count(), 0) << "seed " << seed << "\n" << log.report();
    EXPECT_EQ(settingsChanged, 0) << "textToNumber left the floating-point control words changed";
}

} // namespace crosscheck
