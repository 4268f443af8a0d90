#pragma once

namespace calc {

// The pending operation, as OperatorCode holds it.
namespace operatorCode {
inline constexpr double none = 0.0;
inline constexpr double addition = 1.0;
inline constexpr double subtraction = 2.0;
inline constexpr double multiplication = 3.0;
inline constexpr double division = 4.0;
} // namespace operatorCode

// What the calculator remembers between two key presses, besides the display text. Flags hold
// 0.0 or 1.0 and count as set only when exactly 1.0; OperatorCode holds an operatorCode.
struct CalculatorState {
    double EntryFlag = 0.0;
    double SumRegister = 0.0;
    double DifferenceRegister = 0.0;
    double ProductRegister = 0.0;
    double DividendRegister = 0.0;
    double OperatorCode = operatorCode::none;
    double SecondOperand = 0.0;
    double PointFlag = 0.0;
};

} // namespace calc
