/*
 * The calculator's key actions work on the display's text and a CalculatorState whose flags are
 * doubles. The digit, zero and point keys only edit the text and set EntryFlag or PointFlag. The
 * four operator keys share operatorKey: it reads the display, stores the number in that
 * operation's register, records the pending OperatorCode and clears both flags. "=" combines the
 * matching register with the displayed number. pressKey dispatches a Key to its action, and
 * keyFromName finds a Key by its caption.
 */
#include "keys.h"

#include "number_text.h"
#include "rtl/exceptions.h"
#include "rtl/extended.h"

#include <optional>

namespace calc {
namespace {

// Only exactly 1.0 counts as set; 0.0 or any other value reads as clear.
bool isSet(double flag)
{
    return flag == 1.0;
}

// 入力ミス: what "=" shows for a division by zero.
constexpr char inputMistake[] = "\x93\xfc\x97\xcd\x83\x7e\x83\x58";

// Steps shared by the four operator keys: the display is read first, so an error there changes
// nothing; the register step may overflow, and that error waits until the rest is done.
template <typename RegisterStep>
void operatorKey(Display &display, CalculatorState &state, char separator, double code,
                 RegisterStep registerStep)
{
    double number = textToNumber(display.text(), separator);
    // The overflow is held rather than thrown at once, so the code and flags below are still
    // written. The register is assigned only after its step returns, so a throwing step leaves it
    // unchanged.
    std::optional<rtl::EOverflow> overflow;
    try {
        registerStep(number);
    } catch (const rtl::EOverflow &error) {
        overflow = error;
    }
    state.OperatorCode = code;
    // With EntryFlag clear, the next digit replaces the displayed operand instead of appending to
    // it.
    state.EntryFlag = 0.0;
    state.PointFlag = 0.0;
    if (overflow)
        throw *overflow;
}

} // namespace

void digitKey(int digit, Display &display, CalculatorState &state)
{
    // After an operator key or AC the first digit replaces the display; later digits append.
    if (!isSet(state.EntryFlag)) {
        state.EntryFlag = 1.0;
        display.setText(integerToText(digit));
    } else {
        display.append(integerToText(digit));
    }
}

void zeroKey(Display &display, CalculatorState &state)
{
    const rtl::AnsiString zero = integerToText(0);
    // A display of exactly "0" is set again rather than extended, so no leading zeros pile up. In
    // every branch EntryFlag ends set.
    if (display.text() == zero)
        display.setText(zero);
    else if (!isSet(state.EntryFlag))
        display.setText(zero);
    else
        display.append(zero);
    state.EntryFlag = 1.0;
}

void pointKey(Display &display, CalculatorState &state)
{
    // An empty display gets "." outright. Otherwise a point is appended only while PointFlag is
    // clear, once per number.
    if (display.text().empty()) {
        display.setText(".");
        state.PointFlag = 1.0;
    } else if (!isSet(state.PointFlag)) {
        display.append(".");
        state.PointFlag = 1.0;
    }
}

void plusKey(Display &display, CalculatorState &state, char separator)
{
    operatorKey(display, state, separator, operatorCode::addition, [&](double number) {
        state.SumRegister = rtl::storeSum(number, state.SumRegister);
    });
}

void minusKey(Display &display, CalculatorState &state, char separator)
{
    operatorKey(display, state, separator, operatorCode::subtraction, [&](double number) {
        state.DifferenceRegister = rtl::storeDifference(number, state.DifferenceRegister);
    });
}

void timesKey(Display &display, CalculatorState &state, char separator)
{
    operatorKey(display, state, separator, operatorCode::multiplication,
                [&](double number) { state.ProductRegister = number; });
}

void divideKey(Display &display, CalculatorState &state, char separator)
{
    operatorKey(display, state, separator, operatorCode::division,
                [&](double number) { state.DividendRegister = number; });
}

void equalsKey(Display &display, CalculatorState &state, char separator)
{
    // The operand is read before any write, so a display that is not a number leaves the display
    // as it was.
    state.SecondOperand = textToNumber(display.text(), separator);
    const double second = state.SecondOperand;
    rtl::AnsiString result;
    if (state.OperatorCode == operatorCode::addition)
        result = formatGeneral(rtl::storeSum(state.SumRegister, second), separator);
    else if (state.OperatorCode == operatorCode::subtraction)
        result =
            formatPattern(rtl::extendedDifference(state.DifferenceRegister, second), separator);
    else if (state.OperatorCode == operatorCode::multiplication)
        result = formatGeneral(rtl::storeProduct(state.ProductRegister, second), separator);
    else if (second == 0.0)
        result = inputMistake;
    else // division, or no operator pending: then the dividend register is 0.0
        result = formatGeneral(rtl::storeQuotient(state.DividendRegister, second), separator);
    display.setText(result);
}

void allClearKey(Display &display, CalculatorState &state)
{
    display.setText("");
    // SecondOperand is left as it was.
    state.EntryFlag = 0.0;
    state.OperatorCode = operatorCode::none;
    state.PointFlag = 0.0;
    // A new calculation starts from clean registers.
    state.SumRegister = 0.0;
    state.DifferenceRegister = 0.0;
    state.ProductRegister = 0.0;
    state.DividendRegister = 0.0;
}

void pressKey(Key key, Display &display, CalculatorState &state, char separator)
{
    // Digit0 goes to zeroKey for its rule about a lone "0"; the other digits pass their value to
    // digitKey.
    switch (key) {
    case Key::Digit1:
        return digitKey(1, display, state);
    case Key::Digit2:
        return digitKey(2, display, state);
    case Key::Digit3:
        return digitKey(3, display, state);
    case Key::Digit4:
        return digitKey(4, display, state);
    case Key::Digit5:
        return digitKey(5, display, state);
    case Key::Digit6:
        return digitKey(6, display, state);
    case Key::Digit7:
        return digitKey(7, display, state);
    case Key::Digit8:
        return digitKey(8, display, state);
    case Key::Digit9:
        return digitKey(9, display, state);
    case Key::Digit0:
        return zeroKey(display, state);
    case Key::Point:
        return pointKey(display, state);
    case Key::Plus:
        return plusKey(display, state, separator);
    case Key::Minus:
        return minusKey(display, state, separator);
    case Key::Times:
        return timesKey(display, state, separator);
    case Key::Divide:
        return divideKey(display, state, separator);
    case Key::Equals:
        return equalsKey(display, state, separator);
    case Key::AllClear:
        return allClearKey(display, state);
    }
}

bool entersNumber(Key key)
{
    switch (key) {
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3:
    case Key::Digit4:
    case Key::Digit5:
    case Key::Digit6:
    case Key::Digit7:
    case Key::Digit8:
    case Key::Digit9:
    case Key::Digit0:
    case Key::Point:
        return true;
    case Key::Plus:
    case Key::Minus:
    case Key::Times:
    case Key::Divide:
    case Key::Equals:
    case Key::AllClear:
        return false;
    }
    // Reached only for a value outside the enumerators, such as one made by a cast.
    return false;
}

std::optional<Key> keyFromName(std::string_view name)
{
    // The first entry whose name matches wins; an empty or unknown name gives nullopt.
    for (const KeyName &entry : keyNames)
        if (entry.name == name)
            return entry.key;
    return std::nullopt;
}

} // namespace calc
