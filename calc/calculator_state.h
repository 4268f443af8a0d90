#pragma once

namespace calc {

// What the calculator remembers between two key presses, besides the display text. Flags hold
// 0.0 or 1.0 and count as set only when exactly 1.0; OperatorCode is 0.0 (none), 1.0 (+),
// 2.0 (-), 3.0 (*) or 4.0 (/).
struct CalculatorState {
    double EntryFlag = 0.0;
    double SumRegister = 0.0;
    double DifferenceRegister = 0.0;
    double ProductRegister = 0.0;
    double DividendRegister = 0.0;
    double OperatorCode = 0.0;
    double SecondOperand = 0.0;
    double PointFlag = 0.0;
};

} // namespace calc
