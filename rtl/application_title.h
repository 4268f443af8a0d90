#pragma once

#include "ansi_string.h"

namespace rtl {

// The title a program gets from its executable's path: the file name after the last
// `separator`, cut at its first ".", lower case from the second character on. The scan takes a
// double-byte character as one unit, so a trail byte equal to the separator or "." is neither.
// Only the first 255 bytes of the path count; a double-byte character that the 255th byte
// would cut in half is left out with its lead byte.
//   "C:\\Tools\\MyCalc.exe"      -> "Mycalc"
//   "D:\\My.Apps\\CALC.V2.EXE"   -> "Calc"
AnsiString applicationTitle(std::string_view path, char separator);

} // namespace rtl
