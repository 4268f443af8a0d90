// The two implementations of the extended type, held against each other bit for bit: every
// operation's result, its rounding to a double with the overflow decision, the comparison of the
// operands, and the decimal digits and range decisions the number texts use.
#include "extended_operands.h"
#include "mismatch_log.h"
#include "random_source.h"
#include "sweep.h"

#include "rtl/exceptions.h"
#include "rtl/extended.h"
#include "rtl/hardware_extended.h"
#include "rtl/software_extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <compare>
#include <cstdio>
#include <cstring>
#include <string>

namespace crosscheck {

namespace {

using Hardware = rtl::hardware::Extended;
using Software = rtl::software::Extended;

// Ten million operations per kind at DENTAKU_CROSSCHECK_SCALE=10.
constexpr long operationsPerKind = 1'000'000;

// Prints the sign-and-exponent word as four hex digits and the significand as sixteen, so that two
// encodings in a report line up digit for digit.
std::string encodingText(rtl::ExtendedEncoding encoding)
{
    char text[40];
    std::snprintf(text, sizeof text, "0x%04x:%016" PRIx64, encoding.signAndExponent,
                  encoding.significand);
    return text;
}

// Compares the raw fields, not the values: NaNs with equal bits match, while +0 and -0 do not,
// which value equality would hide.
bool sameEncoding(rtl::ExtendedEncoding a, rtl::ExtendedEncoding b)
{
    return a.significand == b.significand && a.signAndExponent == b.signAndExponent;
}

// A double's bits and whether storing raised EOverflow.
template <typename AnyExtended> std::string storedText(AnyExtended value)
{
    try {
        // Both types go through the same storeDoubleOf and bitsText, so a stored double or an
        // EOverflow from either side becomes comparable text.
        return bitsText(rtl::storeDoubleOf(value));
    } catch (const rtl::EOverflow &) {
        return "EOverflow";
    }
}

// One template serves both types, so both sides run the same switch.
template <typename AnyExtended> AnyExtended apply(Operation operation, AnyExtended a, AnyExtended b)
{
    switch (operation) {
    case Operation::add:
        return a + b;
    case Operation::subtract:
        return a - b;
    case Operation::multiply:
        return a * b;
    case Operation::divide:
        // Division leaves the switch and returns below, so any value not listed divides as well.
        break;
    }
    return a / b;
}

// Gives each of the four partial_ordering values a name, so the two orderings can be compared as
// strings and printed in the report.
const char *orderingText(std::partial_ordering order)
{
    if (order == std::partial_ordering::less)
        return "less";
    if (order == std::partial_ordering::greater)
        return "greater";
    if (order == std::partial_ordering::equivalent)
        return "equivalent";
    return "unordered";
}

// How many results of each class a sweep met, to show that the operands reach them.
struct ResultClasses {
    long overflows = 0;  // an infinity from finite operands
    long subnormals = 0; // a non-zero result below the smallest normal extended
    // Results that storeDoubleOf rejected with EOverflow.
    long storeOverflows = 0;
    long nans = 0;

    void count(const rtl::ExtendedParts &left, const rtl::ExtendedParts &right, Hardware result,
               const std::string &stored)
    {
        const rtl::ExtendedParts parts = result.decompose();
        using K = rtl::ExtendedParts::Kind;
        // An infinity counts only when both operands are finite and nonzero; an infinite operand
        // or a zero divisor can give one without overflow.
        overflows += parts.kind == K::infinite && left.kind != K::infinite &&
                     right.kind != K::infinite && !(left.kind == K::zero || right.kind == K::zero);
        // A finite result with the top significand bit clear is below the normal range.
        subnormals += parts.kind == K::finite && (parts.significand >> 63) == 0;
        storeOverflows += stored == "EOverflow";
        nans += parts.kind == K::nan;
    }
};

struct Kind {
    const char *name;
    Operation operation;
};

// The index of each kind also selects the random stream, 500 + k, so each operation gets its own
// sequence.
constexpr Kind kinds[] = {
    {"sum", Operation::add},
    {"difference", Operation::subtract},
    {"product", Operation::multiply},
    {"quotient", Operation::divide},
};

} // namespace

TEST(ExtendedImplementations, OperationsAndStoresAgreeBitForBit)
{
    // The seed is printed so that a failing run can be replayed with the same operands.
    const std::uint64_t seed = announceSeed(sweepSeed());
    const long perKind = sweepCount(operationsPerKind);
    const auto &families = operandFamilies();
    long total = 0;
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const Kind &kind = kinds[k];
        MismatchLog log(std::string("extended ") + kind.name);
        RandomSource random(seed, 500 + k);
        ResultClasses classes;
        for (long i = 0; i < perKind; ++i) {
            // The families take turns, so each gets about an equal share of the operations.
            const OperandFamily &family = families[static_cast<std::size_t>(i) % families.size()];
            const auto [left, right] = family.draw(random, kind.operation);
            const Hardware ha = left.build<Hardware>(), hb = right.build<Hardware>();
            const Software sa = left.build<Software>(), sb = right.build<Software>();
            const std::string input = operandText(left) + ", " + operandText(right);
            log.countChecked();
            // When the two builds of the same operands differ, the operation is skipped, since its
            // result would differ for that reason alone.
            if (!sameEncoding(ha.encoding(), sa.encoding()) ||
                !sameEncoding(hb.encoding(), sb.encoding())) {
                log.add(family.name, input, encodingText(ha.encoding()),
                        encodingText(sa.encoding()), "operands differ");
                continue;
            }
            const Hardware hr = apply(kind.operation, ha, hb);
            const Software sr = apply(kind.operation, sa, sb);
            if (!sameEncoding(hr.encoding(), sr.encoding()))
                log.add(family.name, input, encodingText(hr.encoding()),
                        encodingText(sr.encoding()), "result");
            // The stores are compared even after a result mismatch, so a rounding difference shows
            // in both checks.
            const std::string hardwareStored = storedText(hr), softwareStored = storedText(sr);
            // Only the hardware result is counted; the counts show which classes the operands
            // reached.
            classes.count(ha.decompose(), hb.decompose(), hr, hardwareStored);
            if (hardwareStored != softwareStored)
                log.add(family.name, input + " -> " + encodingText(hr.encoding()), hardwareStored,
                        softwareStored, "stored as a double");
            const char *hardwareOrder = orderingText(ha <=> hb);
            const char *softwareOrder = orderingText(sa <=> sb);
            // == is checked as well as <=>, so a NaN must be unordered and unequal on both sides
            // alike.
            if (std::strcmp(hardwareOrder, softwareOrder) != 0 || (ha == hb) != (sa == sb))
                log.add(family.name, input, hardwareOrder, softwareOrder, "comparison");
        }
        total += perKind;
        std::cout << "extended " << kind.name << ": " << perKind << " operations, " << log.count()
                  << " differences; among the results " << classes.overflows << " overflows, "
                  << classes.subnormals << " subnormals, " << classes.nans << " NaNs, "
                  << classes.storeOverflows << " EOverflow stores\n";
        // The seed in the message lets the same operands be drawn again.
        EXPECT_EQ(log.count(), 0) << "seed " << seed << "\n" << log.report();
    }
    std::cout << "extended operations compared: " << total << "\n";
}

// The digits of results of every class, as the formats take them for values outside their
// integer range; and texts around the largest extended, as the reader decides them.
TEST(ExtendedImplementations, DecimalDigitsAndRangeAgree)
{
    const std::uint64_t seed = announceSeed(sweepSeed());
    const long perKind = sweepCount(operationsPerKind / 4);
    const auto &families = operandFamilies();
    MismatchLog digits("extended decimal digits");
    RandomSource random(seed, 600);
    for (long i = 0; i < perKind; ++i) {
        const OperandFamily &family = families[static_cast<std::size_t>(i) % families.size()];
        // The kind changes after each full round of the families: with F families, steps i to i +
        // F - 1 share one operation, so every family meets every kind.
        const Operation operation = kinds[i / families.size() % std::size(kinds)].operation;
        const auto [left, right] = family.draw(random, operation);
        const Hardware hardware = apply(operation, left.build<Hardware>(), right.build<Hardware>());
        const Software software = apply(operation, left.build<Software>(), right.build<Software>());
        // Only finite results have digits; infinities, NaNs and zeros have kinds of their own and
        // are skipped.
        if (hardware.decompose().kind != rtl::ExtendedParts::Kind::finite)
            continue;
        digits.countChecked();
        const rtl::DecimalDigits h = rtl::hardware::decimalDigits(hardware);
        const rtl::DecimalDigits s = rtl::software::decimalDigits(software);
        // Both DecimalDigits hold 18 digit characters; joining them with the exponent lets one
        // string comparison cover both.
        const std::string hardwareText =
            std::string(h.digits, 18) + "e" + std::to_string(h.exponent);
        const std::string softwareText =
            std::string(s.digits, 18) + "e" + std::to_string(s.exponent);
        if (hardwareText != softwareText)
            digits.add(family.name, encodingText(hardware.encoding()), hardwareText, softwareText);
    }
    EXPECT_EQ(digits.count(), 0) << "seed " << seed << "\n" << digits.report();

    // 1.18973149535723176502...e4932 is the largest extended; half a unit above it ends the
    // range. Texts share its leading digits and go on at random.
    MismatchLog range("extended range of texts");
    // The range texts continue from the same random stream as the digit sweep, one for every ten
    // results.
    for (long i = 0; i < perKind / 10; ++i) {
        std::string text = "1.18973149535723176";
        // Up to 30 further random digits decide on which side of the halfway point the text falls.
        text += random.digits(random.between(0, 30));
        // A text without the exponent is a small value around 1.19, far within the range, so it
        // checks the plain case.
        text += random.chance(4) ? "" : "e4932";
        // The other spelling writes 20 leading digits as an integer with an exponent 19 lower,
        // which is the same magnitude near the largest extended.
        if (random.chance(4))
            text = "11897314953572317650" + random.digits(random.between(0, 20)) + "e" +
                   std::to_string(4932 - 19);
        range.countChecked();
        const bool hardware = rtl::hardware::roundsBeyondRange(text);
        const bool software = rtl::software::roundsBeyondRange(text);
        if (hardware != software)
            range.add("near the largest", text, hardware ? "beyond" : "within",
                      software ? "beyond" : "within");
    }
    EXPECT_EQ(range.count(), 0) << "seed " << seed << "\n" << range.report();
    std::cout << "decimal digits compared: " << perKind << " results; range texts: " << perKind / 10
              << "\n";
}

} // namespace crosscheck
