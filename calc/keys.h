#pragma once

#include "calculator_state.h"
#include "display.h"

#include <array>
#include <optional>
#include <string_view>

namespace calc {

// The seventeen keys. Each reads the display and the state, and writes them; none catches an
// error. A key that reads the display as a number does so before it writes anything, so a
// display that is not a number leaves everything as it was. The keys that read or write a
// number take the decimal separator of the user's settings; the point key always types ".".

// "1" to "9": start a new number, or append while one is being typed (EntryFlag set).
void digitKey(int digit, Display &display, CalculatorState &state);
// "0": like a digit, but a display of exactly "0" stays "0".
void zeroKey(Display &display, CalculatorState &state);
// ".": appends a point once per number; on an empty display it makes ".".
void pointKey(Display &display, CalculatorState &state);

// "+", "-", "*", "/": take the displayed number into the operation's register and make the
// operation the pending one. Overflow of the "+" and "-" register raises rtl::EOverflow after
// the key has done everything else, the register keeping its previous value.
void plusKey(Display &display, CalculatorState &state, char separator);
void minusKey(Display &display, CalculatorState &state, char separator);
void timesKey(Display &display, CalculatorState &state, char separator);
void divideKey(Display &display, CalculatorState &state, char separator);

// "=": reads the second operand and shows the result of the pending operation, or "入力ミス"
// for a division by zero.
void equalsKey(Display &display, CalculatorState &state, char separator);

// "AC": empties the display and starts a new calculation.
void allClearKey(Display &display, CalculatorState &state);

// Every key, for the window and for drivers that replay key sequences. AllClear stays last.
enum class Key {
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    Point,
    Plus,
    Minus,
    Times,
    Divide,
    Equals,
    AllClear,
};
void pressKey(Key key, Display &display, CalculatorState &state, char separator);

// Whether `key` is one of the eleven that build a number in the display, the digits and the
// point, which only edit its text.
bool entersNumber(Key key);

// Each key by the caption of its button.
struct KeyName {
    std::string_view name;
    Key key;
};
inline constexpr std::array<KeyName, 17> keyNames{{
    {"1", Key::Digit1},
    {"2", Key::Digit2},
    {"3", Key::Digit3},
    {"4", Key::Digit4},
    {"5", Key::Digit5},
    {"6", Key::Digit6},
    {"7", Key::Digit7},
    {"8", Key::Digit8},
    {"9", Key::Digit9},
    {"0", Key::Digit0},
    {".", Key::Point},
    {"+", Key::Plus},
    {"-", Key::Minus},
    {"*", Key::Times},
    {"/", Key::Divide},
    {"=", Key::Equals},
    {"AC", Key::AllClear},
}};
static_assert(keyNames.size() == static_cast<size_t>(Key::AllClear) + 1, "a key has no name");

// The key named `name` exactly ("AC", not "ac"), or none.
std::optional<Key> keyFromName(std::string_view name);

} // namespace calc
