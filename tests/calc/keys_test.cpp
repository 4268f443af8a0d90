#include "calc/keys.h"
#include "rtl/error_box_text.h"
#include "rtl/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using calc::Key;

// A step is a key caption, or "t:text" to replace the display by typing "text" into it.
struct Calculation {
    calc::TextDisplay display;
    calc::CalculatorState state;
    std::vector<std::pair<size_t, std::string>> errors; // step and UTF-8 error box text
    char separator;

    explicit Calculation(const std::vector<std::string> &steps, char decimalSeparator = '.')
        : separator(decimalSeparator)
    {
        for (size_t i = 0; i < steps.size(); ++i) {
            try {
                step(steps[i]);
            } catch (const rtl::Exception &error) {
                errors.emplace_back(i, rtl::toUtf8(rtl::errorBoxText(error.Message())));
            }
        }
    }

    std::string shown() const { return rtl::toUtf8(display.text()); }

private:
    void step(const std::string &step)
    {
        if (step.starts_with("t:")) {
            display.setText(calc::typedText(step.substr(2)));
            return;
        }
        const std::optional<Key> key = calc::keyFromName(step);
        ASSERT_TRUE(key) << "no key " << step;
        calc::pressKey(*key, display, state, separator);
    }
};

const std::string notANumber(const std::string &text)
{
    return "'" + text + "' は浮動小数点数ではありません.";
}
const std::string overflow = "浮動小数点数のオーバーフロー.";
const std::string inputMistake = "入力ミス";

struct Case {
    std::vector<std::string> steps;
    std::string display;
    std::vector<std::pair<size_t, std::string>> errors = {};
};

void expectAll(const std::vector<Case> &cases, char separator = '.')
{
    for (const auto &c : cases) {
        Calculation calculation(c.steps, separator);
        std::string sequence;
        for (const auto &s : c.steps)
            sequence += "[" + s + "]";
        EXPECT_EQ(calculation.shown(), c.display) << sequence;
        EXPECT_EQ(calculation.errors, c.errors) << sequence;
    }
}

constexpr double maxDouble = std::numeric_limits<double>::max();

} // namespace

TEST(NumberEntry, DigitsPointAndZero)
{
    expectAll({
        {{"1", "2"}, "12"},
        {{"1", "0", "0"}, "100"},
        {{"0", "0"}, "0"},
        {{"0", "0", "5", "0"}, "050"},
        {{"1", ".", "5", "."}, "1.5"},
        // "." does not start a number: the next digit replaces it, and the point is used up.
        {{".", "5", "."}, "5"},
        {{"."}, "."},
        {{"1", "2", "+", "."}, "12."},
        {{"1", "2", "+", ".", "5", "."}, "5"},
        // Text typed into the display is extended like any other.
        {{"1", "t:abc", "7"}, "abc7"},
        {{"t:1.5", "."}, "1.5."},
        {{"1", "t:0", "0"}, "0"},
        {{"1", "t:00", "0"}, "000"},
        {{"1", "t: 0", "0"}, " 00"},
        // No key limits the length.
        {std::vector<std::string>(40, "7"), std::string(40, '7')},
    });
}

TEST(NumberEntry, TextsCompareByteForByteAndJoinWithNothingBetween)
{
    const std::string nul(1, '\0');
    expectAll({
        // Only a display of exactly "0" keeps a single zero.
        {{"1", "t:0 ", "0"}, "0 0"},
        {{"1", "t:", "0"}, "0"},
        // "." makes "." only on a display that is empty, not on one that holds a NUL byte.
        {{"t:"}, ""},
        {{"t:", "."}, "."},
        {{"t:" + nul, "."}, nul + "."},
        {{"1", "t:12", "3"}, "123"},
    });
}

TEST(NumberEntry, AfterEqualsDigitsAppendToTheResult)
{
    expectAll({
        {{"1", "2", "+", "3", "=", "2"}, "152"},
        {{"1", "+", "2", "=", "4"}, "34"},
        {{"5", "/", "0", "=", "7"}, inputMistake + "7"},
        {{"1", ".", "5", "+", "2", ".", "5", "=", "."}, "4"},
        // "=" with a typed operand leaves EntryFlag clear: the digit replaces the result.
        {{"1", "+", "t:2", "=", "4"}, "4"},
    });
}

TEST(Operators, ReadTheDisplayAndKeepIt)
{
    expectAll({
        {{"1", "2", "+"}, "12"},
        {{"1", "2", "+", "3"}, "3"},
        {{"6", "+", "-", "2", "="}, "4"},
        {{"8", "/", "9", "/", "3", "="}, "3"},
        {{"1", ".", "5", "+", "2", ".", "5", "="}, "4"},
        {{"7", "*", "6", "="}, "42"},
    });
}

TEST(Operators, NotANumberChangesNothing)
{
    for (const std::string op : {"+", "-", "*", "/", "="}) {
        for (const std::string display : {"", "入力ミス", "1,5", " 12x", "%s%n", "1E400"}) {
            // A state with every value set, so that any write shows.
            Calculation before({"t:8", "+", "t:4", "-", "t:2", "*", "t:1", "/", "3", "."});
            Calculation after(
                {"t:8", "+", "t:4", "-", "t:2", "*", "t:1", "/", "3", ".", "t:" + display, op});
            const std::string message = display == "1E400" ? overflow : notANumber(display);
            ASSERT_EQ(after.errors, (decltype(after.errors){{11, message}})) << op << display;
            EXPECT_EQ(after.shown(), display);
            EXPECT_EQ(std::memcmp(&before.state, &after.state, sizeof before.state), 0)
                << op << " on " << display;
        }
    }
}

TEST(Operators, RegisterSteps)
{
    Calculation c({"5", "-", "3", "-"});
    EXPECT_EQ(c.state.DifferenceRegister, 3.0 - 5.0); // the number minus the register
    Calculation sum({"5", "+", "3", "+", "4", "="});
    EXPECT_EQ(sum.state.SumRegister, 8.0);
    EXPECT_EQ(sum.shown(), "12");
    Calculation product({"5", "*", "3", "*"});
    EXPECT_EQ(product.state.ProductRegister, 3.0); // the first factor, replaced
    EXPECT_EQ(product.state.OperatorCode, 3.0);
    // "+" rounds its extended sum once, to a double.
    Calculation rounded({"t:0.1", "+", "t:0.2", "+"});
    EXPECT_EQ(rounded.state.SumRegister, 0.30000000000000004);
}

TEST(Operators, RegisterOverflowIsReportedAtTheKeyAfterItsOtherSteps)
{
    const std::string max = "t:1.7976931348623157e308";
    Calculation plus({"9", max, "+", "5", max, "+", "."});
    EXPECT_EQ(plus.errors, (decltype(plus.errors){{5, overflow}}));
    EXPECT_EQ(plus.state.SumRegister, maxDouble); // kept its previous value
    EXPECT_EQ(plus.state.OperatorCode, 1.0);
    EXPECT_EQ(plus.state.EntryFlag, 0.0);
    // PointFlag was cleared too: the next "." is taken.
    EXPECT_EQ(plus.state.PointFlag, 1.0);
    EXPECT_EQ(plus.shown(), "1.7976931348623157e308.");

    Calculation minus({"t:1e308", "-", "t:-1e308", "-", "1"});
    EXPECT_EQ(minus.errors, (decltype(minus.errors){{3, overflow}}));
    EXPECT_EQ(minus.state.DifferenceRegister, 1e308);
    EXPECT_EQ(minus.state.OperatorCode, 2.0);
    EXPECT_EQ(minus.shown(), "1"); // the next key does its own work
}

// The README's table "Behaviours that are kept on purpose", row by row.
TEST(KeptBehaviours, TheReadmeTable)
{
    expectAll({
        // Each "-" keeps "number minus register": 9, then 3 - 9; "=" shows -6 - 2.
        {{"9", "-", "3", "-", "2", "="}, "-8"},
        // Digits typed after "=" extend the result.
        {{"9", "-", "3", "=", "5"}, "65"},
        {{"1", "/", "0", "=", "5"}, inputMistake + "5"},
        // "+" keeps a running sum until AC.
        {{"2", "+", "3", "+", "4", "="}, "9"},
        {{"2", "+", "3", "=", "="}, "7"},
        // Each "*" takes the shown number as the first factor, each "/" as the dividend.
        {{"2", "*", "3", "*", "4", "="}, "12"},
        {{"8", "/", "9", "/", "3", "="}, "3"},
        // A display text that is not a number is reported and changes nothing (the state is
        // checked by Operators.NotANumberChangesNothing).
        {{"t:12a", "+"}, "12a", {{1, notANumber("12a")}}},
    });
}

TEST(Equals, Results)
{
    expectAll({
        {{"1", "2", "+", "3", "="}, "15"},
        {{"1", "/", "3", "="}, "0.333333333333333"},
        {{"2", "/", "3", "="}, "0.666666666666667"},
        {{"1", "-", "0", ".", "1", "2", "1", "2", "1", "2", "1", "2", "="}, "0.8787879"},
        {{"0", ".", "1", "+", "0", ".", "2", "="}, "0.3"},
        {{"1", "-", "4", "="}, "-3"},
        {{"t:0.3", "-", "t:0.1", "="}, "0.2"},
        {{"t:1e-300", "/", "t:1e300", "="}, "0"},
        // No operator pending: the division branch divides the zero register.
        {{"7", "="}, "0"},
        {{"t:1e20", "*", "t:1e20", "="}, "1E40"},
        {{"t:1e19", "-", "t:0", "="}, "1E19"},
        // A product is written in the general format, whose texts differ from the pattern's.
        {{"t:1e-5", "*", "1", "="}, "1E-5"},
    });
}

TEST(Equals, ZeroDivisorShowsInputMistake)
{
    expectAll({
        {{"5", "/", "0", "="}, inputMistake},
        {{"5", "/", "t:-0", "="}, inputMistake},
        {{"0", "="}, inputMistake},
        {{"5", "/", "0", "=", "="}, inputMistake, {{4, notANumber(inputMistake)}}},
        {{"5", "/", "0", "=", "+"}, inputMistake, {{4, notANumber(inputMistake)}}},
    });
    Calculation c({"5", "/", "t:-0", "="});
    EXPECT_TRUE(std::signbit(c.state.SecondOperand));
}

TEST(Equals, OverflowKeepsTheDisplayButNotTheOperand)
{
    for (const auto &steps : std::vector<std::vector<std::string>>{
             {"5", "/", "t:1e-320", "="},
             {"t:1e10", "/", "t:1e-300", "="},
             {"t:1e200", "*", "t:1e200", "="},
             {"t:1.7976931348623157e308", "+", "t:1e300", "="},
         }) {
        Calculation c(steps);
        EXPECT_EQ(c.errors, (decltype(c.errors){{3, overflow}}));
        EXPECT_EQ(c.shown(), steps[2].substr(2));
        EXPECT_NE(c.state.SecondOperand, 0.0);
    }
    // The difference is shown from its extended value and cannot overflow.
    Calculation difference({"t:-1.7976931348623157e308", "-", "t:1.7976931348623157e308", "="});
    EXPECT_TRUE(difference.errors.empty());
    EXPECT_EQ(difference.shown(), "-3.59538626972463E308");
}

TEST(Equals, LeavesFlagsOperatorAndRegisters)
{
    Calculation c({"1", ".", "5", "+", "2", ".", "5", "="});
    EXPECT_EQ(c.state.EntryFlag, 1.0);
    EXPECT_EQ(c.state.PointFlag, 1.0);
    EXPECT_EQ(c.state.OperatorCode, 1.0);
    EXPECT_EQ(c.state.SumRegister, 1.5);
    EXPECT_EQ(c.state.SecondOperand, 2.5);
}

TEST(AllClear, EmptiesTheDisplayAndStartsAfresh)
{
    expectAll({
        {{"1", "2", ".", "5", "AC"}, ""},
        {{"1", "2", ".", "5", "AC", "3", "."}, "3."},
        {{"t:abc", "AC"}, ""},
        {{"5", "/", "0", "=", "AC"}, ""},
        {{"1", "+", "AC", "+"}, "", {{3, notANumber("")}}},
        {{"AC", "="}, "", {{1, notANumber("")}}},
        // The registers start again from zero: 3 + 4, not 1 + 3 + 4.
        {{"1", "+", "2", "=", "AC", "3", "+", "4", "="}, "7"},
        {{"9", "-", "AC", "5", "-", "2", "="}, "3"},
        // No operator is pending after AC, and the dividend is cleared too: 0 / 5, not 8 / 5.
        {{"8", "/", "2", "AC", "5", "="}, "0"},
    });
    Calculation once({"1", "+", "2", "=", "AC"});
    Calculation twice({"1", "+", "2", "=", "AC", "AC"});
    EXPECT_EQ(std::memcmp(&once.state, &twice.state, sizeof once.state), 0);
    EXPECT_EQ(once.state.OperatorCode, 0.0);
    EXPECT_EQ(once.state.SumRegister, 0.0);
    EXPECT_EQ(once.state.SecondOperand, 2.0); // "=" alone owns it
}

TEST(KeyNames, EveryKeyHasOneNameAndNamesAreExact)
{
    std::vector<bool> named(calc::keyNames.size());
    for (const auto &[name, key] : calc::keyNames) {
        EXPECT_EQ(calc::keyFromName(name), key) << name;
        EXPECT_FALSE(named.at(static_cast<size_t>(key))) << name << " names a key twice";
        named.at(static_cast<size_t>(key)) = true;
    }
    for (const std::string_view other : {"", "ac", "AC ", "10", "=="})
        EXPECT_EQ(calc::keyFromName(other), std::nullopt) << other;
}

// The keys that build a number only edit the display's text: on a display that holds no number
// they raise nothing and leave the pending operation and the registers as they were. Every
// other key reads the display as a number or starts afresh.
TEST(KeyNames, TheKeysThatEnterANumberOnlyEditTheText)
{
    for (const auto &[name, key] : calc::keyNames) {
        calc::TextDisplay display;
        display.setText("abc");
        calc::CalculatorState state;
        state.OperatorCode = 2.0;
        state.SumRegister = state.DifferenceRegister = state.ProductRegister =
            state.DividendRegister = 5.0;
        const calc::CalculatorState before = state;
        bool raised = false;
        try {
            calc::pressKey(key, display, state, '.');
        } catch (const rtl::Exception &) {
            raised = true;
        }
        const bool onlyEdited = !raised && state.OperatorCode == before.OperatorCode &&
                                state.SumRegister == before.SumRegister &&
                                state.DifferenceRegister == before.DifferenceRegister &&
                                state.ProductRegister == before.ProductRegister &&
                                state.DividendRegister == before.DividendRegister;
        EXPECT_EQ(calc::entersNumber(key), onlyEdited) << name;
    }
}

TEST(DecimalSeparator, ResultsAndReadingFollowItButThePointKeyDoesNot)
{
    expectAll(
        {
            {{"1", "/", "2", "="}, "0,5"},
            {{"t:0,5", "*", "3", "="}, "1,5"},
            {{"1", ".", "5", "+"}, "1.5", {{3, notANumber("1.5")}}},
            {{"9", "-", "t:0,25", "="}, "8,75"},
            {{"t:1,5", "+", "1", "="}, "2,5"},
        },
        ',');
}
