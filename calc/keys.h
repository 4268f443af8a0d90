#pragma once

#include "calculator_state.h"
#include "display.h"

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

// Every key by name, for drivers that replay key sequences.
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

} // namespace calc
