#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace replay {

// The longest input line, its line break not counted: far above any real scenario.
constexpr std::size_t maxLineBytes = 16 * 1024 * 1024;

// An answer lists the first errors of its line, at most maxListedErrors of them taking at most
// maxListedErrorBytes of the answer; the errors after those are only counted. So an answer is
// at most maxAnswerBytes long, however many keys its line presses: the display and the state
// take less than the rest of it, as the display holds at most calc::displayMaxLength characters
// and each takes at most 6 bytes ("\u0001").
constexpr std::size_t maxListedErrors = 1000;
constexpr std::size_t maxListedErrorBytes = maxLineBytes;
constexpr std::size_t maxAnswerBytes = maxListedErrorBytes + 256 * 1024;

// Runs one input line as a scenario on a fresh calculator, whose keys write and read
// `separator` as the decimal separator, and writes its answer to `out`, without a line break,
// piece by piece: the driver's memory holds the listed errors once, not the answer besides.
//
// The line is a JSON array of steps: key names ("0" ... "9", ".", "+", "-", "*", "/", "=",
// "AC") or {"type": TEXT}, which replaces the display text as if the user selected it all and
// typed TEXT. The display holds at most calc::displayMaxLength characters, as the window's does.
// The answer is {"display": ..., "errors": [{"step": i, "text": ...}], "state": {...}} with
// texts in UTF-8 and the state as exactly round-tripping numbers; when errors were left out of
// the list, "errors_omitted": N follows "errors" and counts them; a line that is not such an
// array gives {"error": "..."} and runs nothing, and so does a step nested deeper than a step
// can be. The time a step takes does not grow with the steps before it once the display is full.
void writeAnswer(std::ostream &out, std::string_view line, char separator);

// The same answer as one string.
std::string runScenario(std::string_view line, char separator);

// The answer to a line longer than maxLineBytes.
std::string lineTooLongAnswer();

} // namespace replay
